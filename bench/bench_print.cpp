// The printer control: building a 16-page contract document of realistic
// density directly through the drawing surface (with real font metrics and
// with the fixed fake metrics), writing it as PDF, and saving and loading it
// as a .vs8 archive.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <filesystem>
#include <string>

#include "print/core/archiv.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/text_metrics.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"

#include "bench_qt.h"

namespace {

using namespace dorvala::druck;

// Fonts need a GUI application; benchmark_main brings none.
void qtSicherstellen() { dorvala::bench::qtAnwendung(); }

std::string logo() {
    QImage bild(200, 80, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (int x = 0; x < 200; ++x) bild.setPixel(x, x * 80 / 200, qRgb(0, 0, 128));
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "JPG");
    return std::string(daten.constData(), static_cast<std::size_t>(daten.size()));
}

const char* const kSaetze[] = {
    "Der Vermieter vermietet dem Mieter zu Wohnzwecken die im Erdgeschoss links gelegene Wohnung, bestehend aus "
    "drei Zimmern, einer Küche, einem Bad mit WC, einem Flur und einem Kellerraum.",
    "Die Miete ist monatlich im Voraus, spätestens am dritten Werktag des Monats, kostenfrei an den Vermieter zu "
    "zahlen; für die Rechtzeitigkeit der Zahlung kommt es nicht auf die Absendung, sondern auf den Eingang an.",
    "Schönheitsreparaturen sind fachgerecht auszuführen; hierzu gehören das Tapezieren, Anstreichen oder Kalken "
    "der Wände und Decken, das Streichen der Fußböden, Heizkörper und Türen (§ 28 Abs. 4 II. BV).",
    "Der Mieter hat die Mietsache pfleglich zu behandeln, Schäden unverzüglich anzuzeigen und für ausreichende "
    "Lüftung und Heizung der überlassenen Räume zu sorgen.",
};

// One contract: per page a heading, eight justified paragraphs of three to
// four sentences, twenty fill-in lines with field values, two boxes, the
// footer turned along the left edge and the page number.
void vertragBauen(Druckflaeche& f, const std::string& bild) {
    f.setzeRaender({});
    f.setzeSeitenEnde([&f] {
        const Schrift alt = f.schrift();
        f.setzeSchrift({"Arial", 7, false, false, false});
        f.setzeAktX(400);
        f.setzeAktY(15000);
        f.setzeTextWinkel(900);
        f.textAusgeben("Mietvertrag für Wohnraum – Stand 02/16 – Nachdruck verboten");
        f.setzeTextWinkel(0);
        if (f.seitenAnzahl() > 1) {
            f.setzeSchrift({"Arial", 10, true, false, false});
            f.setzeAktX(f.seitenBreite() - 800);
            f.setzeAktY(f.seitenHoehe() - 1000);
            f.textAusgeben(std::to_string(f.seitenAnzahl() - 1));
        }
        f.setzeSchrift(alt);
    });
    f.dokumentBeginnen();
    for (int seite = 1; seite <= 16; ++seite) {
        if (seite > 1) f.neueSeite();
        if (seite == 1) f.bildDaten(bild, 8000, 600, 11000, 1800);
        f.setzeSchrift({"Arial", 12, true, false, false});
        f.setzeAktX(1134);
        f.setzeAktY(1000);
        f.textAusgeben("§ " + std::to_string(seite) + " Mietsache, Mietzeit und Miete");
        double y = 1500;
        f.setzeSchrift({"Times New Roman", 10, false, false, false});
        for (int a = 0; a < 8; ++a) {
            std::string text;
            for (int s = 0; s < 3 + a % 2; ++s) text += std::string(kSaetze[(seite + a + s) % 4]) + " ";
            f.setzeAktX(1360 + 200);
            f.setzeAktY(y);
            f.setzeTextAusrichtung(9);
            f.setzeLinkerEinzug(1360);
            f.setzeRechterEinzug(1200);
            f.setzeZeilenAbstandProzent(90);
            const double h = f.absatzHoehe(text);
            f.absatzAusgeben(text);
            f.setzeTextAusrichtung(0);
            f.setzeLinkerEinzug(0);
            f.setzeRechterEinzug(0);
            f.setzeZeilenAbstandProzent(100);
            y += h + 120;
        }
        f.setzeSchrift({"Arial", 10, false, false, false});
        for (int z = 0; z < 20; ++z) {
            const double zy = 12000 + z * 170;
            f.setzeStiftBreite(7);
            f.linie(1360, zy + 160, 10700, zy + 160);
            f.setzeAktX(1400);
            f.setzeAktY(zy);
            f.textAusgeben("Feld " + std::to_string(z) + ": Müller, Hauptstraße " + std::to_string(z + 1));
        }
        f.polygon("1300 11900,10760 11900,10760 15500,1300 15500,1300 11900");
        f.polygon("9000 3600,11000 3600,11000 3900,9000 3900,9000 3600");
    }
    f.dokumentBeenden();
}

void BM_DokumentAufbauenQtMetrik(benchmark::State& state) {
    qtSicherstellen();
    QtMetrik metrik;
    const std::string bild = logo();
    for (auto _ : state) {
        DokumentFlaeche f(metrik);
        vertragBauen(f, bild);
        benchmark::DoNotOptimize(f.dokument().seiten.size());
    }
}
BENCHMARK(BM_DokumentAufbauenQtMetrik)->Unit(benchmark::kMillisecond);

void BM_DokumentAufbauenFesteMetrik(benchmark::State& state) {
    qtSicherstellen();
    FesteMetrik metrik;
    const std::string bild = logo();
    for (auto _ : state) {
        DokumentFlaeche f(metrik);
        vertragBauen(f, bild);
        benchmark::DoNotOptimize(f.dokument().seiten.size());
    }
}
BENCHMARK(BM_DokumentAufbauenFesteMetrik)->Unit(benchmark::kMillisecond);

void BM_PdfSchreiben(benchmark::State& state) {
    qtSicherstellen();
    QtMetrik metrik;
    DokumentFlaeche f(metrik);
    vertragBauen(f, logo());
    QtPdfZiel pdf(metrik);
    const auto pfad = std::filesystem::temp_directory_path() / "dorvala_bench_print.pdf";
    std::size_t groesse = 0;
    for (auto _ : state) {
        if (!pdf.pdfSchreiben(f.dokument(), pfad)) state.SkipWithError("PDF fehlgeschlagen");
        groesse = std::filesystem::file_size(pfad);
    }
    state.counters["Bytes"] = static_cast<double>(groesse);
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_PdfSchreiben)->Unit(benchmark::kMillisecond);

void BM_ArchivSpeichern(benchmark::State& state) {
    qtSicherstellen();
    QtMetrik metrik;
    DokumentFlaeche f(metrik);
    vertragBauen(f, logo());
    const auto pfad = std::filesystem::temp_directory_path() / "dorvala_bench_print.vs8";
    for (auto _ : state) {
        if (!archivSpeichern(f.dokument(), pfad)) state.SkipWithError("Archiv fehlgeschlagen");
    }
    state.counters["Bytes"] = static_cast<double>(std::filesystem::file_size(pfad));
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_ArchivSpeichern)->Unit(benchmark::kMillisecond);

void BM_ArchivLaden(benchmark::State& state) {
    qtSicherstellen();
    QtMetrik metrik;
    DokumentFlaeche f(metrik);
    vertragBauen(f, logo());
    const auto pfad = std::filesystem::temp_directory_path() / "dorvala_bench_print_laden.vs8";
    archivSpeichern(f.dokument(), pfad);
    for (auto _ : state) {
        auto dok = archivLaden(pfad);
        if (!dok) state.SkipWithError("Laden fehlgeschlagen");
        benchmark::DoNotOptimize(dok);
    }
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_ArchivLaden)->Unit(benchmark::kMillisecond);

}  // namespace
