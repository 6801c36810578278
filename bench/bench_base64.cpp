// Base64 codec: a page template of about 40 KB, as the contract form decodes
// it at every load (and encodes it under "/encMV").

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/base64.h"

namespace {

// Builds deterministic page-template text. The fixed seed 42 makes every run measure the same
// bytes. Records of the form "txt;x;y;Arial;…" (x below 180, y below 270, section number below 30)
// are appended until the text reaches groesse bytes. The text is then cut to exactly groesse, so
// the last record usually ends mid-line.
std::string seitenText(std::size_t groesse) {
    std::mt19937 gen(42);
    std::string s;
    // The extra 100 bytes leave room for the last record, which can run past groesse before the
    // cut.
    s.reserve(groesse + 100);
    while (s.size() < groesse) {
        s += "txt;" + std::to_string(gen() % 180) + ";" + std::to_string(gen() % 270) + ";Arial;9;0;0;0;§ " +
             std::to_string(gen() % 30) + " Mietsache, Nebenkosten und Schönheitsreparaturen\r\n";
    }
    s.resize(groesse);
    return s;
}

void BM_Base64Dekodieren40KB(benchmark::State& state) {
    // Encoding happens once, outside the loop, so only decoding is timed. The input is the base64
    // form of 40 × 1024 = 40,960 bytes, roughly four thirds of that in characters.
    const std::string text = dorvala::bytesKodieren(seitenText(40 * 1024));
    for (auto _ : state) benchmark::DoNotOptimize(dorvala::bytesDekodieren(text));
    // Throughput is counted in encoded characters here but in raw bytes in the encode benchmark,
    // so the two byte rates refer to different units for the same 40 KB page.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Base64Dekodieren40KB);

void BM_Base64Kodieren40KB(benchmark::State& state) {
    const std::string bytes = seitenText(40 * 1024);
    for (auto _ : state) benchmark::DoNotOptimize(dorvala::bytesKodieren(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Base64Kodieren40KB);

// The whole file step: read the template, decode, replace the page file.
void BM_Base64DateiDekodieren40KB(benchmark::State& state) {
    namespace fs = std::filesystem;
    // Setup writes the raw text to seite001.txt and encodes it once into WRseite001.crq. Only the
    // decode into seite001.mvq, which is overwritten on every iteration, is in the timed loop.
    const fs::path ordner = fs::temp_directory_path() / "dorvala_bench_base64";
    fs::create_directories(ordner);
    const fs::path quelle = ordner / "WRseite001.crq";
    const fs::path ziel = ordner / "seite001.mvq";
    dorvala::dateiKodieren(
        [&] {
            const fs::path roh = ordner / "seite001.txt";
            std::FILE* f = std::fopen(roh.c_str(), "wb");
            const std::string s = seitenText(40 * 1024);
            std::fwrite(s.data(), 1, s.size(), f);
            std::fclose(f);
            return roh;
        }(),
        quelle);
    // Each iteration includes reading the .crq and writing the .mvq, not just the codec.
    for (auto _ : state) dorvala::dateiDekodieren(quelle, ziel);
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing after the measurement.
    fs::remove_all(ordner, ec);
}
BENCHMARK(BM_Base64DateiDekodieren40KB)->Unit(benchmark::kMicrosecond);

}  // namespace
