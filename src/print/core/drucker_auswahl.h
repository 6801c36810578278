#pragma once
// The printer selection dialog (frmPrinterSelect) without its window: the
// installed printers with the chosen one preselected (exact letter case),
// the duplex box, and OK, which takes the choice for this run and writes
// only the settings whose remember box is ticked.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ergebnis.h"
#include "print/core/ausgabe.h"

namespace dorvala::druck {

inline constexpr std::string_view kDruckerAuswahlTitel = "Drucker-Auswahl";

// 0-based position of the first entry equal to the name (exact, letter case
// counts); -1 for an empty name or none.
int druckerIndexSuchen(const std::vector<std::string>& liste, std::string_view name);

// The dialog's controls.
struct DruckerAuswahl {
    std::vector<std::string> liste;  // cboMain(0)
    int gewaehlt = -1;               // selected entry, -1: none
    bool chkDru = false;             // "Einstellung des Druckers merken"
    bool chkDuplex = false;          // "2-te Seite leer für den Duplex-Druck"
    bool chkDuplexMerken = false;    // "Duplex-Einstellung merken"

    // The text of the list: the selected entry, "" without one.
    std::string text() const;
};

// The dialog as it opens: the installed printers in the system's order, the entry of
// aktDrucker selected, the duplex box from the flag, remember boxes cleared.
DruckerAuswahl druckerAuswahlLaden(const DruckZiel& katalog, const std::string& aktDrucker, bool duplexDruck);

// OK: aktDrucker and the duplex flag (-1/0) take the dialog's values; with
// its remember box ticked, [PARAM] DRUCKER or DUPLEX-DRUCK ("Ja"/"Nein") of
// the user settings file is written. The error holds the message to show
// when a write failed (the values for this run are taken all the same).
Erfolg druckerAuswahlUebernehmen(const DruckerAuswahl& auswahl, const std::filesystem::path& benutzerDatei,
                                 std::string& aktDrucker, std::int16_t& duplexDruck);

}  // namespace dorvala::druck
