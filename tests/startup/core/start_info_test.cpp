/*
 * Checks the widget-free start-info content: how the version line is built and which name, layout,
 * contract type and flags `startInfoInhalt` yields for each edition code and contract type. Every
 * case is a plain call on string arguments, so no Qt objects or files are needed.
 */
#include <gtest/gtest.h>

#include "startup/core/start_info.h"

namespace dorvala::startup {
namespace {

TEST(StartInfo, VersionLine) {
    // With an empty contract stand the line ends directly after "Mietvertrag-". The second
    // argument is appended with nothing in between, as the next expectation shows.
    EXPECT_EQ(versionsZeile("Stand 02/16", ""), "V 2.6.2   Programm-Stand 02/16    Mietvertrag-");
    EXPECT_EQ(versionsZeile("Stand 02/16", "Stand 02/16"), "V 2.6.2   Programm-Stand 02/16    Mietvertrag-Stand 02/16");
}

TEST(StartInfo, StartScreenKlvGarage) {
    // Start-screen case: no contract stand and the flag false. The expectations pin the hourglass
    // on, the upper line shown, the phone hidden and the height at 4095 for this edition and type.
    const auto s = startInfoInhalt("KLV", "GAR", "Stand 02/16", "Form 12", false, "");
    // `ausgabe` is a pointer, so the ASSERT stops the test before any dereference of null below.
    ASSERT_NE(s.ausgabe, nullptr);
    EXPECT_EQ(s.ausgabe->code, "KLV");
    EXPECT_EQ(s.ausgabe->logoInfo, (Rechteck{90, 120, 2850, 960}));
    EXPECT_EQ(s.name, "Kelvara");
    EXPECT_EQ(s.vertragsTyp, "Garagen");
    EXPECT_EQ(s.titelLinks, 3700);
    EXPECT_FALSE(s.telefon);
    EXPECT_TRUE(s.obereLinie);
    EXPECT_EQ(s.versionsZeile, "V 2.6.2   Programm-Stand 02/16    Mietvertrag-");
    EXPECT_EQ(s.vertragsNr, "Form 12");
    EXPECT_TRUE(s.sanduhr);
    EXPECT_EQ(s.hoehe, 4095);
}

TEST(StartInfo, InfoBoxMirCondominium) {
    // Info-box case: flag true, an empty number and a contract stand. Here the hourglass is off,
    // the height is 4150 and the version line carries both stands.
    const auto s = startInfoInhalt("MIR", "EW", "Stand 02/16", "", true, "Stand 02/16");
    ASSERT_NE(s.ausgabe, nullptr);
    EXPECT_EQ(s.ausgabe->logoInfo, (Rechteck{1000, 60, 1425, 1440}));
    EXPECT_EQ(s.name, "Ostrenna");
    EXPECT_EQ(s.vertragsTyp, "Eigentumswohnung");
    EXPECT_FALSE(s.obereLinie);
    EXPECT_TRUE(s.telefon);
    EXPECT_EQ(s.titelLinks, 3225);
    EXPECT_FALSE(s.sanduhr);
    EXPECT_EQ(s.hoehe, 4150);
    EXPECT_TRUE(s.vertragsNr.empty());
    EXPECT_EQ(s.versionsZeile, "V 2.6.2   Programm-Stand 02/16    Mietvertrag-Stand 02/16");
}

TEST(StartInfo, EditionsAndTypes) {
    struct Fall {
        const char* code;
        const char* name;
        Rechteck logo;
        const char* logoDatei;
    };
    // RAB has no logo of its own. It expects exactly TOR's rectangle and file.
    const Fall faelle[] = {
        {"TOR", "Solmara", {800, -60, 1905, 1440}, "logoTOR.png"},
        {"RAB", "Rabeckia", {800, -60, 1905, 1440}, "logoTOR.png"},  // the TOR logo
        {"QEV", "Pelvora", {900, 90, 1605, 1275}, "logoQEV.png"},
        {"DUN", "Dunhalde", {50, 60, 7140, 1125}, "logoDUN.png"},
    };
    // Each listed edition with type WR must show both the phone and the upper line.
    for (const auto& f : faelle) {
        const auto s = startInfoInhalt(f.code, "WR", "Stand 02/16", "", false, "");
        EXPECT_EQ(s.name, f.name);
        EXPECT_EQ(s.ausgabe->logoInfo, f.logo);
        EXPECT_EQ(s.ausgabe->logoDatei, f.logoDatei);
        EXPECT_TRUE(s.telefon);
        EXPECT_TRUE(s.obereLinie);
    }
    const char* typen[][2] = {{"WR", "Wohnraum"},
                              {"EFH", "Einfamilienhaus"},
                              {"EW", "Eigentumswohnung"},
                              {"GEW", "gewerbliche Räume"},
                              {"GAR", "Garagen"}};
    // Fixed to KLV with empty stands, so only the mapping from type code to contract-type text
    // varies.
    for (const auto& t : typen) EXPECT_EQ(startInfoInhalt("KLV", t[0], "", "", false, "").vertragsTyp, t[1]);
}

}  // namespace
}  // namespace dorvala::startup
