#pragma once
// The note a chosen distribution key leaves in the deviating-key lines:
// "<position> nach <key>", in the first of the lines that is empty or
// still has room in print, appended behind ";  " (semicolon, two blanks).
// A position that already stands at the start of a line or behind ";  "
// (followed by a blank, so 2.1 is not 2.10) is refused.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "contract/field_model/notiz_text.h"

namespace dorvala::contract {

inline constexpr std::string_view kZuVieleAngaben = "Zu viele Angaben.";

struct NotizErgebnis {
    enum class Art { Geschrieben, Vergeben, ZuViele };
    Art art = Art::ZuViele;
    int zeile = -1;     // the line written (0 is the first)
    std::string text;   // its new text
    std::string notiz;  // the note alone, as it stands in that text
    friend bool operator==(const NotizErgebnis&, const NotizErgebnis&) = default;
};

// "Position <p> bereits übernommen".
std::string positionVergebenText(std::string_view position);

// Places the note for `position` and `schluessel` (taken as it stands) into
// one of the deviating-key lines. `grenzen`: the printed width limit of each line;
// `breite`: the printed width of a text.
NotizErgebnis notizPlatzieren(std::string_view position, std::string_view schluessel, const AbweichendeZeilen& zeilen,
                              const std::array<double, feld::wohnen::kAbweichendeZeilen>& grenzen,
                              const std::function<double(std::string_view)>& breite);

}  // namespace dorvala::contract
