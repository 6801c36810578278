#pragma once
// What the five contract forms differ in during load, activation and page
// switching: template pages, prefill fields, the first field of each page
// and the per-type steps after the field records.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "contract/types/form_def.h"

namespace dorvala::contract {

// One control of a form by array and index.
struct FeldRef {
    ControlKind art = ControlKind::TextBox;
    int index = 0;
    friend bool operator==(const FeldRef&, const FeldRef&) = default;
};

// The fields that the load fills with the landlord and bank data, in the
// order of filling; nullopt: the type fills no field with that value.
struct VorbelegungsFelder {
    std::optional<int> vermieterZeile1;
    std::optional<int> vermieterZeile2;
    std::optional<int> blz;
    std::optional<int> bankname;
    std::optional<int> kontoNr;
    std::optional<int> zahlungAn;
    std::optional<int> iban;
    std::optional<int> bic;
};

struct TypDaten {
    std::string_view code;
    // Template pages ("<type>seiteNNN.crq").
    int seitenAnzahl = 0;
    // Tabs of the page strip.
    int tabAnzahl = 0;
    VorbelegungsFelder vorbelegung;
    // First field of page 1.. (index 0 = page 1).
    std::span<const FeldRef> ersteFelder;
    // Cost-item range of the heating-cost advance menu; nullopt: no menu.
    std::optional<std::pair<int, int>> heizkostenBereich;
    // GEW: the manual totals txtM(426) and txtM(427) start disabled.
    bool manuelleSummenSperren = false;
    // GAR: the time-unit combo boxes get their entries.
    bool zeiteinheiten = false;
    // Distribution-key lists are loaded (all but GAR).
    bool verteilerListe = true;
};

// The data of a type code; nullptr for an unknown code.
const TypDaten* typDaten(std::string_view code);

// The first field of a page (tab index from 1); nullopt beyond the table.
std::optional<FeldRef> ersteFeldDerSeite(const TypDaten& typ, int seite);

}  // namespace dorvala::contract
