/*
 * Serves the preview's end-of-page work by giving a SeitenAbschluss the field list pColF_ and a
 * lookup into the contract's print values. Loading and clearing fields, the page end, field search
 * and the copy label are all passed on to it.
 */
#include "print/core/abschluss_renderer.h"

#include "core/text.h"
#include "print/core/druckfeld_tabellen.h"

namespace dorvala::druck {

// abschluss_ receives a reference to pColF_ and a lookup that calls back into this object. Both
// are declared before abschluss_, so they already exist when it is built.
AbschlussRenderer::AbschlussRenderer(std::vector<std::pair<std::string, std::string>> werte,
                                     const DruckEinstellungen& einstellungen, platform::Meldungen& meldungen)
    : werte_(std::move(werte)),
      abschluss_(
          pColF_, [this](std::string_view name) { return wert(name); }, einstellungen, meldungen) {
    index_.reserve(werte_.size());
    // emplace keeps a key that is already there, so for a name given twice the first entry wins.
    for (std::size_t i = 0; i < werte_.size(); ++i) index_.emplace(werte_[i].first, i);
}

std::optional<std::string> AbschlussRenderer::wert(std::string_view name) const {
    // An exact match is tried first through the map. Otherwise the first entry whose name is equal
    // ignoring case is used, so "Miete" finds a value stored as "MIETE".
    if (auto it = index_.find(std::string(name)); it != index_.end()) return werte_[it->second].second;
    for (const auto& [n, w] : werte_)
        if (gleichOhneGrossKlein(n, name)) return w;
    return std::nullopt;
}

Erfolg AbschlussRenderer::felderLaden(std::string_view mvArt) { return DruckFelderLaden_Echtlauf(mvArt, pColF_); }

void AbschlussRenderer::setzeHakenSchrift(const std::string& name, float groesse) {
    abschluss_.setzeStandardSchrift(name, groesse);
}

void AbschlussRenderer::ausfertigungDrucken(Druckflaeche& flaeche, int index, int seite, std::string_view text) {
    // The index is the preview's while the label is drawn, 0 again on
    // every way out.
    struct Zuruecksetzen {
        SeitenAbschluss& a;
        ~Zuruecksetzen() { a.setzeAusfertigungIndex(0); }
    } zuruecksetzen{abschluss_};
    abschluss_.setzeAusfertigungIndex(static_cast<std::int16_t>(index));
    abschluss_.ausfertigungDrucken(flaeche, seite, text);
}

}  // namespace dorvala::druck
