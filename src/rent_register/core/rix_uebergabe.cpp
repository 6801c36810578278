/*
 * Turns a contract's named fields into the hand-over values for the survey sheet. The sheet is
 * offered only for group KLV with contract kinds WR, EFH and EW.
 */
#include "rent_register/core/rix_uebergabe.h"

#include <cmath>

#include "core/text.h"
#include "core/zahlen.h"

namespace dorvala::rix {

long zimmerZahl(std::string_view text) {
    // The number the text begins with, blanks anywhere in it ignored ("1 5" is 15).
    const double z = fuehrendeZahl(text);
    // Non-finite values and magnitudes above 2e9 give 0, which keeps the cast to long in range.
    if (!std::isfinite(z) || std::fabs(z) > 2.0e9) return 0;
    // For example, 2.5 rounds to 2 and 3.5 rounds to 4.
    return static_cast<long>(std::nearbyint(z));  // half to even in the default rounding mode
}

bool rixBogenAnbieten(std::string_view ovGruppe, std::string_view mvArt) {
    return ovGruppe == "KLV" && (mvArt == "WR" || mvArt == "EFH" || mvArt == "EW");
}

RixUebergabe uebergabeAusFeldern(std::string_view mvArt, const std::function<std::string(std::string_view)>& feld) {
    auto wert = [&](std::string_view name) { return trimmen(feld ? feld(name) : std::string()); };
    RixUebergabe u;
    u.vermieterZeile1 = wert("0.0 Vermieter Zeile 1");
    u.vermieterZeile2 = wert("0.0 Vermieter Zeile 2");
    const bool efh = mvArt == "EFH";
    // Other contract kinds get only the two landlord lines; every other field keeps its default.
    if (!efh && mvArt != "WR" && mvArt != "EW") return u;

    u.mieter = wert("0.0 Mieter 1 Name");
    u.grundstueck = wert("1.0 Wohnhaus");
    u.gebaeudeart = efh ? 1 : 2;
    u.stockwerk = efh ? std::string() : wert("1.0 Geschoß");
    u.wohnflaeche = wert("1.1 Wohnfläche");
    bool balkon = fuehrendeZahl(wert("1.1 Balkon")) > 0;
    // Only for EFH and EW does a loggia count as a balcony. Code 1 means yes and code 2 means no.
    if (mvArt != "WR") balkon = balkon || fuehrendeZahl(wert("1.1 Loggia")) > 0;
    u.balkon = balkon ? 1 : 2;
    u.zimmer = zimmerZahl(wert("1.1 Zimmer"));
    u.nettomiete = wert("4.1 Kaltmiete");
    const std::string beginn = wert("2.1 Mietvertrag Beginn");
    // A start date of any length other than 10 characters leaves mieteSeit empty.
    if (zeichenAnzahl(beginn) == 10) u.mieteSeit = zeichenMitte(beginn, 4);
    return u;
}

}  // namespace dorvala::rix
