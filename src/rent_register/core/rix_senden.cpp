/*
 * Builds the two query values for the web form. Fields are joined with kTrenner, then every "&"
 * becomes " und ", so neither value contains a raw ampersand.
 */
#include "rent_register/core/rix_senden.h"

namespace dorvala::rix {

// Each ampersand grows to five characters, so "A&B" becomes "A und B".
std::string undErsetzen(std::string_view text) {
    std::string aus;
    aus.reserve(text.size());
    for (char c : text) {
        if (c == '&')
            aus += " und ";
        else
            aus += c;
    }
    return aus;
}

std::string tWert(const BogenWerte& w) {
    std::string t;
    for (std::size_t i = 0; i < w.ausstattung.size(); ++i) {
        if (i) t += kTrenner;
        t += w.ausstattung[i];
    }
    return undErsetzen(t);
}

std::string mWert(const RixUebergabe& u, const BogenWerte& w) {
    const std::string werte[] = {
        w.mitgliedsNr,
        u.vermieterZeile1,
        u.vermieterZeile2,
        w.telefon,
        u.grundstueck,
        w.plz,
        w.ort,
        std::to_string(w.baujahr),
        std::to_string(w.lage),
        std::to_string(w.heizung),
        std::to_string(w.fenster),
        w.modernisierung,
        w.wohnungsNr,
        std::to_string(w.finanzierung),
        std::to_string(u.gebaeudeart),
        u.stockwerk,
        u.wohnflaeche,
        std::to_string(u.balkon),
        std::to_string(u.zimmer),
        u.nettomiete,
        u.mieteSeit,
    };
    std::string m = werte[0];
    // This "&" is replaced as well. Member number "12" and landlord "X" therefore start the value
    // as "12[[ und X".
    m += "[[&";
    m += werte[1];
    for (std::size_t i = 2; i < std::size(werte); ++i) {
        m += kTrenner;
        m += werte[i];
    }
    return undErsetzen(m);
}

}  // namespace dorvala::rix
