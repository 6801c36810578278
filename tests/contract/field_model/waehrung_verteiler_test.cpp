// Currency labels and the distribution-key lists.

#include <gtest/gtest.h>

#include "contract/field_model/felder_laden.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "feld_fixture.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

// Returns the caption of the label with this index in the test form.
std::string text(const FormModel& m, int label) { return m.element(*m.finden(ControlKind::Label, label)).text; }

TEST(Waehrung, PlaceholderReplacedFromTheTemplate) {
    FormModel m(testForm());
    // The captions are remembered first, so each waehrungSetzen starts from them: switching to CHF
    // below replaces the placeholder again instead of finding EUR.
    waehrungsVorlagenMerken(m);
    waehrungSetzen(m, "EUR");
    EXPECT_EQ(text(m, 1), "EUR)");
    EXPECT_EQ(text(m, 5), "1. Von EUR");
    EXPECT_EQ(text(m, 6), "EUR und ?fc");  // only the first placeholder
    EXPECT_EQ(text(m, 0), "zwischen");
    waehrungSetzen(m, "CHF");
    EXPECT_EQ(text(m, 1), "CHF)");
    EXPECT_EQ(text(m, 6), "CHF und ?fc");
    EXPECT_EQ(text(m, 0), "zwischen");
}

TEST(Waehrung, LabelWithARecordKeepsItsCaption) {
    Umgebung u;
    FormModel m(testForm());
    // A record for label 5 gives it its own caption, which is not taken as a currency template, so
    // its placeholder stays while label 1 still changes.
    paramDateiMit(u.kontext.paramDatei, {"lblM005=lblM005;60;300;900;225;MS Sans Serif;8;0;0;0;-1;Summe ?fc;;;-1;0"});
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    waehrungsVorlagenMerken(m);
    waehrungSetzen(m, "EUR");
    EXPECT_EQ(text(m, 5), "Summe ?fc");
    EXPECT_EQ(text(m, 1), "EUR)");
}

TEST(Verteiler, ListFromTheUserFileElseTheParameterFile) {
    struct Fall {
        std::optional<std::string> benutzer;
        std::string param;
        std::vector<std::string> eintraege;
    };
    // The user list has 105 keys, of which only the first 99 reach the combos.
    std::string viele;
    for (int i = 1; i <= 105; ++i) viele += "K" + std::to_string(i) + ";";
    std::vector<std::string> ersteNeunundneunzig;
    for (int i = 1; i <= 99; ++i) ersteNeunundneunzig.push_back("K" + std::to_string(i));
    // Traced cases: an empty user value falls back to the parameter file; an empty entry ends the
    // list ("A;;B" gives only A); blanks are cut only at the ends of the whole value, so " B"
    // keeps its blank; an empty list in both files gives no entries.
    const Fall faelle[] = {
        {"Wohnfläche;Personen", "Einheiten", {"Wohnfläche", "Personen"}},
        {std::nullopt, "Einheiten;Verbrauch", {"Einheiten", "Verbrauch"}},
        {"", "Einheiten", {"Einheiten"}},
        {"A;;B", "X", {"A"}},
        {" A; B ", "X", {"A", " B"}},
        {"", "", {}},
        {viele, "X", ersteNeunundneunzig},
        // A TAB typed into the list before "Speichern" stored it raw: the
        // list is still read whole.
        {"Wohnfläche\t;Personen;\tEinheiten;Nutz\tfläche\t\t",
         "X",
         {"Wohnfläche", "Personen", "Einheiten", "Nutz fläche"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.param);
        Umgebung u;
        std::vector<std::string> b{"[FRMMAIN_WR]"};
        if (f.benutzer) b.push_back("VtlListe=" + *f.benutzer);
        dateiSchreiben(u.kontext.benutzerDatei, b);
        dateiSchreiben(u.kontext.paramDatei, {"[FRMMAIN_WR]", "VtlListe=" + f.param, "VtlSTN=Wohnfläche"});
        FormModel m(testForm());
        // Combo 0 lies outside the range 401..423 and keeps its entry, while combo 401 loses its
        // old one.
        m.setzeEintraege(*m.finden(ControlKind::ComboBox, 0), {"unberührt"});
        m.setzeEintraege(*m.finden(ControlKind::ComboBox, 401), {"alt"});
        verteilerListeLaden(m, u.kontext);
        EXPECT_EQ(m.element(*m.finden(ControlKind::ComboBox, 401)).eintraege, f.eintraege);
        EXPECT_EQ(m.element(*m.finden(ControlKind::ComboBox, 423)).eintraege, f.eintraege);
        EXPECT_EQ(m.element(*m.finden(ControlKind::ComboBox, 0)).eintraege, std::vector<std::string>{"unberührt"});
        // The default key comes from VtlSTN of the parameter file, whichever list is used.
        EXPECT_EQ(u.kontext.vtlStandard, "Wohnfläche");
    }
}

TEST(Verteiler, RangesPerType) {
    EXPECT_EQ(verteilerBereich("WR"), std::make_pair(401, 423));
    EXPECT_EQ(verteilerBereich("EW"), std::make_pair(401, 423));
    EXPECT_EQ(verteilerBereich("GEW"), std::make_pair(401, 425));
    // EFH has an empty range (von greater than bis), so no combo is filled even though its section
    // has a list.
    const auto [von, bis] = verteilerBereich("EFH");
    EXPECT_GT(von, bis);
    Umgebung u;
    u.kontext.mvArt = "EFH";
    dateiSchreiben(u.kontext.paramDatei, {"[FRMMAIN_EFH]", "VtlListe=A;B"});
    FormModel m(testForm());
    verteilerListeLaden(m, u.kontext);
    EXPECT_TRUE(m.element(*m.finden(ControlKind::ComboBox, 401)).eintraege.empty());
}

}  // namespace
}  // namespace dorvala::contract
