#include "contract/editing/verteiler_notiz.h"

#include "core/text.h"

namespace dorvala::contract {

std::string positionVergebenText(std::string_view position) {
    return "Position " + std::string(position) +
           " bereits \xC3\xBC"
           "bernommen";
}

NotizErgebnis notizPlatzieren(std::string_view position, std::string_view schluessel,
                              const std::array<std::string, 3>& zeilen, const std::array<double, 3>& grenzen,
                              const std::function<double(std::string_view)>& breite) {
    const std::string anfang = std::string(position) + " ";
    const std::string mitte = std::string(kNotizTrenner) + anfang;
    std::array<std::string, 3> t;
    for (std::size_t k = 0; k < 3; ++k) {
        t[k] = trimmen(zeilen[k]);
        if (t[k].starts_with(anfang) || (t[k].size() > 1 && t[k].find(mitte, 1) != std::string::npos))
            return {NotizErgebnis::Art::Vergeben, -1, {}};
    }
    const std::string notiz = std::string(position) + " nach " + std::string(schluessel);
    for (std::size_t k = 0; k < 3; ++k) {
        if (t[k].empty()) return {NotizErgebnis::Art::Geschrieben, static_cast<int>(k), notiz};
        std::string kandidat = t[k] + std::string(kNotizTrenner) + notiz;
        if (breite(kandidat) <= grenzen[k])
            return {NotizErgebnis::Art::Geschrieben, static_cast<int>(k), std::move(kandidat)};
    }
    return {NotizErgebnis::Art::ZuViele, -1, {}};
}

}  // namespace dorvala::contract
