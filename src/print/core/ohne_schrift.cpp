/*
 * Walks the collection by index from 1 to anzahl(), reads each non-empty record, looks up its
 * field's value and asks the text metrics whether that value, in the record's font, holds a
 * character no font shows; each hit is kept with the record's name and page, in collection order.
 */
#include "print/core/ohne_schrift.h"

#include "core/fehler.h"

namespace dorvala::druck {

std::vector<OhneSchrift> ohneSchriftFinden(const DruckFeldListe& felder, const DruckWertSuche& werte,
                                           const TextMetrics& metrik) {
    std::vector<OhneSchrift> ergebnis;
    for (std::size_t i = 1; i <= felder.anzahl(); ++i) {
        const std::string& satz = felder.satz(i);
        if (satz.empty()) continue;
        try {
            // lesen throws LaufzeitFehler for a number out of range; the catch below drops only
            // that record and goes on with the next one.
            const DruckFeld d = DruckFeld::lesen(satz);
            if (d.art() != DruckFeldArt::Text || d.sichtbar == 0 || d.feldname == kAusfertigungsFeld) continue;
            const auto wert = werte(d.feldname);
            if (!wert || wert->empty()) continue;
            const Schrift schrift{d.schriftart, d.schriftgrad, d.fett, d.kursiv, d.unterstrichen};
            if (metrik.ohneSchrift(*wert, schrift)) ergebnis.push_back({d.feldname, d.seite});
        } catch (const LaufzeitFehler&) {
            // A number beyond its range: the renderer reports that record.
            continue;
        }
    }
    return ergebnis;
}

}  // namespace dorvala::druck
