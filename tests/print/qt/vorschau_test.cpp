/*
 * Tests the Qt side of printing: text measured by QtMetrik in twips with Liberation fonts standing
 * in for common fonts, pages rasterised by SeitenMaler, and the Vorschau preview widget. Each
 * rendering test builds a document on a DokumentFlaeche between dokumentBeginnen and
 * dokumentBeenden. It then sets the painter to twips with twipsTransformation, draws page 1 with
 * zeichnen and scans the image for dark pixels. The VorschauTest fixture builds a three-page
 * document, shows it in a 600 by 400 preview and waits until the window is exposed. Zoom,
 * scrolling, page changes, mouse and key signals and grabbing then all act on a real viewport.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "print/core/dokument_flaeche.h"
#include "print/qt/qt_metrik.h"
#include "print/qt/seiten_maler.h"
#include "print/qt/vorschau.h"

namespace dorvala::druck {
namespace {

// The family checks go through QFontInfo, so they report the font the system actually resolved,
// not only the name that was asked for.
TEST(QtMetrik, LiberationUndReferenzmasse) {
    QtMetrik m;
    const Schrift arial{"Arial", 12, false, false, false};
    EXPECT_EQ(QFontInfo(QtMetrik::referenzSchrift(arial)).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QtMetrik::referenzSchrift({"MS Sans Serif", 8.25})).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QtMetrik::referenzSchrift({"Times New Roman", 12})).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(QtMetrik::referenzSchrift({"Courier New", 10})).family(), "Liberation Mono");

    // At 1440 dpi one em of a 12-point font is 240 twips; Liberation Mono
    // (like Courier New) advances 0.6 em per character.
    EXPECT_NEAR(m.breite("MMMMMMMMMM", {"Courier New", 12}), 10 * 0.6 * 240, 1.0);
    // b12 is the 12-point width: 24 points must give twice that within half a twip, and the bold
    // flag must widen it.
    const double b12 = m.breite("Mietvertrag", arial);
    EXPECT_NEAR(m.breite("Mietvertrag", {"Arial", 24}), 2 * b12, 0.5);
    EXPECT_GT(m.breite("Mietvertrag", {"Arial", 12, true}), b12);
    EXPECT_DOUBLE_EQ(m.breite("", arial), 0);
    const ZeilenMass z = m.zeilenMass(arial);
    // Ascent plus descent must be 240 × 1.1 ± 24, so 240 to 288 twips for a 12-point font, and the
    // line height may not be smaller than that sum.
    EXPECT_NEAR(z.oberlaenge + z.unterlaenge, 240 * 1.1, 240 * 0.1);
    EXPECT_GE(z.zeilenHoehe, z.oberlaenge + z.unterlaenge);
    // A size of 0 is measured like 1 point instead of failing.
    EXPECT_GT(m.breite("x", {"Arial", 0}), 0);
}

// A text turned by 90 degrees is drawn upwards from its position, with the
// top of its letters facing left: reading from bottom to top.
TEST(SeitenMaler, GedrehterTextGehtNachOben) {
    QtMetrik m;
    FesteMetrik fest;
    (void)fest;
    // The surface measures text with the same QtMetrik that the painter later uses, so layout and
    // drawing agree.
    DokumentFlaeche f(m);
    f.dokumentBeginnen();
    f.setzeSchrift({"Arial", 20, true, false, false});
    f.setzeAktX(3000);
    f.setzeAktY(8000);
    // 900 stands for the 90 degrees named in the comment above the test.
    f.setzeTextWinkel(900);
    f.textAusgeben("ILLL");
    f.dokumentBeenden();

    // Draw at 144 dpi: one pixel = 10 twips.
    QImage bild(1191, 1684, QImage::Format_RGB32);
    // 5669 dots per metre is 144 dpi (144 / 0.0254 ≈ 5669.3), so logicalDpiY reports 144. The 1191
    // × 1684 image then covers 11910 × 16840 twips, just over the 11906 × 16838 page.
    bild.setDotsPerMeterX(5669);
    bild.setDotsPerMeterY(5669);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        SeitenMaler maler(m);
        // The painter has to take twip coordinates at this device's dpi before zeichnen places
        // anything, because the document's positions are all in twips.
        SeitenMaler::twipsTransformation(p, bild.logicalDpiY());
        maler.zeichnen(p, f.dokument(), 1, bild.logicalDpiY());
    }
    // Bounding box of every pixel darker than mid-grey. The start values mean nothing was found,
    // which the ASSERT_GE on xMax rules out.
    int xMin = 100000, xMax = -1, yMin = 100000, yMax = -1;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (qGray(bild.pixel(x, y)) < 128) {
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
                yMin = std::min(yMin, y);
                yMax = std::max(yMax, y);
            }
        }
    }
    ASSERT_GE(xMax, 0);
    // The position (3000, 8000) twips is pixel (300, 800) at 10 twips per pixel. Upward text keeps
    // all its ink at or above row 800 and at or right of column 300.
    EXPECT_LE(yMax, 800);                       // all above Y
    EXPECT_GE(xMin, 300);                       // right of X
    // Four letters stacked upwards make the box more than twice as tall as it is wide.
    EXPECT_GT(yMax - yMin, 2 * (xMax - xMin));  // tall and narrow
    // The "I" comes first: the lowest rows hold a full-height bar (the stem
    // of the I lies across), the top rows only the feet of the Ls.
    auto dunkleSpalten = [&](int y) {
        // Counts the dark pixels in row y across the width of the bounding box.
        int n = 0;
        for (int x = xMin; x <= xMax; ++x) n += qGray(bild.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    // Rows near the bottom belong to the first letter and must be more than 60 % ink. Rows near
    // the top cross only thin strokes and must be under 40 %.
    EXPECT_GT(dunkleSpalten(yMax - 2), (xMax - xMin) * 0.6);
    EXPECT_LT(dunkleSpalten(yMin + 2), (xMax - xMin) * 0.4);
}

// On a raster device (preview, printer) the widened blanks of a justified
// line bring it to the right edge as in the PDF.
TEST(SeitenMaler, BlocksatzAufRasterGeraet) {
    QtMetrik m;
    DokumentFlaeche f(m);
    f.dokumentBeginnen();
    f.setzeSchrift({"Arial", 10, false, false, false});
    // On a page 11906 twips wide, indents of 1360 and 1200 leave a line running from 1360 to 10706
    // twips.
    f.setzeLinkerEinzug(1360);
    f.setzeRechterEinzug(1200);
    // Code 9 selects the justified alignment that this test is about.
    f.setzeTextAusrichtung(9);
    f.setzeAktX(1360);
    f.setzeAktY(1000);
    f.absatzAusgeben(
        "Die Miete ist monatlich im Voraus, spätestens am dritten Werktag des Monats, kostenfrei "
        "an den Vermieter zu zahlen; für die Rechtzeitigkeit kommt es auf den Eingang an.");
    f.dokumentBeenden();
    // The line height limits the later scan to the band of the first line.
    const double zeile = m.zeilenMass({"Arial", 10}).zeilenHoehe;

    // Three resolutions make sure the justified line ends at the same place whatever pixel
    // rounding each device brings.
    for (const int dpi : {96, 144, 300}) {
        SCOPED_TRACE(dpi);
        const double pxJeTwip = dpi / 1440.0;
        // At 96 dpi, for example, this gives 11906 × 96 / 1440 = 793 (+1) = 794 pixels wide and
        // 3000 × 96 / 1440 = 200 pixels high.
        QImage bild(static_cast<int>(11906 * pxJeTwip) + 1, static_cast<int>(3000 * pxJeTwip), QImage::Format_RGB32);
        // Dots per inch divided by 0.0254 gives dots per metre, rounded by the + 0.5: 96 dpi
        // becomes 3779.5 and then 3780.
        bild.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
        bild.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            SeitenMaler maler(m);
            SeitenMaler::twipsTransformation(p, bild.logicalDpiY());
            maler.zeichnen(p, f.dokument(), 1, bild.logicalDpiY());
        }
        int rechts = -1;
        // Only rows inside the first line are scanned. The lighter threshold of 160 also catches
        // antialiased letter edges.
        for (int y = static_cast<int>(1000 * pxJeTwip); y < static_cast<int>((1000 + zeile) * pxJeTwip); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (qGray(bild.pixel(x, y)) < 160) rechts = std::max(rechts, x);
            }
        }
        // The rightmost ink, turned back into twips, must lie within 40 twips of 11906 − 1200 =
        // 10706, the right indent.
        EXPECT_NEAR(rechts / pxJeTwip, 11906 - 1200, 40);
    }
}

// The members are built in the order they are declared, so metrik exists before f and v receive
// it. v is destroyed first, while the document that f holds still exists.
class VorschauTest : public ::testing::Test {
protected:
    QtMetrik metrik;
    DokumentFlaeche f{metrik};
    Vorschau v{metrik};

    void SetUp() override {
        f.dokumentBeginnen();
        // Each page gets "Seite n" at (1000, 1000) and a diagonal from corner to corner. neueSeite
        // is called only before pages 2 and 3.
        for (int i = 1; i <= 3; ++i) {
            if (i > 1) f.neueSeite();
            f.setzeAktX(1000);
            f.setzeAktY(1000);
            f.setzeSchrift({"Arial", 30, true});
            f.textAusgeben("Seite " + std::to_string(i));
            f.linie(0, 0, 11906, 16838);
        }
        f.dokumentBeenden();
        v.resize(600, 400);
        // The preview is given the address of the document that f holds, so later rebuilds of f
        // show up after dokumentGeaendert.
        v.setzeDokument(&f.dokument());
        v.show();
        // Waiting for exposure makes the viewport sizes and grab() reflect a window that is really
        // shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    }
};

TEST_F(VorschauTest, SeiteZoomUndScrollen) {
    EXPECT_EQ(v.seite(), 1);
    EXPECT_EQ(v.seitenAnzahl(), 3);
    QSignalSpy seiten(&v, &Vorschau::seiteGewechselt);
    QSignalSpy scrolls(&v, &Vorschau::gescrollt);

    // pixelJeTwip is zoom / 100 / 15, so 100 % is 1/15 pixel per twip and 93 % is 0.062.
    v.setzeZoom(93);
    EXPECT_EQ(v.zoom(), 93);
    EXPECT_NEAR(v.pixelJeTwip(), 0.93 / 15, 1e-12);
    // Asking for the current page again emits nothing, and 99 lies outside three pages and leaves
    // page 3. Only one seiteGewechselt, carrying 3, is expected.
    v.setzeSeite(3);
    v.setzeSeite(3);
    v.setzeSeite(99);
    EXPECT_EQ(v.seite(), 3);
    ASSERT_EQ(seiten.count(), 1);
    EXPECT_EQ(seiten.at(0).at(0).toInt(), 3);

    // The test expects a scroll bar value of 40 to read back as 600 twips, and the page origin to
    // move up by 40 pixels from the margin.
    v.verticalScrollBar()->setValue(40);
    EXPECT_EQ(v.scrollYTwips(), 600);
    EXPECT_GE(scrolls.count(), 1);
    EXPECT_DOUBLE_EQ(v.seitenUrsprung().y(), Vorschau::kSeitenRandPixel - 40);
    v.setzeScrollTwips(150, 0);
    EXPECT_EQ(v.scrollXTwips(), 150);

    // Fitting modes report the zoom in effect.
    v.setzeZoomArt(Vorschau::ZoomArt::Seitenbreite);
    // Seitenbreite fits the 11906-twip page width into the viewport less one margin on each side.
    // zoom() then reports pixelJeTwip × 1500 rounded, the percentage in effect.
    EXPECT_NEAR(v.pixelJeTwip() * 11906, v.viewport()->width() - 2 * Vorschau::kSeitenRandPixel, 1.0);
    EXPECT_EQ(v.zoom(), static_cast<int>(std::lround(v.pixelJeTwip() * 1500)));
    EXPECT_EQ(Vorschau::zoomAuswahl(),
              (QStringList{"Seitenansicht", "Seitenbreite", "2 Seiten", QString::fromUtf8("Übersicht")}));
}

TEST_F(VorschauTest, MausUndTastenInTwips) {
    QSignalSpy druck(&v, &Vorschau::mausGedrueckt);
    QSignalSpy bewegung(&v, &Vorschau::mausBewegt);
    QSignalSpy tasten(&v, &Vorschau::tasteGedrueckt);
    QSignalSpy seiten(&v, &Vorschau::seiteGewechselt);

    // With no scrolling at 100 %, pixel positions are multiplied by 15: the move to (20, 30)
    // arrives as (300, 450) and the press at (100, 200) as (1500, 3000).
    QTest::mouseMove(v.viewport(), QPoint(20, 30));
    QTest::mousePress(v.viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(100, 200));
    ASSERT_GE(bewegung.count(), 1);
    EXPECT_DOUBLE_EQ(bewegung.last().at(2).toDouble(), 300);
    EXPECT_DOUBLE_EQ(bewegung.last().at(3).toDouble(), 450);
    ASSERT_EQ(druck.count(), 1);
    // Button and modifiers are the first two signal arguments; the twip coordinates follow at
    // indexes 2 and 3.
    EXPECT_EQ(druck.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(druck.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(druck.at(0).at(2).toDouble(), 1500);
    EXPECT_DOUBLE_EQ(druck.at(0).at(3).toDouble(), 3000);

    // Both keys reach tasteGedrueckt, and PageDown also turns page 1 into page 2, giving one
    // seiteGewechselt.
    QTest::keyClick(&v, Qt::Key_Escape);
    QTest::keyClick(&v, Qt::Key_PageDown);
    ASSERT_EQ(tasten.count(), 2);
    EXPECT_EQ(tasten.at(0).at(0).toInt(), Qt::Key_Escape);
    EXPECT_EQ(v.seite(), 2);
    EXPECT_EQ(seiten.count(), 1);
}

TEST_F(VorschauTest, ZeichnetDieSeite) {
    v.setzeZoom(100);
    // At 100 %, the text at 1000 twips starts about 1000 / 15 ≈ 67 pixels in, plus the page
    // margin.
    const QImage bild = v.viewport()->grab().toImage();
    // Inside the page: white paper with black ink; outside: grey.
    EXPECT_EQ(bild.pixelColor(2, 2), QColor(128, 128, 128));
    EXPECT_EQ(bild.pixelColor(300, 300), QColor(Qt::white));
    int dunkel = 0;
    // Rows 60 to 109 and columns 60 to 299 cover the start of "Seite 1" in 30-point bold.
    for (int y = 60; y < 110; ++y) {
        for (int x = 60; x < 300; ++x) dunkel += qGray(bild.pixel(x, y)) < 100 ? 1 : 0;
    }
    EXPECT_GT(dunkel, 200);  // "Seite 1" at 1000 twips (about 67 px) in 30 points

    // Rebuilt with fewer pages: the page shown is kept in range.
    v.setzeSeite(3);
    // An empty document replaces the three pages. Only after dokumentGeaendert does the preview
    // pull its page back from 3 to 1.
    f.dokumentBeginnen();
    f.dokumentBeenden();
    v.dokumentGeaendert();
    EXPECT_EQ(v.seite(), 1);
}

}  // namespace
}  // namespace dorvala::druck
