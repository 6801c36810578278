// Building a 16-page contract document from page templates of realistic
// density: paragraphs with "+" positions, headings, fill-in lines, boxes.
// Once on the recording surface (as the tests use it) and once on the
// document-building surface alone.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ports/testing/test_plattform.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/recording_surface.h"
#include "print/core/text_metrics.h"
#include "print/core/vorlage_dokument.h"

namespace {

using namespace dorvala::druck;

// Used both as the number of template files written and as the page count each build must end
// with.
constexpr int kSeiten = 16;

// For nr 4 this gives a parstart line headed "§ seite.4" with sentence 4, then par lines with
// sentences 0, 1 and 2, because the three follow-ups take (nr + i) % 5.
std::string absatzZeilen(int seite, int nr) {
    static const char* kSaetze[] = {
        "Der Vermieter vermietet dem Mieter zu Wohnzwecken die im Erdgeschoss links gelegene Wohnung,",
        "bestehend aus drei Zimmern, einer Küche, einem Bad mit WC, einem Flur und einem Kellerraum.",
        "Die Miete ist monatlich im Voraus, spätestens am dritten Werktag des Monats, kostenfrei zu zahlen;",
        "für die Rechtzeitigkeit der Zahlung kommt es nicht auf die Absendung, sondern auf den Eingang an.",
        "Schönheitsreparaturen sind fachgerecht auszuführen; die Pflicht endet mit der Rückgabe der Räume.",
    };
    std::string t = "parstart;§ " + std::to_string(seite) + "." + std::to_string(nr) + " " + kSaetze[nr % 5] + "\r\n";
    for (int i = 1; i <= 3; ++i) t += std::string("par;") + kSaetze[(nr + i) % 5] + "\r\n";
    return t;
}

// Each page gets 63 template lines: heading and rule, seven blocks of eight lines (parstart, three
// par, parend, supplement text, fill-in line, frei), then a box, two signature labels and two
// signature lines.
std::string seitenInhalt(int seite) {
    std::string t;
    t += "txt;20;18;Arial;12;1;0;0;;§ " + std::to_string(seite) + " Mietvertrag über Wohnraum\r\n";
    t += "lin;20;+;190;;10\r\n";
    for (int nr = 0; nr < 7; ++nr) {
        t += absatzZeilen(seite, nr);
        t += "parend;1002;+;Arial;9;0;0;0;;;;;\r\n";
        t += "txt;25;+;Arial;9;0;1;0;;Ergänzung:\r\n";
        t += "lin;50;;185;;5\r\n";
        t += "frei;2\r\n";
    }
    t += "rec;20;+;170;12\r\n";
    t += "txt;22;;Arial;8;0;0;0;;Unterschrift Vermieter\r\n";
    t += "txt;112;;Arial;8;0;0;0;;Unterschrift Mieter\r\n";
    t += "lin;20;+;90;;5\r\nlin;110;;190;;5\r\n";
    return t;
}

struct Vorlagen {
    std::filesystem::path ordner;
    DruckEinstellungen einstellungen;

    // mkdtemp gives a folder of its own; if it cannot be made the process aborts, since no
    // benchmark could find its templates.
    Vorlagen() {
        std::string muster = (std::filesystem::temp_directory_path() / "dorvala-bench-vorlage-XXXXXX").string();
        if (!mkdtemp(muster.data())) std::abort();
        ordner = muster;
        einstellungen.vorlagenPfad = ordner;
        einstellungen.programmOrdner = ordner;
        einstellungen.linkerRand = 1.5f;
        einstellungen.obererRand = 2.0f;
        einstellungen.zeilenAbstand = 4.0f;
        einstellungen.seitenAnzahl = kSeiten;
        // The files are written only after vorlagenPfad is set, as vorlagenSeitenDatei builds each
        // page's path from these settings.
        for (int p = 1; p <= kSeiten; ++p) {
            std::ofstream aus(vorlagenSeitenDatei(einstellungen, p), std::ios::binary);
            aus << seitenInhalt(p);
        }
    }
    ~Vorlagen() {
        std::error_code fc;
        std::filesystem::remove_all(ordner, fc);
    }
};

// The templates are written once, on first use, shared by both benchmarks and removed when the
// static is destroyed at exit.
const Vorlagen& vorlagen() {
    static const Vorlagen v;
    return v;
}

// The same surface serves every iteration; nachher runs with the timer paused, so resetting
// between builds is not measured.
template <typename Flaeche, typename Nachher>
void bauen(benchmark::State& state, Flaeche& flaeche, Nachher nachher) {
    dorvala::platform::testing::TestPlattform tp;
    VorlagenZustand zustand;
    VorlagenKontext kx{vorlagen().einstellungen, zustand, tp.plattform};
    std::size_t meldungen = 0;
    for (auto _ : state) {
        const VorlagenErgebnis ergebnis = ladeMVVorlage(flaeche, kx);
        benchmark::DoNotOptimize(ergebnis.ok);
        // Messages are summed over all iterations, so one from any build fails the run.
        meldungen += ergebnis.meldungen.size();
        state.PauseTiming();
        nachher();
        state.ResumeTiming();
    }
    // Because the surface is reused, this check expecting exactly 16 pages also fails if a build
    // adds its pages to those of the previous one.
    if (flaeche.seitenAnzahl() != kSeiten || meldungen != 0 || !tp.meldungen.gezeigt().empty())
        state.SkipWithError("Vorlagen erzeugen nicht genau 16 Seiten ohne Meldung");
    state.counters["Seiten"] = flaeche.seitenAnzahl();
}

void BM_VorlageAufbauProtokoll(benchmark::State& state) {
    ProtokollFlaeche flaeche;
    std::size_t zeilen = 0;
    // The log is emptied between builds (outside the measured time).
    bauen(state, flaeche, [&] {
        // Taken just before the log is emptied, so the counter reports the lines of the last
        // single build, not a running total.
        zeilen = flaeche.protokoll().size();
        flaeche.protokollLeeren();
    });
    state.counters["Protokollzeilen"] = static_cast<double>(zeilen);
}
BENCHMARK(BM_VorlageAufbauProtokoll)->Unit(benchmark::kMillisecond);

void BM_VorlageAufbauDokument(benchmark::State& state) {
    FesteMetrik metrik;
    DokumentFlaeche flaeche(metrik);
    // Nothing is reset between builds here; the element count below is read from the document left
    // by the last build.
    bauen(state, flaeche, [] {});
    std::size_t elemente = 0;
    for (const auto& s : flaeche.dokument().seiten) elemente += s.elemente.size();
    state.counters["Elemente"] = static_cast<double>(elemente);
}
BENCHMARK(BM_VorlageAufbauDokument)->Unit(benchmark::kMillisecond);

}  // namespace
