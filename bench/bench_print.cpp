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
#include "print/core/testing/muster_vertrag.h"
#include "print/core/text_metrics.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"

#include "bench_qt.h"

namespace {

using namespace dorvala::druck;
using dorvala::druck::testing::vertragBauen;

// Fonts need a GUI application; benchmark_main brings none.
void qtSicherstellen() { dorvala::bench::qtAnwendung(); }

// A 200×80 white picture with one dark blue diagonal, where x maps to y = x·80/200 (x = 199 gives
// 79, still inside). It is saved as JPEG into memory and returned as bytes.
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

// Each iteration builds the whole contract on a fresh surface, measuring every text with real
// fonts.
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

// The same build with fixed metrics. The difference from the real-metric run shows what font
// measurement costs.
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

// The document is built once. Only the PDF output is timed, and it is written over the same path
// each time.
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
        // Records the size of the last written file for the "Bytes" counter.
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
        // Each iteration overwrites the same archive file. Its size is read after the loop.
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
    // A separate file name keeps this file apart from the one the save benchmark writes and
    // removes.
    const auto pfad = std::filesystem::temp_directory_path() / "dorvala_bench_print_laden.vs8";
    // Saved once, before timing. The loop measures loading only.
    if (!archivSpeichern(f.dokument(), pfad)) state.SkipWithError("Archiv fehlgeschlagen");
    for (auto _ : state) {
        auto dok = archivLaden(pfad);
        if (!dok) state.SkipWithError("Laden fehlgeschlagen");
        benchmark::DoNotOptimize(dok);
    }
    std::filesystem::remove(pfad);
}
BENCHMARK(BM_ArchivLaden)->Unit(benchmark::kMillisecond);

}  // namespace
