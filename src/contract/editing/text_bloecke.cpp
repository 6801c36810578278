#include "contract/editing/text_bloecke.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"

namespace dorvala::contract {

std::string blockText(const std::vector<std::string>& zeilen) {
    std::size_t m = 0;
    for (std::size_t k = 0; k < zeilen.size(); ++k)
        if (!trimmen(zeilen[k]).empty()) m = k + 1;
    std::string text;
    for (std::size_t k = 0; k < m; ++k) {
        if (k) text += '\n';
        text += trimmen(zeilen[k]);
    }
    return text;
}

int blockBreiteTwips(int zeichen) {
    return static_cast<int>(std::nearbyint(static_cast<double>(zeichen) * 8085.0 / 168.0));
}

namespace {

std::string_view ohneBlanksRechts(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string_view ohneBlanksLinks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// Bytes of the first code point of a UTF-8 text (1 for a stray byte).
std::size_t zeichenLaenge(std::string_view s) {
    const auto b = static_cast<unsigned char>(s.front());
    const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return std::min(n, s.size());
}

void absatzUmbrechen(std::string_view rest, double grenze, const TextMass& mass, std::vector<std::string>& zeilen) {
    while (!rest.empty() && mass(rest) > grenze) {
        // The same break as a typed line's (the blanks around it go).
        const std::size_t schnitt = umbruchStelle(rest, grenze, mass);
        if (schnitt != std::string_view::npos) {
            zeilen.emplace_back(ohneBlanksRechts(rest.substr(0, schnitt)));
            rest = ohneBlanksLinks(rest.substr(schnitt));
            continue;
        }
        // A word wider than the line: as many characters as fit, one at least.
        std::size_t n = zeichenLaenge(rest);
        while (n < rest.size()) {
            const std::size_t weiter = n + zeichenLaenge(rest.substr(n));
            if (mass(rest.substr(0, weiter)) > grenze) break;
            n = weiter;
        }
        zeilen.emplace_back(rest.substr(0, n));
        rest = rest.substr(n);
    }
    if (!rest.empty()) zeilen.emplace_back(rest);
}

}  // namespace

std::vector<std::string> blockZeilen(std::string_view text, double grenze, const TextMass& mass) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = text.find('\n', anfang);
        const std::string_view absatz =
            text.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang);
        const std::size_t vorher = zeilen.size();
        absatzUmbrechen(absatz, grenze, mass, zeilen);
        if (zeilen.size() == vorher) zeilen.emplace_back();  // an empty paragraph is an empty line
        if (ende == std::string_view::npos) break;
        anfang = ende + 1;
    }
    return zeilen;
}

std::string zuVieleZeilenText(int maxZeilen) {
    return "Zu viele Zeilen. Bitte maximal " + std::to_string(maxZeilen) + " Zeilen eingeben";
}

void TextBloecke::klick(int knopf) {
    EditierUmgebung& u = s_.umgebung();
    const TextBlock* block = nullptr;
    for (const TextBlock& b : u.typ.klicks.bloecke)
        if (b.knopf == knopf) block = &b;
    if (!block) return;

    const int f = block->fokus.enthaelt(u.form.letzterTextIndex) ? u.form.letzterTextIndex : block->fokus.von;
    std::vector<std::string> zeilen;
    for (int i = block->zeilen.von; i <= block->zeilen.bis; ++i) zeilen.push_back(trimmen(s_.text(i)));

    std::optional<std::vector<std::string>> neu;
    // The editor wraps as the lines themselves do: the block's printed width
    // in the fields' measure.
    BlockZeilenbreite breite;
    if (const auto erste = u.model.finden(ControlKind::TextBox, block->zeilen.von)) {
        breite.grenze = druckLaenge(u.model.element(*erste).tag) * u.vertrag.lenFaktor;
        breite.mass = [&u](std::string_view t) { return u.mass.breite(t); };
    }
    if (u.blockEditor) neu = u.blockEditor->bearbeiten(zeilen, block->zeilen.anzahl(), block->zeichen, breite);
    if (neu && !neu->empty()) {
        bool geaendert = false;
        {
            // The lines are written as they were shown: no width wrap, which
            // could move a word into the next line before that line's own
            // text overwrites it.
            const auto still = u.vertrag.ladenLaeuft.halten();
            std::size_t k = 0;
            for (int i = block->zeilen.von; i <= block->zeilen.bis; ++i, ++k) {
                const std::string zeile = k < neu->size() ? (*neu)[k] : std::string();
                if (s_.text(i) == zeile) continue;
                geaendert = true;
                s_.textSchreibenMitFolgen(i, zeile);
            }
        }
        if (geaendert) u.vertrag.datenGeaendert.setzen(true);
    }
    u.fokus.fokusSetzen({ControlKind::TextBox, f});
}

}  // namespace dorvala::contract
