// Settings access: reading one key, writing one key, writing a contract file.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/ini.h"

namespace fs = std::filesystem;
using namespace dorvala;

namespace {

// A unique folder per benchmark that is removed with all its contents when the object goes out of
// scope.
class BenchOrdner {
public:
    BenchOrdner() {
        std::string muster = (fs::temp_directory_path() / "dorvala-bench-ini-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX part of the buffer in place, which is why a mutable
        // std::string is passed through data().
        if (::mkdtemp(muster.data())) pfad_ = muster;
    }
    ~BenchOrdner() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(pfad_, ec);
    }
    fs::path operator/(const std::string& name) const { return pfad_ / name; }

private:
    fs::path pfad_;
};

// A parameter file of 2,000 lines in Windows-1252: ten sections, the key
// searched for near the end.
std::string grosseDatei() {
    // Ten sections, each a header plus 199 keys, make 2,000 lines. The two [BENUTZER] lines come
    // after them, so the searched section is last.
    std::string text;
    for (int s = 0; s < 10; ++s) {
        text += "[ABSCHNITT" + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 199; ++k)
            text += "txtM" + std::to_string(100 + k) +
                    "=1200;3400;2500;285;Arial;8,25;0;0;0;-1;"
                    "Stra\xDF"
                    "e und Hausnummer;" +
                    std::to_string(k) + ";1;-1;0\r\n";
    }
    text +=
        "[BENUTZER]\r\n\xDC"
        "berschrift=Hausverwaltung M\xFCller\r\n";
    return text;
}

std::vector<IniAbschnitt> vertrag(int felder) {
    // Two sections with the same entry names. For i = 23 the name is "2.3 Feld 23" and the type is
    // 1 + 23 % 6 = 6, so types range over 1..6.
    IniAbschnitt werte{"MVFELDER", {}};
    IniAbschnitt typen{"MVTYP", {}};
    for (int i = 0; i < felder; ++i) {
        const std::string name = std::to_string(i / 10) + "." + std::to_string(i % 10) + " Feld " + std::to_string(i);
        werte.eintraege.push_back({name, "Wert f\xC3\xBCr Feld " + std::to_string(i)});
        typen.eintraege.push_back({name, std::to_string(1 + i % 6)});
    }
    return {werte, typen};
}

void BM_IniLesenAus2000Zeilen(benchmark::State& state) {
    BenchOrdner ordner;
    const fs::path datei = ordner / "WRprgparam.txt";
    if (!dateiAtomarSchreiben(datei, grosseDatei())) state.SkipWithError("Die Datei kann nicht angelegt werden.");
    for (auto _ : state) {
        // The key is passed in upper case, and the literal is split because "B" is a hex digit.
        auto wert = iniLesen("BENUTZER",
                             "\xC3\x9C"
                             "BERSCHRIFT",
                             datei);
        benchmark::DoNotOptimize(wert);
    }
}
BENCHMARK(BM_IniLesenAus2000Zeilen)->Unit(benchmark::kMicrosecond);

void BM_IniSchreibenEinSchluessel(benchmark::State& state) {
    BenchOrdner ordner;
    const fs::path datei = ordner / "WRprgparam.txt";
    if (!dateiAtomarSchreiben(datei, grosseDatei())) state.SkipWithError("Die Datei kann nicht angelegt werden.");
    int i = 0;
    for (auto _ : state) {
        // A different value each time, so every call really writes.
        benchmark::DoNotOptimize(iniSchreiben("ABSCHNITT5", "txtM150", datei, "Wert " + std::to_string(++i)));
    }
}
BENCHMARK(BM_IniSchreibenEinSchluessel)->Unit(benchmark::kMicrosecond);

void BM_IniVertragsdateiInEinemZug(benchmark::State& state) {
    BenchOrdner ordner;
    const fs::path datei = ordner / "Archiv.txt";
    const auto daten = vertrag(200);
    // The same 200-entry contract is written on every iteration, each time to the same path.
    for (auto _ : state) benchmark::DoNotOptimize(iniDateiSchreiben(datei, daten));
}
BENCHMARK(BM_IniVertragsdateiInEinemZug)->Unit(benchmark::kMicrosecond);

void BM_IniVertragInVorhandeneDatei(benchmark::State& state) {
    BenchOrdner ordner;
    const fs::path datei = ordner / "Archiv.txt";
    auto daten = vertrag(200);
    // The file exists before timing starts, so the loop measures writing into an existing file.
    if (!iniDateiSchreiben(datei, daten)) state.SkipWithError("Die Datei kann nicht angelegt werden.");
    int i = 0;
    for (auto _ : state) {
        // Only the first MVFELDER value changes, so each call has something new to write.
        daten[0].eintraege[0].wert = std::to_string(++i);
        benchmark::DoNotOptimize(iniMehrereSchreiben(datei, daten));
    }
}
BENCHMARK(BM_IniVertragInVorhandeneDatei)->Unit(benchmark::kMicrosecond);

}  // namespace
