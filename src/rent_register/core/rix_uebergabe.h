#pragma once
// What the print hand-over of a residential, house or condominium contract
// leaves for the rent-register survey sheet, and when the sheet is offered.

#include <functional>
#include <string>
#include <string_view>

namespace dorvala::rix {

// The survey values of the printed contract (the mk* values of the
// hand-over) with the landlord and tenant data. The sheet only reads them.
struct RixUebergabe {
    // Landlord: the two lines of the contract ("0.0 Vermieter Zeile 1/2").
    std::string vermieterZeile1;
    std::string vermieterZeile2;
    // Tenant: the first tenant's name ("0.0 Mieter 1 Name").
    std::string mieter;
    // Street and house number of the property ("1.0 Wohnhaus").
    std::string grundstueck;
    // 1 single-family house (EFH), 2 multi-family house (WR, EW), 0 none.
    int gebaeudeart = 0;
    // Storey ("1.0 Geschoß"; empty for EFH), living area as written.
    std::string stockwerk;
    std::string wohnflaeche;
    // 1 balcony or loggia, 2 none.
    int balkon = 2;
    // Rooms as a whole number.
    long zimmer = 0;
    // Net rent as written ("4.1 Kaltmiete") and "MM.JJJJ" of the start.
    std::string nettomiete;
    std::string mieteSeit;

    friend bool operator==(const RixUebergabe&, const RixUebergabe&) = default;
};

// The survey values from the named fields of a contract of type mvArt
// ("WR", "EFH", "EW"); `feld` gives a field's value by field name (empty when
// the contract has no such field). Other types give the landlord lines only.
RixUebergabe uebergabeAusFeldern(std::string_view mvArt, const std::function<std::string(std::string_view)>& feld);

// Whether the sheet opens after a real print: edition KLV and a residential,
// house or condominium contract.
bool rixBogenAnbieten(std::string_view ovGruppe, std::string_view mvArt);

// The leading number of a text as the room count: its leading digits with a
// point as decimal point, rounded half to even; 0 without a number.
long zimmerZahl(std::string_view text);

}  // namespace dorvala::rix
