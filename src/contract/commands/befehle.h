#pragma once
// Command enabling, function keys and the tool-click path of a contract form.
//
// Every tool that is clicked (a band entry) or reached through a function key
// (a library tool) comes to Befehlssteuerung::werkzeugKlick. A heating-cost
// advance tool ("VZHK..." in every form but GAR) is switched here; every
// other tool's name goes to the dispatcher hook, END included.

#include <filesystem>
#include <functional>
#include <string_view>

#include "contract/commands/werkzeuge.h"
#include "contract/field_model/schalter.h"

namespace dorvala::platform {
class Meldungen;
}

namespace dorvala::contract {

// Key codes as the form's key handler sees them (Windows virtual-key codes).
enum TastenCode : int {
    kTasteF1 = 112,
    kTasteF2 = 113,
    kTasteF3 = 114,
    kTasteF4 = 115,
    kTasteF5 = 116,
    kTasteF6 = 117,
    kTasteF7 = 118,
    kTasteF8 = 119,
    kTasteF9 = 120,
    kTasteF10 = 121,
    kTasteF11 = 122,
    kTasteF12 = 123,
};

// Modifier keys held with a key (bits).
enum Umschalttaste : int {
    kUmschaltKeine = 0,
    kUmschaltShift = 1,
    kUmschaltStrg = 2,
    kUmschaltAlt = 4,
};

// The command of a function key (F5 NEW, F6 OPEN, F7 SAVE, F8 DRUCK,
// F9 DR_EINR, F12 END); empty for every other key.
std::string_view funktionsTastenBefehl(int tastenCode);

// Enables exactly the library tools whose name stands in `befehle` enclosed
// in ";" on both sides (case-sensitive), disables the other library tools;
// leaves tools whose names begin with "mnu", "Pop" or "hmn" alone; a library
// tool MV_VORL is hidden outside layout mode and enabled like the others in
// layout mode. Band entries are never touched.
void TB_Set(WerkzeugLeiste& leiste, std::string_view befehle, bool layoutModus);

// The dispatcher: receives the name of every tool that the click path does
// not answer itself.
using Verteiler = std::function<void(std::string_view werkzeug)>;

// Answer to a command for which this version has no handler yet.
inline constexpr std::string_view kBefehlFehlt =
    "Diese Funktion steht in dieser Programmversion noch nicht zur Verfügung.";

struct BefehlsVerbindungen {
    Verteiler verteiler{};                     // may be empty: such tools do nothing
    std::function<void()> hilfeOeffnen{};      // F1: open the help file
    std::function<void()> mieteBerechnen{};    // after a heating-cost entry was switched
    platform::Meldungen* meldungen = nullptr;  // a failed write of a heating-cost flag (not owned)
    // A function key whose command is switched off: the command's name, so
    // that the form can say why (may be empty: the key is swallowed).
    std::function<void(std::string_view)> tasteAbgewiesen{};
};

class Befehlssteuerung {
public:
    // `leiste` must outlive this object. `benutzerDatei` is Benutzer.txt,
    // where the heating-cost flags are stored.
    Befehlssteuerung(WerkzeugLeiste& leiste, std::filesystem::path benutzerDatei, bool layoutModus,
                     BefehlsVerbindungen verbindungen);
    Befehlssteuerung(const Befehlssteuerung&) = delete;
    Befehlssteuerung& operator=(const Befehlssteuerung&) = delete;

    WerkzeugLeiste& leiste() { return leiste_; }
    bool layoutModus() const { return layoutModus_; }

    // The form's flag that is set while the form changes check boxes or check
    // marks itself; EW ignores tool clicks while it is set. Kept here unless
    // the form binds its own flag (which must outlive this object).
    Schalter& klicksIgnorieren() { return *klicksIgnorieren_; }
    void klicksIgnorierenBinden(Schalter& flag) { klicksIgnorieren_ = &flag; }

    void setzeVerteiler(Verteiler verteiler) { verbindungen_.verteiler = std::move(verteiler); }
    void setzeMieteBerechnen(std::function<void()> f) { verbindungen_.mieteBerechnen = std::move(f); }
    void setzeHilfeOeffnen(std::function<void()> f) { verbindungen_.hilfeOeffnen = std::move(f); }

    // Enables the library tools of the list (see the free TB_Set).
    void TB_Set(std::string_view befehle);

    // Function keys F5, F6, F7, F8, F9, F12: the command runs when its library
    // tool is enabled (keyCode and shift stay); when it is disabled, and for F1,
    // keyCode and shift become 0. Any other key: nothing changes. Shift is
    // never read.
    void TB_CheckFTst(int& keyCode, int& shift);

    // The form's key preview. F1 opens the help, F2 to F12 go to TB_CheckFTst;
    // these keys are consumed (true) whatever happened, Shift and Ctrl make no
    // difference. Alt+F4 and every other key are left alone (false).
    bool formTaste(int keyCode, int umschalt);

    // A tool was clicked (band entry) or reached by a function key (library
    // tool). May end in the dispatcher, which may close the form: the caller
    // must not rely on anything of the form after it returns.
    void werkzeugKlick(WerkzeugOrt ort);

private:
    void vzhkUmschalten(WerkzeugOrt ort, const std::string& name);

    WerkzeugLeiste& leiste_;
    std::filesystem::path benutzerDatei_;
    bool layoutModus_;
    BefehlsVerbindungen verbindungen_;
    Schalter eigenesKlicksIgnorieren_;
    Schalter* klicksIgnorieren_ = &eigenesKlicksIgnorieren_;
};

}  // namespace dorvala::contract
