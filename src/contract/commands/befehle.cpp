// Command enabling, function keys and the tool-click path of a contract form.

#include "contract/commands/befehle.h"

#include <string>

#include "contract/commands/vzhk_menue.h"
#include "core/ini.h"
#include "platform/ports/meldungen.h"

namespace dorvala::contract {

// F5, F6, F7, F8, F9 and F12 map to tool names; every other code, F1 included, gives an empty
// view, which callers treat as no command.
std::string_view funktionsTastenBefehl(int tastenCode) {
    switch (tastenCode) {
    case kTasteF5:
        return kWzNeu;
    case kTasteF6:
        return kWzOeffnen;
    case kTasteF7:
        return kWzSichern;
    case kTasteF8:
        return kWzDruck;
    case kTasteF9:
        return kWzDruckerEinr;
    case kTasteF12:
        return kWzEnde;
    default:
        return {};
    }
}

// Tools whose names begin with "mnu", "Pop" or "hmn" are left as they are. kWzVorlage is hidden
// outside layout mode, and its active state is left unchanged. Every other tool is made active
// exactly when ";name;" occurs in befehle. Example: with befehle ";A;B;", a tool A is active, but
// a tool AB is not, since ";AB;" does not occur. So the list must also begin and end with ';'.
void TB_Set(WerkzeugLeiste& leiste, std::string_view befehle, bool layoutModus) {
    const std::size_t n = leiste.bibliothek().size();
    for (std::size_t i = 0; i < n; ++i) {
        const WerkzeugOrt ort{WerkzeugOrt::kBibliothek, i};
        const std::string name = leiste.werkzeug(ort).name;
        // On a name shorter than three characters, substr gives the whole name, so short names are
        // simply compared as they are.
        const std::string_view anfang = std::string_view(name).substr(0, 3);
        if (anfang == "mnu" || anfang == "Pop" || anfang == "hmn") continue;
        if (name == kWzVorlage && !layoutModus) {
            leiste.setzeSichtbar(ort, false);
            continue;
        }
        const std::string gesucht = ";" + name + ";";
        leiste.setzeAktiv(ort, befehle.find(gesucht) != std::string_view::npos);
    }
}

Befehlssteuerung::Befehlssteuerung(WerkzeugLeiste& leiste, std::filesystem::path benutzerDatei, bool layoutModus,
                                   BefehlsVerbindungen verbindungen)
    : leiste_(leiste),
      benutzerDatei_(std::move(benutzerDatei)),
      layoutModus_(layoutModus),
      verbindungen_(std::move(verbindungen)) {}

void Befehlssteuerung::TB_Set(std::string_view befehle) { contract::TB_Set(leiste_, befehle, layoutModus_); }

// F1 is swallowed. A mapped key whose tool exists and is active runs that tool's click and leaves
// both codes as they are. A mapped key whose tool is missing or inactive is reported to
// tasteAbgewiesen, if set, and swallowed. Any other key returns at once with both codes untouched.
void Befehlssteuerung::TB_CheckFTst(int& keyCode, int& shift) {
    std::optional<WerkzeugOrt> befehl;
    if (keyCode == kTasteF1) {
        // no command: the key is swallowed
    } else if (const auto name = funktionsTastenBefehl(keyCode); !name.empty()) {
        const auto ort = leiste_.bibliotheksWerkzeug(name);
        if (ort && leiste_.werkzeug(*ort).aktiv)
            befehl = ort;
        else if (verbindungen_.tasteAbgewiesen)
            verbindungen_.tasteAbgewiesen(name);
    } else {
        return;
    }
    if (befehl) {
        werkzeugKlick(*befehl);  // may close the form: nothing of it is used afterwards
        return;
    }
    // A swallowed key is reported back to the caller by zeroing both codes through the references.
    keyCode = 0;
    shift = 0;
}

// Returns true for every key from F1 to F12 except Alt+F4. The range check needs the F-key codes
// to run without gaps from kTasteF1 to kTasteF12.
bool Befehlssteuerung::formTaste(int keyCode, int umschalt) {
    if (keyCode < kTasteF1 || keyCode > kTasteF12) return false;
    if (keyCode == kTasteF4 && (umschalt & kUmschaltAlt)) return false;  // the window manager's
    if (keyCode == kTasteF1) {
        if (verbindungen_.hilfeOeffnen) {
            auto hilfe = verbindungen_.hilfeOeffnen;
            hilfe();
        }
        return true;
    }
    // TB_CheckFTst works on local copies here, so its zeroing of the codes never reaches this
    // caller.
    int code = keyCode;
    int shift = 0;
    TB_CheckFTst(code, shift);
    return true;
}

// Clicks are dropped while klicksIgnorieren is set, but only for types whose TypDaten sets
// klicksSperrenWerkzeuge. A VZHK tool of a type with a vzhk range is toggled here; every other
// tool name goes to the dispatcher, if one is set.
void Befehlssteuerung::werkzeugKlick(WerkzeugOrt ort) {
    const TypDaten* typ = typDaten(leiste_.typCode());
    if (typ && typ->klicksSperrenWerkzeuge && klicksIgnorieren()) return;
    const std::string name = leiste_.werkzeug(ort).name;
    if (name.starts_with("VZHK") && vzhkBereich(leiste_.typCode())) {
        vzhkUmschalten(ort, name);
        return;
    }
    if (verbindungen_.verteiler) {
        // A copy: the dispatcher may close the form and with it this object.
        const Verteiler verteiler = verbindungen_.verteiler;
        verteiler(name);
    }
}

// Needs vzhkBereich to give a value for the current type, since bereich is dereferenced without a
// check; werkzeugKlick ensures this before calling.
void Befehlssteuerung::vzhkUmschalten(WerkzeugOrt ort, const std::string& name) {
    const auto bereich = vzhkBereich(leiste_.typCode());
    // The object from halten() stays in klicksAus for the whole function, so whatever it holds
    // lasts through the write and the rent calculation.
    auto klicksAus = klicksIgnorieren().halten();
    const bool an = !leiste_.werkzeug(ort).angehakt;
    leiste_.setzeAngehakt(ort, an);
    // An active mark is stored as "-1" and an inactive one as "0", under the range's section, with
    // the tool name as the key.
    const bool geschrieben = iniSchreiben(bereich->abschnitt, name, benutzerDatei_, an ? "-1" : "0").ok();
    // If the write fails, the mark stays toggled on screen although the file still holds the old
    // value.
    if (!geschrieben && verbindungen_.meldungen) {
        verbindungen_.meldungen->melden("Die Datei \"" + benutzerDatei_.string() +
                                        "\" konnte nicht geschrieben werden. Die Änderung wurde nicht "
                                        "gespeichert.");
    }
    // The rent is recalculated whether or not the write succeeded.
    if (verbindungen_.mieteBerechnen) verbindungen_.mieteBerechnen();
}

}  // namespace dorvala::contract
