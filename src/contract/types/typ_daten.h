#pragma once
// One descriptor per contract type: every fact in which the five contract
// types differ and that some step looks up by type stands here, once. The
// form definition, the load, the page switching, the heating-cost menu, the
// distribution-key lists, the toolbar, the start-up choice and the page
// templates all read it through typDaten(code).

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "contract/types/form_def.h"

namespace dorvala::contract {

// One control of a form by array and index.
struct FeldRef {
    ControlKind art = ControlKind::TextBox;
    int index = 0;
    friend bool operator==(const FeldRef&, const FeldRef&) = default;
};

// A range of array indices, both ends inclusive.
struct IndexBereich {
    int von = 0;
    int bis = -1;
    constexpr bool enthaelt(int index) const { return index >= von && index <= bis; }
    constexpr int anzahl() const { return bis >= von ? bis - von + 1 : 0; }
    friend bool operator==(const IndexBereich&, const IndexBereich&) = default;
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

// The cost items of a type with a heating-cost advance menu.
struct VzhkBereich {
    std::string_view abschnitt;     // "WRVZHK", "EFHVZHK", "EWVZHK", "GEWVZHK"
    int von = 401;
    int bis = 401;                  // last item, inclusive
    bool hatUeberschrift = false;   // the menu bar offers the band (GEW)
    bool mieteLiestHaken = false;   // the rent totals follow the check marks (GEW)
};

// Extra entries of the tool library of a type.
enum class BibliothekZusatz {
    Keiner,
    DatenOeffnen,       // WR: "Mietvertragsdaten öffnen" and the hidden open entry
    DatensicherungMenue // EFH: open, save and the "Datensicherung" heading
};

struct TypDaten {
    std::string_view code;           // "WR", "EFH", "EW", "GEW", "GAR"
    // The form definition of the type.
    const FormDef& (*form)() = nullptr;
    // Position in the start-up choice (0 = Wohnraum).
    int startIndex = 0;
    // Template pages ("<type>seiteNNN.crq").
    int seitenAnzahl = 0;
    // Tabs of the page strip.
    int tabAnzahl = 0;
    VorbelegungsFelder vorbelegung;
    // First field of page 1.. (index 0 = page 1).
    std::span<const FeldRef> ersteFelder;
    // The heating-cost advance menu; nullopt: the type has none.
    std::optional<VzhkBereich> heizkosten;
    // Combo boxes that get the distribution-key list (may be empty).
    IndexBereich verteilerCombos;
    // Distribution-key lists are loaded at all (all but GAR).
    bool verteilerListe = true;
    // Priced operating-cost lines (chkM/cboM/txtM of one index); empty: none.
    IndexBereich kostenzeilen;
    // GEW: the manual totals txtM(426) and txtM(427) start disabled.
    bool manuelleSummenSperren = false;
    // GAR: the time-unit combo boxes get their entries.
    bool zeiteinheiten = false;
    // EW: tool clicks are dropped while the form changes check marks itself.
    bool klicksSperrenWerkzeuge = false;
    // EW, GEW: the archive heading of the menu bar is "mnuArchiv".
    bool archivAlsMenue = false;
    BibliothekZusatz bibliothek = BibliothekZusatz::Keiner;

    // The heating-cost item range, as the load asks for it.
    std::optional<std::pair<int, int>> heizkostenBereich() const {
        if (!heizkosten) return std::nullopt;
        return std::pair{heizkosten->von, heizkosten->bis};
    }
};

// The five types in the order of the start-up choice.
std::span<const TypDaten> alleTypDaten();

// The data of a type code (exact letter case); nullptr for an unknown code.
const TypDaten* typDaten(std::string_view code);

// The first field of a page (tab index from 1); nullopt beyond the table.
std::optional<FeldRef> ersteFeldDerSeite(const TypDaten& typ, int seite);

}  // namespace dorvala::contract
