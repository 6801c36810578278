#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini.h"
#include "platform/ports/testing/test_plattform.h"
#include "start_fixture.h"
#include "startup/core/benutzer_daten.h"
#include "startup/core/testing/start_doubles.h"

namespace dorvala::startup {
namespace {

using platform::Antwort;
using namespace testing;
namespace pt = platform::testing;

const char* const kSchluessel[15] = {"",        "Bezeichnung", "Anschrift 1", "Anschrift 2", "Anschrift 3",
                                     "Telefon", "Telefax",     "E-Mail",      "Internet",    "Zusatzinfo",
                                     "KontoNr", "BLZ",         "Bankname",    "BIC",         "IBAN"};

TEST(BenutzerFelder, BoxesFromTopToBottomWithTheirKeys) {
    const auto& f = benutzerFelder();
    const std::vector<std::string> beschriftungen{
        "Name 1",   "Name 2",         "Strasse",   "PLZ", "Ort",      "Telefon", "E-Mail",
        "Internet", "Mitgl.-Nr. Orv", "Konto-Nr.", "BLZ", "Bankname", "BIC",     "IBAN"};
    const std::vector<int> boxen{1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14};
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].beschriftung, beschriftungen[i]);
        EXPECT_EQ(f[i].box, boxen[i]);
        EXPECT_EQ(f[i].schluessel, kSchluessel[f[i].box]);
    }
}

class BenutzerDatenTest : public ::testing::Test {
protected:
    BenutzerDatenTest() {
        zustand.programmOrdner = ordner.pfad();
        zustand.benutzerDatei = ordner.benutzerDatei();
    }
    ProgrammOrdner ordner;
    StartZustand zustand;
    pt::TestPlattform tp;
    BenutzerDialogDouble dialog;
};

TEST_F(BenutzerDatenTest, MissingSectionGivesEmptyBoxesAndSaveWritesAllFourteenKeys) {
    ordner.benutzer("[PARAM]\nCDGRP=KLV\n");
    dialog.aktion = [](const BenutzerWerte& w) { return std::optional<BenutzerWerte>(w); };
    benutzerDatenBearbeiten(zustand, tp.plattform, dialog);
    ASSERT_EQ(dialog.gezeigt.size(), 1u);
    for (int i = 1; i <= 14; ++i) EXPECT_TRUE(dialog.gezeigt[0][i].empty()) << i;
    const auto roh = iniAbschnittRoh("BENUTZER", ordner.benutzerDatei());
    ASSERT_EQ(roh.size(), 14u);
    for (int i = 1; i <= 14; ++i) {
        EXPECT_EQ(roh[i - 1].schluessel, kSchluessel[i]);
        EXPECT_EQ(roh[i - 1].wert, "");
    }
}

TEST_F(BenutzerDatenTest, SaveStoresMemberNumberAndPhoneAndRebuildsTheLandlordLines) {
    ordner.benutzer("[PARAM]\nCDGRP=KLV\n[BENUTZER]\nBezeichnung=Alt\nKontoNr=1\n");
    vermieterDatenLesen(zustand);
    ASSERT_EQ(zustand.mkVermieterZeile1, "Alt ");
    dialog.aktion = [](BenutzerWerte w) {
        EXPECT_EQ(w[1], "Alt");
        w[1] = "  Neu GmbH  ";
        w[2] = "Frau Muster";
        w[3] = "Weg 1";
        w[4] = "12345";
        w[5] = " 030 1 ";
        w[6] = "Ort";
        w[9] = " 1234501 ";
        w[10] = "99";
        w[14] = "DE00";
        return std::optional<BenutzerWerte>(w);
    };
    benutzerDatenBearbeiten(zustand, tp.plattform, dialog);
    EXPECT_EQ(zustand.mkMitgliedsNr, "1234501");
    EXPECT_EQ(zustand.mkTelefon, "030 1");
    EXPECT_EQ(iniLesen("BENUTZER", "Bezeichnung", ordner.benutzerDatei()), "Neu GmbH");
    EXPECT_EQ(iniLesen("BENUTZER", "Telefax", ordner.benutzerDatei()), "Ort");
    EXPECT_EQ(iniLesen("BENUTZER", "Zusatzinfo", ordner.benutzerDatei()), "1234501");
    // Prefill data follow the saved values at once.
    EXPECT_EQ(zustand.mkVermieterZeile1, "Neu GmbH Frau Muster");
    EXPECT_EQ(zustand.zahlungAn, "Neu GmbH Frau Muster");
    EXPECT_EQ(zustand.mkVermieterZeile2, "Weg 1 12345 Ort");
    EXPECT_EQ(zustand.vermieterKontoNr, "99");
    EXPECT_EQ(zustand.vermieterIBAN, "DE00");
    EXPECT_TRUE(tp.meldungen.gezeigt().empty());
}

TEST_F(BenutzerDatenTest, CancelWritesNothingAndKeepsEverything) {
    ordner.benutzer("[PARAM]\nCDGRP=KLV\n[BENUTZER]\nBezeichnung=Alt\n");
    const auto vorher = ordner.lesen("Benutzer.txt");
    zustand.mkMitgliedsNr = "111";
    zustand.mkTelefon = "222";
    dialog.aktion = [](const BenutzerWerte&) { return std::optional<BenutzerWerte>(); };
    benutzerDatenBearbeiten(zustand, tp.plattform, dialog);
    EXPECT_EQ(ordner.lesen("Benutzer.txt"), vorher);
    EXPECT_EQ(zustand.mkMitgliedsNr, "111");
    EXPECT_EQ(zustand.mkTelefon, "222");
}

TEST_F(BenutzerDatenTest, AFailedWriteIsReported) {
    ordner.benutzer("[PARAM]\nCDGRP=KLV\n");
    std::filesystem::permissions(ordner.benutzerDatei(), std::filesystem::perms::owner_read);
    std::filesystem::permissions(ordner.pfad(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    dialog.aktion = [](BenutzerWerte w) {
        w[1] = "Neu";
        return std::optional<BenutzerWerte>(w);
    };
    tp.meldungen.antworten(Antwort::OK);
    benutzerDatenBearbeiten(zustand, tp.plattform, dialog);
    ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
    EXPECT_NE(tp.meldungen.letzte().text.find("konnten nicht"), std::string::npos);
    EXPECT_NE(tp.meldungen.letzte().text.find("Benutzer.txt"), std::string::npos);
    EXPECT_EQ(iniLesen("BENUTZER", "Bezeichnung", ordner.benutzerDatei()), "");
}

TEST(DialogRegeln, MemberNumber) {
    struct Fall {
        const char* text;
        bool ok;
    };
    const Fall faelle[] = {{"1234501", true},   {"", true},     {"12345.01", false},
                           {"12345,01", false}, {" 12 ", true}, {".", false}};
    for (const auto& f : faelle) EXPECT_EQ(mitgliedsNrZulaessig(f.text), f.ok) << f.text;
}

TEST(DialogRegeln, CurrencyCode) {
    struct Fall {
        const char* text;
        bool ok;
    };
    const Fall faelle[] = {{"EUR", true}, {"", false}, {" ", false}, {"   ", false}, {" € ", true}};
    for (const auto& f : faelle) EXPECT_EQ(waehrungZulaessig(f.text), f.ok) << f.text;
}

TEST(DialogRegeln, DistributionListToLines) {
    using V = std::vector<std::string>;
    EXPECT_EQ(verteilerZeilen(""), V{});
    EXPECT_EQ(verteilerZeilen("Wohnfläche;Personen;Verbrauch"), (V{"Wohnfläche", "Personen", "Verbrauch"}));
    EXPECT_EQ(verteilerZeilen("a;b;"), (V{"a", "b"}));
    EXPECT_EQ(verteilerZeilen("a;;b"), V{"a"});
    EXPECT_EQ(verteilerZeilen(";a"), V{});
    EXPECT_EQ(verteilerZeilen(" ;a"), (V{" ", "a"}));
    std::string lang;
    for (int i = 1; i <= 120; ++i) lang += "k" + std::to_string(i) + ";";
    const auto zeilen = verteilerZeilen(lang);
    ASSERT_EQ(zeilen.size(), 99u);
    EXPECT_EQ(zeilen.back(), "k99");
}

TEST(DialogRegeln, DistributionTextToList) {
    struct Fall {
        const char* text;
        const char* liste;
    };
    const Fall faelle[] = {
        {"Wohnfläche\r\nPersonen\r\n", "Wohnfläche;Personen"},
        {"a\nb\nc", "a;b;c"},
        {"a\r\n\r\nb", "a;b"},
        {"a\n  \nb\n\n", "a;b"},
        {"\n\na", "a"},
        {"a;b\nc", "ab;c"},
        {";", ""},
        {"a\rb", "a;b"},
        {" a \nb", " a ;b"},
        {"", ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(verteilerListeAusText(f.text), f.liste) << f.text;
}

}  // namespace
}  // namespace dorvala::startup
