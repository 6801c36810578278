// Mouse presses delivered straight to the widget (QTest's default): Qt moves
// the focus before any filter sees the press, and the guard puts it back.
#include "platform/qt/fokus_waechter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "fokus_dialog.h"

namespace dorvala::platform {
namespace {

using testhilfe::FokusDialog;

TEST(FokusWaechterDirekt, AbgelehnterKlickSetztFokusZurueck) {
    FokusDialog d;
    d.erlauben = false;
    QSignalSpy geklickt(d.ok, &QPushButton::clicked);
    QTest::mouseClick(d.feld2, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), d.feld1);
    QTest::mouseClick(d.ok, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), d.feld1);
    EXPECT_EQ(geklickt.count(), 0);
    ASSERT_EQ(d.pruefungen.size(), 2u);
    EXPECT_EQ(d.pruefungen[0].first, d.feld1);
    EXPECT_EQ(d.pruefungen[0].second, d.feld2);
}

TEST(FokusWaechterDirekt, ErlaubterKlickUndAbbrechen) {
    FokusDialog d;
    QTest::mouseClick(d.feld2, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), d.feld2);
    EXPECT_EQ(d.pruefungen.size(), 1u);

    d.erlauben = false;
    QSignalSpy geklickt(d.abbrechen, &QPushButton::clicked);
    QTest::mouseClick(d.abbrechen, Qt::LeftButton);
    EXPECT_EQ(geklickt.count(), 1);
    EXPECT_EQ(d.pruefungen.size(), 1u);
}

}  // namespace
}  // namespace dorvala::platform
