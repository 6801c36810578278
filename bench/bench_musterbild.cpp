// The sample picture of the test print and of every sample PDF: decoded
// from "bmus.crq" into the work folder. Side by side in one run: decoded
// and written to disk with a flush at every build (as before), and decoded
// once per run as a scratch file (musterBildBereitstellen). The work folder
// lies in the system's temporary folder (on a disk where that is one).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/base64.h"
#include "print/core/muster_bild.h"

namespace {

namespace fs = std::filesystem;

// A program folder with a "bmus.crq" of the shipped picture's size
// (about 21 KB of picture, 29 KB of base64).
struct MusterOrdner {
    fs::path ordner;

    MusterOrdner() {
        std::string muster = (fs::temp_directory_path() / "dorvala-bench-muster-XXXXXX").string();
        if (!mkdtemp(muster.data())) std::abort();
        ordner = muster;
        std::mt19937 zufall(40);
        std::string bild(21'000, '\0');
        for (char& c : bild) c = static_cast<char>(zufall() & 0xff);
        std::ofstream(ordner / "bmus.crq", std::ios::binary) << dorvala::bytesKodieren(bild);
    }
    ~MusterOrdner() {
        std::error_code fc;
        fs::remove_all(ordner, fc);
    }
};

const MusterOrdner& musterOrdner() {
    static const MusterOrdner o;
    return o;
}

void BM_MusterbildJedesMalAufPlatte(benchmark::State& state) {
    const fs::path& o = musterOrdner().ordner;
    for (auto _ : state) dorvala::dateiDekodieren(o / "bmus.crq", o / "muster.jpg");
}
BENCHMARK(BM_MusterbildJedesMalAufPlatte)->Unit(benchmark::kMicrosecond);

void BM_MusterbildEinmalArbeitsdatei(benchmark::State& state) {
    const fs::path& o = musterOrdner().ordner;
    fs::remove(o / dorvala::druck::kMusterBildName);
    for (auto _ : state) benchmark::DoNotOptimize(dorvala::druck::musterBildBereitstellen(o, o));
}
BENCHMARK(BM_MusterbildEinmalArbeitsdatei)->Unit(benchmark::kMicrosecond);

// The first decoding of a run alone: a scratch file, not flushed.
void BM_MusterbildErstesMalArbeitsdatei(benchmark::State& state) {
    const fs::path& o = musterOrdner().ordner;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(o / dorvala::druck::kMusterBildName);
        state.ResumeTiming();
        benchmark::DoNotOptimize(dorvala::druck::musterBildBereitstellen(o, o));
    }
}
BENCHMARK(BM_MusterbildErstesMalArbeitsdatei)->Unit(benchmark::kMicrosecond);

}  // namespace
