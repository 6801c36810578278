#include "muster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/ini.h"
#include "core/version.h"
#include "print/core/druckfeld.h"
#include "print/core/druckfeld_tabellen.h"
#include "platz_datei.h"

namespace dorvala::vertragstexte {

namespace {

bool enthaelt(const std::string& s, const char* teil) { return s.find(teil) != std::string::npos; }

bool istDatum(const std::string& n) {
    return enthaelt(n, "Geburtsdatum") || enthaelt(n, "Staffelmiete ab") || enthaelt(n, "Beginn") ||
           n == "2.3 Zeitmietvertrag Ende";
}

bool istBetrag(const std::string& n) {
    return enthaelt(n, "Kaltmiete") || enthaelt(n, "davon") || enthaelt(n, "Summe") || enthaelt(n, "Gesamtmiete") ||
           enthaelt(n, "Kaution") || enthaelt(n, "Staffelmiete") || enthaelt(n, "Vertragskosten") ||
           enthaelt(n, "Betrag");
}

constexpr const char* kFuellWoerter[] = {
    "Grundstücksverwaltung", "Beispielstraße", "123a,", "Musterstadt", "Hinterhaus", "links,",
    "Nebenkostenabrechnung", "vereinbart", "Wohnungseigentümer", "Gemeinschaft", "Erdgeschoss", "rechts",
};

std::string fuellen(const std::string& anfang, double breite, const druck::Schrift& s,
                    const druck::TextMetrics& m) {
    std::string t = anfang;
    while (m.breite(t, s) > breite && !t.empty()) t.pop_back();
    for (int runde = 0; runde < 8; ++runde)
        for (const char* w : kFuellWoerter) {
            const std::string neu = t + " " + w;
            if (m.breite(neu, s) <= breite) t = neu;
        }
    return t;
}

std::string kennung(const std::string& name) {
    // The field name without its clause number: "0.0 Mieter 1 Name" -> "Mieter-1-Name".
    std::string n = name.substr(std::min(name.find(' ') + 1, name.size()));
    std::replace(n.begin(), n.end(), ' ', '-');
    return n;
}

}  // namespace

druck::Schrift wertSchrift(const std::string& feldname) {
    druck::Schrift s;
    s.name = "Arial";
    s.groesse = feldname == "4.2.0 Vz oder Pauschale Text" ? 9.0 : 9.75;
    return s;
}

std::map<std::string, std::string> musterWerte(const std::vector<Feldplatz>& plaetze,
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
        const druck::Schrift s = wertSchrift(name);
        std::string w;
        if (istDatum(name)) {
            std::snprintf(puffer, sizeof puffer, "%02d.%02d.2027", 1 + nummer % 28, 1 + (nummer / 28) % 12);
            w = puffer;
        } else if (enthaelt(name, "(Worte)")) {
            w = fuellen("eintausendzweihundertvierunddreißig", b, s, metrik);
        } else if (rechts[name] && (istBetrag(name) || name == "1.1 Wohnfläche" || name == "1.1 Gartenfläche")) {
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

void musterZeichnen(druck::Druckflaeche& f, const std::string& typ, const std::vector<Feldplatz>& plaetze,
                    const std::map<std::string, std::string>& werte, int seite, [[maybe_unused]] int seitenAnzahl,
                    const druck::TextMetrics& metrik) {
    const druck::Schrift vorher = f.schrift();
    for (const Feldplatz& p : plaetze) {
        if (p.seite != seite) continue;
        const auto it = werte.find(p.name);
        if (it == werte.end()) continue;
        const Lage l = lageAusPlatz(p, metrik);
        if (p.kreuz) {
            druck::Schrift s;
            s.name = kKreuzSchrift;
            s.groesse = kKreuzGroesse;
            s.fett = true;
            f.setzeSchrift(s);
            const Ziel z = kreuzZiel(l);
            f.setzeAktX(z.x);
            f.setzeAktY(z.y);
            f.textAusgeben("X");
            continue;
        }
        const druck::Schrift s = wertSchrift(p.name);
        f.setzeSchrift(s);
        const Ziel z = textZiel(l, s.groesse);
        double x = z.x;
        if (p.rechts) x += static_cast<double>(l.breite) - f.textBreite(it->second);
        f.setzeAktX(x);
        f.setzeAktY(z.y);
        f.textAusgeben(it->second);
    }
    // Footer line along the left edge, stand and copy label where the type's
    // print-field table puts them.
    for (const druck::DruckFeldEintrag& e : druck::eingebauteDruckfelder(typ)) {
        if (e.satz.empty()) continue;
        const druck::DruckFeld d = druck::DruckFeld::lesen(e.satz);
        if (d.seite != seite) continue;
        std::string text;
        if (d.feldname == "0.0 Text MV-Copyright") text = copyrightText(typ);
        else if (d.feldname == "0.0 Text MV-Stand") text = kProgrammStand;
        else if (d.feldname == "0.0 Text Vermieter/Mieter") text = "Vermieter";
        else continue;
        druck::Schrift s;
        s.name = d.schriftart.empty() ? std::string("Arial") : d.schriftart;
        s.groesse = d.schriftgrad;
        f.setzeSchrift(s);
        const Lage l{std::lround(d.links), std::lround(d.oben), std::lround(d.breite), std::lround(d.hoehe)};
        const Ziel z = textZiel(l, s.groesse);
        f.setzeAktX(z.x);
        f.setzeAktY(z.y);
        const bool gedreht = d.feldname == "0.0 Text MV-Copyright";
        if (gedreht) f.setzeTextWinkel(900);
        f.textAusgeben(text);
        if (gedreht) f.setzeTextWinkel(0);
    }
    if (seite != 1) {
        druck::Schrift nr;
        nr.name = "Arial";
        nr.groesse = 10;
        nr.fett = true;
        f.setzeSchrift(nr);
        f.setzeAktX(f.seitenBreite() - 800);
        f.setzeAktY(f.seitenHoehe() - 1000);
        f.textAusgeben(std::to_string(seite - 1));
    }
    f.setzeSchrift(vorher);
}

}  // namespace dorvala::vertragstexte
