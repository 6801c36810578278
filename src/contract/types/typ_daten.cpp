#include "contract/types/typ_daten.h"

#include "contract/types/feld_nummern.h"

#include <array>

namespace dorvala::contract {

namespace {

using K = ControlKind;

// Field that takes the focus when a tab opens: entry n-1 serves tab n, which shows the page of
// hundreds digit n-1. So tab 3 of WR gets ComboBox 200. There is one entry for each of the eight
// tabs that WR, EFH and EW declare.
constexpr FeldRef kErsteWrEw[] = {{K::TextBox, 0},   {K::TextBox, 100},  {K::ComboBox, 200}, {K::TextBox, 300},
                                  {K::TextBox, 460}, {K::CheckBox, 501}, {K::CheckBox, 603}, {K::TextBox, 701}};
// Same as the WR/EW table except the seventh entry, 605: in the house form the tenant/landlord
// check-box pair starts at 605 instead of 603 (see mieterVermieter in efh()).
constexpr FeldRef kErsteEfh[] = {{K::TextBox, 0},   {K::TextBox, 100},  {K::ComboBox, 200}, {K::TextBox, 300},
                                 {K::TextBox, 460}, {K::CheckBox, 501}, {K::CheckBox, 605}, {K::TextBox, 701}};
// GEW page 8 opens in its first line (619, continued agreements), not in
// the costs at its foot: the page is taller than the window's opening size,
// and the focus there would scroll its heading out of sight.
constexpr FeldRef kErsteGew[] = {{K::TextBox, 0},    {K::TextBox, 100}, {K::ComboBox, 200}, {K::TextBox, 300},
                                 {K::CheckBox, 401}, {K::TextBox, 501}, {K::TextBox, 601},  {K::TextBox, 619}};
// Field lists for grunddaten and druckPruefFelder; GEW has its own lists, and its record also sets
// mieterFeld = 4.
constexpr int kGrunddaten[] = {0, 1, 2, 3};
constexpr int kGrunddatenGew[] = {0, 1, 4, 5, 7};
constexpr int kDruckPruefen[] = {0, 2, 3};
constexpr int kDruckPruefenGew[] = {0, 4};

// GAR declares only four tabs, so only pages 0 to 3 have a first field.
constexpr FeldRef kErsteGar[] = {{K::TextBox, 0}, {K::TextBox, 100}, {K::TextBox, 200}, {K::TextBox, 300}};

// Each pair links an amount field (betrag) to its worte field; GEW has two such pairs, the second
// on page 5.
constexpr WorteFeld kWorteMiete[] = {{.betrag = 300, .worte = 301}};
constexpr WorteFeld kWorteGar[] = {{.betrag = 200, .worte = 201}};
constexpr WorteFeld kWorteGew[] = {{.betrag = 300, .worte = 301}, {.betrag = 501, .worte = 502}};
// Sum fields handed to the follow-up rules (folgen.summenFelder) of each type.
constexpr int kSummenWr[] = {300, 424, 426};
constexpr int kSummenEfh[] = {300, 424, 426, 315, 316};
constexpr int kSummenEw[] = {300, 426};
constexpr int kSummenGar[] = {200, 202, 208, 209};
constexpr int kSummenGew[] = {300, 302, 309};

// Text blocks: knopf selects the block-editor button, zeilen the line range it edits, fokus the
// lines it focuses, and zeichen a per-block number (168, 150 or 170).
constexpr TextBlock kBloeckeWrEw[] = {
    {.knopf = 0, .zeilen = {701, 718}, .fokus = {701, 718}, .zeichen = 168},
    {.knopf = 1, .zeilen = {601, 603}, .fokus = {601, 603}, .zeichen = 150},
};
// EFH, like GAR below, has a single text block.
constexpr TextBlock kBloeckeEfh[] = {{.knopf = 0, .zeilen = {701, 718}, .fokus = {701, 718}, .zeichen = 168}};
constexpr TextBlock kBloeckeGar[] = {{.knopf = 0, .zeilen = {300, 304}, .fokus = {300, 304}, .zeichen = 168}};
// Both GEW buttons edit the whole range 601-635 but split the focus at 619, the same line that
// kErsteGew opens page 8 on.
constexpr TextBlock kBloeckeGew[] = {
    {.knopf = 0, .zeilen = {601, 635}, .fokus = {601, 618}, .zeichen = 170},
    {.knopf = 1, .zeilen = {601, 635}, .fokus = {619, 635}, .zeichen = 170},
};
// Each check box (haken) is tied to one or two amount fields; the last entry names two.
constexpr HakenBetraege kHakenGar[] = {
    {.haken = 201, .betrag1 = 202},
    {.haken = 202, .betrag1 = 208},
    {.haken = 205, .betrag1 = 209, .betrag2 = 210},
};
// A notice waiver binds for at most four years from the conclusion of the
// contract (§ 557a Abs. 3 BGB by analogy); a longer one is void as a whole.
constexpr Hoechstwert kHoechstwerteWohnen[] = {
    {.feld = 207,
     .grenze = 48,
     .grund = "Ein Kündigungsverzicht darf höchstens 48 Monate (vier Jahre ab Vertragsschluss) dauern."},
};
// A rate in per cent: more than the whole is no rate.
constexpr std::string_view kProzentGrund = "Ein Prozentsatz darf höchstens 100 betragen.";
// EFH keeps the notice-waiver limit of the dwelling forms and adds the percent cap for its
// surcharge field.
constexpr Hoechstwert kHoechstwerteEfh[] = {
    kHoechstwerteWohnen[0],
    {.feld = feld::wohnen::kZuschlagProzentEfh, .grenze = 100, .grund = kProzentGrund},
};
// The commercial and garage forms cap only their VAT rate field at 100.
constexpr Hoechstwert kHoechstwerteGew[] = {{.feld = feld::gew::kMwstSatz, .grenze = 100, .grund = kProzentGrund}};
constexpr Hoechstwert kHoechstwerteGar[] = {{.feld = feld::gar::kMwstSatz, .grenze = 100, .grund = kProzentGrund}};
// VAT fields of the garage form: the check box, the rate, the tax amount, the gross total and
// three net amounts.
constexpr MwstFelder kMwstGar{
    .haken = feld::gar::kMwstHaken,
    .satz = feld::gar::kMwstSatz,
    .betrag = feld::gar::kMwstBetrag,
    .brutto = feld::gar::kGesamtmiete,
    .netto = {feld::gar::kMiete, feld::gar::kPauschaleBetrag, feld::gar::kVorauszahlungBetrag}};
// GEW names a single net amount and fills the two other net slots with 0.
constexpr MwstFelder kMwstGew{.haken = feld::gew::kMwstHaken,
                              .satz = feld::gew::kMwstSatz,
                              .betrag = feld::gew::kMwstBetrag,
                              .brutto = feld::gew::kMieteBrutto,
                              .netto = {feld::gew::kMieteNetto, 0, 0}};
// WR "1.1 sonstige Flächen": hidden in the form, no blank in § 1.
constexpr int kOhneDruckWr[] = {117};
// GEW check box 303 is tied to the amounts 309 and 311.
constexpr HakenBetraege kHakenGew[] = {{.haken = 303, .betrag1 = 309, .betrag2 = 311}};

// Flat-rate form WR: startIndex 0, 16 pages, eight tabs. It is the only type with the DatenOeffnen
// library option, with neuMitHilfeHinweis set to false, and with a no-print list (field 117).
TypDaten wr() {
    return {
        .code = "WR",
        .formularNummer = "010.02/16",
        .form = &formWR,
        .startIndex = 0,
        .seitenAnzahl = 16,
        .tabAnzahl = 8,
        .vorbelegung = {.vermieterZeile1 = 0,
                        .vermieterZeile2 = 1,
                        .blz = 307,
                        .bankname = 308,
                        .kontoNr = 309,
                        .zahlungAn = 313,
                        .iban = 319,
                        .bic = 320},
        .ersteFelder = kErsteWrEw,
        .heizkosten = VzhkBereich{.abschnitt = "WRVZHK", .von = 401, .bis = 423},
        .verteilerCombos = {401, 423},
        .bibliothek = BibliothekZusatz::DatenOeffnen,
        .folgen = {.formel = SummenFormel::Wohnraum,
                   .grenzeSeite4 = 99999,
                   .grenzeSonst = 999999,
                   .worte = kWorteMiete,
                   .summenFelder = kSummenWr,
                   .staffelmiete = true,
                   .hoechstwerte = kHoechstwerteWohnen},
        .grunddaten = kGrunddaten,
        .neuMitHilfeHinweis = false,
        .klicks = {.bloecke = kBloeckeWrEw,
                   .schluesselCombos = {401, 423},
                   .langTextCombos = {401, 448},
                   .schluesselNotizen = true,
                   .vzPauschale = true,
                   .vzBerechnen = true,
                   .mieterVermieter = HakenPaar{.a = 603, .b = 604}},
        .druckPruefFelder = kDruckPruefen,
        .ohneDruck = kOhneDruckWr,
    };
}

// House form EFH. Its verteilerCombos range {1, 0} has its start above its end, and per the
// comment inside it offers the list in no combo box. It is the only type given a
// HeizkostenSchaetzung.
TypDaten efh() {
    return {
        .code = "EFH",
        .formularNummer = "008.02/16",
        .form = &formEFH,
        .startIndex = 1,
        .seitenAnzahl = 15,
        .tabAnzahl = 8,
        .vorbelegung = {.vermieterZeile1 = 0,
                        .vermieterZeile2 = 1,
                        .blz = 307,
                        .bankname = 308,
                        .kontoNr = 309,
                        .zahlungAn = 317,
                        .iban = 319,
                        .bic = 320},
        .ersteFelder = kErsteEfh,
        .heizkosten = VzhkBereich{.abschnitt = "EFHVZHK", .von = 401, .bis = 422},
        // The house form loads the list but offers it in no combo box.
        .verteilerCombos = {1, 0},
        .bibliothek = BibliothekZusatz::DatensicherungMenue,
        .folgen = {.formel = SummenFormel::Einfamilienhaus,
                   .grenzeSeite4 = 99999,
                   .grenzeSonst = 999999,
                   .worte = kWorteMiete,
                   .summenFelder = kSummenEfh,
                   .staffelmiete = true,
                   .hoechstwerte = kHoechstwerteEfh},
        .grunddaten = kGrunddaten,
        .klicks = {.bloecke = kBloeckeEfh,
                   .vzPauschale = true,
                   .vzBerechnen = true,
                   .mieterVermieter = HakenPaar{.a = 605, .b = 606}},
        .druckPruefFelder = kDruckPruefen,
        .heizkostenSchaetzung = HeizkostenSchaetzung{.vorauszahlung = feld::wohnen::kHeizkostenManuell,
                                                     .summe = feld::wohnen::kSummeVzHeizkostenEfh,
                                                     .unbekannt = 603,
                                                     .voraussichtlich = 604,
                                                     .betrag = 600},
    };
}

// Flat form EW: its settings largely match WR, but it adds klicksSperrenWerkzeuge, archivAlsMenue
// and a sum range 401-424, and it leaves out vzBerechnen and the library option.
TypDaten ew() {
    return {
        .code = "EW",
        .formularNummer = "009.02/16",
        .form = &formEW,
        .startIndex = 2,
        .seitenAnzahl = 15,
        .tabAnzahl = 8,
        .vorbelegung = {.vermieterZeile1 = 0,
                        .vermieterZeile2 = 1,
                        .blz = 307,
                        .bankname = 308,
                        .kontoNr = 309,
                        .zahlungAn = 316,
                        .iban = 319,
                        .bic = 320},
        .ersteFelder = kErsteWrEw,
        .heizkosten = VzhkBereich{.abschnitt = "EWVZHK", .von = 401, .bis = 423},
        .verteilerCombos = {401, 423},
        .klicksSperrenWerkzeuge = true,
        .archivAlsMenue = true,
        .folgen = {.formel = SummenFormel::Eigentumswohnung,
                   .grenzeSeite4 = 99999,
                   .grenzeSonst = 999999,
                   .worte = kWorteMiete,
                   .summenFelder = kSummenEw,
                   .summenBereich = {401, 424},
                   .staffelmiete = true,
                   .hoechstwerte = kHoechstwerteWohnen},
        .grunddaten = kGrunddaten,
        .klicks = {.bloecke = kBloeckeWrEw,
                   .schluesselCombos = {401, 423},
                   .langTextCombos = {401, 448},
                   .schluesselNotizen = true,
                   .vzPauschale = true,
                   .mieterVermieter = HakenPaar{.a = 603, .b = 604}},
        .druckPruefFelder = kDruckPruefen,
    };
}

// Commercial form GEW: its vorbelegung leaves out blz and kontoNr, and its heating range 401-425
// has a heading and is read by the rent rules. It also sets kostenzeilen, manuelleSummenSperren
// and VAT, and turns off the print query for unsaved data and the rent-register values.
TypDaten gew() {
    return {
        .code = "GEW",
        .formularNummer = "011.07/15",
        .form = &formGEW,
        .startIndex = 3,
        .seitenAnzahl = 14,
        .tabAnzahl = 8,
        .vorbelegung =
            {.vermieterZeile1 = 0, .vermieterZeile2 = 1, .bankname = 316, .zahlungAn = 308, .iban = 319, .bic = 320},
        .ersteFelder = kErsteGew,
        .heizkosten =
            VzhkBereich{
                .abschnitt = "GEWVZHK", .von = 401, .bis = 425, .hatUeberschrift = true, .mieteLiestHaken = true},
        .verteilerCombos = {401, 425},
        .kostenzeilen = {401, 425},
        .manuelleSummenSperren = true,
        .archivAlsMenue = true,
        .folgen = {.formel = SummenFormel::Gewerbe,
                   .grenzeSeite4 = 99999,
                   .grenzeSonst = 999999,
                   .worte = kWorteGew,
                   .summenFelder = kSummenGew,
                   .summenBereich = {401, 427},
                   .kostenExklusiv = true,
                   .mwst = kMwstGew,
                   .hoechstwerte = kHoechstwerteGew},
        .grunddaten = kGrunddatenGew,
        .mieterFeld = 4,
        .klicks = {.bloecke = kBloeckeGew,
                   .schluesselCombos = {401, 425},
                   .langTextCombos = {401, 448},
                   .hakenBetraege = kHakenGew,
                   .kostenHaken = true},
        .druckPruefFelder = kDruckPruefenGew,
        .druckFrageUngesichert = false,
        .mietkatasterWerte = false,
    };
}

// Garage form GAR: four pages and four tabs, no heating-cost range, no distributor list, time
// units on, and a page-4 limit raised to 999999. It is the only type with ziffernWorte.
TypDaten gar() {
    return {
        .code = "GAR",
        .formularNummer = "012.07/15",
        .form = &formGAR,
        .startIndex = 4,
        .seitenAnzahl = 4,
        .tabAnzahl = 4,
        .vorbelegung = {.vermieterZeile1 = 0,
                        .vermieterZeile2 = 1,
                        .blz = 204,
                        .bankname = 205,
                        .kontoNr = 206,
                        .zahlungAn = 211,
                        .iban = 212,
                        .bic = 213},
        .ersteFelder = kErsteGar,
        .verteilerListe = false,
        .zeiteinheiten = true,
        .folgen = {.formel = SummenFormel::Garage,
                   .grenzeSeite4 = 999999,
                   .grenzeSonst = 999999,
                   .worte = kWorteGar,
                   .summenFelder = kSummenGar,
                   .zifferWorte = true,
                   .mwst = kMwstGar,
                   .hoechstwerte = kHoechstwerteGar},
        .grunddaten = kGrunddaten,
        .klicks = {.bloecke = kBloeckeGar, .hakenBetraege = kHakenGar},
        .druckPruefFelder = kDruckPruefen,
        .druckFrageUngesichert = false,
        .mietkatasterWerte = false,
    };
}

// A function-local static is initialized exactly once and thread-safely on first call. The order
// of the array (WR, EFH, EW, GEW, GAR) matches the startIndex values 0 to 4 and is the order in
// which alleTypDaten lists the types.
const std::array<TypDaten, 5>& typen() {
    static const std::array<TypDaten, 5> t{wr(), efh(), ew(), gew(), gar()};
    return t;
}

}  // namespace

// The span covers all five records, in the order of typen().
std::span<const TypDaten> alleTypDaten() { return typen(); }

// Linear scan with an exact, case-sensitive comparison of the code. For example, "GEW" finds the
// fourth record, while "gew" or an unknown code returns nullptr.
const TypDaten* typDaten(std::string_view code) {
    for (const TypDaten& t : typen())
        if (t.code == code) return &t;
    return nullptr;
}

std::string copyrightText(std::string_view typCode) {
    const TypDaten* t = typDaten(typCode);
    return t ? t->copyrightZeile() : std::string();
}

// Page numbers are 1-based: seite 8 of GEW yields entry 7, TextBox 619. A seite below 1, or one
// beyond the table (5 or more for GAR), yields nullopt.
std::optional<FeldRef> ersteFeldDerSeite(const TypDaten& typ, int seite) {
    if (seite < 1 || seite > static_cast<int>(typ.ersteFelder.size())) return std::nullopt;
    return typ.ersteFelder[static_cast<std::size_t>(seite - 1)];
}

}  // namespace dorvala::contract
