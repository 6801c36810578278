/*
 * Spells a formatted amount one character at a time from a 14-word table; in mode 2 on the garage
 * form it returns the amount as reformatted by format2Dez instead, and every other case gives an
 * empty string.
 */
#include "contract/editing/betrag_worte.h"

#include "core/fehler.h"
#include "core/zahlen.h"

namespace dorvala::contract {

std::string betragInWorten(std::string_view betrag, int modus, const WortTabelle& worte, bool zifferModus) {
    if (betrag.empty()) return {};
    if (modus != kWorteBuchstaben) {
        if (modus != kWorteZiffern || !zifferModus) return {};
        try {
            return format2Dez(betrag);
        } catch (const LaufzeitFehler&) {
            return {};
        }
    }
    std::string ergebnis;
    bool erstes = true;
    for (char c : betrag) {
        const int code = static_cast<unsigned char>(c);
        // Characters ',' to '9' map to indices 0 to 13; for example "1,5" gives
        // worte[5]-worte[0]-worte[9].
        if (code < 44 || code > 57) continue;  // not an amount character: skipped
        if (!erstes) ergebnis += '-';
        ergebnis += worte[static_cast<std::size_t>(code - 44)];
        erstes = false;
    }
    return ergebnis;
}

}  // namespace dorvala::contract
