#include "contract/field_model/notiz_text.h"

#include <vector>

#include "core/text.h"

namespace dorvala::contract {

std::string notizPosition(std::string_view beschriftung) {
    const std::string t = trimmen(beschriftung);
    const auto blank = t.find(' ');
    return blank == std::string::npos ? t : t.substr(0, blank);
}

std::array<std::string, 3> veralteteNotizenEntfernen(std::string_view position, std::string_view schluessel,
                                                     const std::array<std::string, 3>& zeilen) {
    const std::string anfang = std::string(position) + " nach ";
    const std::string soll = trimmen(schluessel);
    std::array<std::string, 3> r = zeilen;
    if (position.empty()) return r;
    for (std::string& zeile : r) {
        std::vector<std::string> teile;
        bool entfernt = false;
        std::size_t von = 0;
        while (true) {
            const std::size_t bis = zeile.find(kNotizTrenner, von);
            std::string teil = zeile.substr(von, bis == std::string::npos ? std::string::npos : bis - von);
            const std::string t = trimmen(teil);
            if (t.starts_with(anfang) && trimmen(std::string_view(t).substr(anfang.size())) != soll)
                entfernt = true;
            else
                teile.push_back(std::move(teil));
            if (bis == std::string::npos) break;
            von = bis + kNotizTrenner.size();
        }
        if (!entfernt) continue;
        std::string neu;
        for (const std::string& teil : teile) {
            if (trimmen(teil).empty()) continue;
            if (!neu.empty()) neu += kNotizTrenner;
            neu += trimmen(teil);
        }
        zeile = std::move(neu);
    }
    return r;
}

}  // namespace dorvala::contract
