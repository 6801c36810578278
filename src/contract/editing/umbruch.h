#pragma once
// The printed-width limit of a one-line field: what happens after a change
// of its text. A field without continuation field is locked at its length
// while its text is too wide; a field with one hands the words that no
// longer fit on to it in one piece.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace dorvala::contract {

struct UmbruchPlan {
    enum class Art {
        Passt,        // fits: nothing to do (a field without continuation is unlocked)
        Sperren,      // no continuation field, too wide: lock at `sperrLaenge` characters
        NurFokus,     // too wide, nothing moves: the focus goes to the continuation field, caret at its start
        Verschieben,  // too wide: the field keeps `bleibt`, the continuation field gets `weiter`
    };
    Art art = Art::Passt;
    int sperrLaenge = 0;
    std::string bleibt;
    std::string weiter;

    friend bool operator==(const UmbruchPlan&, const UmbruchPlan&) = default;
};

// Printed width of a text in the units of the limit.
using TextMass = std::function<double(std::string_view)>;

// The one rule that decides where a line too wide for print breaks: at the
// last blank whose part before it fits `grenze` (the part as it stands,
// blanks before that blank included; "fits": not wider than `grenze`).
// Blanks that lead the text are no break points. A printed width never
// shrinks as a text grows, so the search ends at the first blank whose part
// no longer fits. The byte position of the blank in the (UTF-8) text, or
// npos when no part before a blank fits.
std::size_t umbruchStelle(std::string_view text, double grenze, const TextMass& mass);

// text: the field's whole text; grenze: LEN times the factor (> 0);
// fortsetzung: whether the field has a continuation field, and its text.
//
// With a continuation field and a text that is too wide, words move only
// when the continuation field is empty (blanks only counts as empty), the
// text (without its leading blanks) does not end in a blank and holds a
// blank after its first character. The cut falls where umbruchStelle says;
// when no part before a blank fits, at the first blank. That
// blank goes; the part before it stays (leading blanks dropped), everything
// after it moves, in order.
UmbruchPlan umbruchPlanen(std::string_view text, double grenze, bool hatFortsetzung, std::string_view fortsetzung,
                          const TextMass& mass);

}  // namespace dorvala::contract
