#include "print/core/ueberlauf.h"

#include <cmath>

#include "core/fehler.h"
#include "core/text.h"
#include "core/zahlen.h"

namespace dorvala::druck {

namespace {

// Values up to this many bytes are measured whole: most fit, and one
// measurement is then the cheapest answer.
constexpr std::size_t kGanzMessenBis = 512;
// The first beginning measured of a longer value; each next one is twice as
// long.
constexpr std::size_t kErsterAnfang = 32;

bool istFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// How wide the value prints, as far as the check needs to know: its whole
// width when it is short or fits `grenze`. A long value is measured in
// growing beginnings (cut between whole characters) and no further than the
// first one that rules out the whole: wider than grenze by more than the
// most a text can lose by growing (TextMetrics::hoechsterRueckgang); that
// beginning's width less that most is then a lower bound of the whole one.
double gemesseneBreite(std::string_view wert, double grenze, const TextMetrics& metrik, const Schrift& schrift) {
    if (wert.size() > kGanzMessenBis) {
        const double rueckgang = metrik.hoechsterRueckgang(schrift);
        if (std::isfinite(rueckgang)) {
            for (std::size_t p = kErsterAnfang; p < wert.size(); p *= 2) {
                std::size_t c = p;
                while (c > 0 && istFolgebyte(wert[c])) --c;
                const double untergrenze = metrik.breite(wert.substr(0, c), schrift) - rueckgang;
                if (untergrenze > grenze) return untergrenze;
            }
        }
    }
    return metrik.breite(wert, schrift);
}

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
    u.breite = gemesseneBreite(*wert, u.platz + kUeberlaufSpiel, metrik, schrift);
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
