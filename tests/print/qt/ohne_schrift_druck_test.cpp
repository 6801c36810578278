// A text with characters that no installed font covers (a name pasted in
// Devanagari or Khmer script). The tests run with the faces of the install
// step alone (the build's font configuration, cmake/Schriften.cmake), which
// cover neither script nor Thai, whatever else the machine has. Qt shapes
// them in a placeholder font without tables, which the screen draws as faint frames and Qt's PDF output as a
// solid bar. The preview, the printer (through QPrinter's PDF output, as
// CUPS gets it), Qt's PDF writer and our own all draw them as the empty box
// of the text's font instead, as a character the font itself lacks; the
// metrics say which texts hold such characters.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>

#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"
#include "print/qt/seiten_maler.h"
#include "testing/werkzeug_lauf.h"

namespace dorvala::druck {
namespace {

using dorvala::testing::werkzeugLauf;

const Schrift kArial{"Arial", 10, false, false, false};

TEST(OhneSchriftQt, MetrikNenntTexteMitZeichenOhneSchrift) {
    const struct {
        const char* text;
        bool ohne;
    } faelle[] = {
        {"नमस्ते Sharma", true},   // Devanagari: Qt's placeholder
        {"សួស្តី Sok Chea", true},  // Khmer: Qt's placeholder
        {"สวัสดี Somchai", true},  // Thai: the font's own empty box
        {"Müller-Lüdenscheidt", false},
        {"Grüße „Maß“ – 1.234,50 € ‰", false},
        {"Łódź Čapek Ørsted", false},
        {"Mieter مرحبا", false},  // Arabic: an installed font has it
        {"", false},
    };
    const QtMetrik metrik;
    for (const auto& f : faelle) {
        EXPECT_EQ(metrik.ohneSchrift(f.text, kArial), f.ohne) << f.text;
        EXPECT_EQ(metrik.ohneSchrift(f.text, {"Times New Roman", 14.25, true, false, false}), f.ohne) << f.text;
    }
}

// Ink in the box (twips) of page 1 of the PDF rendered at 100 dpi: 0 for
// white, 1 for solid black.
double tinte(const QString& pdf, const QRectF& box, const QString& ordner) {
    int code = -1;
    werkzeugLauf("pdftoppm", {"-r", "100", "-f", "1", "-l", "1", "-gray", pdf, ordner + "/t"}, &code);
    EXPECT_EQ(code, 0);
    const QStringList bilder = QDir(ordner).entryList({"t-*.pgm"}, QDir::Files, QDir::Name);
    if (bilder.isEmpty()) return -1;
    const QImage bild = QImage(QDir(ordner).filePath(bilder.front())).convertToFormat(QImage::Format_Grayscale8);
    for (const QString& b : bilder) QFile::remove(QDir(ordner).filePath(b));
    const double k = 100.0 / 1440.0;
    const QRect r = QRectF(box.topLeft() * k, box.bottomRight() * k).toAlignedRect();
    double summe = 0;
    int pixel = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            summe += (255 - qGray(bild.pixel(x, y))) / 255.0;
            ++pixel;
        }
    }
    return pixel ? summe / pixel : -1;
}

// The same page through each way a contract leaves the program: the glyphs
// without a font are empty boxes, never a bar, and the Latin name beside
// them is there.
TEST(OhneSchriftQt, LeereKaestchenInJedemPdfUndDruck) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QtMetrik metrik;
    Dokument dok;
    Seite s;
    // Seven glyphs without a font, each one em (200 twips) wide at 10 pt.
    s.elemente.push_back(TextElement{1440, 1440, kArial, 0, "नमस्ते Sharma", 0});
    s.elemente.push_back(TextElement{1440, 2880, kArial, 0, "សួស្តី Sok Chea", 0});
    s.elemente.push_back(TextElement{1440, 4320, kArial, 0, "Lateinisch", 0});
    dok.seiten = {s};
    const double oben = metrik.zeilenMass(kArial).oberlaenge;
    const QRectF devanagari(1440, 1440, 1400, oben);
    const QRectF khmer(1440, 2880, 1400, oben);
    const QRectF latein(1440, 4320, 1400, oben);

    struct Weg {
        const char* name;
        QString pdf;
    };
    std::vector<Weg> wege;
    for (const bool eigen : {true, false}) {
        QtPdfZiel ziel(metrik);
        ziel.setzeEigenerSchreiber(eigen);
        const QString pfad = ordner.filePath(eigen ? "eigen.pdf" : "qt.pdf");
        const auto geschrieben = ziel.pdfSchreiben(dok, pfad.toStdString());
        ASSERT_TRUE(geschrieben) << geschrieben.fehler().text;
        wege.push_back({eigen ? "eigener PDF-Schreiber" : "QPdfWriter", pfad});
    }
    {
        QtDruckZiel drucker(metrik);
        const QString pfad = ordner.filePath("druck.pdf");
        drucker.setzeAusgabeDatei(pfad);
        const auto gedruckt = drucker.drucken(dok, DruckAuftrag{"Datei"});
        ASSERT_TRUE(gedruckt) << gedruckt.fehler().text;
        wege.push_back({"Drucker (QPrinter)", pfad});
    }
    // Our own writer wrote it itself, not through QPdfWriter.
    EXPECT_TRUE(werkzeugLauf("pdfinfo", {wege[0].pdf}).contains(QRegularExpression(R"(Producer:\s+Dorvala\n)")));

    const double lateinTinte = tinte(wege[0].pdf, latein, ordner.path());
    for (const auto& w : wege) {
        SCOPED_TRACE(w.name);
        EXPECT_TRUE(werkzeugLauf("pdftotext", {w.pdf, "-"}).contains("Sharma"));
        for (const QRectF& box : {devanagari, khmer}) {
            const double t = tinte(w.pdf, box, ordner.path());
            // A bar is near 1; frames of boxes and letters far below.
            EXPECT_LT(t, 0.35);
            EXPECT_GT(t, 0.02);  // the boxes are drawn
            EXPECT_LT(t, 2 * lateinTinte + 0.05);
        }
    }
}

// The preview draws the boxes as the printer does: the page painted on a
// 1440-dpi picture has the same ink where the characters stand as the
// glyph 0 of the font drawn there.
TEST(OhneSchriftQt, VorschauZeichnetDieKaestchenDerSchrift) {
    const QtMetrik metrik;
    auto malen = [&](const std::string& text) {
        Dokument dok;
        Seite s;
        s.elemente.push_back(TextElement{100, 100, kArial, 0, text, 0});
        dok.seiten = {s};
        QImage bild(3000, 600, QImage::Format_RGB32);
        bild.fill(Qt::white);
        bild.setDotsPerMeterX(56693);
        bild.setDotsPerMeterY(56693);
        QPainter p(&bild);
        SeitenMaler maler(metrik);
        maler.zeichnen(p, dok, 1, 1440);
        p.end();
        int dunkel = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) dunkel += qGray(bild.pixel(x, y)) < 128 ? 1 : 0;
        return dunkel;
    };
    // The box of a character without a font is the box of Thai, which the
    // font draws itself: seven of them in the width of seven ems.
    const int devanagari = malen("नमस्ते");
    const int thai = malen("สวัสดีคะ");
    EXPECT_GT(devanagari, thai / 4);
    EXPECT_LT(devanagari, thai * 4);
}

}  // namespace
}  // namespace dorvala::druck
