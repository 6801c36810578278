// The residential form's field model built from its tables with 200 field
// records applied, and the widgets of the whole form built from the model.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include "bench_qt.h"

#include <unistd.h>

#include "contract/field_model/felder_laden.h"
#include "contract/field_model/form_model.h"
#include "contract/form/form_ansicht.h"
#include "contract/types/form_def.h"

namespace {

using namespace dorvala::contract;

// A parameter file with 200 records: 180 that move and restyle controls of
// the design (text boxes, check boxes and labels in table order) and 20 that
// create text boxes and labels.
const std::filesystem::path& paramDatei() {
    static const std::filesystem::path pfad = [] {
        const auto p =
            std::filesystem::temp_directory_path() / ("dorvala_bench_feld_" + std::to_string(::getpid()) + ".txt");
        std::ofstream f(p, std::ios::binary);
        f << "[PARAM]\r\nWAEHRUNG=EUR\r\n[VBFELDER]\r\n";
        int n = 0;
        for (const ControlDef& c : formWR().controls) {
            if (n == 180) break;
            if (c.kind != ControlKind::TextBox && c.kind != ControlKind::CheckBox && c.kind != ControlKind::Label)
                continue;
            const std::string schl = elementSchluessel(c.kind, c.index);
            f << schl << '=' << schl << ';' << c.left + 15 << ';' << c.top + 15 << ';' << c.width << ';' << c.height
              << ";MS Sans Serif;8,25;-1;0;0;-1;Feld " << n << ';' << n << ";1;-1;0\r\n";
            ++n;
        }
        for (int i = 0; i < 10; ++i) {
            f << "txtM7" << 20 + i << "=txtM7" << 20 + i << ";300;" << 6000 + i * 300
              << ";2000;285;MS Sans Serif;8;-1;0;0;-1;Neu " << i << ";500;1;-1;0\r\n";
            f << "lblM1" << 70 + i << "=lblM1" << 70 + i << ";300;" << 6000 + i * 300
              << ";2000;225;MS Sans Serif;8;0;0;0;-1;Text " << i << ";;;-1;0\r\n";
        }
        return p;
    }();
    return pfad;
}

void BM_FeldModellWR(benchmark::State& state) {
    FormKontext kontext;
    kontext.paramDatei = paramDatei();
    kontext.mvArt = "WR";
    for (auto _ : state) {
        FormModel m(formWR());
        if (!FelderLaden(m, kontext)) state.SkipWithError("FelderLaden");
        benchmark::DoNotOptimize(m.anzahl());
    }
}
BENCHMARK(BM_FeldModellWR)->Unit(benchmark::kMicrosecond);

void BM_FormAnsichtWR(benchmark::State& state) {
    if (dorvala::bench::qtAnwendung() == nullptr) {
        state.SkipWithError("keine QApplication");
        return;
    }
    FormKontext kontext;
    kontext.paramDatei = paramDatei();
    for (auto _ : state) {
        state.PauseTiming();
        FormModel m(formWR());
        FelderLaden(m, kontext);
        state.ResumeTiming();
        QWidget fenster;
        FormAnsicht ansicht(m, &fenster);
        benchmark::DoNotOptimize(ansicht.seitenAnzahl());
    }
}
BENCHMARK(BM_FormAnsichtWR)->Unit(benchmark::kMillisecond);

}  // namespace
