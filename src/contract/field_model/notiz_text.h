#pragma once
// The text of the distribution-key notes in the deviating-key lines:
// "<position> nach <key>", several in one line behind ";  " (semicolon, two
// blanks). The position of a cost line is the trimmed caption up to its
// first blank.

#include <array>
#include <string>
#include <string_view>

namespace dorvala::contract {

inline constexpr std::string_view kNotizTrenner = ";  ";

// The position number of a cost line from its label: the trimmed caption up
// to its first blank.
std::string notizPosition(std::string_view beschriftung);

// The deviating-key lines without a stale note: every note "<position> nach
// <key>" of this position whose key is not `schluessel` (trimmed; an empty
// one included) is taken out with its separator, so a line never names a
// key that the cost item no longer holds. Other text stays as it stands;
// a line without such a note comes back unchanged.
std::array<std::string, 3> veralteteNotizenEntfernen(std::string_view position, std::string_view schluessel,
                                                     const std::array<std::string, 3>& zeilen);

}  // namespace dorvala::contract
