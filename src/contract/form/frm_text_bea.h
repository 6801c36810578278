#pragma once
// The block editor "Text bearbeiten": the lines of a text block as one
// passage in a box that wraps at the printed width of the block's lines.
// With that width and the fields' measure given, the box shows the text in
// the measure's font, wrapped at that width, and OK takes the lines as the
// fields wrap them (blockZeilen: a line that fits comes back unchanged);
// without, it takes every line as the box shows it (wrapped or ended by a
// line break). OK closes, unless there are more lines than the block has;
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
               QWidget* eltern = nullptr, BlockZeilenbreite breite = {});

    QTextEdit* txtTB() const { return txtTB_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdAbbruch() const { return cmdAbbruch_; }

    // The box's lines: wrapped by the printed width where it is given,
    // else as the box displays them.
    std::vector<std::string> anzeigeZeilen() const;
    // After OK: the lines taken.
    const std::vector<std::string>& ergebnis() const { return ergebnis_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void ok();
    bool mitBreite() const;

    QTextEdit* txtTB_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdAbbruch_ = nullptr;
    platform::Meldungen* meldungen_;
    int maxZeilen_;
    BlockZeilenbreite breite_;
    std::vector<std::string> ergebnis_;
};

// The block editor of a contract window: the dialog, modal over `eltern`.
class QtBlockEditor : public BlockEditor {
public:
    QtBlockEditor(QWidget* eltern, platform::Meldungen* meldungen) : eltern_(eltern), meldungen_(meldungen) {}
    std::optional<std::vector<std::string>> bearbeiten(const std::vector<std::string>& zeilen, int maxZeilen,
                                                       int zeichen, const BlockZeilenbreite& breite) override;

private:
    QWidget* eltern_;
    platform::Meldungen* meldungen_;
};

}  // namespace dorvala::contract
