#pragma once
// One descriptor per contract type: every fact in which the five contract
// types differ and that some step looks up by type stands here, once. The
// form definition, the load, the page switching, the heating-cost menu, the
// distribution-key lists, the toolbar, the start-up choice and the page
// templates all read it through typDaten(code).

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "contract/types/form_def.h"
#include "core/version.h"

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

// Which formula the rent, cost and VAT sums of a type use.
enum class SummenFormel {
    Keine,
    Wohnraum,          // WR
    Eigentumswohnung,  // EW
    Einfamilienhaus,   // EFH
    Garage,            // GAR
    Gewerbe,           // GEW
};

// An amount field and the field that receives it in words.
struct WorteFeld {
    int betrag = 0;
    int worte = 0;
};

// The VAT fields of a rent block: the box, the rate, the VAT amount, the
// total with VAT and the amounts whose sum is the total without it (0:
// unused). A rate typed with the box unticked ticks it; with the box
// unticked no VAT is computed or printed.
struct MwstFelder {
    int haken = 0;
    int satz = 0;
    int betrag = 0;
    int brutto = 0;
    std::array<int, 3> netto{};
};

// A number field with an upper limit: a larger value is refused, the note
// at the field says why.
struct Hoechstwert {
    int feld = 0;
    double grenze = 0;
    std::string_view grund{};
};

// EFH: the tenant runs the house's own heating unless a heating advance is
// entered (§ 27 Nr. 1); only then do the boxes of the expected heating
// costs (§ 27 Nr. 3.4) apply, and an amount only beside its ticked box.
struct HeizkostenSchaetzung {
    int vorauszahlung = 0;    // txtM: the heating advance entered
    int summe = 0;            // txtM: its sum in the rent block
    int unbekannt = 0;        // chkM: "nicht bekannt"
    int voraussichtlich = 0;  // chkM: "betragen voraussichtlich"
    int betrag = 0;           // txtM: the expected amount
};

// What follows when a text field of the type is accepted: the amount
// limits, the words fields, the fields that start the sums, the
// graduated-rent rows and the exclusive cost lines.
struct FeldFolgen {
    SummenFormel formel = SummenFormel::Keine;
    // Largest amount on page 4 (indices 400..499) and elsewhere.
    double grenzeSeite4 = 999999;
    double grenzeSonst = 999999;
    std::span<const WorteFeld> worte{};
    // Fields whose acceptance recomputes the sums (single ones and a range).
    std::span<const int> summenFelder{};
    IndexBereich summenBereich{};
    // Graduated rent: "von" 501..509 plus "um" 511..519 gives "auf" 521..529.
    bool staffelmiete = false;
    // In mode 2 the amount in words is the amount in digits (GAR).
    bool zifferWorte = false;
    // The cost lines and the manual totals 426/427 exclude each other (GEW).
    bool kostenExklusiv = false;
    // The VAT of the rent (GAR, GEW); nullopt: the type has none.
    std::optional<MwstFelder> mwst{};
    // Number fields with an upper limit.
    std::span<const Hoechstwert> hoechstwerte{};

    constexpr double betragsGrenze(int index) const {
        return index >= 400 && index <= 499 ? grenzeSeite4 : grenzeSonst;
    }
};

// The fields that the load fills with the landlord and bank data, in the
// order of filling; nullopt: the type fills no field with that value.
struct VorbelegungsFelder {
    std::optional<int> vermieterZeile1{};
    std::optional<int> vermieterZeile2{};
    std::optional<int> blz{};
    std::optional<int> bankname{};
    std::optional<int> kontoNr{};
    std::optional<int> zahlungAn{};
    std::optional<int> iban{};
    std::optional<int> bic{};
};

// The cost items of a type with a heating-cost advance menu.
struct VzhkBereich {
    std::string_view abschnitt{};  // "WRVZHK", "EFHVZHK", "EWVZHK", "GEWVZHK"
    int von = 401;
    int bis = 401;                 // last item, inclusive
    bool hatUeberschrift = false;  // the menu bar offers the band (GEW)
    bool mieteLiestHaken = false;  // the rent totals follow the check marks (GEW)
};

// Extra entries of the tool library of a type.
enum class BibliothekZusatz {
    Keiner,
    DatenOeffnen,        // WR: "Mietvertragsdaten öffnen" and the hidden open entry
    DatensicherungMenue  // EFH: open, save and the "Datensicherung" heading
};

// A block of one-line text fields edited as one passage ("Text bearbeiten"):
// the button (index of its array), the line fields, the range whose last
// focused line gets the focus back (else the range's first), the printed
// width of a line.
struct TextBlock {
    int knopf = 0;
    IndexBereich zeilen{};
    IndexBereich fokus{};
    int zeichen = 0;
};

// A check box whose amounts are emptied when it is unticked; the sums are
// recomputed after every click and the focus stays on the box.
struct HakenBetraege {
    int haken = 0;
    int betrag1 = 0;
    int betrag2 = 0;  // 0: only one
};

// Two check boxes of which at most one is ticked.
struct HakenPaar {
    int a = 0;
    int b = 0;
};

// The longest text of a distribution key, in characters.
inline constexpr std::size_t kSchluesselHoechstZeichen = 22;

// What the combo boxes, check boxes and block buttons of a type do.
struct FeldKlicks {
    // The "Text bearbeiten" blocks.
    std::span<const TextBlock> bloecke{};
    // Key combos whose text may have at most kSchluesselHoechstZeichen
    // characters (checked on leaving).
    IndexBereich schluesselCombos{};
    // Combos that announce a text longer than kSchluesselHoechstZeichen
    // characters while typing.
    IndexBereich langTextCombos{};
    // A key chosen from the list notes "<position> nach <key>" in the
    // deviating-key lines (WR, EW).
    bool schluesselNotizen = false;
    // 451 "Vorauszahlung" / 452 "Pauschale" exclude each other and name the
    // choice in txtM(452); vzBerechnen: ticking 451 recomputes the sums.
    bool vzPauschale = false;
    bool vzBerechnen = false;
    // Tenant / landlord boxes.
    std::optional<HakenPaar> mieterVermieter{};
    std::span<const HakenBetraege> hakenBetraege{};
    // The priced cost lines (TypDaten::kostenzeilen) enable their combo and
    // amount; box 426 switches to manual totals (GEW).
    bool kostenHaken = false;
};

// The date of the wording of every contract text.
inline constexpr std::string_view kTextfassung = "12/2026";

// The notice of the printed footer line; the form number follows it.
inline constexpr std::string_view kCopyrightVermerk =
    "\xC2\xA9 Kelvara \xE2\x80\x93 Nachdruck und Vervielf\xC3\xA4ltigung verboten \xE2\x80\x93 Formular ";

struct TypDaten {
    std::string_view code{};  // "WR", "EFH", "EW", "GEW", "GAR"
    // The contract stand that the load, a reload and NEW write into
    // "0.0 Text MV-Stand" (the same for every type: the program's stand).
    std::string_view vertragsStand = kProgrammStand;
    // The number of the printed form, named in the footer line.
    std::string_view formularNummer{};
    // The date of the contract text's wording, named at the end of the
    // footer line (the same date as the version line of the pages).
    std::string_view textfassung = kTextfassung;
    // The form definition of the type.
    const FormDef& (*form)() = nullptr;
    // Position in the start-up choice (0 = Wohnraum).
    int startIndex = 0;
    // Template pages ("<type>seiteNNN.crq").
    int seitenAnzahl = 0;
    // Tabs of the page strip.
    int tabAnzahl = 0;
    VorbelegungsFelder vorbelegung{};
    // First field of page 1.. (index 0 = page 1).
    std::span<const FeldRef> ersteFelder{};
    // The heating-cost advance menu; nullopt: the type has none.
    std::optional<VzhkBereich> heizkosten{};
    // Combo boxes that get the distribution-key list (may be empty).
    IndexBereich verteilerCombos{};
    // Distribution-key lists are loaded at all (all but GAR).
    bool verteilerListe = true;
    // Priced operating-cost lines (chkM/cboM/txtM of one index); empty: none.
    IndexBereich kostenzeilen{};
    // GEW: the manual totals txtM(426) and txtM(427) start disabled.
    bool manuelleSummenSperren = false;
    // GAR: the time-unit combo boxes get their entries.
    bool zeiteinheiten = false;
    // EW: tool clicks are dropped while the form changes check marks itself.
    bool klicksSperrenWerkzeuge = false;
    // EW, GEW: the archive heading of the menu bar is "mnuArchiv".
    bool archivAlsMenue = false;
    BibliothekZusatz bibliothek = BibliothekZusatz::Keiner;
    // Follow-ups of the text-field validation.
    FeldFolgen folgen{};
    // Contract data: the basic-data text fields (all empty: the interim save
    // warns), the text field of the tenant's name (source of the proposed
    // file names) and whether the new-contract question points to the
    // online help.
    std::span<const int> grunddaten{};
    int mieterFeld = 2;
    bool neuMitHilfeHinweis = true;
    // Combo boxes, check boxes and block buttons.
    FeldKlicks klicks{};
    // Printing: the text fields that must hold more than 3 characters
    // before the preview opens (landlord and tenant), whether unsaved data
    // are asked about first, and whether the print hands the rent-register
    // values over (and offers the survey sheet after a real print).
    std::span<const int> druckPruefFelder{};
    bool druckFrageUngesichert = true;
    bool mietkatasterWerte = true;
    // Text fields the form hides and the contract text has no blank for: a
    // value a loaded contract holds for them prints nothing.
    std::span<const int> ohneDruck{};
    // EFH: what of the heating-cost estimate prints; nullopt: no such clause.
    std::optional<HeizkostenSchaetzung> heizkostenSchaetzung{};

    // The footer line of the printed contract ("0.0 Text MV-Copyright").
    std::string copyrightZeile() const {
        return std::string(kCopyrightVermerk) + std::string(formularNummer) + " \xE2\x80\x93 Textfassung " +
               std::string(textfassung);
    }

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

// The footer line of a type code; empty for an unknown code.
std::string copyrightText(std::string_view typCode);

// The first field of a page (tab index from 1); nullopt beyond the table.
std::optional<FeldRef> ersteFeldDerSeite(const TypDaten& typ, int seite);

}  // namespace dorvala::contract
