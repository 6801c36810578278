/*
 * Tests the user-data logic: the box-to-key table, and how benutzerDatenBearbeiten shows the
 * BENUTZER section through a dialog double, writes it back and refreshes the start state. It also
 * tests the rules for member number, currency and distribution keys. The double's aktion returns
 * the edited values, or an empty optional for cancel, and gezeigt records what was shown.
 */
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

// The INI key for each box index. Index 0 holds no box, so BenutzerWerte is used from 1 to 14.
const char* const kSchluessel[15] = {"",        "Bezeichnung", "Anschrift 1", "Anschrift 2", "Anschrift 3",
                                     "Telefon", "Telefax",     "E-Mail",      "Internet",    "Zusatzinfo",
                                     "KontoNr", "BLZ",         "Bankname",    "BIC",         "IBAN"};

// Fields are listed top to bottom, but their box numbers are not in order: PLZ is box 4, Telefon
// box 5 and Ort box 6. Each field's key is kSchluessel at its box.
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
    // Points the start state at a temporary program folder and its user file.
    BenutzerDatenTest() {
        zustand.programmOrdner = ordner.pfad();
        zustand.benutzerDatei = ordner.benutzerDatei();
    }
    ProgrammOrdner ordner;
    StartZustand zustand;
    pt::TestPlattform tp;
    BenutzerDialogDouble dialog;
};

// Without a BENUTZER section the dialog opens once with 14 empty values. Saving still writes all
// 14 keys in box order, each with an empty value.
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
    // Values are trimmed before storing: "  Neu GmbH  " is saved as "Neu GmbH", " 030 1 " becomes
    // the phone "030 1", and " 1234501 " becomes the member number.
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
    // The account number comes from box 10 and the IBAN from box 14.
    EXPECT_EQ(zustand.vermieterKontoNr, "99");
    EXPECT_EQ(zustand.vermieterIBAN, "DE00");
    EXPECT_TRUE(tp.meldungen.gezeigt().empty());
}

TEST_F(BenutzerDatenTest, CancelWritesNothingAndKeepsEverything) {
    ordner.benutzer("[PARAM]\nCDGRP=KLV\n[BENUTZER]\nBezeichnung=Alt\n");
    const auto vorher = ordner.lesen("Benutzer.txt");
    zustand.mkMitgliedsNr = "111";
    zustand.mkTelefon = "222";
    // Cancel is an empty optional: the file bytes, the member number and the phone in the state
    // all stay as they were.
    dialog.aktion = [](const BenutzerWerte&) { return std::optional<BenutzerWerte>(); };
    benutzerDatenBearbeiten(zustand, tp.plattform, dialog);
    EXPECT_EQ(ordner.lesen("Benutzer.txt"), vorher);
    EXPECT_EQ(zustand.mkMitgliedsNr, "111");
    EXPECT_EQ(zustand.mkTelefon, "222");
}

TEST_F(BenutzerDatenTest, AFailedWriteIsReported) {
    ordner.benutzer("[PARAM]\nCDGRP=KLV\n");
    // A read-only file in a read-only folder makes the write fail. One message names the file and
    // says the data could not be written, and the key stays empty.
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
    // The member number may be empty and may have blanks around its digits, but a point or a comma
    // makes it invalid.
    const Fall faelle[] = {{"1234501", true},   {"", true},     {"12345.01", false},
                           {"12345,01", false}, {" 12 ", true}, {".", false}};
    for (const auto& f : faelle) EXPECT_EQ(mitgliedsNrZulaessig(f.text), f.ok) << f.text;
}

TEST(DialogRegeln, CurrencyCode) {
    struct Fall {
        const char* text;
        bool ok;
    };
    // The currency must hold something other than blanks; a multibyte sign such as "€" counts as
    // content.
    const Fall faelle[] = {{"EUR", true}, {"", false}, {" ", false}, {"   ", false}, {" € ", true}};
    for (const auto& f : faelle) EXPECT_EQ(waehrungZulaessig(f.text), f.ok) << f.text;
}

// Items are split at ";" and a trailing ";" adds nothing. An empty item ends the list, so "a;;b"
// gives only "a" and ";a" gives nothing. A lone blank counts as an item. At most 99 items are
// kept, so 120 keys yield k1 to k99.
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

// Lines end at "\r\n", "\n" or a lone "\r", and empty or all-blank lines are dropped. A ";" inside
// a key is removed, so "a;b" becomes "ab". Blanks around a key are kept, and keys are joined with
// ";".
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

TEST(VerteilerListe, KeysLongerThanTheCombosTake) {
    struct Fall {
        const char* text;
        std::optional<std::size_t> zeile;  // of the first key too long
        const char* schluessel;
    };
    const std::string k22(22, 'k');
    const std::string k23(23, 'k');
    const std::string u22 = std::string(21, 'k') + "ä";  // characters, not bytes
    const std::string f1 = k22 + "\n" + k23 + "\n" + k23 + "x";
    const std::string f2 = "  " + k22 + "  \r\n;" + k22 + ";";
    const std::string f3 = "a\r\nb\rc\n" + k23;
    const std::string f4 = u22 + "\n" + u22 + "ö";
    const Fall faelle[] = {
        {"", std::nullopt, ""},         {f1.c_str(), 1, k23.c_str()},
        {f2.c_str(), std::nullopt, ""},  // blanks around and ";" are not stored
        {f3.c_str(), 3, k23.c_str()},   {f4.c_str(), 1, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto r = verteilerZuLang(f.text, 22);
        ASSERT_EQ(r.has_value(), f.zeile.has_value());
        if (!r) continue;
        EXPECT_EQ(r->zeile, *f.zeile);
        if (f.schluessel) {
            EXPECT_EQ(r->schluessel, f.schluessel);
        }
    }
    // The message names the key, its length in characters and the limit of 22.
    EXPECT_EQ(verteilerZuLangText(k23, 22),
              "Der Verteilerschlüssel „" + k23 +
                  "“ ist 23 Zeichen lang. Die Auswahlfelder der Kostenarten nehmen höchstens 22 Zeichen auf; bitte "
                  "kürzen Sie ihn.");
}

}  // namespace
}  // namespace dorvala::startup
