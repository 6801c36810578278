#pragma once
// What a control's tag says about its field: name, value type, printed
// width, continuation field and the switched-off mark of layout mode.

#include <string>
#include <string_view>

namespace dorvala::contract {

// The value type of a field, by the code of its "TYP:" group: what the
// field's entry check does with it, and under which code a contract data
// file stores the value ([MVTYP]). The property dialog lists the types by
// the same code.
enum class WertTyp : int {
    Unbekannt = 0,     // no entry check
    Text = 1,          // no entry check
    Datum = 2,         // date check, dd.mm.yyyy
    Betrag = 3,        // amount check, written "#,##0.00"
    Zahl = 4,          // number check: points dropped, decimals kept as typed
    Ganzzahl = 5,      // whole number, written with grouping ("#,##0")
    ZiffernKomma = 6,  // number whose commas are ignored, kept as typed
    CheckBox = 7,      // the code of check boxes in contract data files
};

// The code of a value type as it stands in a tag or a data file.
constexpr int wertTypCode(WertTyp t) { return static_cast<int>(t); }
// The value type of a code; a code that names none is Unbekannt.
constexpr WertTyp alsWertTyp(int code) {
    return code >= wertTypCode(WertTyp::Unbekannt) && code <= wertTypCode(WertTyp::CheckBox)
               ? static_cast<WertTyp>(code)
               : WertTyp::Unbekannt;
}

// The trimmed "NAME:" value; empty: the control is no data field.
std::string feldName(std::string_view tag);
// The value type of "TYP:". A code that names no type comes back as it
// was read (no entry check applies; a data file stores it so, wertTypCode);
// missing, non-numeric or beyond 16 bits: Unbekannt.
WertTyp wertTyp(std::string_view tag);
// The tag values below read as whole numbers: 0 when missing, empty, not
// numeric or beyond 16 bits.
// "LEN:" (0: no width limit).
int druckLaenge(std::string_view tag);
// "SPR:" (0: ends the block).
int folgeFeld(std::string_view tag);
// "LOE:" reads as -1.
bool geloeschtMarkiert(std::string_view tag);

// Page of an input-field index: its hundreds digit.
inline int seiteVonIndex(int index) { return index / 100; }

}  // namespace dorvala::contract
