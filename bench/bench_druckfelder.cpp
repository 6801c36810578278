// The print fields of a contract: loading a type's built-in table and drawing
// the values of a whole residential contract (15 pages) at the page ends.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "platform/ports/testing/meldungen_double.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/seiten_abschluss.h"
#include "print/core/text_metrics.h"

namespace {

using namespace dorvala::druck;

// Each iteration loads the "GEW" table into a fresh list, so the time includes building the list.
// The load result is discarded, and anzahl only keeps the work observable.
void BM_DruckfelderLaden(benchmark::State& state) {
    for (auto _ : state) {
        DruckFeldListe pColF;
        (void)DruckFelderLaden_Echtlauf("GEW", pColF);
        benchmark::DoNotOptimize(pColF.anzahl());
    }
}
BENCHMARK(BM_DruckfelderLaden);

void BM_SeitenAbschlussWR(benchmark::State& state) {
    DruckFeldListe pColF;
    // The "WR" table is loaded once, outside the loop. Only drawing the values is measured.
    if (!DruckFelderLaden_Echtlauf("WR", pColF)) state.SkipWithError("Druckfelder nicht geladen");
    DruckEinstellungen einstellungen;
    dorvala::platform::testing::MeldungenDouble meldungen;
    const std::string wert = "Musterstraße 12, 12345 Musterstadt";
    // Every field lookup returns the same address, so every field is drawn with a value of the
    // same length.
    SeitenAbschluss abschluss(
        pColF, [&](std::string_view) { return std::optional<std::string>(wert); }, einstellungen, meldungen);
    // FesteMetrik needs no fonts, so this measurement runs without a QApplication.
    FesteMetrik metrik;
    for (auto _ : state) {
        DokumentFlaeche flaeche(metrik);
        // The page-end hook must be set before dokumentBeginnen, so that it is registered before
        // the first page can end.
        flaeche.setzeSeitenEnde([&] { abschluss.vp_EndPage(flaeche); });
        flaeche.dokumentBeginnen();
        // p runs from 1 to 14. These 14 new pages plus the one opened by dokumentBeginnen give the
        // 15 pages of the contract.
        for (int p = 1; p < 15; ++p) flaeche.neueSeite();
        flaeche.dokumentBeenden();
        benchmark::DoNotOptimize(flaeche.seitenAnzahl());
    }
}
BENCHMARK(BM_SeitenAbschlussWR);

}  // namespace
