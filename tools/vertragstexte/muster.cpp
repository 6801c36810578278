/*
 * Works out the sample values for the review of the contract pages. musterWerte reads the field
 * places, gives each field a value that fits its narrowest place, and uses fuellen to pad texts
 * with words. breiteste Werte can then replace the values of fields with a LEN limit by the widest
 * text the form still accepts; breitenGrenzen supplies those limits and breitestesZeichen the
 * final character. musterDruckWerte wraps the resulting map in the lookup the end-of-page renderer
 * calls for each print field.
 */
#include "muster.h"

#include <algorithm>
#include <cstdio>

#include "contract/types/form_def.h"
#include "contract/types/typ_daten.h"
#include "core/encoding.h"
#include "core/ini.h"
#include "core/text.h"
#include "core/version.h"
#include "core/zahlen.h"
#include "platz_datei.h"

namespace dorvala::vertragstexte {

namespace {

bool enthaelt(const std::string& s, const char* teil) { return s.find(teil) != std::string::npos; }

// Matches by substring, so every name containing "Beginn" counts as a date, wherever that word
// appears.
bool istDatum(const std::string& n) {
    return enthaelt(n, "Geburtsdatum") || enthaelt(n, "Staffelmiete ab") || enthaelt(n, "Beginn") ||
           n == "2.3 Zeitmietvertrag Ende";
}

// Also a substring match, so any name containing "Staffelmiete ab" is already taken as a date by
// the earlier branch in musterWerte.
bool istBetrag(const std::string& n) {
    return enthaelt(n, "Kaltmiete") || enthaelt(n, "davon") || enthaelt(n, "Summe") || enthaelt(n, "Gesamtmiete") ||
           enthaelt(n, "Kaution") || enthaelt(n, "Staffelmiete") || enthaelt(n, "Vertragskosten") ||
           enthaelt(n, "Betrag");
}

constexpr const char* kFuellWoerter[] = {
    "Grundstücksverwaltung", "Beispielstraße", "123a,",
    "Musterstadt",           "Hinterhaus",     "links,",
    "Nebenkostenabrechnung", "vereinbart",     "Wohnungseigentümer",
    "Gemeinschaft",          "Erdgeschoss",    "rechts",
};

// First cuts `anfang` from the back until it fits `breite`, possibly down to empty. Then it makes
// eight passes over the word list, appending each word with a blank whenever the whole text still
// fits. A word too long at one point is skipped, but a shorter word after it can still be taken.
std::string fuellen(const std::string& anfang, double breite, const druck::Schrift& s, const druck::TextMetrics& m) {
    std::string t = anfang;
    while (m.breite(t, s) > breite && !t.empty()) t.pop_back();
    for (int runde = 0; runde < 8; ++runde)
        for (const char* w : kFuellWoerter) {
            const std::string neu = t + " " + w;
            if (m.breite(neu, s) <= breite) t = neu;
        }
    return t;
}

// When the name has no blank, find returns npos, so npos + 1 wraps to 0 and the whole name is
// kept.
std::string kennung(const std::string& name) {
    // The field name without its clause number: "0.0 Mieter 1 Name" -> "Mieter-1-Name".
    std::string n = name.substr(std::min(name.find(' ') + 1, name.size()));
    std::replace(n.begin(), n.end(), ' ', '-');
    return n;
}

}  // namespace

// Only "4.2.0 Vz oder Pauschale Text" on WR and EFH uses 9 pt; every other field uses 9.75 pt.
druck::Schrift wertSchrift(const std::string& typ, const std::string& feldname) {
    druck::Schrift s;
    s.name = "Arial";
    s.groesse = feldname == "4.2.0 Vz oder Pauschale Text" && (typ == "WR" || typ == "EFH") ? 9.0 : 9.75;
    return s;
}

// A name can have several places. The width is the smallest of them, while kreuz and rechts come
// from the last place read. The running number follows the map's sorted name order, and the final
// trim removes leading characters until the value fits or one character remains.
std::map<std::string, std::string> musterWerte(const std::string& typ, const std::vector<Feldplatz>& plaetze,
                                               const druck::TextMetrics& metrik) {
    std::map<std::string, double> breite;
    std::map<std::string, bool> kreuz;
    std::map<std::string, bool> rechts;
    for (const Feldplatz& p : plaetze) {
        auto [it, neu] = breite.emplace(p.name, p.breite);
        if (!neu) it->second = std::min(it->second, p.breite);
        kreuz[p.name] = p.kreuz;
        rechts[p.name] = p.rechts;
    }
    // Every field gets a value of its own, so that each can be found again
    // in the printed page.
    int nummer = 0;
    char puffer[32];
    std::map<std::string, std::string> werte;
    for (const auto& [name, b] : breite) {
        ++nummer;
        if (kreuz[name]) {
            werte[name] = "1";
            continue;
        }
        const druck::Schrift s = wertSchrift(typ, name);
        std::string w;
        if (istDatum(name)) {
            // For example, nummer 30 gives day 1 + 30 % 28 = 3 and month 1 + 1 % 12 = 2, so
            // "03.02.2027".
            std::snprintf(puffer, sizeof puffer, "%02d.%02d.2027", 1 + nummer % 28, 1 + (nummer / 28) % 12);
            w = puffer;
        } else if (enthaelt(name, " Verteiler")) {
            // A distribution key: as wide as the widest key of the shipped list.
            std::snprintf(puffer, sizeof puffer, "Schl%03d-Miteigentum", nummer);
            w = puffer;
        } else if (enthaelt(name, "(Worte)")) {
            w = fuellen("eintausendzweihundertvierunddreißig", b, s, metrik);
        } else if (rechts[name] && (istBetrag(name) || name == "1.1 Wohnfläche" || name == "1.1 Gartenfläche")) {
            // For example, nummer 5 gives "12.005,67"; from 1000 onwards the number wraps back to
            // 000.
            std::snprintf(puffer, sizeof puffer, "12.%03d,67", nummer % 1000);
            w = puffer;
        } else if (rechts[name]) {
            w = std::to_string(nummer % 100);
        } else {
            w = fuellen(kennung(name), b, s, metrik);
        }
        while (metrik.breite(w, s) > b && w.size() > 1) w.erase(0, 1);
        werte[name] = w;
    }
    return werte;
}

// Only controls whose tag has a LEN above zero are entered, keyed by the trimmed NAME value; a
// later control with the same name overwrites an earlier one.
std::map<std::string, int> breitenGrenzen(const std::string& typ) {
    std::map<std::string, int> grenzen;
    if (const contract::FormDef* form = contract::formFuerTyp(typ))
        for (const auto& c : form->controls) {
            if (c.tag.empty()) continue;
            const int len = zuInteger(tagWertHolen("LEN:", c.tag));
            if (len > 0) grenzen[trimmen(tagWertHolen("NAME:", c.tag))] = len;
        }
    return grenzen;
}

std::string breitestesZeichen(const druck::TextMetrics& metrik) {
    druck::Schrift s;
    s.name = "Arial";
    s.groesse = 9.75;
    std::string breitestes;
    double breite = 0;
    for (int b = 0x21; b <= 0xFF; ++b) {
        if (b == 0x7F) continue;
        const std::string z = cp1252ZuUtf8(std::string(1, static_cast<char>(b)));
        // The five undefined bytes read as C1 controls; the no-break space is a blank.
        if (z.size() == 2 && static_cast<unsigned char>(z[0]) == 0xC2 && static_cast<unsigned char>(z[1]) <= 0xA0)
            continue;
        const double w = metrik.breite(z, s);
        // Strict greater-than keeps the first, lowest byte when two characters have the same
        // width.
        if (w > breite) {
            breite = w;
            breitestes = z;
        }
    }
    return breitestes;
}

std::map<std::string, std::string> breitesteWerte(const std::map<std::string, std::string>& muster,
                                                  const std::map<std::string, int>& grenzen,
                                                  const druck::TextMetrics& metrik) {
    druck::Schrift acht;
    acht.name = "Arial";
    acht.groesse = 8.0;
    const std::string kreuzer = breitestesZeichen(metrik);
    std::map<std::string, std::string> werte = muster;
    for (auto& [name, wert] : werte) {
        const auto it = grenzen.find(name);
        if (it == grenzen.end() || it->second <= 0) continue;
        // For example, LEN 10 gives a limit of 465.6 twips.
        const double grenze = it->second * kLenTwips;
        std::string t = fuellen(kennung(name), grenze, acht, metrik);
        // Up to the last character that still passes the check.
        for (const char* z = "mwenrtsia.'"; *z;) {
            const std::string neu = t + *z;
            if (metrik.breite(neu, acht) <= grenze)
                t = neu;
            else
                ++z;
        }
        // The next character makes the text too wide; the form keeps it.
        wert = t + kreuzer;
    }
    return werte;
}

druck::DruckWertSuche musterDruckWerte(const std::string& typ, const std::map<std::string, std::string>& werte) {
    // The hidden fields without a blank print nothing, as the print hand-over
    // leaves them.
    std::map<std::string, std::string> alle = werte;
    const contract::TypDaten* t = contract::typDaten(typ);
    const contract::FormDef* form = contract::formFuerTyp(typ);
    if (t && form)
        for (const auto& c : form->controls)
            if (c.kind == contract::ControlKind::TextBox &&
                std::find(t->ohneDruck.begin(), t->ohneDruck.end(), c.index) != t->ohneDruck.end())
                alle[trimmen(tagWertHolen("NAME:", c.tag))] = "";
    // The three special names are checked before the map, so they win even over a value of the
    // same name. Names that are not in the map return nullopt.
    return [typ, werte = std::move(alle)](std::string_view name) -> std::optional<std::string> {
        if (name == druck::kFusszeilenFeld) return contract::copyrightText(typ);
        if (name == "0.0 Text MV-Stand") return std::string(kProgrammStand);
        if (name == druck::kAusfertigungsFeld) return std::string();
        const auto it = werte.find(std::string(name));
        if (it == werte.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace dorvala::vertragstexte
