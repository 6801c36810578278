#pragma once
// The field-property dialog "Feld-Eigenschften" and its multi-line label
// editor. The dialog shows the field-property block in its boxes; its
// buttons run the logic of feld_prop_logik.h and close it when that allows.

#include <QDialog>
#include <functional>

#include "contract/field_model/feld_prop.h"
#include "layout_editor/core/feld_prop_logik.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dorvala::layout_editor {

struct FeldPropDienste {
    std::filesystem::path paramDatei;
    platform::Meldungen* meldungen = nullptr;
    // Shows the multi-line label editor on the block (PropCaptText in and
    // out); empty: the LabelTextDialog, modal.
    std::function<void(QWidget* eltern, FeldProp&)> labelEditor;
    // The save of the printed-field layout (ModusMV not 0), given by the
    // printed-field editor; empty: "Speichern" does nothing in that mode.
    std::function<bool(FeldProp&, const FeldPropEingaben&)> druckfeldSpeichern;
};

class FeldPropDialog : public QDialog {
    Q_OBJECT
public:
    FeldPropDialog(FeldProp& fp, FeldPropDienste dienste, QWidget* eltern = nullptr);

    // The boxes as they stand now.
    FeldPropEingaben eingaben() const;

public slots:
    void speichern();      // "Speichern"
    void kopieren();       // "Feld kopieren"
    void zuruecksetzen();  // "Zurücksetzen (Löschen)"
    void labelBearbeiten();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QLineEdit* zahlenFeld(const char* name);
    QComboBox* jaNeinListe(const char* name, bool ja);

    FeldProp& fp_;
    FeldPropDienste dienste_;
    QLabel* lblName_ = nullptr;
    QLabel* lblReihenf_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtLinks_ = nullptr;
    QLineEdit* txtOben_ = nullptr;
    QLineEdit* txtLaenge_ = nullptr;
    QLineEdit* txtHoehe_ = nullptr;
    QLineEdit* txtFont_ = nullptr;
    QLineEdit* txtFontSize_ = nullptr;
    QLineEdit* txtAusr_ = nullptr;
    QLineEdit* txtReihenf_ = nullptr;
    QComboBox* cboFett_ = nullptr;
    QComboBox* cboItalic_ = nullptr;
    QComboBox* cboUnderline_ = nullptr;
    QComboBox* cboSichtbar_ = nullptr;
    QComboBox* cboFeldtyp_ = nullptr;
    QPushButton* cmdSpeich_ = nullptr;
    QPushButton* cmdKop_ = nullptr;
    QPushButton* cmdWerk_ = nullptr;
};

// "Label-Inhalt" on several lines; "Speichern" stores the text in
// PropCaptText (one line, "||" for each break) and closes.
class LabelTextDialog : public QDialog {
    Q_OBJECT
public:
    LabelTextDialog(FeldProp& fp, QWidget* eltern = nullptr);
    QPlainTextEdit* textFeld() const { return txtName_; }

public slots:
    void speichern();

private:
    FeldProp& fp_;
    QPlainTextEdit* txtName_ = nullptr;
};

// Shows the dialog modally on the block (the contract form's hand-over uses
// this as its dialog).
void feldPropDialogZeigen(QWidget* eltern, FeldProp& fp, const FeldPropDienste& dienste);

}  // namespace dorvala::layout_editor
