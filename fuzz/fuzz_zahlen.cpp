// Number parsing and formatting with the fixed German rules: any text gives a
// number, a run-time error or nothing, never a fault.

#include <cmath>
#include <optional>

#include "core/fehler.h"
#include "core/zahlen.h"
#include "fuzz_eingabe.h"

using namespace dorvala;

namespace {

// Runs f and swallows only a LaufzeitFehler, so any other exception still ends the run as a
// failure.
template <class F>
void versuchen(F&& f) {
    try {
        f();
    } catch (const LaufzeitFehler&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    // Computed before parsing so that the result can be compared with what zahlLesen gives.
    const bool numerisch = istNumerisch(text);
    std::optional<double> zahl;
    bool ueberlauf = false;
    try {
        zahl = zahlLesen(text);
    } catch (const LaufzeitFehler&) {
        // A throwing zahlLesen is recorded here, so the check below accepts a numeric text that
        // throws.
        ueberlauf = true;
    }
    // A text that istNumerisch accepts must give a number or throw; an empty optional fails the
    // run.
    if (numerisch) fuzz::pruefen(zahl.has_value() || ueberlauf, "numerisch, aber keine Zahl");
    versuchen([&] { (void)zuSingle(text); });
    versuchen([&] { (void)zuDouble(text); });
    versuchen([&] { (void)zuInteger(text); });
    versuchen([&] { (void)zuLong(text); });
    versuchen([&] { (void)nichtNull(text); });
    versuchen([&] { (void)format2Dez(text); });
    versuchen([&] { (void)formatBetrag(text); });
    versuchen([&] { (void)formatGanzzahl(text); });
    // fuehrendeZahl is called outside versuchen, so it must not throw at all; its result then goes
    // to the double form of zuInteger.
    const double f = fuehrendeZahl(text);
    versuchen([&] { (void)zuInteger(f); });
    // The formatters only get finite parsed values; NaN and infinity are skipped.
    if (zahl && std::isfinite(*zahl)) {
        versuchen([&] { (void)formatZahl(*zahl, 2, true); });
        versuchen([&] { (void)zahlZuText(*zahl); });
        versuchen([&] { (void)singleZuText(static_cast<float>(*zahl)); });
    }
    return 0;
}
