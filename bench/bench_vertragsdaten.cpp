// Interim save and interim load of a full commercial-premises contract:
// every named field filled, written as one contract data file, and read
// back into the form.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "contract/data/daten_befehle.h"
#include "contract/data/vertragsdaten.h"
#include "contract/field_model/feld_tags.h"
#include "contract/field_model/form_model.h"
#include "contract/types/form_def.h"
#include "platform/ports/testing/test_plattform.h"

namespace {

namespace fs = std::filesystem;
using namespace dorvala::contract;
using dorvala::platform::Antwort;

// The member order matters: befehle is built from references to model, vertrag, form, start and
// tp.plattform, and members are initialised in declaration order, so it must stay declared after
// all of them.
struct VollerVertrag {
    fs::path ordner;
    FormModel model{formGEW()};
    dorvala::platform::testing::TestPlattform tp;
    dorvala::startup::StartZustand start;
    VertragsZustand vertrag;
    FormZustand form;
    VertragsdatenBefehle befehle{model, vertrag, form, start, tp.plattform};

    VollerVertrag() {
        // The process id in the folder name keeps two benchmark processes running at the same time
        // out of each other's files.
        ordner = fs::temp_directory_path() / ("dorvala_bench_vd_" + std::to_string(::getpid()));
        fs::create_directories(ordner / "GEW");
        start.programmOrdner = ordner;
        start.benutzerDatei = ordner / "Benutzer.txt";
        vertrag.paramDatei = ordner / "GEW" / "GEWprgparam.txt";
        vertrag.archivDatei = ordner / "GEW" / "Archiv.txt";
        std::size_t n = 0;
        // Only elements whose tag has a field name are filled, and n counts just those, so check
        // boxes alternate by that count: the first named field (n 0) is ticked, the second (n 1)
        // is not, and so on.
        for (ElementId i = 0; i < model.anzahl(); ++i) {
            const FormElement& e = model.element(i);
            if (feldName(e.tag).empty()) continue;
            if (e.art == ControlKind::CheckBox)
                model.setzeAngehakt(i, n % 2 == 0);
            else if (e.art == ControlKind::ComboBox)
                model.setzeText(i,
                                "Nutzfl\xC3\xA4"
                                "che " +
                                    std::to_string(n));  // a key fits its 22 characters
            else if (e.art == ControlKind::TextBox)
                model.setzeText(i,
                                "Gewerbefl\xC3\xA4"
                                "che Nr. " +
                                    std::to_string(n) + " \xE2\x82\xAC 1.234,50");
            ++n;
        }
        // The dereference assumes the GEW form has a text box found by finden with 4; without one
        // this line fails before any benchmark runs.
        model.setzeText(*model.finden(ControlKind::TextBox, 4), "Zum L\xC3\xB6wen GmbH");
    }
    // Errors are collected in ec rather than thrown, so a folder that cannot be removed does not
    // throw out of the destructor.
    ~VollerVertrag() {
        std::error_code ec;
        fs::remove_all(ordner, ec);
    }
};

void BM_ZwischenspeichernGEW(benchmark::State& state) {
    VollerVertrag v;
    for (auto _ : state) {
        // The double's answer is queued again before every call, so each save has a Ja ready
        // should it ask a question, not just the first one.
        v.tp.meldungen.antworten({Antwort::Ja});
        benchmark::DoNotOptimize(v.befehle.werteSpeichern());
    }
}
BENCHMARK(BM_ZwischenspeichernGEW)->Unit(benchmark::kMillisecond);

void BM_ZwischenLadenGEW(benchmark::State& state) {
    VollerVertrag v;
    v.tp.meldungen.antworten({Antwort::Ja});
    // One save before the loop writes the file that every measured werteLesen then reads.
    v.befehle.werteSpeichern();
    for (auto _ : state) {
        v.tp.meldungen.antworten({Antwort::Ja});
        benchmark::DoNotOptimize(v.befehle.werteLesen());
    }
}
BENCHMARK(BM_ZwischenLadenGEW)->Unit(benchmark::kMillisecond);

void BM_VertragsdatenLesenGEW(benchmark::State& state) {
    VollerVertrag v;
    (void)vertragsdatenSchreiben(v.vertrag.archivDatei, felderSammeln(v.model));
    for (auto _ : state) benchmark::DoNotOptimize(vertragsdatenLesen(v.vertrag.archivDatei));
}
BENCHMARK(BM_VertragsdatenLesenGEW)->Unit(benchmark::kMillisecond);

}  // namespace
