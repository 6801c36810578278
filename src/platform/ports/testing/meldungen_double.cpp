/*
 * Answers message boxes for tests without waiting. zeigen records each box, then asks the reaktion
 * hook, then takes the next scripted answer, and falls back to the box's default button when the
 * script is empty. An answer from the hook or the script that the box's button set does not offer
 * is still returned, but it is counted and logged.
 */
#include "platform/ports/testing/meldungen_double.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace dorvala::platform::testing {

void MeldungenDouble::antworten(std::initializer_list<Antwort> antworten) {
    skript_.insert(skript_.end(), antworten.begin(), antworten.end());
}

Antwort MeldungenDouble::zeigen(const Meldung& meldung) {
    gezeigt_.push_back(meldung);
    const auto erlaubt = knopfAntworten(meldung.knoepfe);
    auto pruefen = [&](Antwort a) {
        if (std::find(erlaubt.begin(), erlaubt.end(), a) == erlaubt.end()) {
            ++ungueltig_;
            std::cerr << "MeldungenDouble: Antwort \"" << knopfText(a) << "\" passt nicht zur Meldung \""
                      << meldung.text << "\"\n";
        }
        return a;
    };
    if (reaktion) {
        // A hook that returns nullopt lets the script answer instead.
        if (auto a = reaktion(meldung)) return pruefen(*a);
    }
    if (skript_.empty()) {
        ++unerwartet_;
        std::cerr << "MeldungenDouble: unerwartete Meldung \"" << meldung.text << "\" (Titel \"" << meldung.titel
                  << "\")\n";
        // The unscripted case is counted only as unexpected and is not checked against the set.
        return standardAntwort(meldung);
    }
    const Antwort a = skript_.front();
    skript_.pop_front();
    return pruefen(a);
}

std::vector<std::string> MeldungenDouble::texte() const {
    std::vector<std::string> t;
    for (const auto& m : gezeigt_) t.push_back(m.text);
    return t;
}

const Meldung& MeldungenDouble::letzte() const {
    if (gezeigt_.empty()) throw std::logic_error("MeldungenDouble: keine Meldung gezeigt");
    return gezeigt_.back();
}

void MeldungenDouble::zuruecksetzen() {
    skript_.clear();
    gezeigt_.clear();
    unerwartet_ = ungueltig_ = piepser_ = 0;
}

}  // namespace dorvala::platform::testing
