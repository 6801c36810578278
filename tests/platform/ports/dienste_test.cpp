/*
 * Tests the platform ports' small helpers and their test doubles: the hourglass double with its
 * nesting guard, the twips-to-pixel conversion, the splitting of a classic pipe-separated filter
 * text, the file dialog wrapper that writes the chosen path back into its settings, and the
 * TestPlattform bundle. Each test scripts or sets a double, calls through the port, and then
 * checks both the result and what the double recorded. TestPlattform's Plattform refers to the
 * same double objects that the test sets.
 */
#include "platform/ports/einheiten.h"
#include "platform/ports/testing/test_plattform.h"

#include <gtest/gtest.h>

namespace dorvala::platform {
namespace {

using namespace testing;

// Two nested guards raise the depth to 2. A reset inside the outer guard makes the hourglass
// inactive at once, and the outer guard's later release must not drive the depth below zero.
TEST(Sanduhr, GuardSchachtelnUndZuruecksetzen) {
    SanduhrDouble s;
    {
        SanduhrGuard a(s);
        {
            SanduhrGuard b(s);
            EXPECT_EQ(s.tiefe(), 2);
        }
        EXPECT_TRUE(s.aktiv());
        // "pointer back to default" in the middle of a guarded step
        s.zuruecksetzen();
        EXPECT_FALSE(s.aktiv());
    }
    // the guard's end after a reset does not go below zero
    EXPECT_EQ(s.tiefe(), 0);
    // hoechsteTiefe keeps the peak of 2 even though a reset happened after it.
    EXPECT_EQ(s.hoechsteTiefe(), 2);
    // After the reset and the guard's end, beginnen still works and the hourglass becomes active
    // again.
    s.beginnen();
    EXPECT_TRUE(s.aktiv());
}

TEST(Sanduhr, GuardVorzeitigFreigeben) {
    SanduhrDouble s;
    SanduhrGuard g(s);
    // freigeben ends the guard's hold before its scope closes.
    g.freigeben();
    EXPECT_FALSE(s.aktiv());
    // A second freigeben, and the destructor at the end of the test, must not count down again, so
    // the depth stays 0.
    g.freigeben();
    EXPECT_EQ(s.tiefe(), 0);
}

TEST(Einheiten, TwipsUndPixel) {
    struct Fall {
        double twips;
        int pixel;
    };
    // The cases fit a factor of 15 twips per pixel, rounded half away from zero: 7/15≈0.47 gives
    // 0, 7.5/15=0.5 gives 1, -7.5 gives -1, 22/15≈1.47 gives 1, 23/15≈1.53 gives 2, and
    // 2200/15≈146.7 gives 147.
    const Fall faelle[] = {{0, 0},    {15, 1},    {7, 0},      {7.5, 1},    {22, 1},     {23, 2},
                           {-60, -4}, {-7.5, -1}, {2200, 147}, {7500, 500}, {6015, 401}, {345, 23}};
    for (const auto& f : faelle) EXPECT_EQ(twipsZuPixel(f.twips), f.pixel) << f.twips;
    // The way back multiplies by 15 exactly, so 500 gives 7500 and -4 gives -60.
    EXPECT_EQ(pixelZuTwips(500), 7500);
    EXPECT_EQ(pixelZuTwips(-4), -60);
}

TEST(DateiFilter, AusKlassischemText) {
    struct Fall {
        std::string text;
        std::vector<DateiFilter> filter;
    };
    // Parts alternate between description and pattern, split at '|'. A pattern list joined by ';'
    // stays one string. A trailing description with no pattern after it is dropped, so "A|*.a|B"
    // gives one filter and "Nur Beschreibung" gives none.
    const Fall faelle[] = {
        {"Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*",
         {{"Textdateien (*.txt)", "*.txt"}, {"Alle Dateien (*.*)", "*.*"}}},
        {"Alle(*.*)|*.*|Archiv-Dateien(*.pdf;*.vs8)|*.pdf;*.vs8",
         {{"Alle(*.*)", "*.*"}, {"Archiv-Dateien(*.pdf;*.vs8)", "*.pdf;*.vs8"}}},
        {"PDF-Dateien(*.pdf)|*.pdf", {{"PDF-Dateien(*.pdf)", "*.pdf"}}},
        {"", {}},
        {"Nur Beschreibung", {}},
        {"A|*.a|B", {{"A", "*.a"}}},
    };
    for (const auto& f : faelle) EXPECT_EQ(filterAusText(f.text), f.filter) << f.text;
}

TEST(DateiDialog, EinstellungenBleibenUndGewaehlterPfadWirdVorschlag) {
    DateiDialogeDouble dialoge;
    DateiDialog dlg;
    dlg.einstellungen.titel = "Mietvertragsdaten sichern/öffnen";
    dlg.einstellungen.filter = filterAusText("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    dlg.einstellungen.startOrdner = "/daten/WR/Archiv";
    dlg.einstellungen.dateiName = "WR Müller.txt";
    dlg.einstellungen.ueberschreibenFragen = true;

    // The script is used in order: the save call gets the path, and the open call gets the cancel.
    dialoge.waehlen("/daten/WR/Archiv/WR Müller.txt");
    dialoge.abbrechen();
    auto p = dlg.speichernZeigen(dialoge);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, std::filesystem::path("/daten/WR/Archiv/WR Müller.txt"));
    // After a successful save, the full chosen path replaces dateiName, so the next dialog
    // proposes it.
    EXPECT_EQ(dlg.einstellungen.dateiName, "/daten/WR/Archiv/WR Müller.txt");

    // the open side sets only the folder; a cancel leaves the name alone
    dlg.einstellungen.startOrdner = "/anderswo";
    EXPECT_FALSE(dlg.oeffnenZeigen(dialoge));
    EXPECT_EQ(dlg.einstellungen.dateiName, "/daten/WR/Archiv/WR Müller.txt");

    ASSERT_EQ(dialoge.aufrufe().size(), 2u);
    EXPECT_EQ(dialoge.aufrufe()[0].art, DateiDialogeDouble::Art::Speichern);
    // The recorded call keeps the settings as they were passed in, with the short name, from
    // before the wrapper wrote the path back.
    EXPECT_EQ(dialoge.aufrufe()[0].einstellungen.dateiName, "WR Müller.txt");
    EXPECT_EQ(dialoge.aufrufe()[1].art, DateiDialogeDouble::Art::Oeffnen);
    EXPECT_EQ(dialoge.aufrufe()[1].einstellungen.dateiName, "/daten/WR/Archiv/WR Müller.txt");
    EXPECT_EQ(dialoge.aufrufe()[1].einstellungen.startOrdner, std::filesystem::path("/anderswo"));
    EXPECT_EQ(dialoge.unerwartet(), 0);

    // With the script used up, a direct call returns no path instead of blocking, and it is
    // counted as unexpected.
    EXPECT_FALSE(dialoge.speichern({}));  // nothing scripted: cancelled, and counted
    EXPECT_EQ(dialoge.unerwartet(), 1);
}

TEST(TestPlattform, ZeigtAufDieDoubles) {
    TestPlattform tp;
    Plattform& p = tp.plattform;
    tp.bildschirm.dpi = 120;
    tp.uhr.datum = Datum{29, 2, 2016};
    tp.uhr.zeit = Uhrzeit{23, 59, 58};
    // With erfolg false, both desktop calls report failure, yet their targets are still recorded
    // below.
    tp.desktop.erfolg = false;

    EXPECT_EQ(p.bildschirm.logischeDpi(), 120);
    EXPECT_EQ(p.uhr.heute(), (Datum{29, 2, 2016}));
    EXPECT_EQ(p.uhr.jetzt(), (Uhrzeit{23, 59, 58}));
    EXPECT_FALSE(p.desktop.webseiteOeffnen("https://www.example/"));
    EXPECT_FALSE(p.desktop.dateiOeffnen("/x/WR/pdfhlpKLV.pdf"));
    EXPECT_EQ(tp.desktop.seiten(), (std::vector<std::string>{"https://www.example/"}));
    EXPECT_EQ(tp.desktop.dateien(), (std::vector<std::filesystem::path>{"/x/WR/pdfhlpKLV.pdf"}));

    int waehrend = 0;
    // beiAufruf runs inside ausstehendeVerarbeiten, so a test can act while pending events are
    // processed.
    tp.ereignisse.beiAufruf = [&] { ++waehrend; };
    p.ereignisse.ausstehendeVerarbeiten();
    EXPECT_EQ(tp.ereignisse.aufrufe(), 1);
    EXPECT_EQ(waehrend, 1);

    {
        // The guard works on the port p.sanduhr, which is the double tp.sanduhr.
        SanduhrGuard g(p.sanduhr);
        EXPECT_TRUE(tp.sanduhr.aktiv());
    }
    EXPECT_FALSE(tp.sanduhr.aktiv());
    tp.meldungen.antworten(Antwort::OK);
    EXPECT_EQ(p.meldungen.melden("x"), Antwort::OK);
    EXPECT_EQ(&p.dateiDialoge, &tp.dateiDialoge);
}

}  // namespace
}  // namespace dorvala::platform
