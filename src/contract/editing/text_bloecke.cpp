#include "contract/editing/text_bloecke.h"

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
    if (u.blockEditor) neu = u.blockEditor->bearbeiten(zeilen, block->zeilen.anzahl(), block->zeichen);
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
