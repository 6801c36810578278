/*
 * Tests the rent-register core: how the hand-over record is filled from named contract fields,
 * when the sheet is offered, which option boxes exclude each other, and how box and text inputs
 * become sheet values. It also checks the fixed texts and the text-field rules. Each hand-over
 * test goes through ausFeldern, which gives uebergabeAusFeldern a plain map as a lookup by field
 * name. A field name missing from the map reads as empty.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rent_register/core/rix_uebergabe.h"
#include "rent_register/core/rix_werte.h"

namespace dorvala::rix {
namespace {

using Felder = std::map<std::string, std::string, std::less<>>;

// The map's std::less<> comparator lets find take the string_view name without building a
// std::string. A missing key gives an empty string, so an absent field and a blank field look the
// same to uebergabeAusFeldern.
RixUebergabe ausFeldern(std::string_view art, const Felder& f) {
    return uebergabeAusFeldern(art, [&](std::string_view name) {
        const auto it = f.find(name);
        return it == f.end() ? std::string() : it->second;
    });
}

TEST(Uebergabe, ResidentialContractGivesEverySurveyValue) {
    const Felder f{{"0.0 Vermieter Zeile 1", " Brandt "},
                   {"0.0 Vermieter Zeile 2", "Lindenweg 4"},
                   {"0.0 Mieter 1 Name", " Erika Schulz"},
                   {"1.0 Wohnhaus", "Ahornstraße 17"},
                   {"1.0 Geschoß", "02"},
                   {"1.1 Wohnfläche", "74,5"},
                   {"1.1 Balkon", "1"},
                   {"1.1 Zimmer", "3"},
                   {"4.1 Kaltmiete", "612,00"},
                   {"2.1 Mietvertrag Beginn", "01.04.2025"}};
    const RixUebergabe u = ausFeldern("WR", f);
    // Leading and trailing blanks are trimmed: " Brandt " becomes "Brandt", and " Erika Schulz"
    // for the tenant becomes "Erika Schulz".
    EXPECT_EQ(u.vermieterZeile1, "Brandt");
    EXPECT_EQ(u.mieter, "Erika Schulz");
    EXPECT_EQ(u.grundstueck, "Ahornstraße 17");
    // For type WR the building type is 2; EW also gives 2 and EFH gives 1, as the next test shows.
    EXPECT_EQ(u.gebaeudeart, 2);
    EXPECT_EQ(u.stockwerk, "02");
    EXPECT_EQ(u.wohnflaeche, "74,5");
    EXPECT_EQ(u.balkon, 1);
    EXPECT_EQ(u.zimmer, 3);
    EXPECT_EQ(u.nettomiete, "612,00");
    // The contract start is cut to month and year, so "01.04.2025" becomes "04.2025".
    EXPECT_EQ(u.mieteSeit, "04.2025");
}

TEST(Uebergabe, BalconyRoomsAndStartByType) {
    struct Fall {
        const char* art;
        Felder felder;
        int gebaeudeart;
        int balkon;
        long zimmer;
        const char* stockwerk;
        const char* seit;
    };
    // Balcony is 1 only when "1.1 Balkon" reads 1, or for EW when the loggia reads 1; otherwise it
    // is 2. Rooms round half to even, so "2.5" gives 2 and "3.5" gives 4. "4 Zimmer" still gives 4
    // and "abc" gives 0. A start date with a one-digit day and month, "1.4.2025", gives no value.
    // The floor is kept for WR but stays empty for EW and EFH.
    const Fall faelle[] = {
        {"WR", {{"1.1 Loggia", "1"}, {"1.0 Geschoß", "EG"}}, 2, 2, 0, "EG", ""},  // WR reads no loggia
        {"EW", {{"1.1 Loggia", "1"}, {"1.1 Zimmer", "2.5"}}, 2, 1, 2, "", ""},    // half to even
        {"EFH", {{"1.1 Balkon", "0"}, {"1.0 Geschoß", "03"}, {"1.1 Zimmer", "3.5"}}, 1, 2, 4, "", ""},
        {"EFH", {{"1.1 Zimmer", "4 Zimmer"}, {"2.1 Mietvertrag Beginn", "1.4.2025"}}, 1, 2, 4, "", ""},
        {"WR", {{"1.1 Zimmer", "abc"}, {"2.1 Mietvertrag Beginn", "15.11.2024"}}, 2, 2, 0, "", "11.2024"},
        // Blanks inside a number are ignored, in the rooms and the balconies.
        {"WR", {{"1.1 Zimmer", "1 5"}}, 2, 2, 15, "", ""},
        {"EW", {{"1.1 Balkon", "0 1"}, {"1.1 Zimmer", " 1 2 , 5"}}, 2, 1, 12, "", ""},
    };
    // Once blanks are removed, " 1 2 , 5" reads as 12,5, which rounds half to even to 12; "1 5"
    // reads as 15 and balcony "0 1" reads as 1.
    for (const auto& f : faelle) {
        const RixUebergabe u = ausFeldern(f.art, f.felder);
        EXPECT_EQ(u.gebaeudeart, f.gebaeudeart) << f.art;
        EXPECT_EQ(u.balkon, f.balkon) << f.art;
        EXPECT_EQ(u.zimmer, f.zimmer) << f.art;
        EXPECT_EQ(u.stockwerk, f.stockwerk) << f.art;
        EXPECT_EQ(u.mieteSeit, f.seit) << f.art;
    }
}

// For GEW and GAR only the landlord line is filled. Tenant, building type and rooms stay empty or
// 0 even though the fields are present.
TEST(Uebergabe, CommercialAndGarageGiveTheLandlordLinesOnly) {
    const Felder f{{"0.0 Vermieter Zeile 1", "Brandt"}, {"0.0 Mieter 1 Name", "X"}, {"1.1 Zimmer", "3"}};
    for (const char* art : {"GEW", "GAR"}) {
        const RixUebergabe u = ausFeldern(art, f);
        EXPECT_EQ(u.vermieterZeile1, "Brandt");
        EXPECT_EQ(u.mieter, "");
        EXPECT_EQ(u.gebaeudeart, 0);
        EXPECT_EQ(u.zimmer, 0);
    }
}

// The sheet is offered only for edition exactly "KLV" and only for types WR, EFH and EW. The match
// is case-sensitive, so "klv" is refused, and so is an empty edition.
TEST(Uebergabe, SheetOfferedInEditionKlvForHomesOnly) {
    struct Fall {
        const char* ausgabe;
        const char* art;
        bool angeboten;
    };
    const Fall faelle[] = {{"KLV", "WR", true},   {"KLV", "EFH", true}, {"KLV", "EW", true},  {"KLV", "GEW", false},
                           {"KLV", "GAR", false}, {"TOR", "WR", false}, {"klv", "WR", false}, {"", "WR", false}};
    for (const auto& f : faelle) EXPECT_EQ(rixBogenAnbieten(f.ausgabe, f.art), f.angeboten) << f.ausgabe << f.art;
}

// A box's partner list holds the other boxes of its group in ascending order, without the box
// itself. Indices outside 0 to 14 give an empty list.
TEST(OptionsGruppen, EveryBoxClearsExactlyTheOtherBoxesOfItsGroup) {
    const std::vector<std::vector<int>> gruppen{{0, 1, 2, 3, 4}, {5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14}};
    for (const auto& g : gruppen) {
        for (int box : g) {
            std::vector<int> erwartet;
            for (int andere : g)
                if (andere != box) erwartet.push_back(andere);
            const auto p = gruppenPartner(box);
            EXPECT_EQ(std::vector<int>(p.begin(), p.end()), erwartet) << box;
        }
    }
    EXPECT_TRUE(gruppenPartner(-1).empty());
    EXPECT_TRUE(gruppenPartner(15).empty());
}

// Codes: baujahr 1 to 5 for boxes 0 to 4; lage 1, 2, 3 for boxes 8, 7, 9; heizung 1, 2, 3 for
// boxes 11, 10, 12; fenster 1, 2 for boxes 14, 13; finanzierung 1, 2 for boxes 6, 5. A group with
// no box ticked gives 0.
TEST(BogenWerte, CodesByTheTablesAndTrimmedTexts) {
    struct Fall {
        std::vector<int> angekreuzt;
        int baujahr, lage, heizung, fenster, finanzierung;
    };
    const Fall faelle[] = {
        {{}, 0, 0, 0, 0, 0},
        {{0, 8, 11, 14, 6}, 1, 1, 1, 1, 1},
        {{1, 7, 10, 13, 5}, 2, 2, 2, 2, 2},
        {{2, 9, 12}, 3, 3, 3, 0, 0},
        {{3}, 4, 0, 0, 0, 0},
        {{4}, 5, 0, 0, 0, 0},
        // Two boxes of a group: the first in the table's order decides.
        {{8, 7, 11, 10, 14, 13, 6, 5}, 0, 2, 2, 2, 2},
    };
    for (const auto& f : faelle) {
        RixEingaben e;
        for (int i : f.angekreuzt) e.kaestchen[i] = true;
        // With boxes 8 and 7 both ticked, lage is 2, the code of box 7; likewise boxes 10, 13 and
        // 5 win their groups. The baujahr group has no box ticked here and stays 0.
        const BogenWerte w = bogenWerteAbleiten(e);
        EXPECT_EQ(w.baujahr, f.baujahr);
        EXPECT_EQ(w.lage, f.lage);
        EXPECT_EQ(w.heizung, f.heizung);
        EXPECT_EQ(w.fenster, f.fenster);
        EXPECT_EQ(w.finanzierung, f.finanzierung);
    }

    // Text index 4 is the member number, 7 the phone, 9 the postcode, 10 the place, 11 the
    // modernisation year, 12 the flat number, and 0 to 3 the four equipment lines. Each is
    // trimmed; indices 5, 6 and 8 feed no value checked here.
    RixEingaben e;
    e.text = {" a ", "b", "", " d", " 4711 ", "V1", "V2", " 0123 ", "G", " 12345", " Ort ", "1998", " 7 "};
    const BogenWerte w = bogenWerteAbleiten(e);
    EXPECT_EQ(w.mitgliedsNr, "4711");
    EXPECT_EQ(w.telefon, "0123");
    EXPECT_EQ(w.plz, "12345");
    EXPECT_EQ(w.ort, "Ort");
    EXPECT_EQ(w.modernisierung, "1998");
    EXPECT_EQ(w.wohnungsNr, "7");
    EXPECT_EQ(w.ausstattung, (std::array<std::string, 4>{"a", "b", "", "d"}));
}

TEST(FesteTexte, LengthsOfTheHeadAndTheIntro) {
    ASSERT_EQ(texte::kDatenschutz.size(), 5u);
    EXPECT_TRUE(texte::kDatenschutz[0].starts_with("Hinweise zum Datenschutz:"));
    for (auto z : texte::kDatenschutz) {
        std::size_t zeichen = 0;
        // A UTF-8 byte of the form 10xxxxxx continues a character, so counting the other bytes
        // counts characters: "ö" is two bytes but one character. Each privacy line must hold 100
        // to 133 characters.
        for (unsigned char c : z) zeichen += (c & 0xC0) != 0x80;
        EXPECT_GE(zeichen, 100u) << z;
        EXPECT_LE(zeichen, 133u) << z;
    }
    auto zeichen = [](std::string_view s) {
        std::size_t n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    };
    EXPECT_EQ(zeichen(texte::kVereinName1), 49u);
    EXPECT_EQ(zeichen(texte::kVereinName2), 45u);
    EXPECT_TRUE(texte::kEinleitung1.ends_with("Vergleichsmieten möchten wir Sie bitten,"));
    EXPECT_EQ(texte::kEinleitung2,
              "die Mietvertragsdaten um folgende Angaben zu ergänzen und an uns zu senden bzw. zu faxen.");
}

// Boxes 5, 6 and 8 cannot be edited. Boxes 0 to 3 take at most 50 characters, 11 and 12 at most 4,
// and every other box has maxLaenge 0.
TEST(TextFelder, DisabledBoxesAndMaximumLengths) {
    for (const auto& t : textFelder()) {
        const bool grau = t.index == 5 || t.index == 6 || t.index == 8;
        EXPECT_EQ(t.aenderbar, !grau) << t.index;
        const int max = t.index <= 3 ? 50 : (t.index == 11 || t.index == 12 ? 4 : 0);
        EXPECT_EQ(t.maxLaenge, max) << t.index;
    }
}

}  // namespace
}  // namespace dorvala::rix
