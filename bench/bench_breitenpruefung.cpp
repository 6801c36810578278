// The width check before the preview: every text record of a residential
// contract's print-field table measured against its room with the real
// fonts, every value 34 characters (the usual case, most fit) or 32,767
// characters long (the longest a field takes; every value too wide).
// "/ganz" measures every value whole, as a metric that knows nothing of how
// much a text can lose by growing makes the check do: the cost of a check
// without the early stop.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench_qt.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/ueberlauf.h"
#include "print/qt/qt_metrik.h"

namespace {

using namespace dorvala::druck;

std::string wertDerLaenge(std::size_t zeichen) {
    std::string w;
    w.reserve(zeichen + 64);
    const std::string muster = "Musterstraße 12, 12345 Musterstadt; ";
    while (w.size() < zeichen) w += muster;
    w.resize(zeichen);  // the pattern's "ß" lies before any cut here
    return w;
}

// The real metric, but without its bound on what a text can lose by
// growing: every value is measured whole.
class GanzMessend final : public TextMetrics {
public:
    explicit GanzMessend(const TextMetrics& m) : m_(m) {}
    double breite(std::string_view text, const Schrift& schrift) const override { return m_.breite(text, schrift); }
    ZeilenMass zeilenMass(const Schrift& schrift) const override { return m_.zeilenMass(schrift); }

private:
    const TextMetrics& m_;
};

void breitenPruefung(benchmark::State& state, bool ganz) {
    dorvala::bench::qtAnwendung();
    DruckFeldListe pColF;
    if (!DruckFelderLaden_Echtlauf("WR", pColF)) state.SkipWithError("Druckfelder nicht geladen");
    const std::string wert = wertDerLaenge(static_cast<std::size_t>(state.range(0)));
    const DruckWertSuche suche = [&wert](std::string_view) { return std::optional<std::string>(wert); };
    std::size_t anzahl = 0;
    for (auto _ : state) {
        QtMetrik metrik;  // a fresh cache, as at each print
        const GanzMessend ganzMessend(metrik);
        const TextMetrics& m = ganz ? static_cast<const TextMetrics&>(ganzMessend) : metrik;
        anzahl = ueberlaeufeFinden("WR", pColF, suche, m).size();
        benchmark::DoNotOptimize(anzahl);
    }
    state.counters["Befunde"] = static_cast<double>(anzahl);
}
void BM_BreitenPruefungWR(benchmark::State& state) { breitenPruefung(state, false); }
void BM_BreitenPruefungWR_ganz(benchmark::State& state) { breitenPruefung(state, true); }
BENCHMARK(BM_BreitenPruefungWR)->Arg(34)->Arg(32767)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BreitenPruefungWR_ganz)->Arg(34)->Arg(32767)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
