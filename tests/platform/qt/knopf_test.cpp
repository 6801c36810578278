/*
 * Tests how Knopf buttons react to the keyboard and how they lay out a wide caption. Return,
 * keypad Enter and Space press a focused button. Escape presses the button marked with
 * alsAbbruchKnopf, and inside a QDialog the default button only takes Enter when the focus is in a
 * text box. Wrapping is checked through textUmbrochen and knopfTextPasst, and also by counting
 * inked pixel rows in a grabbed image of the button. Widgets are parented to a stack-owned form or
 * dialog, so each test cleans up when it ends. Clicks are counted with QSignalSpy, and
 * warteAufKlick gives clicks that arrive through the event loop time to land.
 */
#include "platform/qt/knopf.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/qt/knopf_text.h"
#include "qt_test_hilfen.h"

namespace dorvala::platform {
namespace {

// Polls at most 100 times 5 ms, about half a second, until the spy has seen anzahl signals. On
// timeout it returns silently, so the caller's EXPECT reports the miss.
void warteAufKlick(QSignalSpy& spy, int anzahl) {
    for (int i = 0; i < 100 && spy.count() < anzahl; ++i) QTest::qWait(5);
}

TEST(Knopf, EnterAndSpacePressTheFocusedButtonOfAForm) {
    QWidget form;
    auto* erster = new Knopf(QStringLiteral("Wohnraum"), &form);
    auto* zweiter = new Knopf(QStringLiteral("Garagen"), &form);
    zweiter->move(0, 40);
    form.show();
    erster->setFocus();
    QSignalSpy spyErster(erster, &QPushButton::clicked);
    QSignalSpy spyZweiter(zweiter, &QPushButton::clicked);
    // One key case: the key, its modifiers, and whether it must press the focused button.
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers mods;
        bool drueckt;
    };
    const Fall faelle[] = {
        {Qt::Key_Return, Qt::NoModifier, true}, {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_Space, Qt::NoModifier, true},  {Qt::Key_Return, Qt::ControlModifier, false},
        {Qt::Key_A, Qt::NoModifier, false},
    };
    // Running total of expected clicks. The five cases end at 3 (Return, keypad Enter, Space),
    // while Ctrl+Return and A add none.
    int erwartet = 0;
    for (const Fall& f : faelle) {
        QTest::keyClick(erster, f.taste, f.mods);
        if (f.drueckt) ++erwartet;
        warteAufKlick(spyErster, erwartet);
        // An extra wait, so that a late click from a case that must not press would still show in
        // the count.
        QTest::qWait(10);
        EXPECT_EQ(spyErster.count(), erwartet) << f.taste;
    }
    EXPECT_EQ(spyZweiter.count(), 0);
    // A disabled button must ignore Return, so the count stays at 3.
    erster->setEnabled(false);
    QTest::keyClick(erster, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(spyErster.count(), erwartet);
}

TEST(Knopf, EnterUndEscapeWirkenSofort) {
    // No delay before the action: the click has happened when the key
    // press returns, without the event loop running in between.
    QWidget fenster;
    auto* feld = new QLineEdit(&fenster);
    auto* ok = new Knopf(QStringLiteral("OK"), &fenster);
    auto* abbruch = new Knopf(QStringLiteral("Abbrechen"), &fenster);
    ok->move(0, 40);
    abbruch->move(0, 80);
    // Marks abbruch as the window's cancelling button, the one Escape must reach from feld.
    alsAbbruchKnopf(abbruch);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QSignalSpy spyOk(ok, &QPushButton::clicked);
    QSignalSpy spyAbbruch(abbruch, &QPushButton::clicked);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    // The count is checked right after keyClick with no wait, which is what proves the press is
    // immediate.
    EXPECT_EQ(spyOk.count(), 1);
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Escape);
    EXPECT_EQ(spyAbbruch.count(), 1);
}

TEST(Knopf, InADialogEnterPressesTheFocusedButtonElseTheDefaultOne) {
    QDialog dialog;
    auto* ok = new Knopf(QStringLiteral("OK"), &dialog);
    auto* andere = new Knopf(QStringLiteral("Andere"), &dialog);
    auto* feld = new QLineEdit(&dialog);
    andere->move(0, 40);
    feld->move(0, 80);
    // ok is the dialog's default, and andere may never become an auto-default.
    ok->setDefault(true);
    andere->setAutoDefault(false);
    dialog.show();
    QSignalSpy spyOk(ok, &QPushButton::clicked);
    QSignalSpy spyAndere(andere, &QPushButton::clicked);
    // The focused button is pressed, even one that may never be default.
    andere->setFocus();
    QTest::keyClick(andere, Qt::Key_Return);
    warteAufKlick(spyAndere, 1);
    EXPECT_EQ(spyAndere.count(), 1);
    EXPECT_EQ(spyOk.count(), 0);
    // With the focus in a text box, Enter goes to the default button.
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Return);
    warteAufKlick(spyOk, 1);
    EXPECT_EQ(spyOk.count(), 1);
    EXPECT_EQ(spyAndere.count(), 1);
}

TEST(Knopf, EnterPressesTheFocusedButtonOfADialogWithoutDefault) {
    // Dialogs whose buttons never become default (autoDefault off).
    QDialog dialog;
    auto* speichern = new Knopf(QStringLiteral("Speichern"), &dialog);
    auto* abbruch = new Knopf(QStringLiteral("Abbruch"), &dialog);
    abbruch->move(0, 40);
    // With autoDefault off for both buttons the dialog has no default, so only the focused button
    // can take Enter.
    speichern->setAutoDefault(false);
    abbruch->setAutoDefault(false);
    dialog.show();
    QSignalSpy spySpeichern(speichern, &QPushButton::clicked);
    QSignalSpy spyAbbruch(abbruch, &QPushButton::clicked);
    abbruch->setFocus();
    QTest::keyClick(abbruch, Qt::Key_Enter, Qt::KeypadModifier);
    warteAufKlick(spyAbbruch, 1);
    speichern->setFocus();
    QTest::keyClick(speichern, Qt::Key_Return);
    warteAufKlick(spySpeichern, 1);
    EXPECT_EQ(spyAbbruch.count(), 1);
    EXPECT_EQ(spySpeichern.count(), 1);
}

TEST(Knopf, EscapePressesTheCancellingButtonOfItsWindow) {
    // The cancelling button's own action runs (here a flag, as the settings
    // dialogs set theirs), wherever the focus is in the window.
    struct Fall {
        // The case label, whether the cancel button is visible, whether it is enabled, and how
        // many clicks Escape must cause.
        const char* wo;
        bool sichtbar;
        bool aktiv;
        int klicks;
    };
    const Fall faelle[] = {
        {"focus in a text box", true, true, 1},
        {"cancel button hidden", false, true, 0},
        {"cancel button disabled", true, false, 0},
    };
    for (const Fall& f : faelle) {
        QWidget fenster;
        auto* feld = new QLineEdit(&fenster);
        auto* abbruch = new Knopf(QStringLiteral("Abbrechen"), &fenster);
        abbruch->move(0, 40);
        alsAbbruchKnopf(abbruch);
        // A hidden or disabled cancel button must get no click from Escape.
        abbruch->setVisible(f.sichtbar);
        abbruch->setEnabled(f.aktiv);
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster)) << f.wo;
        feld->setFocus();
        QSignalSpy spy(abbruch, &QPushButton::clicked);
        QTest::keyClick(feld, Qt::Key_Escape);
        warteAufKlick(spy, 1);
        // An extra wait so that a stray click in the 0-click cases would still be counted.
        QTest::qWait(20);
        EXPECT_EQ(spy.count(), f.klicks) << f.wo;
    }
}

TEST(Knopf, EscapeInADialogRunsTheCancellingButtonNotAPlainReject) {
    QDialog dialog;
    bool abgebrochen = false;
    auto* ok = new Knopf(QStringLiteral("OK"), &dialog);
    auto* abbruch = new Knopf(QStringLiteral("Abbruch"), &dialog);
    abbruch->move(0, 40);
    // The handler sets the flag before rejecting, so abgebrochen proves the button's own action
    // ran rather than only QDialog's Escape reject.
    QObject::connect(abbruch, &QPushButton::clicked, &dialog, [&] {
        abgebrochen = true;
        dialog.reject();
    });
    alsAbbruchKnopf(abbruch);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Escape);
    // Polls up to about half a second for the dialog to hide.
    for (int i = 0; i < 100 && dialog.isVisible(); ++i) QTest::qWait(5);
    EXPECT_TRUE(abgebrochen);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(Knopf, AWideCaptionIsBrokenNotCut) {
    QWidget form;
    auto* knopf = new Knopf(QStringLiteral("    Text bearbeiten"), &form);
    // A fixed family and pixel size keep the measured text widths the same from run to run.
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(11);
    knopf->setFont(schrift);
    knopf->setGeometry(0, 0, 61, 37);
    form.show();
    const QFontMetricsF fm(knopf->font());
    // Precondition: the caption is wider than the 61-pixel button less kKnopfTextRand on each
    // side, so it has to wrap.
    ASSERT_GT(fm.horizontalAdvance(knopf->text()), 61 - 2 * kKnopfTextRand);
    EXPECT_TRUE(knopf->textUmbrochen());
    // Broken at the blank, both lines fit the button.
    EXPECT_TRUE(knopfTextPasst(fm, QRectF(0, 0, 61, 37), knopf->text()));
    // The same caption must not fit a rectangle 16 pixels high or one 30 pixels wide.
    EXPECT_FALSE(knopfTextPasst(fm, QRectF(0, 0, 61, 16), knopf->text()));
    EXPECT_FALSE(knopfTextPasst(fm, QRectF(0, 0, 30, 37), knopf->text()));
    // Drawn: ink on two separate rows of text.
    const QImage bild = knopf->grab().toImage();
    // A row counts as inked when any pixel at least 5 pixels in from either side is darker than
    // gray 80.
    auto zeileHatTinte = [&bild](int y) {
        for (int x = 5; x < bild.width() - 5; ++x)
            if (qGray(bild.pixel(x, y)) < 80) return true;
        return false;
    };
    int textZeilen = 0;
    bool vorher = false;
    // Skips 4 pixels at the top and bottom and counts each step from a blank row to an inked row.
    // Two such runs mean two separate lines of text.
    for (int y = 4; y < bild.height() - 4; ++y) {
        const bool jetzt = zeileHatTinte(y);
        if (jetzt && !vorher) ++textZeilen;
        vorher = jetzt;
    }
    EXPECT_EQ(textZeilen, 2);
    // A short caption stays on one line.
    knopf->setText(QStringLiteral("OK"));
    EXPECT_FALSE(knopf->textUmbrochen());
}

}  // namespace
}  // namespace dorvala::platform
