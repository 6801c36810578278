// The print command of a filled residential contract: from DRUCK (the print
// values handed over) to the preview shown with its first page painted —
// the 16 template pages read, the values of the built-in print-field table
// drawn on every page, the window laid out.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "bench_qt.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/ports/testing/test_plattform.h"
#include "print/core/druckfeld.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/testing/ausgabe_double.h"
#include "print/core/vorlage_dokument.h"
#include "print/qt/druck_einstieg.h"
#include "print/qt/frm_dorvala.h"

namespace {

namespace fs = std::filesystem;
using namespace dorvala;

// 16 template pages of contract length: a heading and 12 paragraphs of
// about 300 characters each, with lines and a box.
fs::path vorlagenOrdner() {
    // The process id in the folder name keeps concurrently running benchmark processes from
    // sharing or deleting each other's templates.
    const fs::path ordner = fs::temp_directory_path() / ("dorvala_bench_druck_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    std::string absatz;
    // One paragraph is the same sentence repeated six times.
    for (int i = 0; i < 6; ++i)
        absatz += "Der Mieter hat die Mietsache pfleglich zu behandeln und Schäden unverzüglich anzuzeigen. ";
    for (int p = 1; p <= 16; ++p) {
        std::string t = "txt;20;15;Arial;14;1;0;0;;Mietvertrag über Wohnraum\r\nlin;20;25;190;25;1\r\n";
        // Each of the 12 paragraph blocks is a parstart line carrying the text, followed by a
        // parend line with position and font.
        for (int a = 0; a < 12; ++a) t += "parstart;" + absatz + "\r\nparend;20;+;Arial;9;0;0;0\r\n";
        t += "rec;20;270;170;10;1\r\n";
        char name[32];
        // %03d pads to three digits, giving seite001.mvq through seite016.mvq.
        std::snprintf(name, sizeof name, "seite%03d.mvq", p);
        // The pages are written as plain text under the .mvq name, not base64-encoded, and trunc
        // overwrites files from an earlier run.
        std::ofstream(ordner / name, std::ios::binary | std::ios::trunc) << t;
    }
    return ordner;
}

// Produces one value per non-empty record of the WR table, walking the 1-based indices 1..anzahl.
// Check fields get "1" and all others get "Musterwert i", so record 7 yields "Musterwert 7". If
// the table cannot be loaded, the list is empty.
druck::DruckWerteListe werte() {
    druck::DruckFeldListe liste;
    if (!druck::DruckFelderLaden_Echtlauf("WR", liste)) return {};
    druck::DruckWerteListe w;
    for (std::size_t i = 1; i <= liste.anzahl(); ++i) {
        if (liste.satz(i).empty()) continue;
        const auto f = druck::DruckFeld::lesen(liste.satz(i));
        w.emplace_back(f.feldname, f.art() == druck::DruckFeldArt::Haken ? "1" : "Musterwert " + std::to_string(i));
    }
    return w;
}

void BM_DruckvorschauWR(benchmark::State& state) {
    // Without a QApplication no window can be built, so the function returns instead of running
    // the loop.
    if (bench::qtAnwendung() == nullptr) {
        state.SkipWithError("keine QApplication");
        return;
    }
    const fs::path ordner = vorlagenOrdner();
    platform::testing::TestPlattform tp;
    druck::testing::DruckZielDouble drucker;
    std::string aktDrucker = "Testdrucker";
    bool echtDruck = false;
    bool archivierungOffen = false;
    // Positional aggregate initialisation: the order of these values must follow
    // VorschauUmgebung's member order.
    druck::VorschauUmgebung u{
        "WR", "TOR", ordner / "WRprgparam.txt", {},    true, aktDrucker, echtDruck, archivierungOffen, {}, {},
        {},   {},    ordner / "Benutzer.txt",   false, "",   {},         {}};
    u.einstellungen.programmOrdner = ordner;
    u.einstellungen.vorlagenPfad = ordner;
    // Matches the 16 template pages written by vorlagenOrdner.
    u.einstellungen.seitenAnzahl = 16;
    const druck::DruckWerteListe alle = werte();
    int seiten = 0;
    std::size_t elemente = 0;
    druck::DruckAusgaben aus;
    aus.drucker = &drucker;
    // Runs once the window has loaded. The zero-delay single shot defers the work until pending
    // events are processed. It then repaints the viewport synchronously, records the page count
    // and the element total over all pages, and presses Close so the preview does not wait for a
    // user.
    aus.geladen = [&](druck::FrmDorvala& f) {
        QTimer::singleShot(0, &f, [&f, &seiten, &elemente] {
            f.vp()->viewport()->repaint();
            seiten = f.vp()->seitenAnzahl();
            elemente = 0;
            for (const auto& s : f.logik().dokument().seiten) elemente += s.elemente.size();
            f.knopf(druck::VorschauKnopf::Close)->click();
        });
    };
    for (auto _ : state) {
        // aktDrucker is reset every time, so each iteration starts with the same printer name
        // whatever the previous call left in it.
        aktDrucker = "Testdrucker";
        // A fresh copy each time, so any change the call makes to the values does not carry into
        // the next iteration.
        druck::DruckWerteListe w = alle;  // the hand-over
        druck::druckvorschauZeigen(u, w, tp.plattform, nullptr, aus);
        benchmark::DoNotOptimize(seiten);
    }
    // The check uses the last iteration only. Fewer than 16 pages, or any message shown, marks the
    // result as skipped instead of reporting a time.
    if (seiten != 16 || !tp.meldungen.gezeigt().empty()) state.SkipWithError("Vorschau unvollständig");
    state.counters["Elemente"] = static_cast<double>(elemente);
    std::error_code fc;
    fs::remove_all(ordner, fc);
}
BENCHMARK(BM_DruckvorschauWR)->Unit(benchmark::kMillisecond);

}  // namespace
