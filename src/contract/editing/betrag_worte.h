#pragma once
// The amount in words: every character of the formatted amount spelled by
// its configured word, the words joined by "-" ("1.234,50" -> eins-Punkt-
// zwei-...). The words come from the type's parameter file (INWTYP1).

#include <array>
#include <string>
#include <string_view>

namespace dorvala::contract {

// Modes of INWORTEN.
inline constexpr int kWorteAus = 0;
inline constexpr int kWorteBuchstaben = 1;
inline constexpr int kWorteZiffern = 2;  // garage form only: "0.00"

// Words for "," "-" "." "/" "0".."9" (character codes 44..57).
using WortTabelle = std::array<std::string, 14>;

// Empty for an empty amount. Mode 1: the words joined by "-" (an empty word
// gives nothing between its dashes); a character outside the table is
// skipped. Mode 2 with zifferModus (the garage form): the amount as "0.00"
// (1.234,50 -> 1234,50). Any other mode: empty.
std::string betragInWorten(std::string_view betrag, int modus, const WortTabelle& worte, bool zifferModus);

}  // namespace dorvala::contract
