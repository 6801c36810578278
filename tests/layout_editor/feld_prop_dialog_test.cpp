// The property dialog's window: its boxes, its look per kind and mode, the
// key filter and its buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/ini.h"
#include "layout_editor/qt/feld_prop_dialog.h"
#include "platform/ports/testing/meldungen_double.h"
#include "platform/qt/text_sichtbarkeit.h"

namespace dorvala::layout_editor {
namespace {

// Each test gets its own temp folder holding a parameter file with an empty [VBFELDER] section, a
// message double that records every message, and a text-field block fp that a test may change
// before it builds the dialog.
struct Dialog : ::testing::Test {
    std::filesystem::path ordner;
    platform::testing::MeldungenDouble meldungen;
    FeldPropDienste dienste;
    FeldProp fp;

    void SetUp() override {
        // The counter is static, so it keeps counting across tests in this process; with the
        // process id it gives each test, and each test process, its own folder.
        static int n = 0;
        ordner = std::filesystem::temp_directory_path() /
                 ("dorvala_propdlg_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::create_directories(ordner);
        dienste.paramDatei = ordner / "WRprgparam.txt";
        // Binary mode keeps the CRLF as written; the section has no records, so an empty
        // iniAbschnittRoh result later shows that nothing was stored.
        std::ofstream(dienste.paramDatei, std::ios::binary) << "[VBFELDER]\r\n";
        dienste.meldungen = &meldungen;
        // Answering OK to every message means no test waits on a prompt, while the double still
        // keeps each message for letzte().
        meldungen.reaktion = [](const platform::Meldung&) { return platform::Antwort::OK; };
        fp.Art = "txt";
        // The copy test below expects KopierQuelle 705 from this control name.
        fp.Steuerelement = "txtM705";
        fp.Feldname = "25 Vereinbarungen Zeile 5";
        // The list holds the field's own name and "Zeile 6"; the save test relies on "Zeile 6"
        // being taken even when typed in another case.
        fp.NamensListe = "25 Vereinbarungen Zeile 5;25 Vereinbarungen Zeile 6;";
        fp.Links = 300;
        fp.Oben = 1500;
        fp.Breite = 10000;
        fp.Hoehe = 285;
        fp.Schriftart = "MS Sans Serif";
        // The size box shows this as "8,25", with a decimal comma.
        fp.Schriftgrad = 8.25f;
        // -1 stands for yes in Fett and Sichtbar, so cboFett shows "Ja" while the unset italic
        // flag shows "Nein".
        fp.Fett = -1;
        fp.Sichtbar = -1;
        fp.Typ = 1;
        fp.Reihenfolge = 190;
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    // Finds a child by object name; when none exists it records a failure that names the child and
    // returns what findChild gave.
    template <class T>
    static T* kind(QWidget& d, const char* name) {
        T* w = d.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // sendEvent delivers the press at once through the widget's event filters; no key release
    // follows, and the tests only need the press.
    static void taste(QWidget* w, int key, const QString& text) {
        QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &druck);
    }
};

// A text field outside printed-field mode: type 1 shows "Text" out of eight types, the length box
// is editable and the copy button is present.
TEST_F(Dialog, ShowsTheBlock) {
    FeldPropDialog d(fp, dienste);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Feld-Eigenschften"));
    EXPECT_EQ(kind<QLineEdit>(d, "txtName")->text(), QStringLiteral("25 Vereinbarungen Zeile 5"));
    EXPECT_EQ(kind<QLineEdit>(d, "txtFontSize")->text(), QStringLiteral("8,25"));
    EXPECT_EQ(kind<QLineEdit>(d, "txtReihenf")->text(), QStringLiteral("190"));
    EXPECT_EQ(kind<QComboBox>(d, "cboFett")->currentText(), QStringLiteral("Ja"));
    EXPECT_EQ(kind<QComboBox>(d, "cboItalic")->currentText(), QStringLiteral("Nein"));
    EXPECT_EQ(kind<QComboBox>(d, "cboFeldtyp")->currentText(), QStringLiteral("Text"));
    EXPECT_EQ(kind<QComboBox>(d, "cboFeldtyp")->count(), 8);
    EXPECT_TRUE(kind<QLineEdit>(d, "txtLaenge")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(d, "cmdKop")->isHidden());
}

// The dialog is shown and events are processed so layout has run before abgeschnitteneTexte looks
// at the widgets; any texts it reports become the failure message.
TEST_F(Dialog, EveryTextShowsWhole) {
    FeldPropDialog d(fp, dienste);
    d.show();
    QCoreApplication::processEvents();
    const QStringList fehler = platform::abgeschnitteneTexte(&d);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// The first dialog is a check box: font, size and style inputs are locked but position stays
// editable. The second is a text field in printed-field mode.
TEST_F(Dialog, CheckBoxAndPrintedFieldLook) {
    fp.Art = "chk";
    {
        FeldPropDialog d(fp, dienste);
        for (const char* n : {"txtLaenge", "txtHoehe", "txtFont", "txtFontSize"})
            EXPECT_FALSE(kind<QLineEdit>(d, n)->isEnabled()) << n;
        for (const char* n : {"cboFett", "cboItalic", "cboUnderline"})
            EXPECT_FALSE(kind<QComboBox>(d, n)->isEnabled()) << n;
        EXPECT_TRUE(kind<QLineEdit>(d, "txtLinks")->isEnabled());
    }
    fp.Art = "txt";
    // ModusMV -1 selects printed-field mode: the tab-order box and the copy and reset buttons are
    // hidden, and the type combo is locked.
    fp.ModusMV = -1;
    FeldPropDialog d(fp, dienste);
    EXPECT_TRUE(kind<QLineEdit>(d, "txtReihenf")->isHidden());
    EXPECT_TRUE(kind<QPushButton>(d, "cmdKop")->isHidden());
    EXPECT_TRUE(kind<QPushButton>(d, "cmdWerk")->isHidden());
    EXPECT_FALSE(kind<QComboBox>(d, "cboFeldtyp")->isEnabled());
}

// The left box starts as "300"; the key filter drops a, minus and comma, the 5 is appended
// ("3005"), and backspace passes because it is a control code.
TEST_F(Dialog, NumberBoxesTakeDigitsOnly) {
    FeldPropDialog d(fp, dienste);
    QLineEdit* links = kind<QLineEdit>(d, "txtLinks");
    links->setFocus();
    // end(false) moves the cursor after "300" without selecting, so typed digits append rather
    // than replace.
    links->end(false);
    taste(links, Qt::Key_A, QStringLiteral("a"));
    taste(links, Qt::Key_Minus, QStringLiteral("-"));
    taste(links, Qt::Key_Comma, QStringLiteral(","));
    taste(links, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(links->text(), QStringLiteral("3005"));
    // Backspace carries character code 8, which the digit filter lets through.
    taste(links, Qt::Key_Backspace, QString(QChar(8)));
    EXPECT_EQ(links->text(), QStringLiteral("300"));
    // The alignment box has no digit filter: a typed x is kept.
    QLineEdit* ausr = kind<QLineEdit>(d, "txtAusr");
    ausr->setText(QString());
    taste(ausr, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(ausr->text(), QStringLiteral("x"));
}

// The first name differs from the taken "Zeile 6" only in case and is refused with the dialog
// still open. The second is new, so saving closes with Accepted, sets Geaendert to -1 and writes
// one record.
TEST_F(Dialog, SaveRefusedStaysOpenAndSavedCloses) {
    FeldPropDialog d(fp, dienste);
    d.show();
    kind<QLineEdit>(d, "txtName")->setText(QStringLiteral("25 vereinbarungen zeile 6"));
    kind<QPushButton>(d, "cmdSpeich")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(meldungen.letzte().text, "Der Feldbezeichner wurde bereits verwendet");

    kind<QLineEdit>(d, "txtName")->setText(QStringLiteral("25 Vereinbarungen Sonder"));
    kind<QPushButton>(d, "cmdSpeich")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(fp.Geaendert, -1);
    EXPECT_EQ(fp.Feldname, "25 Vereinbarungen Sonder");
    // The record lists the control name, then Links, Oben, Breite and Hoehe, the font, the size
    // with a decimal comma, the flags, the name, the tab order 190 and Typ 1, and ends with the
    // unset alignment 0.
    EXPECT_EQ(iniAbschnittRoh("VBFELDER", dienste.paramDatei).at(0).wert,
              "txtM705;300;1500;10000;285;MS Sans Serif;8,25;-1;0;0;-1;25 Vereinbarungen Sonder;190;1;-1;0");
}

// Escape, with character 27, goes to the name box after the name was edited: the dialog rejects,
// Geaendert stays 0, KopierQuelle stays -1 and the section stays empty.
TEST_F(Dialog, EscapeClosesWithoutSaving) {
    FeldPropDialog d(fp, dienste);
    d.show();
    kind<QLineEdit>(d, "txtName")->setText(QStringLiteral("anders"));
    taste(kind<QLineEdit>(d, "txtName"), Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(fp.Geaendert, 0);
    EXPECT_EQ(fp.KopierQuelle, -1);
    EXPECT_TRUE(iniAbschnittRoh("VBFELDER", dienste.paramDatei).empty());
}

// Copy closes with Accepted, takes 705 from "txtM705" and marks nothing changed. Reset also closes
// with Accepted, asks for a restart and leaves the record present with an empty value.
TEST_F(Dialog, CopyAndResetButtons) {
    {
        FeldPropDialog d(fp, dienste);
        kind<QPushButton>(d, "cmdKop")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(fp.KopierQuelle, 705);
        EXPECT_EQ(fp.Geaendert, 0);
    }
    FeldPropDialog d(fp, dienste);
    kind<QPushButton>(d, "cmdWerk")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(meldungen.letzte().text, "Bitte das Programm erneut starten");
    // The section had no records before, so at(0) is the entry that the reset wrote, with an empty
    // value.
    EXPECT_EQ(iniAbschnittRoh("VBFELDER", dienste.paramDatei).at(0).wert, "");
}

// For a label the name box holds the label text under the caption "Label-Inhalt". A double click
// calls the labelEditor service once, its PropCaptText is put into the box, and saving stores that
// text in LabelText.
TEST_F(Dialog, LabelTextOnSeveralLines) {
    fp.Art = "lbl";
    fp.Steuerelement = "lblM014";
    fp.LabelText = "erste||zweite";
    int aufrufe = 0;
    dienste.labelEditor = [&](QWidget*, FeldProp& f) {
        ++aufrufe;
        EXPECT_EQ(f.PropCaptText, "erste||zweite");
        f.PropCaptText = "eins||zwei||drei";
    };
    FeldPropDialog d(fp, dienste);
    // front() assumes that the caption label is the first QLabel child returned.
    EXPECT_EQ(d.findChildren<QLabel*>().front()->text(), QStringLiteral("Label-Inhalt"));
    QLineEdit* name = kind<QLineEdit>(d, "txtName");
    // A left double click at (3,3), inside the name box.
    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(name, &doppel);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(name->text(), QStringLiteral("eins||zwei||drei"));
    kind<QPushButton>(d, "cmdSpeich")->click();
    EXPECT_EQ(fp.LabelText, "eins||zwei||drei");

    // The editor itself: lines in, "||" out (Qt delivers line feeds).
    fp.PropCaptText = "a||b";
    // On its own, the editor shows each "||" as a line break. speichern trims the outer blanks and
    // joins the lines with "||", so " a\nb\nc " becomes "a||b||c".
    LabelTextDialog editor(fp);
    EXPECT_EQ(editor.textFeld()->toPlainText(), QStringLiteral("a\nb"));
    editor.textFeld()->setPlainText(QStringLiteral(" a\nb\nc "));
    editor.speichern();
    EXPECT_EQ(fp.PropCaptText, "a||b||c");
    // Tab leaves the box: a caption never holds a TAB.
    editor.show();
    editor.textFeld()->setFocus();
    editor.textFeld()->moveCursor(QTextCursor::End);
    // A Tab press carrying "\t" is sent to the text box; the box moves focus instead of inserting
    // it.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(editor.textFeld(), &tab);
    EXPECT_FALSE(editor.textFeld()->toPlainText().contains(QLatin1Char('\t')));
}

// Only labels get the label editor: on a text field a double click leaves the counter at 0.
TEST_F(Dialog, DoubleClickOnATextFieldNameDoesNothing) {
    int aufrufe = 0;
    dienste.labelEditor = [&](QWidget*, FeldProp&) { ++aufrufe; };
    FeldPropDialog d(fp, dienste);
    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(kind<QLineEdit>(d, "txtName"), &doppel);
    EXPECT_EQ(aufrufe, 0);
}

}  // namespace
}  // namespace dorvala::layout_editor
