// The contract window: from the type choice to the form shown and active
// (load with the start screen, page templates decoded, widgets built, first
// activation), per contract type, on a copy of the shipped program folder.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_qt.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "contract/form/vertrags_fabrik.h"
#include "contract/form/vertragsformular.h"
#include "contract/types/form_def.h"
#include "contract/types/typ_daten.h"
#include "core/base64.h"
#include "platform/ports/testing/meldungen_double.h"
#include "platform/qt/qt_plattform.h"
#include "platform/qt/schriften.h"

namespace {

namespace fs = std::filesystem;
using namespace dorvala;

// Binary mode keeps the "\r\n" line ends as given, and trunc replaces any earlier content.
void schreiben(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A program folder like the shipped one: the type's parameter file, its
// template pages (three lines each, as shipped) and a landlord.
fs::path programmOrdner(const std::string& typ) {
    // The process id keeps concurrently running benchmark processes apart.
    const fs::path ordner = fs::temp_directory_path() / ("dorvala_bench_fenster_" + std::to_string(::getpid()));
    // windows/Temp matches the relative WINDIR=windows/ written to Benutzer.txt below.
    fs::create_directories(ordner / "windows" / "Temp");
    fs::create_directories(ordner / typ);
    schreiben(ordner / "Benutzer.txt", "[PARAM]\r\nWINDIR=windows/\r\n[BENUTZER]\r\nZwischenspeicherung=-1\r\n");
    // The literal is split after the \x escape because a hex escape consumes every following hex
    // digit, and the next letters "c" and "e" are hex digits.
    std::string param = "[PARAM]\r\nVTRNR=Formular\r\nWAEHRUNG=EUR\r\n[FRMMAIN_" + typ +
                        "]\r\nINWORTEN=1\r\nVtlListe=Wohnfl\xe4"
                        "che;Personenzahl;Verbrauch\r\n[" +
                        typ + "VZHK]\r\n";
    // Writes 25 keys, VZHK401 through VZHK425, each set to 0.
    for (int i = 401; i <= 425; ++i) param += "VZHK" + std::to_string(i) + "=0\r\n";
    // The parameter file ends with an empty [VBFELDER] section, so the type's design is used
    // without field records.
    schreiben(ordner / typ / (typ + "prgparam.txt"), param + "[VBFELDER]\r\n");
    // The type's own page count decides how many templates are written. Each page is
    // base64-encoded under a name like WRseite001.crq, since the window decodes its templates on
    // load.
    for (int n = 1; n <= contract::typDaten(typ)->seitenAnzahl; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "seite%03d.crq", n);
        schreiben(ordner / typ / (typ + name),
                  bytesKodieren("txt;20;15;Arial;14;1;0;0;0;Mietvertrag\r\ntxt;20;+;Arial;9;0;0;0;0;Seite " +
                                std::to_string(n) + "\r\ntxt;20;+;Arial;9;0;0;0;0;Der Vertragstext folgt.\r\n"));
    }
    return ordner;
}

// typ arrives by value through BENCHMARK_CAPTURE, once per contract type.
void BM_VertragsfensterOeffnen(benchmark::State& state, const std::string typ) {
    if (dorvala::bench::qtAnwendung() == nullptr) {
        state.SkipWithError("keine QApplication");
        return;
    }
    const fs::path ordner = programmOrdner(typ);
    platform::QtPlattform qt;
    platform::testing::MeldungenDouble meldungen;  // a box would wait for a user
    // The Qt platform with its message port replaced by the recording double.
    const platform::Plattform plattform = qt.plattform.mitMeldungen(meldungen);
    contract::VertragsZustand vertrag;
    startup::StartZustand start;
    start.programmOrdner = ordner;
    start.benutzerDatei = ordner / "Benutzer.txt";
    start.ovGruppe = "KLV";
    start.programmStand = "Stand 02/16";
    start.mkVermieterZeile1 = "Hanna Beispiel";
    start.mkVermieterZeile2 = "Lindenweg 3, 12345 Musterstadt";
    start.vermieterBankname = "Musterbank";
    // The factory is built once and reused to open the window on every iteration.
    contract::VertragsFabrik fabrik(vertrag, plattform, "");

    for (auto _ : state) {
        start.mvArt = typ;
        // mvArt is set anew before every open.
        fabrik.oeffnen(start, typ);
        QPointer<contract::Vertragsformular> form = fabrik.formular();
        while (form && form->aktivierungen() == 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.PauseTiming();
        // Unloading and deletion are untimed. Deferred deletes are delivered until the QPointer
        // reads null, so no window from this iteration is left when the next one opens.
        if (form) form->entladen();
        while (form) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // The first message shown, if any, becomes the skip reason.
    if (!meldungen.gezeigt().empty()) state.SkipWithError(meldungen.gezeigt().front().text.c_str());
    std::error_code ec;
    fs::remove_all(ordner, ec);
}

// One registration per contract type, each with its own program folder.
BENCHMARK_CAPTURE(BM_VertragsfensterOeffnen, WR, std::string("WR"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VertragsfensterOeffnen, EFH, std::string("EFH"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VertragsfensterOeffnen, EW, std::string("EW"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VertragsfensterOeffnen, GEW, std::string("GEW"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VertragsfensterOeffnen, GAR, std::string("GAR"))->Unit(benchmark::kMillisecond);

}  // namespace
