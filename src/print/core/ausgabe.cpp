/*
 * Holds helpers shared by the outputs: a queue title for a print job, a check of a job's page
 * range against the document, and the text shown when a printer cannot be used. Each is a function
 * of its arguments alone and keeps no state.
 */
#include "print/core/ausgabe.h"

#include <string_view>

#include "core/text.h"

namespace dorvala::druck {

std::string druckAuftragTitel(std::string_view mvArt, std::string_view mieter, std::string_view ausfertigung) {
    std::string titel(kDruckAuftragStandardTitel);
    // Each part is trimmed and skipped when empty, so its separator is only added together with
    // text.
    const auto anhaengen = [&titel](std::string_view trenner, std::string_view teil) {
        const std::string t = trimmen(std::string(teil));
        if (t.empty()) return;
        titel += trenner;
        // A queue shows one line: control characters become blanks.
        for (const char c : t) titel += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    };
    anhaengen(" ", mvArt);
    anhaengen(" ", mieter);
    // With an empty type and tenant and the copy "Archiv", the title is "Mietvertrag – Archiv".
    anhaengen(" – ", ausfertigung);
    return titel;
}

Erfolg bereichPruefen(const Dokument& dok, const DruckAuftrag& a) {
    const int n = static_cast<int>(dok.seiten.size());
    if (n == 0) return Fehler("Das Dokument hat keine Seiten.");
    // 0/0 means the whole document and is accepted once there is a page. Any other pair must keep
    // 1 ≤ von ≤ bis ≤ page count: with 3 pages, 2..3 passes, while 0..2 and 3..4 fail.
    if (a.vonSeite == 0 && a.bisSeite == 0) return {};
    if (a.vonSeite < 1 || a.bisSeite < a.vonSeite || a.bisSeite > n) {
        return Fehler("Der Seitenbereich " + std::to_string(a.vonSeite) + " bis " + std::to_string(a.bisSeite) +
                      " liegt nicht im Dokument (1 bis " + std::to_string(n) + ").");
    }
    return {};
}

std::string druckerNichtVerfuegbarText(const std::string& name, bool druckerEingerichtet) {
    constexpr std::string_view kKeine =
        "Es sind keine Drucker eingerichtet, oder der Druckdienst ist nicht erreichbar. Bitte richten Sie einen "
        "Drucker ein.";
    // An empty name means no printer is chosen. The hint to the printer selection is replaced by
    // the set-up text when no printer exists at all.
    if (name.empty()) {
        if (!druckerEingerichtet) return "Es ist kein Drucker gewählt. " + std::string(kKeine);
        return "Es ist kein Drucker gewählt. Bitte wählen Sie einen Drucker unter „Drucker-Auswahl“ (F9).";
    }
    std::string text = "Der Drucker " + name + " ist nicht verfügbar.";
    if (!druckerEingerichtet) text += " " + std::string(kKeine);
    return text;
}

}  // namespace dorvala::druck
