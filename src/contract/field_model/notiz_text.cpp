/*
 * Builds notes of the form position, " nach ", key, and keeps them in lines where several notes
 * are joined by kNotizTrenner: a position is looked up across all lines before use, and a note is
 * appended to a line or taken out of it again part by part.
 */
#include "contract/field_model/notiz_text.h"

#include "core/text.h"

namespace dorvala::contract {

namespace {

constexpr std::string_view kNotizWort = " nach ";

}  // namespace

// Example: " 12a Miete " is trimmed and cut at its first blank, giving "12a"; a caption without a
// blank comes back whole.
std::string notizPosition(std::string_view beschriftung) {
    const std::string t = trimmen(beschriftung);
    const auto blank = t.find(' ');
    return blank == std::string::npos ? t : t.substr(0, blank);
}

std::string notizText(std::string_view position, std::string_view schluessel) {
    std::string n(position);
    n += kNotizWort;
    n += schluessel;
    return n;
}

bool positionVergeben(const AbweichendeZeilen& zeilen, std::string_view position) {
    const std::string anfang = std::string(position) + " ";
    const std::string mitte = std::string(kNotizTrenner) + anfang;
    for (const std::string& zeile : zeilen) {
        const std::string t = trimmen(zeile);
        // A position counts as taken when it opens the trimmed line or follows a separator later
        // in it; the blank after it keeps position 1 from matching 12.
        if (t.starts_with(anfang) || (t.size() > 1 && t.find(mitte, 1) != std::string::npos)) return true;
    }
    return false;
}

std::string notizAnhaengen(std::string_view zeile, std::string_view notiz) {
    std::string t = trimmen(zeile);
    // A blank line takes the note alone, with no separator in front.
    if (t.empty()) return std::string(notiz);
    t += kNotizTrenner;
    t += notiz;
    return t;
}

std::optional<std::string> notizZuruecknehmen(std::string_view zeile, std::string_view notiz) {
    const std::string gesucht = trimmen(notiz);
    if (gesucht.empty()) return std::nullopt;
    // Parts [von, bis) between the separators.
    std::size_t von = 0;
    std::size_t vorigesTrennerAnfang = std::string_view::npos;
    while (true) {
        const std::size_t bis = zeile.find(kNotizTrenner, von);
        const std::size_t ende = bis == std::string_view::npos ? zeile.size() : bis;
        // Parts are compared trimmed, so blanks around separators do not matter; when the only
        // part matches, r stays empty and the line comes back empty rather than as nullopt.
        if (trimmen(zeile.substr(von, ende - von)) == gesucht) {
            std::string r;
            if (vorigesTrennerAnfang != std::string_view::npos) {
                // Behind a separator: the separator before it goes with it.
                r = std::string(zeile.substr(0, vorigesTrennerAnfang));
                r += zeile.substr(ende);
            } else if (bis != std::string_view::npos) {
                // The first of several parts: the separator behind it goes.
                r = std::string(zeile.substr(bis + kNotizTrenner.size()));
            }
            return r;
        }
        if (bis == std::string_view::npos) return std::nullopt;
        vorigesTrennerAnfang = bis;
        von = bis + kNotizTrenner.size();
    }
}

}  // namespace dorvala::contract
