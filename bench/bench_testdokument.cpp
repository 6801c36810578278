// The test document as a test print or a sample PDF builds it: 16 template
// pages, each under the sample picture decoded from "bmus.crq" (about 21 KB
// of picture), on the document-building surface. Ten builds in a row, as
// ten test prints or sample PDFs of one session; the work folder lies in the
// system's temporary folder (on a disk where that is one).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/base64.h"
#include "platform/ports/testing/test_plattform.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/text_metrics.h"
#include "print/core/vorlage_dokument.h"

namespace {

using namespace dorvala::druck;
namespace fs = std::filesystem;

constexpr int kSeiten = 16;
constexpr int kAufbauten = 10;

struct TestOrdner {
    fs::path ordner;
    DruckEinstellungen einstellungen;

    TestOrdner() {
        std::string muster = (fs::temp_directory_path() / "dorvala-bench-testdokument-XXXXXX").string();
        if (!mkdtemp(muster.data())) std::abort();
        ordner = muster;
        einstellungen.vorlagenPfad = ordner;
        einstellungen.programmOrdner = ordner;
        einstellungen.zeilenAbstand = 4.0f;
        einstellungen.seitenAnzahl = kSeiten;
        for (int p = 1; p <= kSeiten; ++p)
            std::ofstream(vorlagenSeitenDatei(einstellungen, p), std::ios::binary)
                << "txt;20;18;Arial;12;1;0;0;;Seite " << p << "\r\nlin;20;+;190;;10\r\nrec;20;+;170;12\r\n";
        std::mt19937 zufall(40);
        std::string bild("\xFF\xD8\xFF\xE0", 4);
        bild.resize(21'000);
        for (std::size_t i = 4; i < bild.size(); ++i) bild[i] = static_cast<char>(zufall() & 0xff);
        std::ofstream(ordner / "bmus.crq", std::ios::binary) << dorvala::bytesKodieren(bild);
    }
    ~TestOrdner() {
        std::error_code fc;
        fs::remove_all(ordner, fc);
    }
};

void BM_TestdokumentZehnMal(benchmark::State& state) {
    const TestOrdner o;
    dorvala::platform::testing::TestPlattform tp;
    VorlagenZustand zustand;
    VorlagenKontext kx{o.einstellungen, zustand, tp.plattform};
    FesteMetrik metrik;
    DokumentFlaeche flaeche(metrik);
    bool ok = true;
    for (auto _ : state)
        for (int i = 0; i < kAufbauten; ++i) ok = ladeTestVorlage(flaeche, kx).ok && ok;
    if (!ok || flaeche.seitenAnzahl() != kSeiten || !tp.meldungen.gezeigt().empty())
        state.SkipWithError("Testdokument nicht gebaut");
}
BENCHMARK(BM_TestdokumentZehnMal)->Unit(benchmark::kMillisecond);

}  // namespace
