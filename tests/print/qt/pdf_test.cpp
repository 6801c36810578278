/*
 * Tests the PDF and print targets from start to finish. Each test builds a document through
 * DokumentFlaeche and writes it into a temporary directory with QtPdfZiel, or QtDruckZiel with an
 * output file. It then reads the file back with poppler's pdfinfo, pdffonts and pdftotext, using
 * pdftotext -bbox for word positions. Twips are converted to points at 20 per point. The tests
 * cover page count and A4 size, embedded fonts, text position, justified and rotated text,
 * overlays, error messages, file permissions, page ranges and unknown printers.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

#include "print/core/dokument_flaeche.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {
namespace {

// Output of a poppler tool; empty when it fails.
QString werkzeug(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    // A timeout after 30 s or a nonzero exit gives an empty result, so a missing tool makes the
    // checks below fail instead of hanging.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One word box as pdftotext -bbox reports it; seite counts pages from 1.
struct Wort {
    int seite;
    double xMin, yMin, xMax, yMax;  // points
    QString text;
};

// Every word of the PDF with its box (pdftotext -bbox).
std::vector<Wort> woerter(const QString& pdf) {
    const QString html = werkzeug("pdftotext", {"-bbox", pdf, "-"});
    std::vector<Wort> liste;
    int seite = 0;
    // One pattern matches both page openers and words in document order. Each page match
    // increments seite, so the words after it belong to that page. Captures 1 to 4 are the box, 5
    // the word text.
    static const QRegularExpression re(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    auto it = re.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0).startsWith("<page")) {
            ++seite;
            continue;
        }
        liste.push_back({seite, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), m.captured(5)});
    }
    return liste;
}

// For example, 1134 twips are 56.7 pt.
constexpr double kPunkteJeTwip = 1.0 / 20.0;

class PdfTest : public ::testing::Test {
protected:
    QtMetrik metrik;
    DokumentFlaeche f{metrik};
    QTemporaryDir ordner;
    QString pdf;

    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        // The umlaut and the space in the name check that such paths reach the writer intact.
        pdf = ordner.filePath("Müller Vertrag.pdf");
    }

    void schreiben() {
        QtPdfZiel ziel(metrik);
        const auto geschrieben = ziel.pdfSchreiben(f.dokument(), pdf.toStdString());
        ASSERT_TRUE(geschrieben) << geschrieben.fehler().text;
    }
};

const char* const kAbsatz =
    "Der Mieter ist verpflichtet, die Mietsache und die gemeinschaftlichen Einrichtungen schonend und "
    "pfleglich zu behandeln. Schäden hat er dem Vermieter unverzüglich anzuzeigen; für Schäden, die durch "
    "schuldhafte Verletzung seiner Pflichten entstehen, haftet er nach § 538 BGB. Die Räume sind ausreichend "
    "zu lüften und zu heizen.";

TEST_F(PdfTest, SeitenTexteUndSchriften) {
    f.dokumentBeginnen();
    f.setzeSchrift({"Arial", 11.25, false, false, false});
    f.setzeAktX(1134);
    f.setzeAktY(1134);
    f.textAusgeben("Grüße aus Köln: § 535 BGB, Maß und Öl");
    f.neueSeite();
    f.setzeSchrift({"Times New Roman", 12, true, false, false});
    f.setzeAktX(1134);
    f.setzeAktY(1134);
    f.textAusgeben("Zweite Seite ÄÖÜäöüß");
    f.neueSeite();
    f.setzeSchrift({"Courier New", 10, false, true, true});
    f.setzeAktX(1134);
    f.setzeAktY(1134);
    f.textAusgeben("Dritte Seite");
    f.dokumentBeenden();
    schreiben();

    const QString info = werkzeug("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+3)"))) << info.toStdString();
    // pdfinfo names the page size; the surface's pages must come out as A4.
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

    // Fonts embedded (every line of pdffonts after the header says "yes" in the emb column).
    const QString fonts = werkzeug("pdffonts", {pdf});
    // The first two lines of pdffonts are the column titles and the dashes below them.
    const QStringList zeilen = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(zeilen.isEmpty()) << fonts.toStdString();
    for (const QString& z : zeilen) {
        // The first yes is the emb column, followed by sub, uni and the object and generation
        // numbers at the end of the line.
        EXPECT_TRUE(z.contains(QRegularExpression(R"(\s+yes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$)"))) << z.toStdString();
    }
    EXPECT_TRUE(fonts.contains("Liberation")) << fonts.toStdString();

    const QString s1 = werkzeug("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    const QString s2 = werkzeug("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    const QString s3 = werkzeug("pdftotext", {"-f", "3", "-l", "3", pdf, "-"});
    EXPECT_TRUE(s1.contains(QString::fromUtf8("Grüße aus Köln: § 535 BGB, Maß und Öl"))) << s1.toStdString();
    EXPECT_TRUE(s2.contains(QString::fromUtf8("Zweite Seite ÄÖÜäöüß"))) << s2.toStdString();
    EXPECT_TRUE(s3.contains("Dritte Seite")) << s3.toStdString();
    // Page 1's text must not carry page 2's.
    EXPECT_FALSE(s1.contains("Zweite"));

    // The text's top sits at the current Y: its box begins just below 1134 twips.
    for (const auto& w : woerter(pdf)) {
        if (w.text == QString::fromUtf8("Grüße")) {
            // The left edge lies within half a point of 56.7 pt.
            EXPECT_NEAR(w.xMin, 1134 * kPunkteJeTwip, 0.5);
            EXPECT_GE(w.yMin, 1134 * kPunkteJeTwip - 0.5);
            // The word ends no lower than one line height of this font below the current Y.
            EXPECT_LE(w.yMax, (1134 + metrik.zeilenMass({"Arial", 11.25}).zeilenHoehe) * kPunkteJeTwip + 0.5);
        }
    }
}

TEST_F(PdfTest, BlocksatzErreichtDenRechtenEinzug) {
    f.dokumentBeginnen();
    f.setzeSchrift({"Arial", 10, false, false, false});
    f.setzeAktX(1360 + 300);
    f.setzeAktY(2000);
    f.setzeLinkerEinzug(1360);
    f.setzeRechterEinzug(1200);
    f.setzeTextAusrichtung(9);
    // Lines are 90 % of the font's line height apart, so the line count below is the height
    // divided by 0.9 line heights.
    f.setzeZeilenAbstandProzent(90);
    const double hoehe = f.absatzHoehe(kAbsatz);
    f.absatzAusgeben(kAbsatz);
    // absatzHoehe must predict exactly how far absatzAusgeben moves aktY.
    EXPECT_NEAR(f.aktY() - 2000, hoehe, 1e-6);
    f.dokumentBeenden();
    schreiben();

    // The right edge is the A4 width minus the right indent: 11906 − 1200 = 10706 twips = 535.3
    // pt. The left edge is 1360 twips = 68 pt.
    const double rechts = (11906 - 1200) * kPunkteJeTwip;
    const double links = 1360 * kPunkteJeTwip;
    // Group words into lines by their top.
    std::vector<std::pair<double, double>> zeilen;  // yMin, largest xMax
    std::vector<double> anfaenge;
    for (const auto& w : woerter(pdf)) {
        bool gefunden = false;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            // Words whose tops differ by less than 2 pt count as one line; each line keeps its
            // leftmost start and rightmost end.
            if (std::fabs(zeilen[i].first - w.yMin) < 2) {
                zeilen[i].second = std::max(zeilen[i].second, w.xMax);
                anfaenge[i] = std::min(anfaenge[i], w.xMin);
                gefunden = true;
            }
        }
        if (!gefunden) {
            zeilen.emplace_back(w.yMin, w.xMax);
            anfaenge.push_back(w.xMin);
        }
    }
    ASSERT_GE(zeilen.size(), 4u);
    EXPECT_EQ(static_cast<double>(zeilen.size()),
              std::round(hoehe / (metrik.zeilenMass({"Arial", 10}).zeilenHoehe * 0.9)));
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        // Every line but the last is stretched to within 1 pt of the right indent.
        EXPECT_NEAR(zeilen[i].second, rechts, 1.0) << "Zeile " << i;
    }
    // The last line must end more than 20 pt short of the right indent.
    EXPECT_LT(zeilen.back().second, rechts - 20);  // the last line stays left-aligned
    EXPECT_NEAR(anfaenge[0], links + 15, 0.5);
    for (std::size_t i = 1; i < anfaenge.size(); ++i) EXPECT_NEAR(anfaenge[i], links, 0.5);
}

TEST_F(PdfTest, GedrehterTextLiestVonUntenNachOben) {
    f.dokumentBeginnen();
    f.setzeSchrift({"Arial", 8, false, false, false});
    f.setzeAktX(300);
    f.setzeAktY(12000);
    f.setzeTextWinkel(900);
    // The width is measured before output; at angle 900 the text reads upward, so this width shows
    // up as vertical extent.
    const double breite = f.textBreite("Copyright Dorvala");
    f.textAusgeben("Copyright Dorvala");
    f.setzeTextWinkel(0);
    f.dokumentBeenden();
    schreiben();

    const QString text = werkzeug("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains("Copyright")) << text.toStdString();
    bool gesehen = false;
    double unten = 0;
    double oben = 1e9;
    for (const auto& w : woerter(pdf)) {
        if (w.text != "Copyright" && w.text != "Dorvala") continue;
        gesehen = true;
        // Turned text gives boxes taller than wide.
        EXPECT_GT(w.yMax - w.yMin, w.xMax - w.xMin) << w.text.toStdString();  // upright box
        unten = std::max(unten, w.yMax);
        oben = std::min(oben, w.yMin);
        if (w.text == "Copyright") {
            // The first word's bottom lies at Y: 12000 twips = 600 pt.
            EXPECT_NEAR(w.yMax, 12000 * kPunkteJeTwip, 1.0);  // starts at Y and goes up
        }
    }
    ASSERT_TRUE(gesehen);
    // Both words together span the measured width, converted to points, within 1.5 pt.
    EXPECT_NEAR(unten - oben, breite * kPunkteJeTwip, 1.5);
}

TEST_F(PdfTest, OverlayZeigtNurDieLetzteBeschriftung) {
    f.dokumentBeginnen();
    f.setzeSchrift({"Arial", 14.25, false, false, false});
    f.setzeAktX(1134);
    f.setzeAktY(1134);
    f.textAusgeben("Mietvertrag");
    f.neueSeite();
    f.dokumentBeenden();
    for (const char* label : {"Vermieter", "  Mieter", "Vermieter2"}) {
        // Each pass draws a label on page 1 after the document is finished; the checks below
        // expect every overlay to replace the one before it.
        f.overlayBeginnen(1);
        f.setzeAktX(6000);
        f.setzeAktY(1134);
        f.textAusgeben(label);
        f.overlayBeenden();
    }
    schreiben();
    const QString s1 = werkzeug("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    EXPECT_TRUE(s1.contains("Vermieter2")) << s1.toStdString();
    // The second label, "  Mieter", must not stand on its own line.
    EXPECT_FALSE(s1.contains("Mieter\n")) << s1.toStdString();
    // "Vermieter2" itself contains "Vermieter", so a count of one means the first label is gone.
    EXPECT_EQ(s1.count("Vermieter"), 1) << s1.toStdString();
    EXPECT_TRUE(s1.contains("Mietvertrag"));
}

TEST_F(PdfTest, FehlerWerdenGemeldet) {
    QtPdfZiel ziel(metrik);
    // A document without pages is refused with this exact message.
    const auto leer = ziel.pdfSchreiben(Dokument{}, pdf.toStdString());
    ASSERT_FALSE(leer);
    EXPECT_EQ(leer.fehler().text, "Das Dokument hat keine Seiten.");
    f.dokumentBeginnen();
    // Beginning and ending with nothing between still gives a document the writer accepts, as the
    // test below shows.
    f.dokumentBeenden();
    const std::string falsch = ordner.filePath("fehlt/x.pdf").toStdString();
    const auto ohneOrdner = ziel.pdfSchreiben(f.dokument(), falsch);
    ASSERT_FALSE(ohneOrdner);
    EXPECT_NE(ohneOrdner.fehler().text.find("konnte nicht geschrieben werden"), std::string::npos)
        << ohneOrdner.fehler().text;
    // A failed write leaves no file behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(falsch)));
}

// A contract as PDF holds the tenant's data: a new file is its owner's
// only, as the contract data file is.
TEST_F(PdfTest, NeueDateiNurFuerDenEigentuemer) {
    f.dokumentBeginnen();
    f.dokumentBeenden();
    QtPdfZiel ziel(metrik);
    // With umask 022, a default file would get mode 0644. The old mask is restored right after
    // writing.
    const mode_t alteMaske = ::umask(022);
    const auto geschrieben = ziel.pdfSchreiben(f.dokument(), pdf.toStdString());
    ::umask(alteMaske);
    ASSERT_TRUE(geschrieben) << geschrieben.fehler().text;
    struct stat st {};
    ASSERT_EQ(::stat(pdf.toStdString().c_str(), &st), 0);
    // 07777 keeps the permission bits together with setuid, setgid and sticky; only the owner may
    // read and write.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(PdfTest, DruckZielInDateiMitSeitenbereich) {
    f.dokumentBeginnen();
    for (int i = 1; i <= 4; ++i) {
        if (i > 1) f.neueSeite();
        f.setzeAktX(1000);
        f.setzeAktY(1000);
        f.textAusgeben("Seite" + std::to_string(i));
    }
    f.dokumentBeenden();
    QtDruckZiel ziel(metrik);
    ziel.setzeAusgabeDatei(pdf);
    // With an output file set, printing pages 2 to 3 of four to the printer name "egal" succeeds,
    // and only those two pages reach the PDF.
    const auto gedruckt = ziel.drucken(f.dokument(), {"egal", 2, 3});
    ASSERT_TRUE(gedruckt) << gedruckt.fehler().text;
    EXPECT_TRUE(werkzeug("pdfinfo", {pdf}).contains(QRegularExpression(R"(Pages:\s+2)")));
    const QString text = werkzeug("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains("Seite2") && text.contains("Seite3"));
    EXPECT_FALSE(text.contains("Seite1") || text.contains("Seite4"));

    const auto bereich = ziel.drucken(f.dokument(), {"egal", 3, 5});
    ASSERT_FALSE(bereich);
    // The message names both the requested range and the document's range.
    EXPECT_EQ(bereich.fehler().text, "Der Seitenbereich 3 bis 5 liegt nicht im Dokument (1 bis 4).");
    QtDruckZiel echt(metrik);
    // echt has no output file, so the printer name is used.
    const auto unbekannt = echt.drucken(f.dokument(), {"Gibt es nicht 4711", 0, 0});
    ASSERT_FALSE(unbekannt);
    // With or without a print service here: the name first.
    EXPECT_EQ(unbekannt.fehler().text.rfind("Der Drucker Gibt es nicht 4711 ist nicht verfügbar.", 0), 0u)
        << unbekannt.fehler().text;
    const auto ohneName = echt.drucken(f.dokument(), {"", 0, 0});
    ASSERT_FALSE(ohneName);
    EXPECT_EQ(ohneName.fehler().text.rfind("Es ist kein Drucker gewählt.", 0), 0u) << ohneName.fehler().text;
    // An empty name is never a known printer.
    EXPECT_FALSE(echt.druckerBekannt(""));
}

}  // namespace
}  // namespace dorvala::druck
