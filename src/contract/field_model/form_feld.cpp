/*
 * Builds, counts and reads [VBFELDER] records. The property dialog's block becomes a 16-field
 * line, and the section's lines are split into key and record for the loader.
 */
#include "contract/field_model/form_feld.h"

#include <algorithm>

#include "core/ini.h"
#include "core/text.h"

namespace dorvala::contract {

// Separators go only between fields: 16 fields give 15 ';' and no trailing one.
std::string satzVerbinden(const std::array<std::string, 16>& felder) {
    std::string s;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i) s += ';';
        s += felder[i];
    }
    return s;
}

// Field 15 is always "-1", so the loader's second pass creates the control unless the first pass
// finds and stamps it.
std::string formFeldSatz(const FeldProp& fp, const FormFeldSchluss& schluss) {
    return satzVerbinden({
        fp.Steuerelement,
        singleZuText(fp.Links),
        singleZuText(fp.Oben),
        singleZuText(fp.Breite),
        singleZuText(fp.Hoehe),
        fp.Schriftart,
        singleZuText(fp.Schriftgrad),
        std::string(flagText(fp.Fett)),
        std::string(flagText(fp.Kursiv)),
        std::string(flagText(fp.Unterstrichen)),
        std::string(flagText(fp.Sichtbar)),
        schluss.feldname,
        schluss.reihenfolge,
        schluss.typ,
        "-1",
        schluss.ausrichtung,
    });
}

// A label stores its caption where other kinds store the field name.
std::string formFeldAusFeldProp(const FeldProp& fp) {
    return formFeldSatz(fp, {
                                .feldname = fp.Art == "lbl" ? fp.LabelText : fp.Feldname,
                                .reihenfolge = std::to_string(fp.Reihenfolge),
                                .typ = std::to_string(fp.Typ),
                                .ausrichtung = std::to_string(fp.Ausrichtung),
                            });
}

// Counts separators only: "a;b" gives 2, ";" gives 2, "" gives 0.
int feldAnzahl(std::string_view satz) {
    if (satz.empty()) return 0;
    return static_cast<int>(std::count(satz.begin(), satz.end(), ';')) + 1;
}

std::string einzeilig(std::string_view text) {
    const std::string t = trimmen(text);
    std::string r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A CR followed by LF makes one "||", so "a\r\nb\nc" becomes "a||b||c".
        if (t[i] == '\r') {
            r += "||";
            if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
        } else if (t[i] == '\n') {
            r += "||";
        } else {
            r += t[i];
        }
    }
    return r;
}

std::string schreibFehlerText(const std::filesystem::path& datei) {
    return "Die Datei \"" + datei.string() +
           "\" konnte nicht geschrieben werden. Die Änderung wurde nicht gespeichert.";
}

std::string schreibFehlerText(const std::filesystem::path& datei, const Fehler& grund) {
    return schreibFehlerText(datei) + "\n" + grund.text;
}

Ergebnis<std::vector<VbFeldZeile>> vbFelderLesen(const std::filesystem::path& paramDatei) {
    const auto zeilen = iniDateiZeilen(paramDatei, kParameterDateiBezeichnung);
    if (!zeilen) return zeilen.fehler();
    std::vector<VbFeldZeile> ergebnis;
    std::size_t i = 0;
    while (i < zeilen->size() && (*zeilen)[i] != kAbschnittZeileVBFelder) ++i;
    if (i == zeilen->size()) return ergebnis;
    for (++i; i < zeilen->size(); ++i) {
        const std::string& z = (*zeilen)[i];
        // An empty line ends the section, as a new section header does.
        if (z.empty() || z.front() == '[') break;
        // Characters 1-7 are the key and the record starts at the ninth, after "=": "txtM705=..."
        // splits into "txtM705" and the record.
        ergebnis.push_back({zeichenLinks(z, 7), zeichenMitte(z, 9)});
    }
    return ergebnis;
}

}  // namespace dorvala::contract
