#pragma once
// The online version check and, in edition KLV, the rent-register
// follow-up that the start-up form runs at the end of its load
// (RixUndVersPruefen).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ports/plattform.h"
#include "startup/core/dienste.h"
#include "startup/core/netz.h"
#include "startup/core/start_zustand.h"

namespace dorvala::startup {

// The base address of the web server: [PARAM] WEBSERVER of Benutzer.txt,
// else kStandardWebServer; a trailing "/" is dropped.
std::string webServer(const std::filesystem::path& benutzerDatei);

// server + "/ferlux/version" + edition + ".txt".
std::string versionsAdresse(std::string_view server, std::string_view ovGruppe);

// The first item of the version file: leading blanks skipped; the text
// between the quotes when it begins with a double quote, otherwise the text
// up to the first comma or the end of the first line (trailing blanks
// dropped). Throws LaufzeitFehler 62 (input past the end of the file) when
// there is nothing to read.
std::string ersterEintrag(std::string_view inhalt);

// What the start-up form gives the check to work on.
struct PruefUmgebung {
    StartZustand& zustand;
    platform::Plattform& plattform;
    Netz& netz;
    RixFrage& rixFrage;
};

// The version check and the follow-up. `versionPruefen` is the tick of
// "Programmversion online prüfen"; `versionImInternet` is the label that
// shows the stand found online (emptied first); `anzeigen` makes the form
// show the label's new text. Never throws: a run-time error ends the whole
// procedure with its message (no follow-up then).
void rixUndVersPruefen(PruefUmgebung& u, bool versionPruefen, std::string& versionImInternet,
                       const std::function<void()>& anzeigen);

// The rent-register follow-up alone (edition KLV). Returns normally also
// when the user stops it.
void rixNachfrage(PruefUmgebung& u);

// A logged sheet is asked about when today lies more than this many
// calendar days after its date.
inline constexpr long kRixWartetage = 2;
// The scan of [RIX] ends at the 31st empty key in a row.
inline constexpr int kRixLeereSchluesselHoechstens = 30;

}  // namespace dorvala::startup
