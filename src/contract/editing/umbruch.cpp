#include "contract/editing/umbruch.h"

#include "core/text.h"

namespace dorvala::contract {

UmbruchPlan umbruchPlanen(std::string_view text, double grenze, bool hatFortsetzung, std::string_view fortsetzung,
                          const TextMass& mass) {
    UmbruchPlan plan;
    if (mass(text) <= grenze) return plan;
    if (!hatFortsetzung) {
        plan.art = UmbruchPlan::Art::Sperren;
        plan.sperrLaenge = static_cast<int>(zeichenAnzahl(text));
        return plan;
    }
    plan.art = UmbruchPlan::Art::NurFokus;
    if (!trimmen(fortsetzung).empty()) return plan;

    std::u32string s = utf8Dekodieren(text);
    const std::size_t start = s.find_first_not_of(U' ');
    s.erase(0, start == std::u32string::npos ? s.size() : start);
    const std::size_t n = s.size();
    if (n < 3 || s[n - 1] == U' ') return plan;

    // Blanks at (0-based) 1 .. n-2, from the last one down.
    std::size_t schnitt = 0;
    std::size_t erster = 0;
    for (std::size_t p = n - 2; p >= 1; --p) {
        if (s[p] != U' ') continue;
        erster = p;
        if (schnitt == 0 && mass(utf8Kodieren(std::u32string_view(s).substr(0, p))) <= grenze) {
            schnitt = p;
            break;
        }
    }
    if (schnitt == 0) {
        // No part fits: the first word stays (too wide), the rest moves.
        if (erster == 0) return plan;
        schnitt = erster;
    }
    plan.art = UmbruchPlan::Art::Verschieben;
    plan.bleibt = utf8Kodieren(std::u32string_view(s).substr(0, schnitt));
    plan.weiter = utf8Kodieren(std::u32string_view(s).substr(schnitt + 1));
    return plan;
}

}  // namespace dorvala::contract
