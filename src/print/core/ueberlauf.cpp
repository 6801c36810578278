#include "print/core/ueberlauf.h"

#include "core/fehler.h"
#include "core/text.h"
#include "core/zahlen.h"

namespace dorvala::druck {

namespace {

// The record's value and how wide it prints; nullopt when the record prints
// no value of its own.
std::optional<Ueberlauf> messen(std::string_view mvArt, const std::string& satz, const DruckWertSuche& werte,
                                const TextMetrics& metrik) {
    if (satz.empty()) return std::nullopt;
    const DruckFeld d = DruckFeld::lesen(satz);
    if (d.art() != DruckFeldArt::Text || d.sichtbar == 0) return std::nullopt;
    if (d.feldname == kAusfertigungsFeld || d.feldname == kFusszeilenFeld) return std::nullopt;
    const auto wert = werte(d.feldname);
    if (!wert || wert->empty()) return std::nullopt;

    Schrift schrift;
    schrift.name = d.schriftart;
    schrift.groesse = d.schriftgrad;
    schrift.fett = d.fett;
    schrift.kursiv = d.kursiv;
    schrift.unterstrichen = d.unterstrichen;

    Ueberlauf u;
    u.feldname = d.feldname;
    u.seite = d.seite;
    u.platz = platzBreite(mvArt, d);
    u.breite = metrik.breite(*wert, schrift);
    return u;
}

}  // namespace

double platzBreite(std::string_view mvArt, const DruckFeld& feld) {
    for (const auto& p : kBreiterePlaetze)
        if (p.mvArt == mvArt && p.feldname == feld.feldname) return p.breite;
    return feld.breite;
}

std::vector<Ueberlauf> ueberlaeufeFinden(std::string_view mvArt, const DruckFeldListe& felder,
                                         const DruckWertSuche& werte, const TextMetrics& metrik) {
    std::vector<Ueberlauf> ergebnis;
    for (std::size_t i = 1; i <= felder.anzahl(); ++i) {
        std::optional<Ueberlauf> u;
        try {
            u = messen(mvArt, felder.satz(i), werte, metrik);
        } catch (const LaufzeitFehler&) {
            // A number beyond its range: the renderer reports that record.
            continue;
        }
        if (u && u->breite > u->platz + kUeberlaufSpiel) ergebnis.push_back(std::move(*u));
    }
    return ergebnis;
}

}  // namespace dorvala::druck
