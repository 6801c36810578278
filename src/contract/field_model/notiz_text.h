#pragma once
// The text of the distribution-key notes in the deviating-key lines:
// "<position> nach <key>", several in one line behind ";  " (semicolon, two
// blanks). The position of a cost line is the trimmed caption up to its
// first blank. Every piece of code that writes or reads this wording goes
// through the functions here.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "contract/types/feld_nummern.h"

namespace dorvala::contract {

inline constexpr std::string_view kNotizTrenner = ";  ";

// The texts of the deviating-key lines, in their order.
using AbweichendeZeilen = std::array<std::string, feld::wohnen::kAbweichendeZeilen>;

// The position number of a cost line from its label: the trimmed caption up
// to its first blank.
std::string notizPosition(std::string_view beschriftung);

// The note for a key: "<position> nach <key>", the key as it stands.
std::string notizText(std::string_view position, std::string_view schluessel);

// True when a line already names the position: a line (trimmed) that begins
// with the position and a blank, or holds ";  ", the position and a blank
// from its second character on. The trailing blank keeps 2.1 apart from
// 2.10. Typed text counts as well as notes.
bool positionVergeben(const AbweichendeZeilen& zeilen, std::string_view position);

// A line with a note added: the note alone when the line is blank, else the
// trimmed line, ";  " and the note.
std::string notizAnhaengen(std::string_view zeile, std::string_view notiz);

// A note the form wrote itself into a deviating-key line: the line (0 up to
// kAbweichendeZeilen - 1), the exact text written and the key (trimmed) it
// names. Only such a note may be taken out again by the program.
struct EigeneNotiz {
    std::size_t zeile = 0;
    std::string text;
    std::string schluessel;
    friend bool operator==(const EigeneNotiz&, const EigeneNotiz&) = default;
};

// The line without the note `notiz`, when the note stands in it as a part
// of its own: the whole line, or one of its parts between ";  " separators
// (blanks around the part do not count). The part goes together with one
// separator; every other character of the line stays as it is. Nothing
// (nullopt) when the note does not stand there so, e.g. because it was
// edited: then the line is left alone.
std::optional<std::string> notizZuruecknehmen(std::string_view zeile, std::string_view notiz);

}  // namespace dorvala::contract
