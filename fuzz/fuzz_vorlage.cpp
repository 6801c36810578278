// The page-template interpreter: arbitrary template text is read as one page
// onto the recording surface. It reports errors and goes on, and it never
// throws or faults.

#include "fuzz_eingabe.h"
#include "platform/ports/testing/test_plattform.h"
#include "print/core/recording_surface.h"
#include "print/core/vorlage.h"

using namespace dorvala;
using namespace dorvala::druck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const auto ordner = fuzz::arbeitsOrdner();
    DruckEinstellungen einstellungen;
    einstellungen.programmOrdner = ordner;
    einstellungen.vorlagenPfad = ordner;
    einstellungen.seitenAnzahl = 1;
    VorlagenZustand zustand;
    platform::testing::TestPlattform tp;
    ProtokollFlaeche flaeche;
    VorlagenKontext kx{einstellungen, zustand, tp.plattform};
    flaeche.dokumentBeginnen();
    const auto seite = vorlagenSeitenDatei(einstellungen, 1);
    fuzz::dateiSetzen(seite, text);
    const VorlagenErgebnis ergebnis = ladeSeite(seite, flaeche, kx);
    // Every message names the page; the reader shows none itself.
    for (const auto& m : ergebnis.meldungen)
        if (m.datei != seite || m.text.empty()) __builtin_trap();
    if (!tp.meldungen.gezeigt().empty()) __builtin_trap();
    return 0;
}
