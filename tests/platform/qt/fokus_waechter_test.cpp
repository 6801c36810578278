// Mouse presses go through the window, as real clicks do.
#define QTEST_QPA_MOUSE_HANDLING
#include "platform/qt/fokus_waechter.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "fokus_dialog.h"
#include "platform/qt/qt_meldungen.h"
#include "qt_test_hilfen.h"

namespace dorvala::platform {
namespace {

using testhilfe::FokusDialog;

// With checks refused, Tab from feld1 must leave the focus on feld1, and exactly one check is
// recorded as the pair (field that has the focus, field it would move to).
TEST(FokusWaechter, TabAbgelehntBleibtImFeld) {
    FokusDialog d;
    d.erlauben = false;
    QTest::keyClick(d.feld1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.feld1);
    ASSERT_EQ(d.pruefungen.size(), 1u);
    EXPECT_EQ(d.pruefungen[0].first, d.feld1);
    EXPECT_EQ(d.pruefungen[0].second, d.feld2);
}

// Both directions are allowed, so the second recorded check must hold the reverse pair (feld2,
// feld1); the test relies on pruefungen keeping the checks in call order.
TEST(FokusWaechter, TabUndBacktabErlaubt) {
    FokusDialog d;
    QTest::keyClick(d.feld1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.feld2);
    QTest::keyClick(d.feld2, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), d.feld1);
    ASSERT_EQ(d.pruefungen.size(), 2u);
    EXPECT_EQ(d.pruefungen[1].first, d.feld2);
    EXPECT_EQ(d.pruefungen[1].second, d.feld1);
}

TEST(FokusWaechter, KlickAufAnderesFeld) {
    // Runs the same click once refused and once allowed, each on a fresh dialog; the streamed flag
    // tells which case failed.
    for (bool erlauben : {false, true}) {
        FokusDialog d;
        d.erlauben = erlauben;
        QTest::mouseClick(d.feld2, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), erlauben ? d.feld2 : d.feld1) << erlauben;
        ASSERT_EQ(d.pruefungen.size(), 1u);
        EXPECT_EQ(d.pruefungen[0].second, d.feld2);
    }
}

// A refused press on ok must not reach the button: no clicked signal, and the focus stays on
// feld1. Once checks are allowed, the same click counts one.
TEST(FokusWaechter, AbgelehnterKlickLoestKeinenKnopfAus) {
    FokusDialog d;
    d.erlauben = false;
    QSignalSpy geklickt(d.ok, &QPushButton::clicked);
    QTest::mouseClick(d.ok, Qt::LeftButton);
    EXPECT_EQ(geklickt.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), d.feld1);

    d.erlauben = true;
    QTest::mouseClick(d.ok, Qt::LeftButton);
    EXPECT_EQ(geklickt.count(), 1);
}

// The cancel button is exempt: its click goes through even with checks refused, and no check is
// recorded at all.
TEST(FokusWaechter, AbbrechenKnopfPrueftNicht) {
    FokusDialog d;
    d.erlauben = false;
    QSignalSpy geklickt(d.abbrechen, &QPushButton::clicked);
    QTest::mouseClick(d.abbrechen, Qt::LeftButton);
    EXPECT_EQ(geklickt.count(), 1);
    EXPECT_TRUE(d.pruefungen.empty());
}

// Presses that move no focus, on the focused field itself or on the dialog background at (1,1),
// must record no check.
TEST(FokusWaechter, KlickAufDasFokusfeldPrueftNicht) {
    FokusDialog d;
    d.erlauben = false;
    QTest::mouseClick(d.feld1, Qt::LeftButton);
    QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(1, 1));  // the dialog's own background
    EXPECT_TRUE(d.pruefungen.empty());
    EXPECT_EQ(QApplication::focusWidget(), d.feld1);
}

// fokusSetzen and weiter return false when the check refuses. The expected three checks are
// fokusSetzen(feld2), the first weiter() and the second weiter() from feld1; the move to abbrechen
// adds none.
TEST(FokusWaechter, ProgrammFokusUeberDenWaechter) {
    FokusDialog d;
    d.erlauben = false;
    EXPECT_FALSE(d.waechter->fokusSetzen(d.feld2));
    EXPECT_EQ(QApplication::focusWidget(), d.feld1);
    EXPECT_FALSE(d.waechter->weiter());
    EXPECT_EQ(QApplication::focusWidget(), d.feld1);
    EXPECT_TRUE(d.waechter->fokusSetzen(d.abbrechen));  // causes no check
    EXPECT_EQ(QApplication::focusWidget(), d.abbrechen);
    d.erlauben = true;
    d.feld1->setFocus();
    EXPECT_TRUE(d.waechter->weiter());
    EXPECT_EQ(QApplication::focusWidget(), d.feld2);
    EXPECT_EQ(d.pruefungen.size(), 3u);
}

// With setAktiv(false) Tab moves the focus as usual and the check is never called.
TEST(FokusWaechter, AusgeschaltetPrueftNicht) {
    FokusDialog d;
    d.erlauben = false;
    d.waechter->setAktiv(false);
    QTest::keyClick(d.feld1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.feld2);
    EXPECT_TRUE(d.pruefungen.empty());
}

TEST(FokusWaechter, PruefungMitMeldungBehaeltDenFokus) {
    FokusDialog d;
    QtMeldungen meldungen;
    // The check itself shows a modal box. wennSichtbar is armed to press Return in it, with a
    // second callable that closes whatever modal widget is active; the check then refuses.
    d.pruefung = [&](QWidget*, QWidget*) {
        testhilfe::wennSichtbar<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); },
                                             [] {
                                                 if (auto* w = QApplication::activeModalWidget()) w->close();
                                             });
        meldungen.melden("Numerische Eingabe erforderlich");
        return false;
    };
    QTest::keyClick(d.feld1, Qt::Key_Tab);
    EXPECT_EQ(d.pruefungen.size(), 1u);
    // The box took the activation; the field stays the dialog's focus and
    // has it again once the dialog is active again.
    EXPECT_EQ(d.focusWidget(), d.feld1);
    // Once the dialog is activated again, the application focus must be back on feld1.
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(QApplication::focusWidget(), d.feld1);
}

}  // namespace
}  // namespace dorvala::platform
