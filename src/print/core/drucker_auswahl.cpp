/*
 * Backs the printer selection dialog. Loading fills the list and preselects the current printer by
 * exact match. Accepting copies the choice back into the run's settings and writes to the user
 * file only the settings whose remember box is ticked.
 */
#include "print/core/drucker_auswahl.h"

#include "core/ini.h"

namespace dorvala::druck {

int druckerIndexSuchen(const std::vector<std::string>& liste, std::string_view name) {
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string DruckerAuswahl::text() const {
    if (gewaehlt < 0 || gewaehlt >= static_cast<int>(liste.size())) return {};
    return liste[static_cast<std::size_t>(gewaehlt)];
}

DruckerAuswahl druckerAuswahlLaden(const DruckZiel& katalog, const std::string& aktDrucker, bool duplexDruck) {
    DruckerAuswahl a;
    a.liste = katalog.druckerListe();
    a.gewaehlt = druckerIndexSuchen(a.liste, aktDrucker);
    a.chkDuplex = duplexDruck;
    return a;
}

Erfolg druckerAuswahlUebernehmen(const DruckerAuswahl& auswahl, const std::filesystem::path& benutzerDatei,
                                 std::string& aktDrucker, std::int16_t& duplexDruck) {
    std::string fehler;
    // A failed write does not stop the next one from being tried. Only the first failure's message
    // is kept and returned.
    auto schreiben = [&](std::string_view schluessel, std::string_view wert) {
        if (!iniSchreiben("PARAM", schluessel, benutzerDatei, wert) && fehler.empty()) {
            fehler = "Die Einstellung " + std::string(schluessel) + " konnte nicht in " + benutzerDatei.string() +
                     " gespeichert werden.";
        }
    };
    // These values are set regardless of whether the writes succeed, so a failed save never
    // withholds the choice from this run.
    aktDrucker = auswahl.text();
    if (auswahl.chkDru) schreiben("DRUCKER", aktDrucker);
    duplexDruck = auswahl.chkDuplex ? std::int16_t{-1} : std::int16_t{0};
    if (auswahl.chkDuplexMerken) schreiben("DUPLEX-DRUCK", auswahl.chkDuplex ? "Ja" : "Nein");
    if (fehler.empty()) return {};
    return Fehler(std::move(fehler));
}

}  // namespace dorvala::druck
