// A value much wider than the page: the print fields of a whole residential
// contract (15 pages, real fonts) drawn at the page ends, one date field
// holding a value of 5,000 to 32,767 characters that is cut at the right
// edge of the page; and the cut of such a value alone.
//
// Counters: "MaxRSS_MiB" is the process's peak resident memory after the
// measurement (it only grows, so run one size alone to read its own peak:
// --benchmark_filter=.../32767).

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include <sys/resource.h>

#include "bench_qt.h"
#include "platform/ports/testing/meldungen_double.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/seiten_abschluss.h"
#include "print/qt/qt_metrik.h"

namespace {

using namespace dorvala::druck;

double spitzenSpeicherMiB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

std::string langerWert(std::size_t zeichen) {
    std::string w;
    w.reserve(zeichen + 16);
    const std::string muster = "01.02.2027 Mietbeginn nach Übergabe der Schlüssel; ";
    while (w.size() < zeichen) w += muster;
    w.resize(zeichen);  // the pattern's "Ü" lies before any cut here
    return w;
}

void BM_SeitenAbschlussWRLangerWert(benchmark::State& state) {
    dorvala::bench::qtAnwendung();
    DruckFeldListe pColF;
    if (!DruckFelderLaden_Echtlauf("WR", pColF)) state.SkipWithError("Druckfelder nicht geladen");
    DruckEinstellungen einstellungen;
    dorvala::platform::testing::MeldungenDouble meldungen;
    const std::string normal = "Musterstraße 12, 12345 Musterstadt";
    const std::string lang = langerWert(static_cast<std::size_t>(state.range(0)));
    SeitenAbschluss abschluss(
        pColF,
        [&](std::string_view name) {
            return std::optional<std::string>(name == "2.1 Mietvertrag Beginn" ? lang : normal);
        },
        einstellungen, meldungen);
    for (auto _ : state) {
        QtMetrik metrik;  // a fresh cache, as in a fresh preview
        DokumentFlaeche flaeche(metrik);
        flaeche.setzeSeitenEnde([&] { abschluss.vp_EndPage(flaeche); });
        flaeche.dokumentBeginnen();
        for (int p = 1; p < 15; ++p) flaeche.neueSeite();
        flaeche.dokumentBeenden();
        benchmark::DoNotOptimize(flaeche.seitenAnzahl());
    }
    state.counters["MaxRSS_MiB"] = spitzenSpeicherMiB();
}
BENCHMARK(BM_SeitenAbschlussWRLangerWert)
    ->Arg(34)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

void BM_TextAufSeitenbreite(benchmark::State& state) {
    dorvala::bench::qtAnwendung();
    DruckFeldListe pColF;
    DruckEinstellungen einstellungen;
    dorvala::platform::testing::MeldungenDouble meldungen;
    SeitenAbschluss abschluss(
        pColF, [](std::string_view) { return std::optional<std::string>(); }, einstellungen, meldungen);
    const std::string lang = langerWert(static_cast<std::size_t>(state.range(0)));
    std::size_t laenge = 0;
    for (auto _ : state) {
        QtMetrik metrik;
        DokumentFlaeche flaeche(metrik);
        flaeche.dokumentBeginnen();
        flaeche.setzeSchrift({"Arial", 9.75});
        flaeche.setzeAktX(3000);
        laenge = abschluss.textAufSeitenbreite(flaeche, lang).size();
        benchmark::DoNotOptimize(laenge);
    }
    state.counters["Bytes"] = static_cast<double>(laenge);
    state.counters["MaxRSS_MiB"] = spitzenSpeicherMiB();
}
BENCHMARK(BM_TextAufSeitenbreite)->Arg(5000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
