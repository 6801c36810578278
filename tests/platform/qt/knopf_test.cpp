#include "platform/qt/knopf.h"

#include <QDialog>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/qt/knopf_text.h"
#include "qt_test_hilfen.h"

namespace dorvala::platform {
namespace {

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
    int erwartet = 0;
    for (const Fall& f : faelle) {
        QTest::keyClick(erster, f.taste, f.mods);
        if (f.drueckt) ++erwartet;
        warteAufKlick(spyErster, erwartet);
        QTest::qWait(10);
        EXPECT_EQ(spyErster.count(), erwartet) << f.taste;
    }
    EXPECT_EQ(spyZweiter.count(), 0);
    erster->setEnabled(false);
    QTest::keyClick(erster, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(spyErster.count(), erwartet);
}

TEST(Knopf, DialogsKeepTheirDefaultButtonRules) {
    QDialog dialog;
    auto* ok = new Knopf(QStringLiteral("OK"), &dialog);
    auto* andere = new Knopf(QStringLiteral("Andere"), &dialog);
    andere->move(0, 40);
    ok->setDefault(true);
    andere->setAutoDefault(false);
    dialog.show();
    QSignalSpy spyOk(ok, &QPushButton::clicked);
    QSignalSpy spyAndere(andere, &QPushButton::clicked);
    andere->setFocus();
    // A button that may not be default passes Enter on to the dialog's default.
    QTest::keyClick(andere, Qt::Key_Return);
    warteAufKlick(spyOk, 1);
    EXPECT_EQ(spyOk.count(), 1);
    EXPECT_EQ(spyAndere.count(), 0);
}

TEST(Knopf, AWideCaptionIsBrokenNotCut) {
    QWidget form;
    auto* knopf = new Knopf(QStringLiteral("    Text bearbeiten"), &form);
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(11);
    knopf->setFont(schrift);
    knopf->setGeometry(0, 0, 61, 37);
    form.show();
    const QFontMetricsF fm(knopf->font());
    ASSERT_GT(fm.horizontalAdvance(knopf->text()), 61 - 2 * kKnopfTextRand);
    EXPECT_TRUE(knopf->textUmbrochen());
    // Broken at the blank, both lines fit the button.
    EXPECT_TRUE(knopfTextPasst(fm, QRectF(0, 0, 61, 37), knopf->text()));
    EXPECT_FALSE(knopfTextPasst(fm, QRectF(0, 0, 61, 16), knopf->text()));
    EXPECT_FALSE(knopfTextPasst(fm, QRectF(0, 0, 30, 37), knopf->text()));
    // Drawn: ink on two separate rows of text.
    const QImage bild = knopf->grab().toImage();
    auto zeileHatTinte = [&bild](int y) {
        for (int x = 5; x < bild.width() - 5; ++x)
            if (qGray(bild.pixel(x, y)) < 80) return true;
        return false;
    };
    int textZeilen = 0;
    bool vorher = false;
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
