/*
 * Both methods scan the entries in order, ignoring letter case. setzen replaces the value of the
 * first match, keeping its spelling and place, and wert returns that match.
 */
#include "contract/state/vertrag_zustand.h"

#include "core/text.h"

namespace dorvala::contract {

void DruckWerte::setzen(std::string_view name, std::string_view wert) {
    for (auto& [n, w] : eintraege_)
        if (gleichOhneGrossKlein(n, name)) {
            w = std::string(wert);
            return;
        }
    eintraege_.emplace_back(std::string(name), std::string(wert));
}

std::optional<std::string> DruckWerte::wert(std::string_view name) const {
    for (const auto& [n, w] : eintraege_)
        if (gleichOhneGrossKlein(n, name)) return w;
    return std::nullopt;
}

}  // namespace dorvala::contract
