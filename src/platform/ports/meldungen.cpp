/*
 * Works out the buttons, labels, default answer and title of a message from its Meldung settings.
 */
#include "platform/ports/meldungen.h"

#include "core/version.h"

namespace dorvala::platform {

// The answers of a button set, in display order.
std::vector<Antwort> knopfAntworten(Knoepfe knoepfe) {
    switch (knoepfe) {
    case Knoepfe::OK:
        return {Antwort::OK};
    case Knoepfe::OKAbbrechen:
        return {Antwort::OK, Antwort::Abbrechen};
    case Knoepfe::JaNein:
        return {Antwort::Ja, Antwort::Nein};
    case Knoepfe::JaNeinAbbrechen:
        return {Antwort::Ja, Antwort::Nein, Antwort::Abbrechen};
    case Knoepfe::WiederholenAbbrechen:
        return {Antwort::Wiederholen, Antwort::Abbrechen};
    case Knoepfe::AbbrechenWiederholenIgnorieren:
        return {Antwort::Abbruch, Antwort::Wiederholen, Antwort::Ignorieren};
    }
    // Reached only for a value outside the enumeration; it falls back to a single OK.
    return {Antwort::OK};
}

std::string_view knopfText(Antwort antwort) {
    switch (antwort) {
    case Antwort::OK:
        return "OK";
    case Antwort::Abbrechen:
        return "Abbrechen";
    // Abbruch and Abbrechen show the same label.
    case Antwort::Abbruch:
        return "Abbrechen";
    case Antwort::Ja:
        return "Ja";
    case Antwort::Nein:
        return "Nein";
    case Antwort::Wiederholen:
        return "Wiederholen";
    case Antwort::Ignorieren:
        return "Ignorieren";
    }
    return "OK";
}

// Custom texts win by position; a position past the set's buttons uses the first answer, e.g.
// JaNein at position 2 gives "Ja".
std::string knopfBeschriftung(const Meldung& meldung, std::size_t position) {
    if (position < meldung.knopfTexte.size()) return meldung.knopfTexte[position];
    const auto antworten = knopfAntworten(meldung.knoepfe);
    return std::string(knopfText(position < antworten.size() ? antworten[position] : antworten.front()));
}

Antwort standardAntwort(const Meldung& meldung) {
    const auto antworten = knopfAntworten(meldung.knoepfe);
    // A negative standard becomes a huge index after the cast, so it falls back to the first
    // answer like any out-of-range value.
    const auto index = static_cast<std::size_t>(meldung.standard);
    return index < antworten.size() ? antworten[index] : antworten.front();
}

std::string angezeigterTitel(const Meldung& meldung) {
    // An empty title is replaced by the program title.
    return meldung.titel.empty() ? std::string(dorvala::kProgrammTitel) : meldung.titel;
}

}  // namespace dorvala::platform
