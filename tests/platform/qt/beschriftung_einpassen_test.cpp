/*
 * Tests beschriftungEinpassen on labels and check boxes. The function keeps the widget's geometry
 * and may turn on word wrap or draw the font smaller, but never below 80% of the meant size. It
 * returns whether the whole caption fits. abgeschnitteneTexte on the window serves as a second
 * check that no caption is cut off. The function remembers the meant size across calls, and a font
 * set later becomes the new meant size.
 */
#include "platform/qt/beschriftung_einpassen.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/qt/text_sichtbarkeit.h"
#include "qt_test_hilfen.h"

namespace dorvala::platform {
namespace {

// A fixed family and size keep the text widths the same from machine to machine, so the fit cases
// stay stable.
QFont schrift(double punkte, bool fett = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

TEST(BeschriftungEinpassen, LabelsKeepTheirPlaceAndShowTheirWholeCaption) {
    struct Fall {
        const char* wo;
        const char* text;
        QSize groesse;
        bool passt;      // fits in the end
        bool umbrochen;  // broken onto lines
        bool kleiner;    // drawn smaller than meant
    };
    // A one-line caption that is a little short is drawn smaller. A box with room for two lines
    // wraps at full size. A caption far too long is reported as not fitting, with wrap off and the
    // size unchanged.
    const Fall faelle[] = {
        {"fits as it is", "Name 1", {60, 18}, true, false, false},
        {"one line a little short", "Mitgl.-Nr. OV", {60, 18}, true, false, true},
        {"room for two lines", "Summe der monatlichen Vorauszahlungen", {150, 34}, true, true, false},
        {"far too long", "Eine Beschriftung, die in keinen so kleinen Platz passt", {40, 18}, false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        QWidget fenster;
        auto* l = new QLabel(QString::fromUtf8(f.text), &fenster);
        l->setFont(schrift(8.25, true));
        l->setGeometry(QRect(QPoint(5, 5), f.groesse));
        fenster.show();
        EXPECT_EQ(beschriftungEinpassen(l), f.passt);
        EXPECT_EQ(l->geometry(), QRect(QPoint(5, 5), f.groesse));
        EXPECT_EQ(l->wordWrap(), f.umbrochen);
        EXPECT_EQ(l->font().pointSizeF() < 8.25, f.kleiner);
        // The 80% floor holds in every case, including the one that does not fit.
        EXPECT_GE(l->font().pointSizeF(), 8.25 * 0.8);
        EXPECT_EQ(abgeschnitteneTexte(&fenster).isEmpty(), f.passt);
    }
}

TEST(BeschriftungEinpassen, AShorterCaptionGetsTheMeantSizeBack) {
    QWidget fenster;
    auto* l = new QLabel(QStringLiteral("Mitgl.-Nr. OV"), &fenster);
    l->setFont(schrift(8.25, true));
    l->setGeometry(5, 5, 60, 18);
    ASSERT_TRUE(beschriftungEinpassen(l));
    ASSERT_LT(l->font().pointSizeF(), 8.25);
    // Refitting a shorter caption brings back 8.25, so the function starts from the remembered
    // size and not from the already shrunk one.
    l->setText(QStringLiteral("Name"));
    EXPECT_TRUE(beschriftungEinpassen(l));
    EXPECT_EQ(l->font().pointSizeF(), 8.25);
    // A font set since counts as the meant one.
    l->setFont(schrift(10));
    EXPECT_TRUE(beschriftungEinpassen(l));
    EXPECT_EQ(l->font().pointSizeF(), 10);
}

TEST(BeschriftungEinpassen, CheckBoxCaptions) {
    QWidget fenster;
    auto* kurz = new QCheckBox(QStringLiteral("ja"), &fenster);
    auto* lang = new QCheckBox(QStringLiteral("alle Seiten"), &fenster);
    for (QCheckBox* c : {kurz, lang}) c->setFont(schrift(8.25));
    kurz->setGeometry(0, 0, 60, 18);
    QFontMetrics fm(lang->font());
    // A little short of the room the caption needs beside the box.
    lang->setGeometry(0, 20, fm.horizontalAdvance(lang->text()) + 16, 18);
    fenster.show();
    EXPECT_TRUE(beschriftungEinpassen(kurz));
    EXPECT_EQ(kurz->font().pointSizeF(), 8.25);
    EXPECT_TRUE(beschriftungEinpassen(lang));
    EXPECT_LT(lang->font().pointSizeF(), 8.25);
    EXPECT_TRUE(abgeschnitteneTexte(&fenster).isEmpty())
        << abgeschnitteneTexte(&fenster).join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace dorvala::platform
