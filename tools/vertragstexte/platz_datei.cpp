/*
 * Converts field places to and from a text with one line per place, turns a place into the four
 * position fields of a print-field record and back, and rewrites those fields in a settings text.
 * plaetzeText and plaetzeLesen use the same format. lageAusPlatz undoes the scaling of textZiel
 * and kreuzZiel up to rounding. positionenEinsetzen calls lageAusPlatz for every record it matches
 * to a place.
 */
#include "platz_datei.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "kurz.h"

namespace dorvala::vertragstexte {

// The name is appended outside the buffer, so only the numeric part must fit its 160 bytes. A
// check box is written "chk" even if rechts is set too. Coordinates are rounded to whole twips, so
// an x of 1234.6 is written as 1235.
std::string plaetzeText(const std::vector<Feldplatz>& plaetze) {
    std::string out;
    char b[160];
    for (const Feldplatz& p : plaetze) {
        std::snprintf(b, sizeof b, ";%d;%s;%ld;%ld;%ld;%ld%s\n", p.seite, p.kreuz ? "chk" : (p.rechts ? "txtr" : "txt"),
                      std::lround(p.x), std::lround(p.y), std::lround(p.breite), std::lround(p.hoehe),
                      p.fest ? ";fest" : "");
        out += p.name;
        out += b;
    }
    return out;
}

// Lines are split at '\n' and trimmed, and empty lines are skipped. A line with any field count
// other than 7 or 8 is dropped without a message, and numbers that don't parse read as 0 through
// atoi/atof.
std::vector<Feldplatz> plaetzeLesen(std::string_view text) {
    std::vector<Feldplatz> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        const std::string_view z = trim(text.substr(pos, nl - pos));
        pos = nl + 1;
        if (z.empty()) continue;
        std::vector<std::string> f;
        std::size_t a = 0;
        while (true) {
            const std::size_t s = z.find(';', a);
            f.emplace_back(z.substr(a, s == std::string_view::npos ? std::string_view::npos : s - a));
            if (s == std::string_view::npos) break;
            a = s + 1;
        }
        if (f.size() != 7 && f.size() != 8) continue;
        Feldplatz p;
        p.name = f[0];
        p.seite = std::atoi(f[1].c_str());
        p.kreuz = f[2] == "chk";
        p.rechts = f[2] == "txtr";
        p.x = std::atof(f[3].c_str());
        p.y = std::atof(f[4].c_str());
        p.breite = std::atof(f[5].c_str());
        p.hoehe = std::atof(f[6].c_str());
        p.fest = f.size() == 8 && f[7] == "fest";
        out.push_back(p);
    }
    return out;
}

// For a check box, the "X" is centred horizontally by its measured width. Vertically, y is the box
// centre minus (ascent − half of 0.716 × size × 20 twips), so that point of the glyph lands on the
// centre. Both values are then scaled the way kreuzZiel reverses.
Lage lageAusPlatz(const Feldplatz& p, const druck::TextMetrics& metrik) {
    Lage l;
    if (p.kreuz) {
        druck::Schrift s;
        s.name = kKreuzSchrift;
        s.groesse = kKreuzGroesse;
        s.fett = true;
        const double breite = metrik.breite("X", s);
        const double oberlaenge = metrik.zeilenMass(s).oberlaenge;
        const double versalHoehe = 0.716 * kKreuzGroesse * 20.0;
        const double x = p.x + (p.breite - breite) / 2.0;
        const double y = p.y + p.hoehe / 2.0 - (oberlaenge - versalHoehe / 2.0);
        l.links = std::lround(x / 1.08);
        l.oben = std::lround((y + 440.0) / 1.076);
        l.breite = std::lround(p.breite);
        l.hoehe = std::lround(p.hoehe);
        return l;
    }
    // Text records always store kTextHoehe, and oben is built so that textZiel gets back p.y.
    // Example: p.x 2000 and p.y 1080 give links lround(2050/1.08) = 1898 and oben lround(1000 +
    // 140 + 240) = 1380. textZiel then returns x 1999.84 and y 1080.
    l.hoehe = kTextHoehe;
    l.breite = std::lround(p.breite);
    l.links = std::lround((p.x + 50.0) / 1.08);
    l.oben = std::lround(p.y / 1.08 + 230.0 - 90.0 + static_cast<double>(l.hoehe));
    return l;
}

// Above 11 pt the text is raised 16 twips per point, so a 12 pt value draws 16 twips higher than
// the place lageAusPlatz was given.
Ziel textZiel(const Lage& l, double schriftGroesse) {
    Ziel z;
    z.x = static_cast<double>(l.links) * 1.08 - 50.0;
    z.y = (static_cast<double>(l.oben - l.hoehe) + 90.0 - 230.0) * 1.08;
    if (schriftGroesse > 11.0) z.y -= (schriftGroesse - 11.0) * 16.0;
    return z;
}

// Returns the top-left of the centred "X" that lageAusPlatz computed, not the top-left of its box.
Ziel kreuzZiel(const Lage& l) {
    return {static_cast<double>(l.links) * 1.08, static_cast<double>(l.oben) * 1.076 - 440.0};
}

}  // namespace dorvala::vertragstexte

namespace dorvala::vertragstexte {

namespace {

// Splits at every ';' without trimming. "a;;b" gives three fields, a trailing ';' adds an empty
// field, and empty input gives one empty field.
std::vector<std::string> felderTeilen(std::string_view s) {
    std::vector<std::string> f;
    std::size_t a = 0;
    while (true) {
        const std::size_t p = s.find(';', a);
        f.emplace_back(s.substr(a, p == std::string_view::npos ? std::string_view::npos : p - a));
        if (p == std::string_view::npos) return f;
        a = p + 1;
    }
}

}  // namespace

// gesetzt is reset, but ohneSatz is only appended to. Each place is used at most once, so two
// records with the same name and page take two different places in list order. A record with no
// unused matching place stays unchanged.
std::string positionenEinsetzen(std::string_view text, const std::vector<Feldplatz>& plaetze,
                                const druck::TextMetrics& metrik, int& gesetzt, std::vector<std::string>& ohneSatz) {
    gesetzt = 0;
    std::vector<bool> benutzt(plaetze.size(), false);
    std::string out;
    bool drin = text.find("[RTFFELDER]") == std::string_view::npos;  // a bare list of records
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        const std::size_t ende = nl == std::string_view::npos ? text.size() : nl + 1;
        std::string zeile(text.substr(pos, ende - pos));
        pos = ende;
        std::string umbruch;
        // Line ends are cut off and put back after the line, so LF and CR LF come out as they went
        // in.
        while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) {
            umbruch.insert(umbruch.begin(), zeile.back());
            zeile.pop_back();
        }
        if (!zeile.empty() && zeile.front() == '[') {
            drin = zeile.rfind("[RTFFELDER]", 0) == 0;
        } else if (drin && zeile.size() > 11 && zeile[10] == '=') {
            std::vector<std::string> f = felderTeilen(std::string_view(zeile).substr(11));
            if (f.size() == 16) {
                const int seite = std::atoi(f[12].c_str());
                for (std::size_t i = 0; i < plaetze.size(); ++i) {
                    const Feldplatz& p = plaetze[i];
                    if (benutzt[i] || p.name != f[11] || p.seite != seite) continue;
                    // The place counts as used, so it never appears in ohneSatz, but the record
                    // keeps its numbers and gesetzt does not grow.
                    if (p.fest) {  // the record keeps its given position
                        benutzt[i] = true;
                        break;
                    }
                    const Lage l = lageAusPlatz(p, metrik);
                    f[1] = std::to_string(l.links);
                    f[2] = std::to_string(l.oben);
                    f[3] = std::to_string(l.breite);
                    f[4] = std::to_string(l.hoehe);
                    if (!p.kreuz) f[15] = p.rechts ? "1" : "0";
                    // The key and '=' are kept and all 16 fields are rejoined with ';'. Only
                    // fields 1 to 4 and, for text, 15 differ from what was read.
                    std::string satz = zeile.substr(0, 11);
                    for (std::size_t k = 0; k < f.size(); ++k) satz += (k ? ";" : "") + f[k];
                    zeile = satz;
                    benutzt[i] = true;
                    ++gesetzt;
                    break;
                }
            }
        }
        out += zeile;
        out += umbruch;
    }
    for (std::size_t i = 0; i < plaetze.size(); ++i)
        if (!benutzt[i]) ohneSatz.push_back(plaetze[i].name + " (Seite " + std::to_string(plaetze[i].seite) + ")");
    return out;
}

}  // namespace dorvala::vertragstexte
