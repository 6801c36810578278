#pragma once
// The contract data file: the values of every named input field of one
// contract under its field name ([MVFELDER]) and each field's value type
// ([MVTYP]). The interim-save file "Archiv.txt" of a type and the data
// backups share this format.
//
// Writing replaces the whole file in one step (temporary file, rename), so a
// crash leaves the old or the new contract, never a mix. Reading takes the
// values raw: the rest of the line after the first "=", without the cuts of
// the settings reader ("/*", TAB, 511 characters, enclosing quotes), so a
// value comes back exactly as it was typed. Line breaks are stored as "||".

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "contract/field_model/form_model.h"
#include "core/ergebnis.h"

namespace dorvala::contract {

inline constexpr std::string_view kAbschnittFelder = "MVFELDER";
inline constexpr std::string_view kAbschnittTypen = "MVTYP";

// Largest contract data file that is read (a full contract takes some ten
// kilobytes; anything far beyond is no contract data).
inline constexpr std::uintmax_t kHoechstGroesse = 8u * 1024u * 1024u;

// One named field as the write walk takes it.
struct DatenFeld {
    std::string name;  // trimmed NAME: of the tag
    int typ = 0;       // TYP: of the tag (text and combo boxes), 7 for check boxes
    std::string wert;  // trimmed text, or "1"/"0" for a check box
    friend bool operator==(const DatenFeld&, const DatenFeld&) = default;
};

// Whether a field name can stand as a key of the file (not empty, no "=",
// "[", "]", line break, not starting with ";"). Other names are left out of
// the file: they could not be read back under their name.
bool alsSchluesselMoeglich(std::string_view name);

// The write walk: every text box, combo box and check box of the form whose
// tag holds a name, in the form's order (design order, then the controls
// created at run time), visible or not, enabled or not. Labels, buttons and
// the per-page copy templates (no name) are not fields.
std::vector<DatenFeld> felderSammeln(const FormModel& model);

// Writes the fields as a complete contract data file: [MVFELDER] with
// name=value in walk order, then [MVTYP] with name=code in the same order.
// A name that stands twice (without regard to case) is written once, at its
// first place, with the later value. The file is replaced in one step; a new
// file is readable by its owner only (0600). On failure the old file stays
// untouched and the error names the file and, where known, why (write
// protection, missing folder).
Erfolg vertragsdatenSchreiben(const std::filesystem::path& datei, const std::vector<DatenFeld>& felder);

// Why a contract data file that was read holds no usable data.
enum class LeseFehler {
    KeineDaten,      // no [MVFELDER] section with at least one entry
    ZeilenEnden,     // lines that end in CR alone: the sections cannot be found
    OhneTypen,       // no [MVTYP] section: the file ends before it
    Unvollstaendig,  // [MVFELDER] lacks names that [MVTYP] lists
};

// The error of such a file: the German text for the user, naming the file
// and what is wrong, with the run-time error number 75. A file that cannot
// be read at all gives the error of dateiLesen (53 missing, 70 no
// permission, 75 no regular file or too large).
Fehler leseFehler(LeseFehler art, const std::filesystem::path& datei);

// The values of a contract data file by field name (without regard to
// letter case; of two lines with the same name the first counts).
class Vertragsdaten {
public:
    // The stored value of a name; nullopt when the file does not name it.
    std::optional<std::string> wert(std::string_view name) const;
    std::size_t anzahl() const { return werte_.size(); }

    void eintragen(std::string_view name, std::string wert);

private:
    std::unordered_map<std::string, std::string> werte_;
};

// Reads and checks the whole file before anything is applied: it must be a
// readable regular file of sane size with a [MVFELDER] section and, as every
// save writes it after [MVFELDER], a [MVTYP] section; every name that
// [MVTYP] lists must stand in [MVFELDER] (a file cut short lacks them).
// The file is read once, at most kHoechstGroesse bytes.
// Values: the
// rest of the line after the first "=", blanks around removed, "||" turned
// back into line breaks (CR LF). A file that fails a check gives the error
// of dateiLesen or leseFehler.
Ergebnis<Vertragsdaten> vertragsdatenLesen(const std::filesystem::path& datei);

// How a stored check value ticks its box: a number (German notation) that
// rounds to anything but 0, whatever its size, and "TRUE" / "WAHR" in any
// letter case tick; everything else ("0", empty, "FALSE", "nein", "x")
// leaves the box clear. Never fails.
bool checkWertAngehakt(std::string_view wert);

// One field that the layout editor can place.
struct FeldListenEintrag {
    std::string name;
    int typ = 0;  // 7: check box
    friend bool operator==(const FeldListenEintrag&, const FeldListenEintrag&) = default;
};

// The placeable fields of an interim-save file, as the layout editor reads
// them: the lines after the line "[MVFELDER]" up to the end of the file, an
// empty line or a line starting with "["; the text before the first "=" of
// each line is a name (lines without "=" are skipped); the type comes from
// [MVTYP] ("0" when missing or not a number). Empty when the file is missing
// or holds no such line.
std::vector<FeldListenEintrag> feldListeLesen(const std::filesystem::path& datei);

}  // namespace dorvala::contract
