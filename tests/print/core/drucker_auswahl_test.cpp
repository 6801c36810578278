// The printer selection without its window.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ini.h"
#include "print/core/drucker_auswahl.h"
#include "print/core/testing/ausgabe_double.h"
#include "print/core/vorlage_testhilfe.h"

namespace dorvala::druck {
namespace {

// druckerIndexSuchen returns the first exact position. "Buero" sits at 1 and 3 and yields 1.
// Matching is case-sensitive, so "BUERO" gives -1, and untrimmed, so "Buero " gives -1. An empty
// name or an empty list also gives -1.
TEST(DruckerIndexSuchen, ExactMatchOnly) {
    const std::vector<std::string> liste{"PDF", "Buero", "buero", "Buero"};
    struct Fall {
        const char* name;
        int index;
    };
    const Fall faelle[] = {{"PDF", 0}, {"Buero", 1}, {"buero", 2}, {"BUERO", -1}, {"", -1}, {"Buero ", -1}};
    for (const auto& f : faelle) EXPECT_EQ(druckerIndexSuchen(liste, f.name), f.index) << f.name;
    EXPECT_EQ(druckerIndexSuchen({}, "PDF"), -1);
}

TEST(DruckerAuswahlLaden, ListsPrintersAndPreselects) {
    testing::DruckZielDouble katalog;
    katalog.drucker = {"DorvalaPDF", "DorvalaDatei"};
    // The third argument only presets chkDuplex. Both remember boxes start unticked, and gewaehlt
    // is the exact index of the current printer in the copied catalogue list.
    auto a = druckerAuswahlLaden(katalog, "DorvalaDatei", true);
    EXPECT_EQ(a.liste, katalog.drucker);
    EXPECT_EQ(a.gewaehlt, 1);
    EXPECT_TRUE(a.chkDuplex);
    EXPECT_FALSE(a.chkDru);
    EXPECT_FALSE(a.chkDuplexMerken);
    EXPECT_EQ(a.text(), "DorvalaDatei");

    // The name differs only in case, so nothing is preselected and text() falls back to the empty
    // string.
    a = druckerAuswahlLaden(katalog, "dorvaladatei", false);
    EXPECT_EQ(a.gewaehlt, -1);
    EXPECT_EQ(a.text(), "");
    EXPECT_FALSE(a.chkDuplex);

    katalog.drucker.clear();
    a = druckerAuswahlLaden(katalog, "DorvalaPDF", false);
    EXPECT_TRUE(a.liste.empty());
    EXPECT_EQ(a.gewaehlt, -1);
}

// "-" is passed to iniLesen as the default, so it marks a key that was never written.
struct UebernahmeFall {
    const char* name;
    int gewaehlt;
    bool chkDru, chkDuplex, chkDuplexMerken;
    const char* drucker;       // aktDrucker afterwards
    std::int16_t duplex;       // afterwards
    const char* dateiDrucker;  // [PARAM] DRUCKER afterwards ("-" missing)
    const char* dateiDuplex;   // [PARAM] DUPLEX-DRUCK afterwards ("-" missing)
};

class DruckerAuswahlOk : public ::testing::TestWithParam<UebernahmeFall> {};

// The file holds only CDGRP, so the last check shows a write leaves other keys of [PARAM]
// untouched.
TEST_P(DruckerAuswahlOk, WritesOnlyTheRememberedKeys) {
    const auto& f = GetParam();
    testhilfe::TempOrdner ordner;
    const auto datei = ordner.pfad() / "Benutzer.txt";
    testhilfe::dateiSchreiben(datei, "[PARAM]\nCDGRP=TOR\n");
    DruckerAuswahl a;
    a.liste = {"DorvalaPDF", "DorvalaDatei"};
    a.gewaehlt = f.gewaehlt;
    a.chkDru = f.chkDru;
    a.chkDuplex = f.chkDuplex;
    a.chkDuplexMerken = f.chkDuplexMerken;
    std::string akt = "Alt";
    // The start value is the opposite of each case's expected result (checked box -> -1, unchecked
    // -> 0), so the check proves the call sets duplex.
    std::int16_t duplex = f.chkDuplex ? 0 : -1;
    EXPECT_TRUE(druckerAuswahlUebernehmen(a, datei, akt, duplex).ok());
    EXPECT_EQ(akt, f.drucker);
    EXPECT_EQ(duplex, f.duplex);
    EXPECT_EQ(iniLesen("PARAM", "DRUCKER", datei, "-"), f.dateiDrucker);
    EXPECT_EQ(iniLesen("PARAM", "DUPLEX-DRUCK", datei, "-"), f.dateiDuplex);
    EXPECT_EQ(iniLesen("PARAM", "CDGRP", datei), "TOR");
}

// Only chkDru writes DRUCKER, and only chkDuplexMerken writes DUPLEX-DRUCK as "Ja" or "Nein". akt
// always takes the chosen printer. With gewaehlt -1, akt becomes "" and DRUCKER is written empty,
// which reads back "" rather than "-".
INSTANTIATE_TEST_SUITE_P(
    Faelle, DruckerAuswahlOk,
    ::testing::Values(UebernahmeFall{"NichtsGemerkt", 1, false, true, false, "DorvalaDatei", -1, "-", "-"},
                      UebernahmeFall{"DruckerGemerkt", 0, true, false, false, "DorvalaPDF", 0, "DorvalaPDF", "-"},
                      UebernahmeFall{"DuplexJa", 1, false, true, true, "DorvalaDatei", -1, "-", "Ja"},
                      UebernahmeFall{"DuplexNein", 1, false, false, true, "DorvalaDatei", 0, "-", "Nein"},
                      UebernahmeFall{"KeinerGewaehlt", -1, true, false, false, "", 0, "", "-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DruckerAuswahlOk, FailedWriteIsReportedAndTheRunKeepsTheChoice) {
    testhilfe::TempOrdner ordner;
    // The folder "fehlt" is never created, so writing the file fails.
    const auto datei = ordner.pfad() / "fehlt" / "Benutzer.txt";
    DruckerAuswahl a;
    a.liste = {"DorvalaPDF"};
    a.gewaehlt = 0;
    a.chkDru = true;
    std::string akt;
    std::int16_t duplex = 0;
    const auto uebernommen = druckerAuswahlUebernehmen(a, datei, akt, duplex);
    ASSERT_FALSE(uebernommen.ok());
    EXPECT_NE(uebernommen.fehler().text.find("DRUCKER"), std::string::npos);
    // Even after the failed write, the run keeps the chosen printer in akt.
    EXPECT_EQ(akt, "DorvalaPDF");
}

}  // namespace
}  // namespace dorvala::druck
