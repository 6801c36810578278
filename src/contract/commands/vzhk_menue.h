#pragma once
// The heating-cost advance menu: one checkable entry per operating-cost item
// in the band mnuVzHeizk. Which items count as heating costs is a setting of
// the user per contract type, section [<T>VZHK] of Benutzer.txt (keys
// "VZHK401" ...), taken over once from the type's parameter file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "contract/commands/werkzeuge.h"
#include "contract/field_model/schalter.h"
#include "contract/types/typ_daten.h"

namespace dorvala::platform {
class Meldungen;
}

namespace dorvala::contract {

class FormModel;

// The cost items of a type with a heating-cost menu; nullopt for GAR.
std::optional<VzhkBereich> vzhkBereich(std::string_view typCode);

// "VZHK" followed by the item (VZHK401).
std::string vzhkName(int posten);

// Whether a stored flag is on: the number the value begins with is not zero
// (point as decimal separator, blanks skipped, reading stops at the first
// character that cannot belong to the number; no number counts as zero).
// "-1", "1", "2" are on; "0", "", "Ja", "x" are off.
bool vzhkWertAn(std::string_view wert);

// Caption of the label lblM(i); nullopt when the form has no such label.
using LabelText = std::function<std::optional<std::string>(int index)>;
// The captions of a form model's labels, as they stand when asked.
LabelText labelTexte(const FormModel& model);

struct VzhkLadeErgebnis {
    bool uebernommen = false;  // the settings were taken over from the parameter file
    bool geschrieben = true;   // false: Benutzer.txt could not be written
};

// Fills the band mnuVzHeizk at the form's load (GAR: nothing). While it runs
// `klicksIgnorieren` is held set; its earlier value comes back on every way
// out, errors included.
// First use: when VZHK401 of [<T>VZHK] in Benutzer.txt is empty, every key of
// the type's range is copied from the parameter file (missing keys as "0")
// into Benutzer.txt. Then one entry per item: number i, name VZHK<i>, the
// label's caption, checked when its flag in Benutzer.txt is on. When the copy
// cannot be written the check marks follow the values that were to be
// written, and `meldungen` (if given) reports the failure.
// LaufzeitFehler(340) when a label is missing, LaufzeitFehler(5) when the
// bar has no band mnuVzHeizk.
VzhkLadeErgebnis vzHeizkMenueLaden(WerkzeugLeiste& leiste, const std::filesystem::path& paramDatei,
                                   const std::filesystem::path& benutzerDatei, const LabelText& beschriftung,
                                   Schalter& klicksIgnorieren, platform::Meldungen* meldungen = nullptr);

// The check mark of the entry VZHK<posten> of the band mnuVzHeizk; false when
// there is no such entry. The GEW rent totals read the flags through this.
bool vzhkAngehakt(const WerkzeugLeiste& leiste, int posten);

// The hint window of GEW over its heading "Heizkosten Vz".
inline constexpr std::string_view kHinweisTitel = "Heizkosten Vz - Info";
inline constexpr std::string_view kHinweisText =
    "Aus der nachfolgender Liste können die mit Häkchen   gekennzeichneten Positionen als "
    "Heizkosten mitumgelegt werden";
// Twips: size of the window, place and size of its text, offset from the
// form's outer top left corner.
inline constexpr int kHinweisBreite = 5970;
inline constexpr int kHinweisHoehe = 585;
inline constexpr int kHinweisTextLinks = 30;
inline constexpr int kHinweisTextOben = 30;
inline constexpr int kHinweisTextBreite = 5895;
inline constexpr int kHinweisTextHoehe = 555;
inline constexpr int kHinweisAbstandLinks = 2100;
inline constexpr int kHinweisAbstandOben = 660;

// Whether a toolbar notice about this tool concerns the hint (only the
// heading hmnVzHeizk does).
inline bool betrifftHinweis(std::string_view werkzeug) { return werkzeug == kWzVzHeizk; }

}  // namespace dorvala::contract
