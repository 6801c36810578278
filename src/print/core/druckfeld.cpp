/*
 * Converts print-field records between their ';'-separated text and DruckFeld, and checks their
 * shape. It also reads the [RTFFELDER] lines of a settings file and keeps records in a keyed list,
 * reachable by key or by 1-based position.
 */
#include "print/core/druckfeld.h"

#include <string>

#include "core/fehler.h"
#include "core/text.h"
#include "core/zahlen.h"

namespace dorvala::druck {

namespace {

std::string schalter(bool an) { return an ? "-1" : "0"; }

std::string zahl(float v) { return singleZuText(v); }

bool istAbschnittsKopf(std::string_view zeile) { return !zeile.empty() && zeile.front() == '['; }

}  // namespace

DruckFeldArt druckFeldArt(std::string_view steuerelement) {
    // Taking a substring of a shorter key yields just what is there, so "tx" or "" falls to
    // Andere. The comparison counts letter case.
    const auto art = steuerelement.substr(0, 3);
    if (art == "txt") return DruckFeldArt::Text;
    if (art == "chk") return DruckFeldArt::Haken;
    return DruckFeldArt::Andere;
}

DruckFeld DruckFeld::lesen(std::string_view satz) {
    const auto f = [&](int n) { return feldHolen(n, ";", satz); };
    DruckFeld d;
    d.steuerelement = f(1);
    d.links = zuSingle(f(2));
    d.oben = zuSingle(f(3));
    d.breite = zuSingle(f(4));
    d.hoehe = zuSingle(f(5));
    d.schriftart = zuText(f(6));
    d.schriftgrad = zuSingle(f(7));
    d.fett = nichtNull(f(8));
    d.kursiv = nichtNull(f(9));
    d.unterstrichen = nichtNull(f(10));
    d.sichtbar = zuInteger(f(11));
    d.feldname = zuText(f(12));
    d.seite = zuInteger(f(13));
    d.typ = zuInteger(f(14));
    d.neuesElement = zuInteger(f(15));
    d.ausrichtung = zuInteger(f(16));
    return d;
}

std::string DruckFeld::satz() const {
    std::string s;
    const auto add = [&](const std::string& teil) {
        s += teil;
        s += ';';
    };
    add(steuerelement);
    add(zahl(links));
    add(zahl(oben));
    add(zahl(breite));
    add(zahl(hoehe));
    add(schriftart);
    add(zahl(schriftgrad));
    add(schalter(fett));
    add(schalter(kursiv));
    add(schalter(unterstrichen));
    add(std::to_string(sichtbar));
    add(feldname);
    add(std::to_string(seite));
    add(std::to_string(typ));
    add(std::to_string(neuesElement));
    // The sixteenth field gets no trailing ';', so a record text holds 15 separators.
    s += std::to_string(ausrichtung);
    return s;
}

bool satzGueltig(std::string_view satz) {
    if (satz.empty()) return true;
    // The field count is the separators plus one: "a;b" counts 2, so a valid record has exactly 15
    // ';'.
    int felder = 1;
    for (char c : satz)
        if (c == ';') ++felder;
    if (felder != kDruckFeldFelder) return false;
    // The first ';' must sit at index 10, so the key before it is exactly 10 characters, as in
    // "txtMain001;…".
    return satz.find(';') == kDruckFeldSchluesselLaenge;
}

std::optional<RtfZeile> rtfZeileLesen(std::string_view zeile) {
    // "txtMain001=" still passes, with an empty record, which is the form a deleted field takes.
    if (zeile.size() < kDruckFeldSchluesselLaenge + 1) return std::nullopt;
    if (zeile[kDruckFeldSchluesselLaenge] != '=') return std::nullopt;
    return RtfZeile{std::string(zeile.substr(0, kDruckFeldSchluesselLaenge)),
                    std::string(zeile.substr(kDruckFeldSchluesselLaenge + 1))};
}

std::string rtfZeile(std::string_view schluessel, std::string_view satz) {
    std::string z(schluessel);
    z += '=';
    z += satz;
    return z;
}

std::vector<RtfZeile> rtfAbschnittLesen(const std::vector<std::string>& zeilen) {
    std::vector<RtfZeile> ergebnis;
    bool drin = false;
    for (const auto& roh : zeilen) {
        if (!drin) {
            // The header line itself is consumed here and lines before it are skipped. Without a
            // header line the result is empty.
            drin = gleichOhneGrossKlein(trimmen(roh), "[RTFFELDER]");
            continue;
        }
        // The end test looks at the untrimmed line, unlike the header test. After this break no
        // later section is read.
        if (roh.empty() || istAbschnittsKopf(roh)) break;
        if (auto z = rtfZeileLesen(roh)) ergebnis.push_back(std::move(*z));
    }
    return ergebnis;
}

void DruckFeldListe::hinzufuegen(std::string_view schluessel, std::string_view satz) {
    // The key goes into the index first. On a duplicate it throws before the push, leaving both
    // containers unchanged. On success the stored index is the size before the push, which is the
    // new entry's 0-based position.
    if (!index_.emplace(grossbuchstaben(schluessel), eintraege_.size()).second)
        throw LaufzeitFehler(kFehlerSchluesselVorhanden);
    eintraege_.push_back({std::string(schluessel), std::string(satz)});
}

const std::string& DruckFeldListe::satz(std::size_t position) const {
    if (position < 1 || position > eintraege_.size()) throw LaufzeitFehler(kFehlerIndex);
    return eintraege_[position - 1].satz;
}

const std::string& DruckFeldListe::schluessel(std::size_t position) const {
    if (position < 1 || position > eintraege_.size()) throw LaufzeitFehler(kFehlerIndex);
    return eintraege_[position - 1].schluessel;
}

const std::string& DruckFeldListe::satz(std::string_view schluessel) const {
    const auto p = position(schluessel);
    if (p == 0) throw LaufzeitFehler(kFehlerUngueltigesArgument);
    return eintraege_[p - 1].satz;
}

std::size_t DruckFeldListe::position(std::string_view schluessel) const {
    const auto it = index_.find(grossbuchstaben(schluessel));
    // Adding one turns the stored 0-based index into a 1-based position, leaving 0 free to mean
    // missing.
    return it == index_.end() ? 0 : it->second + 1;
}

}  // namespace dorvala::druck
