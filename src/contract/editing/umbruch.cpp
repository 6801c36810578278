/*
 * Decides how a one-line field too wide for print breaks. umbruchStelle finds the break with the
 * caller's width measure, and umbruchPlanen uses it to choose Passt, Sperren, NurFokus or
 * Verschieben for TextFelder::geaendert to carry out.
 */
#include "contract/editing/umbruch.h"

#include "core/text.h"

namespace dorvala::contract {

std::size_t umbruchStelle(std::string_view text, double grenze, const TextMass& mass) {
    std::size_t stelle = std::string_view::npos;
    // The blank search starts at the first non-blank, so leading blanks are never break points.
    const std::size_t erstes = text.find_first_not_of(' ');
    if (erstes == std::string_view::npos) return stelle;
    for (std::size_t p = text.find(' ', erstes); p != std::string_view::npos; p = text.find(' ', p + 1)) {
        // For example, with "ab cd ef" and a limit that "ab cd" fits but "ab cd ef" does not, p=2
        // and p=5 fit and the result is 5.
        if (mass(text.substr(0, p)) > grenze) break;
        stelle = p;
    }
    return stelle;
}

UmbruchPlan umbruchPlanen(std::string_view text, double grenze, bool hatFortsetzung, std::string_view fortsetzung,
                          const TextMass& mass) {
    UmbruchPlan plan;
    if (mass(text) <= grenze) return plan;
    if (!hatFortsetzung) {
        plan.art = UmbruchPlan::Art::Sperren;
        // The lock length is counted in characters, so the field takes no more than it holds now.
        plan.sperrLaenge = static_cast<int>(zeichenAnzahl(text));
        return plan;
    }
    plan.art = UmbruchPlan::Art::NurFokus;
    // A continuation that already has text is never overwritten; only the focus moves.
    if (!trimmen(fortsetzung).empty()) return plan;

    // Without its leading blanks; a text that ends in a blank keeps its line.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return plan;
    const std::string_view s = text.substr(start);
    if (s.back() == ' ') return plan;

    std::size_t schnitt = umbruchStelle(s, grenze, mass);
    // No part fits: the first word stays (too wide), the rest moves.
    if (schnitt == std::string_view::npos) schnitt = s.find(' ');
    if (schnitt == std::string_view::npos) return plan;
    plan.art = UmbruchPlan::Art::Verschieben;
    plan.bleibt = std::string(s.substr(0, schnitt));
    // Only the one blank at the cut is dropped; further blanks right after it move along.
    plan.weiter = std::string(s.substr(schnitt + 1));
    return plan;
}

}  // namespace dorvala::contract
