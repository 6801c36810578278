#pragma once
// The block editor "Text bearbeiten": the lines of a text block as one
// passage in a box that wraps at the printed width of the block's lines.
// OK takes every line as the box shows it (wrapped or ended by a line
// break) and closes, unless there are more lines than the block has;
// "Abbrechen", Escape and the close box take nothing. Enter in the box
// starts a new line; on a focused button it presses that button.
//
//   FrmTextBea dialog(zeilen, 18, 168, meldungen, fenster);
//   if (dialog.exec() == QDialog::Accepted) use(dialog.ergebnis());

#include <QDialog>

#include <string>
#include <vector>

#include "contract/editing/feld_steuerung.h"

class QPushButton;
class QTextEdit;

namespace dorvala::contract {

class FrmTextBea : public QDialog {
    Q_OBJECT
public:
    FrmTextBea(const std::vector<std::string>& zeilen, int maxZeilen, int zeichen, platform::Meldungen* meldungen,
               QWidget* eltern = nullptr);

    QTextEdit* txtTB() const { return txtTB_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdAbbruch() const { return cmdAbbruch_; }

    // The box's lines as it displays them.
    std::vector<std::string> anzeigeZeilen() const;
    // After OK: the lines taken.
    const std::vector<std::string>& ergebnis() const { return ergebnis_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void ok();

    QTextEdit* txtTB_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdAbbruch_ = nullptr;
    platform::Meldungen* meldungen_;
    int maxZeilen_;
    std::vector<std::string> ergebnis_;
};

// The block editor of a contract window: the dialog, modal over `eltern`.
class QtBlockEditor : public BlockEditor {
public:
    QtBlockEditor(QWidget* eltern, platform::Meldungen* meldungen) : eltern_(eltern), meldungen_(meldungen) {}
    std::optional<std::vector<std::string>> bearbeiten(const std::vector<std::string>& zeilen, int maxZeilen,
                                                       int zeichen) override;

private:
    QWidget* eltern_;
    platform::Meldungen* meldungen_;
};

}  // namespace dorvala::contract
