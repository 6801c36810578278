// The three places a field name lives — the contract form's NAME: tags, the
// print values handed over by name, and the print-field tables — must agree:
// a table name the form does not know makes every page report a missing
// field, and a form field the contract is meant to print needs a record.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "contract/types/form_def.h"
#include "core/ini.h"
#include "core/text.h"
#include "print/core/druckfeld_tabellen.h"

namespace dorvala::druck {
namespace {

using contract::ControlKind;

struct FormFeld {
    ControlKind art;
    int typ;
};

// Every named input field of the form (text boxes, combo boxes, check boxes).
std::map<std::string, FormFeld> formFelder(std::string_view typ) {
    std::map<std::string, FormFeld> r;
    const auto* form = contract::formFuerTyp(typ);
    if (!form) return r;
    for (const auto& c : form->controls) {
        if (c.kind != ControlKind::TextBox && c.kind != ControlKind::ComboBox && c.kind != ControlKind::CheckBox)
            continue;
        const auto name = trimmen(tagWertHolen("NAME:", c.tag));
        if (name.empty()) continue;
        const auto typText = tagWertHolen("TYP:", c.tag);
        r.emplace(name, FormFeld{c.kind, typText.empty() ? -1 : std::stoi(typText)});
    }
    return r;
}

// Named form fields that no page prints: the proposed archive file name,
// the old account numbers (the contract prints IBAN and BIC), the manual
// sums that only feed the computed ones, the per-cost distribution keys of
// the single-family house (the residential and condominium contracts print
// theirs beside the cost items), the contract-cost amount of the
// residential and condominium forms (no fee for the contract is printed),
// and the entries of the hand-over record that the tenant fills in by hand.
const std::map<std::string_view, std::set<std::string>>& nichtGedruckt() {
    static const std::map<std::string_view, std::set<std::string>> m = {
        {"WR",
         {"0.0 Dateiname Archiv", "24.2 Zustand Datum", "24.3.1 Vermieter Zeile 1", "24.3.1 Vermieter Zeile 2",
          "24.3.1 Vermieter Zeile 3", "24.3.2 Mieter Zeile 1", "24.3.2 Mieter Zeile 2", "24.3.2 Mieter Zeile 3",
          "27 Vertragskosten", "4.2 Summe Betriebskosten Manuell Betrag", "4.2 Summe Heizkosten Manuell Betrag",
          "4.3 Bankkontonummer", "4.3 Bankleitzahl", "6.1 Zahlung 1 Bankleitzahl", "6.1 Zahlung 1 Kontonummer"}},
        {"EFH",
         {"0.0 Dateiname Archiv", "1.1 Sonstige Fläche m2", "1.3 Fahrstuhl", "1.3 Wohnungseingang",
          "27.3 Zustand Datum", "27.3.1 Vermieter Zeile 1", "27.3.1 Vermieter Zeile 2", "27.3.2 Mieter Zeile 1",
          "27.3.2 Mieter Zeile 2", "30 Vertragskosten", "4.2 Summe Betriebskosten Manuell Betrag",
          "4.2 Summe Heizkosten Manuell Betrag", "4.4 Bankkontonummer", "4.4 Bankleitzahl",
          "6.1 Zahlung 1 Bankleitzahl", "6.1 Zahlung 1 Kontonummer"}},
        {"EW",
         {"0.0 Dateiname Archiv", "1.1 sonstige Flächen", "24.2 Zustand Datum", "24.3.1 Vermieter Zeile 1",
          "24.3.1 Vermieter Zeile 2", "24.3.1 Vermieter Zeile 3", "24.3.2 Mieter Zeile 1", "24.3.2 Mieter Zeile 2",
          "24.3.2 Mieter Zeile 3", "27 Vertragskosten", "4.2 Summe Betriebskosten Manuell Betrag",
          "4.2 Summe Heizkosten Manuell Betrag", "4.3 Bankkontonummer", "4.3 Bankleitzahl",
          "6.1 Zahlung 1 Bankleitzahl", "6.1 Zahlung 1 Kontonummer"}},
        {"GEW", {"0.0 Dateiname Archiv", "0.0 Finanzamt", "0.0 LfdNrVertrag", "5.3 Manuell"}},
        {"GAR",
         {"0.0 Dateiname Archiv", "12 Vertragskosten", "3.4 Bankkontonummer", "3.4 Bankleitzahl",
          "4.1 Zahlung 1 Bankleitzahl", "4.1 Zahlung 1 Kontonummer"}},
    };
    return m;
}

class Namen : public ::testing::TestWithParam<std::string_view> {};

TEST_P(Namen, JederTabellennameIstEinFeldDesFormulars) {
    const auto felder = formFelder(GetParam());
    ASSERT_FALSE(felder.empty());
    for (const auto& [k, s] : eingebauteDruckfelder(GetParam())) {
        if (s.empty()) continue;
        const auto d = DruckFeld::lesen(s);
        SCOPED_TRACE(std::string(s));
        const auto it = felder.find(d.feldname);
        ASSERT_NE(it, felder.end()) << "Feld " << d.feldname << " fehlt im Formular";
        // A check mark prints a check box, a text a text or combo box.
        if (d.art() == DruckFeldArt::Haken) {
            EXPECT_EQ(it->second.art, ControlKind::CheckBox);
        } else {
            EXPECT_NE(it->second.art, ControlKind::CheckBox);
            // The value type follows the form field where the record can carry it.
            const int t = it->second.typ;
            if (t == 1 || t == 2 || t == 3 || t == 4 || t == 6) {
                EXPECT_EQ(d.typ, t);
            }
        }
    }
}

TEST_P(Namen, JedesGedruckteFormularfeldHatEinenSatz) {
    std::set<std::string> tabelle;
    for (const auto& [k, s] : eingebauteDruckfelder(GetParam()))
        if (!s.empty()) tabelle.insert(DruckFeld::lesen(s).feldname);
    std::set<std::string> ohneSatz;
    for (const auto& [name, feld] : formFelder(GetParam()))
        if (!tabelle.count(name)) ohneSatz.insert(name);
    EXPECT_EQ(ohneSatz, nichtGedruckt().at(GetParam()));
}

TEST_P(Namen, SonderfelderSindVersteckteFelderDesFormulars) {
    const auto felder = formFelder(GetParam());
    for (const char* n : {"0.0 Text Vermieter/Mieter", "0.0 Text MV-Stand", "0.0 Text MV-Copyright"}) {
        EXPECT_TRUE(felder.count(n)) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Typen, Namen, ::testing::Values("WR", "EFH", "EW", "GEW", "GAR"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace dorvala::druck

namespace dorvala::druck {
namespace {

// The build writes the built-in records into section [RTFFELDER] of the
// program folder's parameter files, where the layout editor reads them.
class ParameterDatei : public ::testing::TestWithParam<std::string_view> {};

TEST_P(ParameterDatei, HaeltDieEingebautenSaetze) {
    const std::string typ(GetParam());
    const auto pfad = std::filesystem::path(DORVALA_PROGRAM_DIR) / typ / (typ + "prgparam.txt");
    const auto zeilen = iniDateiZeilen(pfad);
    ASSERT_TRUE(zeilen) << pfad;
    const auto abschnitt = rtfAbschnittLesen(*zeilen);
    const auto tabelle = eingebauteDruckfelder(typ);
    ASSERT_EQ(abschnitt.size(), tabelle.size());
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        EXPECT_EQ(abschnitt[i].schluessel, tabelle[i].schluessel);
        EXPECT_EQ(abschnitt[i].satz, tabelle[i].satz);
    }
    // Every other line is the shipped file's, in its order.
    const auto quelle =
        iniDateiZeilen(std::filesystem::path(DORVALA_SOURCE_DIR) / "dist" / typ / (typ + "prgparam.txt"));
    ASSERT_TRUE(quelle);
    std::vector<std::string> ohneAbschnitt, quelleOhneAbschnitt;
    const auto ohne = [](const std::vector<std::string>& z, std::vector<std::string>& ziel) {
        bool drin = false;
        for (const auto& l : z) {
            if (!l.empty() && l.front() == '[') drin = l == "[RTFFELDER]";
            if (!drin && !l.empty()) ziel.push_back(l);
        }
    };
    ohne(*zeilen, ohneAbschnitt);
    ohne(*quelle, quelleOhneAbschnitt);
    EXPECT_EQ(ohneAbschnitt, quelleOhneAbschnitt);
}

INSTANTIATE_TEST_SUITE_P(Typen, ParameterDatei, ::testing::Values("WR", "EFH", "EW", "GEW", "GAR"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace dorvala::druck
