// Field editing on the residential form: one keystroke in an agreement line
// (measured in the print font, with and without the word moving on into the
// next line) and leaving the rent field (check, words, sums).

#include <benchmark/benchmark.h>

#include "bench_qt.h"

#include <string>

#include "contract/editing/feld_steuerung.h"
#include "contract/form/breiten_mass_qt.h"
#include "contract/form_logic/formular_logik.h"
#include "contract/types/form_def.h"
#include "platform/ports/testing/ereignisse_double.h"
#include "platform/ports/testing/meldungen_double.h"
#include "platform/ports/testing/uhr_double.h"

namespace {

using namespace dorvala;
using namespace dorvala::contract;

// A focus target that ignores every request, so FeldSteuerung can run without any widget to move
// focus to.
class OhneFokus : public FeldFokus {
public:
    void fokusSetzen(FeldRef) override {}
    void auswahlSetzen(FeldRef, int, int) override {}
    void weiterSchalten(bool) override {}
};

// Bundles everything EditierUmgebung is given. steuerung is declared last because its initialiser
// passes the other members, which must already be constructed by then.
struct Wohnraum {
    Wohnraum()
        : model(*formFuerTyp("WR")),
          steuerung(EditierUmgebung{model, form, vertrag, *typDaten("WR"), mass, meldungen, uhr, ereignisse, fokus,
                                    nullptr, "Mietvertrag über Wohnraum"}) {
        vertrag.lenFaktor = kLenFaktor;
        // The in-words option and its word list are set so that leaving the rent field also runs
        // the words step.
        form.inWorten = 1;
        form.inWTyp1Worte = {"Komma", "Minus", "Punkt", "Strich", "null",   "eins", "zwei",
                             "drei",  "vier",  "fünf",  "sechs",  "sieben", "acht", "neun"};
    }
    ElementId id(int i) const { return *model.finden(ControlKind::TextBox, i); }
    // Words up to just below the printed width of txtM(i).
    std::string fastVoll(int i) const {
        // The limit is the field's printed length from its tag times lenFaktor. Whole "Wort "
        // units are appended while the next one still fits, so the result is the longest such run
        // whose width stays within grenze.
        const double grenze = druckLaenge(model.element(id(i)).tag) * vertrag.lenFaktor;
        std::string t;
        while (mass.breite(t + "Wort ") <= grenze) t += "Wort ";
        return t;
    }

    FormModel model;
    FormZustand form;
    VertragsZustand vertrag;
    QtBreitenMass mass;
    platform::testing::MeldungenDouble meldungen;
    platform::testing::UhrDouble uhr;
    platform::testing::EreignisseDouble ereignisse;
    OhneFokus fokus;
    FeldSteuerung steuerung;
};

void BM_TasteInZeileMitFortsetzung(benchmark::State& state) {
    bench::qtAnwendung();
    Wohnraum w;
    const bool umbruch = state.range(0) != 0;
    const std::string voll = w.fastVoll(701);
    const std::string getippt = umbruch ? voll + "Mietsache" : voll.substr(0, voll.size() - 10) + "M";
    const ElementId zeile1 = w.id(701), zeile2 = w.id(702);
    for (auto _ : state) {
        state.PauseTiming();
        w.model.setzeText(zeile2, "");
        w.model.setzeText(zeile1, getippt);
        state.ResumeTiming();
        w.steuerung.geaendert(zeile1);
    }
    // Checks the final state only: the wrapped word must have arrived alone in the second line.
    if (umbruch && w.model.element(zeile2).text != "Mietsache") state.SkipWithError("kein Umbruch");
}
BENCHMARK(BM_TasteInZeileMitFortsetzung)->Arg(0)->Arg(1)->ArgName("umbruch")->Unit(benchmark::kMicrosecond);

void BM_MietfeldVerlassen(benchmark::State& state) {
    bench::qtAnwendung();
    Wohnraum w;
    // The two other amounts are filled in so that leaving the rent field has a sum to compute.
    w.model.setzeText(w.id(424), "60,00");
    w.model.setzeText(w.id(426), "150,00");
    const ElementId miete = w.id(300);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The rent cycles through 1000,5 to 1499,5, so each leave sees a changed value. For
        // example, n = 0 gives "1000,5" and n = 501 gives "1001,5".
        w.model.setzeText(miete, std::to_string(1000 + (n++ % 500)) + ",5");
        state.ResumeTiming();
        benchmark::DoNotOptimize(w.steuerung.verlassenPruefen(miete));
    }
    // The sum field must hold a value after the last leave, or the result is marked skipped.
    if (w.model.element(w.id(306)).text.empty()) state.SkipWithError("keine Summe");
}
BENCHMARK(BM_MietfeldVerlassen)->Unit(benchmark::kMicrosecond);

}  // namespace
