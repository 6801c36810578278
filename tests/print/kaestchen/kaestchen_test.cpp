// Texts with characters that no font covers, drawn on every way a document
// leaves the program: the preview's painter, the printer (QPrinter's PDF
// output), Qt's PDF writer, our own PDF writer and the archive viewer. Such
// a text is laid out by the painter itself; whatever the text holds (line
// breaks and controls from a crafted archive), nothing crashes and no
// character after a line break is lost, a character without a font is one
// empty box, a blank stays blank, and an underline runs under all of it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "print/core/archiv.h"
#include "print/core/vorschau_testhilfe.h"
#include "print/qt/frm_mv_archiv.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"
#include "print/qt/seiten_maler.h"
#include "testing/werkzeug_lauf.h"

namespace dorvala::druck {
namespace {

using dorvala::testing::werkzeugLauf;

namespace fs = std::filesystem;
using testhilfe::VorschauUmfeld;

constexpr double kDpi = 288;  // one pixel = 5 twips
constexpr double kPixelJeTwip = kDpi / 1440.0;
// The part of the page the tests write on (pixels from the top left).
constexpr int kBreite = 2381;
constexpr int kHoehe = 1100;

// The top of page 1 of the PDF at kDpi, grey.
QImage pdfBild(const QString& pdf, const QString& ordner) {
    int code = -1;
    werkzeugLauf("pdftoppm",
                 {"-r", QString::number(kDpi), "-f", "1", "-l", "1", "-x", "0", "-y", "0", "-W",
                  QString::number(kBreite), "-H", QString::number(kHoehe), "-gray", pdf, ordner + "/b"},
                 &code);
    EXPECT_EQ(code, 0);
    const QStringList bilder = QDir(ordner).entryList({"b-*.pgm"}, QDir::Files, QDir::Name);
    if (bilder.isEmpty()) return {};
    QImage bild = QImage(QDir(ordner).filePath(bilder.front())).convertToFormat(QImage::Format_Grayscale8);
    for (const QString& b : bilder) QFile::remove(QDir(ordner).filePath(b));
    return bild;
}

// The top of page 1 as the preview paints it at kDpi.
QImage vorschauBild(const Dokument& dok, const QtMetrik& metrik) {
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const int dpm = static_cast<int>(kDpi / 0.0254 + 0.5);
    bild.setDotsPerMeterX(dpm);
    bild.setDotsPerMeterY(dpm);
    {
        QPainter p(&bild);
        SeitenMaler maler(metrik);
        SeitenMaler::twipsTransformation(p, kDpi);
        maler.zeichnen(p, dok, 1, kDpi);
    }
    return bild.convertToFormat(QImage::Format_Grayscale8);
}

struct Weg {
    std::string name;
    QString pdf;  // empty for the preview
    QImage bild;
};

// The document through the preview, both PDF writers and the printer.
std::vector<Weg> alleWege(const Dokument& dok, const QtMetrik& metrik, const QString& ordner) {
    std::vector<Weg> wege;
    wege.push_back({"Vorschau", {}, vorschauBild(dok, metrik)});
    for (const bool eigen : {true, false}) {
        QtPdfZiel ziel(metrik);
        ziel.setzeEigenerSchreiber(eigen);
        const QString pfad = ordner + (eigen ? "/eigen.pdf" : "/qt.pdf");
        const auto geschrieben = ziel.pdfSchreiben(dok, pfad.toStdString());
        EXPECT_TRUE(geschrieben) << geschrieben.fehler().text;
        wege.push_back({eigen ? "eigener PDF-Schreiber" : "QPdfWriter", pfad, pdfBild(pfad, ordner)});
    }
    QtDruckZiel drucker(metrik);
    const QString pfad = ordner + "/druck.pdf";
    drucker.setzeAusgabeDatei(pfad);
    const auto gedruckt = drucker.drucken(dok, DruckAuftrag{"Datei"});
    EXPECT_TRUE(gedruckt) << gedruckt.fehler().text;
    wege.push_back({"Drucker (QPrinter)", pfad, pdfBild(pfad, ordner)});
    return wege;
}

bool tinte(const QImage& bild, int x, int y) {
    return x >= 0 && y >= 0 && x < bild.width() && y < bild.height() && qGray(bild.pixel(x, y)) < 128;
}

// Stretches of ink along row y from x0 to x1 (pixels).
int tintenStrecken(const QImage& bild, int y, int x0, int x1) {
    int n = 0;
    bool vorher = false;
    for (int x = x0; x < x1; ++x) {
        const bool jetzt = tinte(bild, x, y);
        n += jetzt && !vorher ? 1 : 0;
        vorher = jetzt;
    }
    return n;
}

const Schrift kArial{"Arial", 20, false, false, false};
const Schrift kArialUnter{"Arial", 20, false, false, true};

// "नमस्ते" is six characters (code points: न म स ् त े) in a script no font
// here covers, so each is one empty box of the text's font, one em apart
// (Qt's placeholder gives every character an em); the blank after the word
// is the seventh em and stays blank, and "Sharma" follows. Underlined, one
// line runs under all seven.
TEST(KaestchenOhneSchrift, EinKaestchenJeZeichenUndDasLeerzeichenBleibtLeer) {
    const QtMetrik metrik;
    ASSERT_TRUE(metrik.ohneSchrift("नमस्ते", kArial)) << "eine Schrift hier hat Devanagari";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Dokument dok;
    Seite s;
    s.elemente.push_back(TextElement{1440, 1440, kArial, 0, "नमस्ते Sharma", 0});
    s.elemente.push_back(TextElement{1440, 2880, kArialUnter, 0, "नमस्ते Sharma", 0});
    dok.seiten = {s};

    const double em = 400;  // twips at 20 pt
    const double oben = metrik.zeilenMass(kArial).oberlaenge;
    const double unten = metrik.zeilenMass(kArial).unterlaenge;
    const auto px = [](double twips) { return static_cast<int>(twips * kPixelJeTwip + 0.5); };
    for (const Weg& w : alleWege(dok, metrik, ordner.path())) {
        SCOPED_TRACE(w.name);
        ASSERT_FALSE(w.bild.isNull());
        for (const double y : {1440.0, 2880.0}) {
            // Across the middle of the boxes each box is two edges; the
            // blank's em shows nothing at any height of the line.
            const int mitte = px(y + oben - 0.3 * em);
            EXPECT_EQ(tintenStrecken(w.bild, mitte, px(1440), px(1440 + 6 * em)), 2 * 6) << "y " << y;
            int leer = 0;
            for (int zeile = px(y); zeile < px(y + oben); ++zeile)
                leer += tintenStrecken(w.bild, zeile, px(1440 + 6 * em) + 2, px(1440 + 7 * em) - 2);
            EXPECT_EQ(leer, 0) << "y " << y;
            // "Sharma" is there.
            EXPECT_GT(tintenStrecken(w.bild, mitte, px(1440 + 7 * em), px(1440 + 11 * em)), 4) << "y " << y;
        }
        // The underline: one row below the baseline inked from the first
        // box to the end of the blank.
        int besteZeile = 0;
        for (int zeile = px(2880 + oben); zeile <= px(2880 + oben + unten); ++zeile) {
            int n = 0;
            for (int x = px(1440); x < px(1440 + 7 * em); ++x) n += tinte(w.bild, x, zeile) ? 1 : 0;
            besteZeile = std::max(besteZeile, n);
        }
        EXPECT_GE(besteZeile, px(1440 + 7 * em) - px(1440) - 2);
        // Without underline, nothing below the boxes.
        int ohne = 0;
        for (int zeile = px(1440 + oben) + 1; zeile <= px(1440 + oben + unten); ++zeile)
            ohne += tintenStrecken(w.bild, zeile, px(1440), px(1440 + 6 * em));
        EXPECT_EQ(ohne, 0);
    }
}

// Texts a crafted archive may hold: a line break before characters of
// two fonts (the break alone is a run without glyphs), characters without
// a font after a line or paragraph separator, underlined or turned.
struct Fall {
    Schrift schrift;
    int winkel;
    std::string text;
    const char* ende;  // the last word, which must be in every PDF
};
const Fall kFaelle[] = {
    // U+263F is in Liberation Sans only: in Times New Roman (Liberation
    // Serif) it comes from another font; U+0001 is the empty box.
    {{"Times New Roman", 12, false, false, true}, 0, "\n\u263F\u0001 Ende1", "Ende1"},
    {{"Arial", 12, false, false, true}, 0, "\n\uFFFD\u0001 Ende2", "Ende2"},
    {{"Arial", 12, false, false, true}, 0, "vor\u2028नमस्ते\u2029Ende3", "Ende3"},
    {{"Times New Roman", 12, true, false, true}, 900, "\n\u263F\u0001 Ende4", "Ende4"},
    {{"Arial", 12, false, false, false}, 0, "\u2028\u2028नम\r\nEnde5\u2028", "Ende5"},
};

Dokument gebauteDokument() {
    Dokument dok;
    Seite s;
    double y = 1440;
    for (const Fall& f : kFaelle) {
        s.elemente.push_back(TextElement{1440, y, f.schrift, f.winkel, f.text, 0});
        y += f.winkel == 0 ? 720 : 2880;
    }
    dok.seiten = {s};
    dok.abgeschlossen = true;
    return dok;
}

TEST(KaestchenOhneSchrift, ZeilenumbruecheUndSteuerzeichenAufJedemWeg) {
    const QtMetrik metrik;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const Dokument dok = gebauteDokument();
    for (const Weg& w : alleWege(dok, metrik, ordner.path())) {
        if (w.pdf.isEmpty()) continue;
        SCOPED_TRACE(w.name);
        const QString text = werkzeugLauf("pdftotext", {w.pdf, "-"});
        for (const Fall& f : kFaelle) EXPECT_TRUE(text.contains(QString::fromUtf8(f.ende))) << f.ende;
    }
}

// The archive viewer loads such a document from its file, paints it and
// writes its PDF.
TEST(KaestchenOhneSchrift, ArchivViewerZeigtUndSchreibtDasDokument) {
    VorschauUmfeld u;
    QtMetrik metrik;
    QtPdfZiel pdf(metrik);
    ArchivViewerUmgebung umgebung{"WR", u.umgebung.benutzerDatei, u.umgebung.paramDatei, u.ordner.pfad(), u.aktDrucker,
                                  {}};
    const fs::path datei = u.ordner.pfad() / "x.vs8";
    ASSERT_TRUE(archivSpeichern(gebauteDokument(), datei));
    const fs::path ziel = u.ordner.pfad() / "x.pdf";
    u.tp.dateiDialoge.waehlen(datei);
    u.tp.dateiDialoge.waehlen(ziel);
    ArchivViewerAusgaben va;
    va.drucker = &u.drucker;
    va.pdf = &pdf;
    bool gemalt = false;
    va.geladen = [&](FrmMVArchiv& f) {
        QTimer::singleShot(0, &f, [&f, &gemalt] {
            gemalt = !f.vp()->viewport()->grab().isNull();
            f.cmdPDF()->click();
            f.cmdClose()->click();
        });
    };
    archivViewerZeigen(umgebung, u.tp.plattform, nullptr, va);
    EXPECT_TRUE(gemalt);
    EXPECT_EQ(u.tp.meldungen.texte(), std::vector<std::string>{"PDF-Datei " + ziel.string() + " wurde erstellt"});
    const QString text = werkzeugLauf("pdftotext", {QString::fromStdString(ziel.string()), "-"});
    for (const Fall& f : kFaelle) EXPECT_TRUE(text.contains(QString::fromUtf8(f.ende))) << f.ende;
}

}  // namespace
}  // namespace dorvala::druck
