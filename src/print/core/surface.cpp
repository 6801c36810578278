/*
 * Supplies the parts of the surface interface shared by every implementation: the default
 * width-decrease bound, the conversion between measure texts and twips in both directions, the
 * single-property font setters built on schrift() and setzeSchrift(), and the measure-text
 * position setters that forward to the virtual position setters.
 */
#include "print/core/surface.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/fehler.h"

namespace dorvala::druck {

// No bound is known by default.
double Druckflaeche::textBreiteRueckgang() const { return std::numeric_limits<double>::infinity(); }

namespace {

// Only blanks and tabs count as padding; any other whitespace makes the text unreadable as a
// number.
bool istLeer(char c) { return c == ' ' || c == '\t'; }

std::string_view beschnitten(std::string_view t) {
    while (!t.empty() && istLeer(t.front())) t.remove_prefix(1);
    while (!t.empty() && istLeer(t.back())) t.remove_suffix(1);
    return t;
}

// Sign, digits, one decimal separator ("," or "."), digits; nothing else.
std::optional<double> zahlLesen(std::string_view t) {
    // Example "-12,5": the sign sets negativ, ganz becomes 12, the comma sets trenner and the 5
    // adds 0.5, giving -12.5. A second separator, a lone sign or a letter gives nullopt.
    if (t.empty()) return std::nullopt;
    bool negativ = false;
    std::size_t i = 0;
    if (t[0] == '+' || t[0] == '-') {
        negativ = t[0] == '-';
        i = 1;
    }
    double ganz = 0;
    double bruch = 0;
    double teiler = 1;
    bool ziffern = false;
    bool trenner = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            ziffern = true;
            if (trenner) {
                teiler *= 10;
                bruch += (c - '0') / teiler;
            } else {
                ganz = ganz * 10 + (c - '0');
            }
        } else if ((c == ',' || c == '.') && !trenner) {
            trenner = true;
        } else {
            return std::nullopt;
        }
    }
    if (!ziffern) return std::nullopt;
    const double wert = ganz + bruch;
    // A very long digit string can grow ganz to infinity; such a value is rejected.
    if (!std::isfinite(wert)) return std::nullopt;
    return negativ ? -wert : wert;
}

}  // namespace

std::optional<double> twipsAusMassangabe(std::string_view text) {
    std::string_view t = beschnitten(text);
    bool mm = false;
    // Example "12,5 mm": the suffix is removed and the rest trimmed to "12,5", read as 12.5,
    // giving 12.5 × 56.7 = 708.75. "mm" alone leaves an empty text and gives nullopt.
    if (t.size() >= 2) {
        const char a = t[t.size() - 2];
        const char b = t[t.size() - 1];
        if ((a == 'm' || a == 'M') && (b == 'm' || b == 'M')) {
            mm = true;
            t = beschnitten(t.substr(0, t.size() - 2));
        }
    }
    const auto zahl = zahlLesen(t);
    if (!zahl) return std::nullopt;
    return mm ? *zahl * kTwipsJeMillimeter : *zahl;
}

std::string massangabeMm(double twips) {
    double mm = twips / kTwipsJeMillimeter;
    // Non-finite input prints as 0mm.
    if (!std::isfinite(mm)) mm = 0;
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.4f", mm);
    std::string s = puffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    for (char& c : s) {
        if (c == '.') c = ',';
    }
    return s + "mm";
}

// Each default reads the whole font, changes one property and writes it back with a single
// setzeSchrift call.
void Druckflaeche::setzeSchriftName(std::string name) {
    Schrift s = schrift();
    s.name = std::move(name);
    setzeSchrift(s);
}

void Druckflaeche::setzeSchriftGroesse(double punkte) {
    Schrift s = schrift();
    s.groesse = punkte;
    setzeSchrift(s);
}

void Druckflaeche::setzeSchriftFett(bool an) {
    Schrift s = schrift();
    s.fett = an;
    setzeSchrift(s);
}

void Druckflaeche::setzeSchriftKursiv(bool an) {
    Schrift s = schrift();
    s.kursiv = an;
    setzeSchrift(s);
}

void Druckflaeche::setzeSchriftUnterstrichen(bool an) {
    Schrift s = schrift();
    s.unterstrichen = an;
    setzeSchrift(s);
}

void Druckflaeche::setzeAktXMass(std::string_view mass) {
    const auto t = twipsAusMassangabe(mass);
    // Error 13 is raised for any text that twipsAusMassangabe rejects, so the virtual setter is
    // only ever called with a number.
    if (!t) throw LaufzeitFehler(13);
    setzeAktX(*t);
}

void Druckflaeche::setzeAktYMass(std::string_view mass) {
    const auto t = twipsAusMassangabe(mass);
    if (!t) throw LaufzeitFehler(13);
    setzeAktY(*t);
}

}  // namespace dorvala::druck
