#pragma once
// The preview's end-of-page step on the program's renderer: the print-field
// records of the contract type (the built-in table), the contract's print
// values and the renderer that draws them on every finished page and the
// copy label over page 1.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "print/core/druckfeld.h"
#include "print/core/seiten_abschluss.h"
#include "print/core/vorschau_logik.h"

namespace dorvala::druck {

class AbschlussRenderer final : public SeitenRenderer {
public:
    // `werte`: field name and value in the order of the hand-over; names are
    // looked up without regard to letter case. The settings must outlive
    // the renderer.
    AbschlussRenderer(std::vector<std::pair<std::string, std::string>> werte, const DruckEinstellungen& einstellungen,
                      platform::Meldungen& meldungen);

    Erfolg felderLaden(std::string_view mvArt) override;
    void felderLeeren() override { pColF_.leeren(); }
    void setzeHakenSchrift(const std::string& name, float groesse) override;
    void seitenEnde(Druckflaeche& flaeche) override { abschluss_.vp_EndPage(flaeche); }
    int feldIndexSuchen(std::string_view feldname) const override { return abschluss_.feldIndexSuchen(feldname); }
    void ausfertigungDrucken(Druckflaeche& flaeche, int index, int seite, std::string_view text) override;

    const DruckFeldListe& felder() const { return pColF_; }
    // The value of a field name as the renderer finds it.
    std::optional<std::string> wert(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::string>> werte_;
    std::unordered_map<std::string, std::size_t> index_;  // exact name -> first entry
    DruckFeldListe pColF_;
    SeitenAbschluss abschluss_;
};

}  // namespace dorvala::druck
