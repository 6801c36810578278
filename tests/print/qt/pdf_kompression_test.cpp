// The zlib level of the PDF writer's streams: a request for zlib's default
// level follows the open scope on its thread and nothing else changes; a
// PDF written at the chosen level shows the same pages and text as one at
// zlib's default level.

#include "print/qt/pdf_kompression.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <zlib.h>

#include <string>
#include <thread>

#include "print/core/dokument_flaeche.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {
namespace {

// A text that compresses differently at every level.
std::string probe() {
    std::string t;
    for (int i = 0; i < 4000; ++i)
        t += "Td <00" + std::to_string(i % 97) + "> Tj " + std::to_string(i * 37 % 1013) + " ";
    return t;
}

// Runs an initialised stream over the bytes to their end.
std::string packen(z_stream& s, const std::string& daten) {
    std::string aus(compressBound(static_cast<uLong>(daten.size())), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(daten.data()));
    s.avail_in = static_cast<uInt>(daten.size());
    s.next_out = reinterpret_cast<Bytef*>(aus.data());
    s.avail_out = static_cast<uInt>(aus.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    aus.resize(s.total_out);
    deflateEnd(&s);
    return aus;
}

// Deflates with deflateInit at `level` (as the PDF writer asks).
std::string gepackt(const std::string& daten, int level) {
    z_stream s{};
    EXPECT_EQ(deflateInit(&s, level), Z_OK);
    return packen(s, daten);
}

// The same with the level fixed through deflateInit2 (not redirected).
std::string gepacktMitStufe(const std::string& daten, int level) {
    z_stream s{};
    EXPECT_EQ(deflateInit2(&s, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    return packen(s, daten);
}

TEST(PdfKompression, StandardstufeFolgtDemBereich) {
    const std::string t = probe();
    ASSERT_NE(gepacktMitStufe(t, 1), gepacktMitStufe(t, 6));
    EXPECT_EQ(gepackt(t, Z_DEFAULT_COMPRESSION), gepacktMitStufe(t, 6));
    {
        const PdfKompression bereich(1);
        EXPECT_EQ(gepackt(t, Z_DEFAULT_COMPRESSION), gepacktMitStufe(t, 1));
        // An explicit level stays what it is.
        EXPECT_EQ(gepackt(t, 9), gepacktMitStufe(t, 9));
        {
            const PdfKompression innen(kPdfKompressionsStufe);
            EXPECT_EQ(gepackt(t, Z_DEFAULT_COMPRESSION), gepacktMitStufe(t, kPdfKompressionsStufe));
        }
        EXPECT_EQ(gepackt(t, Z_DEFAULT_COMPRESSION), gepacktMitStufe(t, 1));
        // Another thread keeps zlib's default.
        std::string anderer;
        std::thread([&] { anderer = gepackt(t, Z_DEFAULT_COMPRESSION); }).join();
        EXPECT_EQ(anderer, gepacktMitStufe(t, 6));
    }
    EXPECT_EQ(gepackt(t, Z_DEFAULT_COMPRESSION), gepacktMitStufe(t, 6));
    // The packed data still unpack to the text.
    const PdfKompression bereich;
    const std::string z = gepackt(t, Z_DEFAULT_COMPRESSION);
    std::string zurueck(t.size(), '\0');
    uLongf laenge = static_cast<uLongf>(zurueck.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(zurueck.data()), &laenge, reinterpret_cast<const Bytef*>(z.data()),
                         static_cast<uLong>(z.size())),
              Z_OK);
    EXPECT_EQ(zurueck, t);
}

QByteArray werkzeug(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

// Text in three fonts (umlauts, a justified line, rotated footer), lines, a
// box and a picture on two pages.
void dokumentBauen(DokumentFlaeche& f) {
    QImage bild(60, 30, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (int x = 0; x < 60; ++x) bild.setPixel(x, x / 2, qRgb(0, 0, 128));
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    f.dokumentBeginnen();
    for (int seite = 1; seite <= 2; ++seite) {
        if (seite > 1) f.neueSeite();
        f.bildDaten(std::string(png.constData(), static_cast<std::size_t>(png.size())), 8000, 600, 10000, 1600);
        f.setzeSchrift({"Arial", 12, true});
        f.setzeAktX(1134);
        f.setzeAktY(1000);
        f.textAusgeben("§ " + std::to_string(seite) + " Mietsache – Größe und Übergabe");
        f.setzeSchrift({"Times New Roman", 10});
        f.setzeAktX(1134);
        f.setzeAktY(1600);
        f.setzeTextAusrichtung(9);
        f.setzeRechterEinzug(1200);
        f.absatzAusgeben(
            "Der Mieter hat die Mietsache pfleglich zu behandeln, Schäden unverzüglich anzuzeigen und "
            "für ausreichende Lüftung und Heizung der überlassenen Räume zu sorgen. Die Miete ist "
            "monatlich im Voraus zu zahlen.");
        f.setzeTextAusrichtung(0);
        f.setzeRechterEinzug(0);
        f.setzeSchrift({"Courier New", 9, false, true, true});
        f.setzeAktX(1134);
        f.setzeAktY(4000);
        f.textAusgeben("Müller, Hauptstraße 12");
        f.setzeStiftBreite(7);
        f.linie(1134, 4300, 10000, 4300);
        f.polygon("1100 900,10800 900,10800 4500,1100 4500,1100 900");
        f.setzeSchrift({"Arial", 7});
        f.setzeAktX(400);
        f.setzeAktY(15000);
        f.setzeTextWinkel(900);
        f.textAusgeben("Mietvertrag für Wohnraum");
        f.setzeTextWinkel(0);
    }
    f.dokumentBeenden();
}

TEST(PdfKompression, GleicheSeitenWieMitZlibStandard) {
    QtMetrik metrik;
    DokumentFlaeche f(metrik);
    dokumentBauen(f);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString gewaehlt = ordner.filePath("gewaehlt.pdf");
    const QString standard = ordner.filePath("standard.pdf");
    const auto mitGewaehlter = QtPdfZiel(metrik).pdfSchreiben(f.dokument(), gewaehlt.toStdString());
    ASSERT_TRUE(mitGewaehlter) << mitGewaehlter.fehler().text;
    const auto mitStandard =
        QtPdfZiel(metrik, Z_DEFAULT_COMPRESSION).pdfSchreiben(f.dokument(), standard.toStdString());
    ASSERT_TRUE(mitStandard) << mitStandard.fehler().text;
    // The levels really differ: the files are not the same bytes.
    QFile a(gewaehlt);
    QFile b(standard);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_NE(a.readAll(), b.readAll());

    const QByteArray textA = werkzeug("pdftotext", {"-layout", gewaehlt, "-"});
    ASSERT_FALSE(textA.isEmpty());
    EXPECT_TRUE(textA.contains("Mietsache – Größe und Übergabe")) << textA.toStdString();
    EXPECT_EQ(textA, werkzeug("pdftotext", {"-layout", standard, "-"}));
    for (const char* seite : {"1", "2"}) {
        const QByteArray bildA = werkzeug("pdftoppm", {"-r", "60", "-gray", "-f", seite, "-l", seite, gewaehlt});
        ASSERT_FALSE(bildA.isEmpty()) << seite;
        EXPECT_EQ(bildA, werkzeug("pdftoppm", {"-r", "60", "-gray", "-f", seite, "-l", seite, standard})) << seite;
    }
}

}  // namespace
}  // namespace dorvala::druck
