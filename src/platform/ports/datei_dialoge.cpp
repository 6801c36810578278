/*
 * Turns the pipe-separated filter text into DateiFilter pairs.
 */
#include "platform/ports/datei_dialoge.h"

namespace dorvala::platform {

std::vector<DateiFilter> filterAusText(std::string_view text) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    // Using <= lets a trailing "|" yield an empty last part, e.g. "A|*.a|B" gives A, *.a and B, so
    // one filter.
    while (anfang <= text.size()) {
        const auto ende = text.find('|', anfang);
        if (ende == std::string_view::npos) {
            teile.emplace_back(text.substr(anfang));
            break;
        }
        teile.emplace_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    std::vector<DateiFilter> filter;
    // Empty text gives no entries instead of one empty pair.
    if (text.empty()) return filter;
    for (std::size_t i = 0; i + 1 < teile.size(); i += 2) filter.push_back({teile[i], teile[i + 1]});
    return filter;
}

}  // namespace dorvala::platform
