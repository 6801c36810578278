#pragma once
// What a control's tag says about its field: name, value type, printed
// width, continuation field and the switched-off mark of layout mode.

#include <string>
#include <string_view>

namespace dorvala::contract {

// Value-type codes of the "TYP:" group.
inline constexpr int kTypUnbekannt = 0;
inline constexpr int kTypText = 1;
inline constexpr int kTypDatum = 2;
inline constexpr int kTypWaehrung = 3;
inline constexpr int kTypGanzeZahl = 4;
inline constexpr int kTypDouble = 5;
inline constexpr int kTypZiffernKomma = 6;
inline constexpr int kTypCheckBox = 7;

// The trimmed "NAME:" value; empty: the control is no data field.
std::string feldName(std::string_view tag);
// "TYP:" as a whole number; missing, non-numeric or out of range: 0.
int wertTyp(std::string_view tag);
// "LEN:" as a whole number (0: no width limit).
int druckLaenge(std::string_view tag);
// "SPR:" as a whole number (0: ends the block).
int folgeFeld(std::string_view tag);
// "LOE:" reads as -1.
bool geloeschtMarkiert(std::string_view tag);

// Page of an input-field index: its hundreds digit.
inline int seiteVonIndex(int index) { return index / 100; }

}  // namespace dorvala::contract
