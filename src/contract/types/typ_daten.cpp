#include "contract/types/typ_daten.h"

#include <array>

namespace dorvala::contract {

namespace {

using K = ControlKind;

constexpr FeldRef kErsteWrEw[] = {{K::TextBox, 0},   {K::TextBox, 100},  {K::ComboBox, 200}, {K::TextBox, 300},
                                  {K::TextBox, 460}, {K::CheckBox, 501}, {K::CheckBox, 603}, {K::TextBox, 701}};
constexpr FeldRef kErsteEfh[] = {{K::TextBox, 0},   {K::TextBox, 100},  {K::ComboBox, 200}, {K::TextBox, 300},
                                 {K::TextBox, 460}, {K::CheckBox, 501}, {K::CheckBox, 605}, {K::TextBox, 701}};
constexpr FeldRef kErsteGew[] = {{K::TextBox, 0},    {K::TextBox, 100}, {K::ComboBox, 200}, {K::TextBox, 300},
                                 {K::CheckBox, 401}, {K::TextBox, 501}, {K::TextBox, 601},  {K::TextBox, 701}};
constexpr int kGrunddaten[] = {0, 1, 2, 3};
constexpr int kGrunddatenGew[] = {0, 1, 4, 5, 7};
constexpr int kDruckPruefen[] = {0, 2, 3};
constexpr int kDruckPruefenGew[] = {0, 4};

constexpr FeldRef kErsteGar[] = {{K::TextBox, 0}, {K::TextBox, 100}, {K::TextBox, 200}, {K::TextBox, 300}};

constexpr WorteFeld kWorteMiete[] = {{300, 301}};
constexpr WorteFeld kWorteGar[] = {{200, 201}};
constexpr WorteFeld kWorteGew[] = {{300, 301}, {501, 502}};
constexpr int kSummenWr[] = {300, 424, 426};
constexpr int kSummenEfh[] = {300, 424, 426, 315, 316};
constexpr int kSummenEw[] = {300, 426};
constexpr int kSummenGar[] = {200, 202, 208, 209};
constexpr int kSummenGew[] = {300, 302, 309};

constexpr TextBlock kBloeckeWrEw[] = {{0, {701, 718}, {701, 718}, 168}, {1, {601, 603}, {601, 603}, 150}};
constexpr TextBlock kBloeckeEfh[] = {{0, {701, 718}, {701, 718}, 168}};
constexpr TextBlock kBloeckeGar[] = {{0, {300, 304}, {300, 304}, 168}};
constexpr TextBlock kBloeckeGew[] = {{0, {601, 635}, {601, 618}, 170}, {1, {601, 635}, {619, 635}, 170}};
constexpr HakenBetraege kHakenGar[] = {{201, 202, 0}, {202, 208, 0}, {205, 209, 210}};
constexpr HakenBetraege kHakenGew[] = {{303, 309, 311}};

TypDaten wr() {
    TypDaten t;
    t.grunddaten = kGrunddaten;
    t.neuMitHilfeHinweis = false;
    t.code = "WR";
    t.druckPruefFelder = kDruckPruefen;
    t.form = &formWR;
    t.startIndex = 0;
    t.seitenAnzahl = 16;
    t.tabAnzahl = 8;
    t.vorbelegung = {0, 1, 307, 308, 309, 313, 319, 320};
    t.ersteFelder = kErsteWrEw;
    t.heizkosten = VzhkBereich{"WRVZHK", 401, 423, false, false};
    t.verteilerCombos = {401, 423};
    t.bibliothek = BibliothekZusatz::DatenOeffnen;
    t.folgen = {SummenFormel::Wohnraum, 99999, 999999, kWorteMiete, kSummenWr, {}, true, false, false};
    t.klicks.bloecke = kBloeckeWrEw;
    t.klicks.schluesselCombos = {401, 423};
    t.klicks.langTextCombos = {401, 448};
    t.klicks.schluesselNotizen = true;
    t.klicks.vzPauschale = true;
    t.klicks.vzBerechnen = true;
    t.klicks.mieterVermieter = HakenPaar{603, 604};
    return t;
}

TypDaten efh() {
    TypDaten t;
    t.grunddaten = kGrunddaten;
    t.code = "EFH";
    t.druckPruefFelder = kDruckPruefen;
    t.form = &formEFH;
    t.startIndex = 1;
    t.seitenAnzahl = 15;
    t.tabAnzahl = 8;
    t.vorbelegung = {0, 1, 307, 308, 309, 317, 319, 320};
    t.ersteFelder = kErsteEfh;
    t.heizkosten = VzhkBereich{"EFHVZHK", 401, 422, false, false};
    // The house form loads the list but offers it in no combo box.
    t.verteilerCombos = {1, 0};
    t.bibliothek = BibliothekZusatz::DatensicherungMenue;
    t.folgen = {SummenFormel::Einfamilienhaus, 99999, 999999, kWorteMiete, kSummenEfh, {}, true, false, false};
    t.klicks.bloecke = kBloeckeEfh;
    t.klicks.vzPauschale = true;
    t.klicks.vzBerechnen = true;
    t.klicks.mieterVermieter = HakenPaar{605, 606};
    return t;
}

TypDaten ew() {
    TypDaten t;
    t.grunddaten = kGrunddaten;
    t.code = "EW";
    t.druckPruefFelder = kDruckPruefen;
    t.form = &formEW;
    t.startIndex = 2;
    t.seitenAnzahl = 15;
    t.tabAnzahl = 8;
    t.vorbelegung = {0, 1, 307, 308, 309, 316, 319, 320};
    t.ersteFelder = kErsteWrEw;
    t.heizkosten = VzhkBereich{"EWVZHK", 401, 423, false, false};
    t.verteilerCombos = {401, 423};
    t.klicksSperrenWerkzeuge = true;
    t.archivAlsMenue = true;
    t.folgen = {SummenFormel::Eigentumswohnung, 99999, 999999, kWorteMiete, kSummenEw, {401, 424}, true, false, false};
    t.klicks.bloecke = kBloeckeWrEw;
    t.klicks.schluesselCombos = {401, 423};
    t.klicks.langTextCombos = {401, 448};
    t.klicks.schluesselNotizen = true;
    t.klicks.vzPauschale = true;
    t.klicks.mieterVermieter = HakenPaar{603, 604};
    return t;
}

TypDaten gew() {
    TypDaten t;
    t.grunddaten = kGrunddatenGew;
    t.mieterFeld = 4;
    t.code = "GEW";
    t.druckPruefFelder = kDruckPruefenGew;
    t.druckFrageUngesichert = false;
    t.mietkatasterWerte = false;
    t.form = &formGEW;
    t.startIndex = 3;
    t.seitenAnzahl = 14;
    t.tabAnzahl = 8;
    t.vorbelegung = {0, 1, std::nullopt, 316, std::nullopt, 308, 319, 320};
    t.ersteFelder = kErsteGew;
    t.heizkosten = VzhkBereich{"GEWVZHK", 401, 425, true, true};
    t.verteilerCombos = {401, 425};
    t.kostenzeilen = {401, 425};
    t.manuelleSummenSperren = true;
    t.archivAlsMenue = true;
    t.folgen = {SummenFormel::Gewerbe, 99999, 999999, kWorteGew, kSummenGew, {401, 427}, false, false, true};
    t.klicks.bloecke = kBloeckeGew;
    t.klicks.schluesselCombos = {401, 425};
    t.klicks.langTextCombos = {401, 448};
    t.klicks.hakenBetraege = kHakenGew;
    t.klicks.kostenHaken = true;
    return t;
}

TypDaten gar() {
    TypDaten t;
    t.grunddaten = kGrunddaten;
    t.code = "GAR";
    t.druckPruefFelder = kDruckPruefen;
    t.druckFrageUngesichert = false;
    t.mietkatasterWerte = false;
    t.form = &formGAR;
    t.startIndex = 4;
    t.seitenAnzahl = 4;
    t.tabAnzahl = 4;
    t.vorbelegung = {0, 1, 204, 205, 206, 211, 212, 213};
    t.ersteFelder = kErsteGar;
    t.verteilerListe = false;
    t.zeiteinheiten = true;
    t.folgen = {SummenFormel::Garage, 999999, 999999, kWorteGar, kSummenGar, {}, false, true, false};
    t.klicks.bloecke = kBloeckeGar;
    t.klicks.hakenBetraege = kHakenGar;
    return t;
}

const std::array<TypDaten, 5>& typen() {
    static const std::array<TypDaten, 5> t{wr(), efh(), ew(), gew(), gar()};
    return t;
}

}  // namespace

std::span<const TypDaten> alleTypDaten() { return typen(); }

const TypDaten* typDaten(std::string_view code) {
    for (const TypDaten& t : typen())
        if (t.code == code) return &t;
    return nullptr;
}

std::optional<FeldRef> ersteFeldDerSeite(const TypDaten& typ, int seite) {
    if (seite < 1 || seite > static_cast<int>(typ.ersteFelder.size())) return std::nullopt;
    return typ.ersteFelder[static_cast<std::size_t>(seite - 1)];
}

}  // namespace dorvala::contract
