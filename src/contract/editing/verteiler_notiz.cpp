/*
 * Builds the text for a position already taken and decides where a distribution-key note goes. The
 * caller writes the returned line and text.
 */
#include "contract/editing/verteiler_notiz.h"

#include "core/text.h"

namespace dorvala::contract {

std::string positionVergebenText(std::string_view position) {
    return "Position " + std::string(position) +
           " bereits \xC3\xBC"
           "bernommen";
}

NotizErgebnis notizPlatzieren(std::string_view position, std::string_view schluessel, const AbweichendeZeilen& zeilen,
                              const std::array<double, feld::wohnen::kAbweichendeZeilen>& grenzen,
                              const std::function<double(std::string_view)>& breite) {
    // A position already taken is refused before any line is looked at, with no line index.
    if (positionVergeben(zeilen, position)) return {NotizErgebnis::Art::Vergeben, -1, {}, {}};
    std::string notiz = notizText(position, schluessel);
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        // An empty line (blanks only) takes the note alone, and its blanks are replaced.
        if (trimmen(zeilen[k]).empty()) return {NotizErgebnis::Art::Geschrieben, static_cast<int>(k), notiz, notiz};
        std::string kandidat = notizAnhaengen(zeilen[k], notiz);
        // A line that is not empty takes the note only when the appended text fits that line's own
        // limit. Lines are tried in order.
        if (breite(kandidat) <= grenzen[k])
            return {NotizErgebnis::Art::Geschrieben, static_cast<int>(k), std::move(kandidat), std::move(notiz)};
    }
    // No line had room, so nothing is written.
    return {NotizErgebnis::Art::ZuViele, -1, {}, {}};
}

}  // namespace dorvala::contract
