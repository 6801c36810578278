// The PDF writer of our own against QPdfWriter: the same document written
// both ways must give the same pages (rendered by poppler at 100 dpi), the
// same text, embedded font subsets, A4 and the page count. qpdf checks the
// structure of our file, which poppler would quietly repair (a wrong
// cross-reference table, stream lengths).

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "print/core/dokument_flaeche.h"
#include "print/core/pdf_truetype.h"
#include "print/core/testing/muster_vertrag.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {
namespace {

// Result of an external tool. code stays -1 when the tool did not finish.
struct Lauf {
    int code = -1;
    QString aus;
    QString fehler;
};

// Starts the tool and waits up to 60 s. If waitForFinished fails, through a timeout or a tool that
// never started, the run keeps code -1 and empty output, which the callers' checks then reject.
Lauf werkzeug(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    Lauf l;
    if (!p.waitForFinished(60000)) return l;
    l.code = p.exitCode();
    l.aus = QString::fromUtf8(p.readAllStandardOutput());
    l.fehler = QString::fromUtf8(p.readAllStandardError());
    return l;
}

// Encodes a picture in memory. Copying by size keeps the zero bytes of the binary data.
std::string bildBytes(const QImage& bild, const char* format) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, format);
    return std::string(daten.constData(), static_cast<std::size_t>(daten.size()));
}

// The logo of the contract fixture: a JPEG, as a scanned letterhead.
std::string logo() {
    // Draws a dark blue diagonal: y = x*80/200, so x 100 gives y 40 and the line runs from corner
    // to corner.
    QImage bild(200, 80, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (int x = 0; x < 200; ++x) bild.setPixel(x, x * 80 / 200, qRgb(0, 0, 128));
    return bildBytes(bild, "JPG");
}

// A PNG with transparency: a blue disc on a clear ground.
std::string scheibe() {
    // The transparent ground plus the antialiased edge give partly transparent pixels, which both
    // writers must handle.
    QImage bild(40, 30, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(20, 40, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(5, 2, 30, 26));
    p.end();
    return bildBytes(bild, "PNG");
}

// The pages of a PDF at 100 dpi.
std::vector<QImage> seiten(const QString& pdf, const QString& ordner) {
    // pdftoppm writes one PPM per page under the prefix. Each file is loaded in name order, turned
    // into RGB32 for the pixel comparison and then deleted, so no stale pages stay behind for a
    // later call on the same folder.
    const QString praefix = ordner + "/s";
    const Lauf l = werkzeug("pdftoppm", {"-r", "100", pdf, praefix});
    // The render must succeed with nothing on stderr, so a structure that poppler had to repair
    // would show up here.
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.fehler, "") << pdf.toStdString();
    std::vector<QImage> bilder;
    QDir d(ordner);
    for (const QString& name : d.entryList({"s-*.ppm"}, QDir::Files, QDir::Name)) {
        bilder.push_back(QImage(d.filePath(name)).convertToFormat(QImage::Format_RGB32));
        QFile::remove(d.filePath(name));
    }
    return bilder;
}

struct Unterschied {
    int pixel = 0;    // pixels that differ
    int hoechst = 0;  // largest difference of a channel
};

// Differences outside and inside the given boxes (pixels).
std::pair<Unterschied, Unterschied> vergleichen(const QImage& a, const QImage& b, const std::vector<QRect>& boxen) {
    Unterschied aussen;
    Unterschied innen;
    // Pages of different size cannot be compared pixel by pixel. A pixel count of -1 marks that
    // case, and the EXPECT_GE on the pixel count reports it as a different size.
    if (a.size() != b.size()) return {{-1, 255}, {-1, 255}};
    for (int y = 0; y < a.height(); ++y) {
        const auto* za = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* zb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (za[x] == zb[x]) continue;
            // d is the largest difference over red, green and blue. Alpha is not compared, since
            // both images are RGB32.
            const int d = std::max({std::abs(qRed(za[x]) - qRed(zb[x])), std::abs(qGreen(za[x]) - qGreen(zb[x])),
                                    std::abs(qBlue(za[x]) - qBlue(zb[x]))});
            // A pixel counts as inside if any picture box contains it, so where boxes overlap it
            // is still counted once.
            const bool drin = std::any_of(boxen.begin(), boxen.end(), [&](const QRect& r) { return r.contains(x, y); });
            Unterschied& u = drin ? innen : aussen;
            ++u.pixel;
            u.hoechst = std::max(u.hoechst, d);
        }
    }
    return {aussen, innen};
}

// The boxes of a page's pictures at 100 dpi, a pixel wider on each side.
std::vector<QRect> bildBoxen(const Seite& s) {
    std::vector<QRect> boxen;
    // Element coordinates are in 1/1440 inch, so k turns them into pixels at 100 dpi: x 8000
    // becomes 555.6 px.
    const double k = 100.0 / 1440.0;
    for (const auto* liste : {&s.elemente, &s.overlay}) {
        for (const auto& e : *liste) {
            if (const auto* b = std::get_if<BildElement>(&e)) {
                // normalized() makes boxes with swapped corners valid. toAlignedRect() rounds
                // outward to whole pixels, and one extra pixel on each side takes in the
                // antialiased edge. Example: BildElement{8000, 600, 11000, 1800} spans 555.6–763.9
                // by 41.7–125 px. That aligns to columns 555–763 and rows 41–124, and widens to
                // 554–764 and 40–125.
                const QRectF r = QRectF(QPointF(b->x1 * k, b->y1 * k), QPointF(b->x2 * k, b->y2 * k)).normalized();
                boxen.push_back(r.toAlignedRect().adjusted(-1, -1, 1, 1));
            }
        }
    }
    return boxen;
}

// What may differ between the two ways. Glyph outlines: QPdfWriter embeds
// outlines it has re-encoded, our writer copies the font's own; poppler
// samples each pixel 4 x 4 times, and on glyph edges up to four of the 16
// samples fall differently (up to 66 of 255). Pictures: QPdfWriter stores colour
// pictures as JPEG again, our writer keeps the decoded pixels.
struct Grenzen {
    int pixelJeSeite = 0;  // outside pictures
    int hoechst = 0;       // outside pictures
    int hoechstBild = 0;   // inside pictures
};

// Each test gets its own temporary folder, so fixed file names such as "qt.pdf" never meet across
// tests. layoutTextVergleichen_ switches off only the layout-mode text comparison.
class EigenesPdfTest : public ::testing::Test {
protected:
    QtMetrik metrik;
    QTemporaryDir ordner;
    bool layoutTextVergleichen_ = true;

    // Writes dok through QtPdfZiel with our writer switched on (eigen) or off, and returns the
    // path. A failed write is reported with its error text, but the path is still returned, so the
    // later tool runs fail visibly.
    QString schreiben(const Dokument& dok, bool eigen, const QString& name) {
        QtPdfZiel ziel(metrik);
        ziel.setzeEigenerSchreiber(eigen);
        const QString pfad = ordner.filePath(name);
        const auto geschrieben = ziel.pdfSchreiben(dok, pfad.toStdString());
        EXPECT_TRUE(geschrieben) << geschrieben.fehler().text;
        return pfad;
    }

    // Writes the document both ways and compares what poppler makes of
    // them. Glyph edges may differ where QPdfWriter re-encodes the outlines
    // that our writer copies: at most `pixelJeSeite` pixels per page, each
    // by at most `hoechst` in a channel.
    void vergleicheBeideWege(const Dokument& dok, const Grenzen& g) {
        const QString qt = schreiben(dok, false, "qt.pdf");
        const QString eigen = schreiben(dok, true, "eigen.pdf");

        // qpdf --check must exit 0, write nothing to stderr and print its all-clear line. A wrong
        // cross-reference table or a wrong stream length fails here, although poppler would open
        // the file anyway.
        const Lauf pruefung = werkzeug("qpdf", {"--check", eigen});
        EXPECT_EQ(pruefung.code, 0) << pruefung.aus.toStdString() << pruefung.fehler.toStdString();
        EXPECT_EQ(pruefung.fehler, "");
        EXPECT_TRUE(pruefung.aus.contains("No syntax or stream encoding errors found")) << pruefung.aus.toStdString();

        const Lauf infoQt = werkzeug("pdfinfo", {qt});
        const Lauf info = werkzeug("pdfinfo", {eigen});
        EXPECT_EQ(info.fehler, "");
        // The page count must match the document and the page must be A4. Title, creator and a
        // creation date made of weekday, month, day, time and year must all be present.
        EXPECT_TRUE(info.aus.contains(QRegularExpression(QString(R"(Pages:\s+%1\n)").arg(dok.seiten.size()))))
            << info.aus.toStdString();
        EXPECT_TRUE(info.aus.contains("595 x 842 pts (A4)")) << info.aus.toStdString();
        EXPECT_TRUE(info.aus.contains(QRegularExpression(R"(Title:\s+Mietvertrag\n)"))) << info.aus.toStdString();
        EXPECT_TRUE(info.aus.contains(QRegularExpression(R"(Creator:\s+Dorvala\n)"))) << info.aus.toStdString();
        EXPECT_TRUE(info.aus.contains(QRegularExpression(R"(CreationDate:\s+\w{3} \w{3} +\d+ \d\d:\d\d:\d\d \d{4})")))
            << info.aus.toStdString();
        // This document went our own way, the other through QPdfWriter.
        EXPECT_TRUE(info.aus.contains(QRegularExpression(R"(Producer:\s+Dorvala\n)"))) << info.aus.toStdString();
        // Producer tells the two ways apart: the file written through QPdfWriter must not carry
        // the name that our writer puts there.
        EXPECT_FALSE(infoQt.aus.contains(QRegularExpression(R"(Producer:\s+Dorvala\n)")));

        // The text in the order it is drawn, and as laid out on the page.
        for (const QStringList& art : {QStringList{"-raw"}, QStringList{}}) {
            // "-raw" gives the text in drawing order, and no option gives poppler's layout. Both
            // must match QPdfWriter's output character for character.
            const Lauf textQt = werkzeug("pdftotext", art + QStringList{qt, "-"});
            const Lauf text = werkzeug("pdftotext", art + QStringList{eigen, "-"});
            EXPECT_EQ(text.fehler, "");
            // Non-empty output keeps two empty extractions from comparing as equal.
            EXPECT_FALSE(text.aus.trimmed().isEmpty());
            // Letters turned by 45 degrees: poppler groups them into words by
            // their boxes, which then differ by a hair (pages with such text
            // compare in drawing order only).
            if (art.isEmpty() && !layoutTextVergleichen_) continue;
            EXPECT_EQ(text.aus.toStdString(), textQt.aus.toStdString());
        }

        const Lauf schriften = werkzeug("pdffonts", {eigen});
        EXPECT_EQ(schriften.fehler, "");
        // pdffonts prints two heading lines before one line per font, hence mid(2).
        const QStringList zeilen = schriften.aus.split('\n', Qt::SkipEmptyParts).mid(2);
        EXPECT_FALSE(zeilen.isEmpty());
        QStringList gesichter;
        for (const QString& z : zeilen) {
            // Every font must be a CID TrueType font with Identity-H encoding that is embedded,
            // subset and mapped to Unicode, with generation number 0.
            EXPECT_TRUE(z.contains(QRegularExpression(R"(CID TrueType\s+Identity-H\s+yes\s+yes\s+yes\s+\d+\s+0$)")))
                << z.toStdString();
            // Subset fonts are named "TAG+Face". Keeping the part after '+' means the same face
            // embedded twice under two tags shows up as a duplicate below.
            gesichter << z.section(' ', 0, 0).section('+', 1);
        }
        // Each face once, whatever sizes the text uses.
        EXPECT_EQ(gesichter.size(), QSet<QString>(gesichter.begin(), gesichter.end()).size())
            << schriften.aus.toStdString();

        const QString r1 = ordner.filePath("r1");
        const QString r2 = ordner.filePath("r2");
        QDir().mkpath(r1);
        QDir().mkpath(r2);
        const auto a = seiten(qt, r1);
        const auto b = seiten(eigen, r2);
        ASSERT_EQ(a.size(), dok.seiten.size());
        ASSERT_EQ(b.size(), a.size());
        for (std::size_t s = 0; s < a.size(); ++s) {
            // The numbers for each page are printed on every run, so the limits can be set from
            // the log. Outside pictures both the pixel count and the channel difference are
            // limited; inside them only the channel difference is.
            const auto [u, bild] = vergleichen(a[s], b[s], bildBoxen(dok.seiten[s]));
            std::printf("Seite %zu: %d Pixel verschieden, höchstens um %d; in Bildern %d, höchstens um %d\n", s + 1,
                        u.pixel, u.hoechst, bild.pixel, bild.hoechst);
            EXPECT_GE(u.pixel, 0) << "Seite " << s + 1 << ": andere Größe";
            EXPECT_LE(u.pixel, g.pixelJeSeite) << "Seite " << s + 1;
            EXPECT_LE(u.hoechst, g.hoechst) << "Seite " << s + 1;
            EXPECT_LE(bild.hoechst, g.hoechstBild) << "Seite " << s + 1;
        }
    }
};

// Builds two pages covering every element kind and several edge cases. They include bold, italic
// and underlined text in three families, characters Arial lacks, and text turned by 900, 450 and
// 1800 (tenths of a degree). There are also lines, a closed and an open polygon, three pictures
// referenced by index into bilder, an empty text and an overlay text. Page two holds a single bold
// "1".
Dokument alleElemente() {
    Dokument dok;
    // Index 0 is the JPEG logo, 1 the transparent PNG, and 2 bytes that decode to no picture.
    dok.bilder = {logo(), scheibe(), "kein Bild"};
    const Schrift arial{"Arial", 9.75, false, false, false};
    Seite s;
    s.elemente.push_back(TextElement{1134, 1000, arial, 0, "Grüße aus Köln: § 535 BGB, 1.234,50 € – „Maß“", 0});
    s.elemente.push_back(TextElement{
        1134.3, 1400.7, {"Times New Roman", 12, true, false, false}, 0, "Fett gesetzt: Übergabe der Schlüssel", 0});
    s.elemente.push_back(TextElement{1134, 1800, {"Arial", 11, false, true, false}, 0, "Kursiv: Mietsache", 0});
    s.elemente.push_back(TextElement{
        1134, 2200, {"Courier New", 10, false, false, true}, 0, "Unterstrichen: Kaution 3 Monatsmieten", 0});
    s.elemente.push_back(TextElement{1134, 2600, arial, 0, "Blocksatz mit breiteren Wortabständen im Absatz", 37.25});
    s.elemente.push_back(
        TextElement{1134, 3000, {"Arial", 10, false, false, true}, 0, "Unterstrichen ✓ mit Häkchen", 0});
    s.elemente.push_back(TextElement{1134, 3400, arial, 0, "Zeichen aus einer anderen Schrift: ✓ ☺ ∑", 0});
    s.elemente.push_back(
        TextElement{400, 15000, {"Arial", 7, false, false, false}, 900, "Mietvertrag für Wohnraum – gedreht", 0});
    s.elemente.push_back(TextElement{6000, 9000, arial, 450, "Schräg um 45 Grad", 0});
    s.elemente.push_back(TextElement{6000, 12000, arial, 1800, "Kopfüber", 12});
    s.elemente.push_back(LinienElement{1134, 4000, 10000, 4000, 0});
    s.elemente.push_back(LinienElement{1134, 4200, 10000, 4350, 7});
    s.elemente.push_back(LinienElement{1134, 4600, 10000, 4600, 30});
    s.elemente.push_back(PolygonElement{{{1300, 5000}, {5000, 5000}, {5000, 7000}, {1300, 7000}, {1300, 5000}}, 0});
    s.elemente.push_back(PolygonElement{{{6000, 5000}, {9000, 6000}, {6500, 7500}}, 20});
    s.elemente.push_back(BildElement{8000, 600, 11000, 1800, 0});
    s.elemente.push_back(BildElement{9000, 8000, 7000, 6500, 1});  // corners swapped
    s.elemente.push_back(BildElement{100, 100, 500, 500, 2});      // does not decode
    s.elemente.push_back(TextElement{1134, 8000, arial, 0, "", 0});
    s.overlay.push_back(TextElement{5070, 11490, {"Arial", 14.25, false, false, false}, 0, "  Mieter", 0});
    Seite zwei;
    zwei.elemente.push_back(TextElement{1134, 1134, {"Arial", 10, true, false, false}, 0, "1", 0});
    dok.seiten = {s, zwei};
    return dok;
}

TEST_F(EigenesPdfTest, AlleElementArtenWieQPdfWriter) {
    ASSERT_TRUE(ordner.isValid());
    layoutTextVergleichen_ = false;  // the text turned by 45 degrees
    // Outside pictures the limits are 20000 pixels per page and 72 per channel, just above the 66
    // that glyph sampling explains. Inside pictures 64 allows for QPdfWriter storing them as JPEG
    // again.
    vergleicheBeideWege(alleElemente(), {20000, 72, 64});
}

TEST_F(EigenesPdfTest, VertragWieQPdfWriter) {
    ASSERT_TRUE(ordner.isValid());
    DokumentFlaeche f(metrik);
    testing::vertragBauen(f, logo());
    // The sample contract fills 16 pages. With more text per page, the pixel limit rises to 40000.
    ASSERT_EQ(f.dokument().seiten.size(), 16u);
    vergleicheBeideWege(f.dokument(), {40000, 72, 64});
}

// Warnings that Qt's logging passes on while a test runs.
class Warnungen {
public:
    // Installing the handler returns the previous one, which the destructor puts back, so
    // capturing ends with the object's scope.
    Warnungen() { alt_ = qInstallMessageHandler(&Warnungen::aufnehmen); }
    ~Warnungen() { qInstallMessageHandler(alt_); }
    // The list is static and shared by every instance, because the handler is a plain function
    // without this. Tests clear it before each write.
    static QStringList& liste() {
        static QStringList l;
        return l;
    }

private:
    static void aufnehmen(QtMsgType art, const QMessageLogContext&, const QString& text) {
        // Only warnings starting with "PDF:" are kept. Every other message is dropped while the
        // handler is installed, since it does not call the previous one.
        if (art == QtWarningMsg && text.startsWith("PDF:")) liste() << text;
    }
    QtMessageHandler alt_;
};

// What our writer cannot write exactly goes through QPdfWriter: nothing is
// lost, the pages are there, and the log says why.
TEST_F(EigenesPdfTest, WasNichtGenauGehtSchreibtQPdfWriter) {
    ASSERT_TRUE(ordner.isValid());
    const Schrift arial{"Arial", 10, false, false, false};
    struct Fall {
        const char* name;
        const char* text;
        const char* grund;
    };
    const Fall faelle[] = {
        {"Tabulator", "Miete\t450,00 €", "Steuer- oder Trennzeichen U+0009"},
        {"Zeilenumbruch", "Zeile 1\nZeile 2", "Steuer- oder Trennzeichen U+000A"},
        {"von rechts nach links", "Mieter שלום", "Schrift von rechts nach links (U+05E9)"},
    };
    // Each case puts a plain line before the text our writer cannot write exactly. The whole
    // document then goes through QPdfWriter (Producer "Qt"), both pages stay and the plain line is
    // still there. Exactly one warning names page 1, the font, the size and the reason.
    for (const auto& fall : faelle) {
        Dokument dok;
        Seite s;
        s.elemente.push_back(TextElement{1134, 1134, arial, 0, "Vorher", 0});
        s.elemente.push_back(TextElement{1134, 2000, arial, 0, fall.text, 0});
        // The empty second page checks that the page count survives when QPdfWriter takes over.
        dok.seiten = {s, Seite{}};
        Warnungen w;
        w.liste().clear();
        const QString pdf = schreiben(dok, true, "rueckfall.pdf");
        const Lauf info = werkzeug("pdfinfo", {pdf});
        EXPECT_TRUE(info.aus.contains(QRegularExpression(R"(Producer:\s+Qt )"))) << fall.name << info.aus.toStdString();
        EXPECT_TRUE(info.aus.contains(QRegularExpression(R"(Pages:\s+2\n)"))) << fall.name;
        EXPECT_TRUE(werkzeug("pdftotext", {pdf, "-"}).aus.contains("Vorher")) << fall.name;
        ASSERT_EQ(w.liste().size(), 1) << fall.name << w.liste().join('\n').toStdString();
        const QString warnung = w.liste().front();
        EXPECT_TRUE(
            warnung.contains(QString::fromUtf8("Seite 1, Text in „Arial“ 10 pt: ") + QString::fromUtf8(fall.grund)))
            << fall.name << warnung.toStdString();
        EXPECT_TRUE(warnung.contains("Qts PDF-Schreiber")) << warnung.toStdString();
    }
}

TEST_F(EigenesPdfTest, LeeresUndKaputtesBleibtLesbar) {
    ASSERT_TRUE(ordner.isValid());
    QtPdfZiel ziel(metrik);
    // An empty document is refused with an error instead of producing a file with no pages.
    const auto leer = ziel.pdfSchreiben(Dokument{}, ordner.filePath("leer.pdf").toStdString());
    ASSERT_FALSE(leer);
    EXPECT_EQ(leer.fehler().text, "Das Dokument hat keine Seiten.");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Schrift arial{"Arial", 10, false, false, false};
    Dokument dok;
    // Picture 0 does not decode, and the element with index 7 points past the two entries.
    dok.bilder = {"kein Bild", scheibe()};
    Seite s;
    // NaN, ±1e300 and 2e9 coordinates, NaN and huge line and polygon values, and a picture index
    // out of range. Our writer must still write the file itself (Producer Dorvala), and poppler
    // must render and read it without a message while the visible text survives.
    s.elemente.push_back(TextElement{nan, 1000, arial, 0, "NaN", 0});
    s.elemente.push_back(TextElement{1e300, -1e300, arial, 0, "Riesig", 0});
    s.elemente.push_back(TextElement{2e9, 1000, arial, 900, "Weit weg", 0});
    s.elemente.push_back(TextElement{1000, 1000, arial, 0, "", 0});
    s.elemente.push_back(TextElement{1000, 2000, arial, 0, "Sichtbar", 0});
    s.elemente.push_back(LinienElement{nan, 0, 100, 100, 0});
    s.elemente.push_back(LinienElement{0, 0, 1e300, 1e300, 1e300});
    s.elemente.push_back(PolygonElement{{{0, 0}, {nan, nan}, {1e12, 3}}, 5});
    s.elemente.push_back(BildElement{0, 0, 1000, 1000, 0});
    s.elemente.push_back(BildElement{-1e300, 0, 1e300, 500, 1});
    s.elemente.push_back(BildElement{0, 0, 1000, 1000, 7});
    dok.seiten = {s};
    const QString pdf = schreiben(dok, true, "kaputt.pdf");
    const Lauf info = werkzeug("pdfinfo", {pdf});
    EXPECT_EQ(info.code, 0);
    EXPECT_EQ(info.fehler, "");
    EXPECT_TRUE(info.aus.contains(QRegularExpression(R"(Producer:\s+Dorvala\n)"))) << info.aus.toStdString();
    const QString r = ordner.filePath("r");
    QDir().mkpath(r);
    EXPECT_EQ(seiten(pdf, r).size(), 1u);  // poppler renders it without a word on stderr
    const Lauf text = werkzeug("pdftotext", {pdf, "-"});
    EXPECT_EQ(text.fehler, "");
    EXPECT_TRUE(text.aus.contains("Sichtbar")) << text.aus.toStdString();
}

// Liberation Sans Regular under a family name of its own, so that the
// family has no bold and no italic face: Qt then makes them up.
QByteArray nurNormaleSchrift() {
    // The font is read from a fixed system path. If it is missing or its tables cannot be split,
    // the empty result stops the test at its ASSERT.
    QFile f("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray datei = f.readAll();
    auto tabellen = pdf::tabellenAusDatei(std::string_view(datei.constData(), static_cast<std::size_t>(datei.size())));
    if (!tabellen) return {};
    auto u16 = [](std::string& s, int v) {
        s += static_cast<char>((v >> 8) & 0xFF);
        s += static_cast<char>(v & 0xFF);
    };
    auto u32 = [&](std::string& s, std::uint32_t v) {
        u16(s, static_cast<int>(v >> 16));
        u16(s, static_cast<int>(v & 0xFFFF));
    };
    // Four name records, by OpenType name ID: 1 family, 2 subfamily, 4 full name, 6 PostScript
    // name.
    const std::pair<int, std::string> namen[] = {
        {1, "DorvalaProbe"}, {2, "Regular"}, {4, "DorvalaProbe Regular"}, {6, "DorvalaProbe-Regular"}};
    std::string name;
    std::string texte;
    // Name table header: format 0 and four records. The strings begin after the 6-byte header and
    // four 12-byte records, at 54.
    u16(name, 0);
    u16(name, 4);
    u16(name, 6 + 12 * 4);
    for (const auto& [id, text] : namen) {
        // Each record holds platform 3, encoding 1, language 0x409, the name ID, the length in
        // bytes and the offset within the string area. The length is doubled because each letter
        // takes two bytes.
        u16(name, 3);
        u16(name, 1);
        u16(name, 0x409);
        u16(name, id);
        u16(name, static_cast<int>(text.size() * 2));
        u16(name, static_cast<int>(texte.size()));
        for (const char c : text) {
            // A zero byte before each ASCII letter gives big-endian UTF-16.
            texte += '\0';
            texte += c;
        }
    }
    (*tabellen)["name"] = name + texte;
    const auto n = static_cast<int>(tabellen->size());
    std::string aus;
    // The sfnt header holds version 1.0 for TrueType outlines, the table count and three search
    // fields. potenz is the largest power of two not above n, and stufen is its base-2 logarithm.
    // For n = 17 that gives 16 and 4, so the fields are 256, 4 and 17*16-256 = 16.
    u32(aus, 0x00010000);
    u16(aus, n);
    int potenz = 1;
    int stufen = 0;
    while (potenz * 2 <= n) {
        potenz *= 2;
        ++stufen;
    }
    u16(aus, potenz * 16);
    u16(aus, stufen);
    u16(aus, n * 16 - potenz * 16);
    // Table data starts after the 12-byte header and 16 bytes per directory entry. Each entry
    // records tag, offset and length. The offset then moves on by the length rounded up to a
    // multiple of 4 (45 becomes 48), matching the zero padding written after each table below.
    std::size_t stelle = 12 + 16 * static_cast<std::size_t>(n);
    for (const auto& [tag, inhalt] : *tabellen) {
        aus += tag;
        u32(aus, 0);
        u32(aus, static_cast<std::uint32_t>(stelle));
        u32(aus, static_cast<std::uint32_t>(inhalt.size()));
        stelle += (inhalt.size() + 3) & ~std::size_t{3};
    }
    for (const auto& [tag, inhalt] : *tabellen) {
        aus += inhalt;
        while (aus.size() % 4) aus += '\0';
    }
    return QByteArray(aus.data(), static_cast<qsizetype>(aus.size()));
}

TEST_F(EigenesPdfTest, GemachterFettOderKursivSchnittSchreibtQPdfWriter) {
    ASSERT_TRUE(ordner.isValid());
    const QByteArray schrift = nurNormaleSchrift();
    ASSERT_FALSE(schrift.isEmpty());
    // The font is registered from memory for this process only. Its family must appear under the
    // new name before the cases run, and it is removed again at the end.
    const int id = QFontDatabase::addApplicationFontFromData(schrift);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(QFontDatabase::applicationFontFamilies(id).contains("DorvalaProbe"));
    struct Fall {
        const char* name;
        bool fett;
        bool kursiv;
        const char* erzeuger;
        const char* grund;  // in the warning; empty: none
    };
    // Only the regular face goes through our writer. Qt makes up bold and italic for a family that
    // has no such faces, so those documents go through QPdfWriter, and the warning names the style
    // and the family.
    const Fall faelle[] = {
        {"normal", false, false, R"(Producer:\s+Dorvala\n)", ""},
        {"fett", true, false, R"(Producer:\s+Qt )", "fett: Qt macht den fetten Schnitt von „DorvalaProbe“ selbst"},
        {"kursiv", false, true, R"(Producer:\s+Qt )",
         "kursiv: Qt macht den kursiven Schnitt von „DorvalaProbe“ selbst"},
    };
    for (const auto& fall : faelle) {
        Dokument dok;
        Seite s;
        s.elemente.push_back(TextElement{
            1134, 1134, {"DorvalaProbe", 12, fall.fett, fall.kursiv, false}, 0, "Übergabe der Schlüssel", 0});
        dok.seiten = {s};
        Warnungen w;
        w.liste().clear();
        const QString pdf = schreiben(dok, true, "probe.pdf");
        // Only what goes through QPdfWriter leaves a warning, with its reason.
        if (*fall.grund == 0) {
            EXPECT_TRUE(w.liste().isEmpty()) << w.liste().join('\n').toStdString();
        } else {
            ASSERT_EQ(w.liste().size(), 1) << fall.name;
            EXPECT_TRUE(w.liste().front().contains(QString::fromUtf8(fall.grund))) << w.liste().front().toStdString();
        }
        const Lauf info = werkzeug("pdfinfo", {pdf});
        EXPECT_TRUE(info.aus.contains(QRegularExpression(fall.erzeuger))) << fall.name << info.aus.toStdString();
        EXPECT_TRUE(werkzeug("pdftotext", {pdf, "-"}).aus.contains(QString::fromUtf8("Übergabe der Schlüssel")))
            << fall.name;
    }
    QFontDatabase::removeApplicationFont(id);
}

}  // namespace
}  // namespace dorvala::druck
