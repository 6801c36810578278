// libFuzzer target for the survey-sheet log: the input is taken as the
// settings file Benutzer.txt. Logging a sheet into its [RIX] section must
// end, never crash, and leave the record readable under the key it reported;
// every stored record splits into five fields.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/ini.h"
#include "fuzz_eingabe.h"
#include "rent_register/core/rix_protokoll.h"

namespace {

// In the scratch folder in memory: every log write syncs the file to disk,
// which on a real disk made each run wait far longer than it computed.
const std::filesystem::path& datei() {
    static const std::filesystem::path d = dorvala::fuzz::arbeitsOrdner() / "Benutzer.txt";
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace dorvala;
    using namespace dorvala::rix;
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    fuzz::dateiSetzen(datei(), bytes);

    // The record's fields come from the input too (split at the first bytes).
    const std::size_t teil = bytes.size() / 4;
    const std::string eintrag = protokollEintrag({17, 12, 2026}, bytes.substr(0, teil), bytes.substr(teil, teil),
                                                 bytes.substr(2 * teil, teil), bytes.substr(3 * teil));
    int n = 0;
    const ProtokollErgebnis e = bogenProtokollieren(datei(), eintrag, &n);
    if (n < 1) __builtin_trap();
    if (e != ProtokollErgebnis::Fehler) {
        const std::string gelesen = iniLesen("RIX", "Rix" + std::to_string(n), datei());
        if (gelesen != eintrag) __builtin_trap();
        // Logged once: the second call finds it.
        if (bogenProtokollieren(datei(), eintrag, nullptr) != ProtokollErgebnis::SchonVorhanden) __builtin_trap();
    }
    for (int k = 1; k <= n; ++k) {
        const ProtokollSatz s = protokollSatzLesen(iniLesen("RIX", "Rix" + std::to_string(k), datei()));
        if (s.felder.size() != 5) __builtin_trap();
    }
    std::error_code f;
    std::filesystem::remove(datei(), f);
    return 0;
}
