/*
 * Tests the startup version check and the follow-up over the records stored under [RIX], using
 * doubles only. ProgrammOrdner supplies a temporary Benutzer.txt, NetzDouble serves downloads by
 * URL, and RixFrageDouble returns queued answers and records what was asked. The test platform
 * records messages, opened pages and the hourglass. ersterEintrag and webServer are tested on
 * their own first. The fixture then drives rixUndVersPruefen, and later tests call rixNachfrage
 * directly to exercise the scan. Every fixture test writes the settings file before calling the
 * code, because the code reads it from disk through zustand.benutzerDatei.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fehler.h"
#include "core/ini.h"
#include "platform/ports/testing/test_plattform.h"
#include "start_fixture.h"
#include "startup/core/pruefung.h"
#include "startup/core/testing/start_doubles.h"
#include "startup/core/texte.h"

namespace dorvala::startup {
namespace {

using platform::Antwort;
using platform::Knoepfe;
using namespace testing;
namespace pt = platform::testing;

// The address the fixture's KLV edition resolves to without a WEBSERVER setting: the built-in host
// joined with /ferlux/version, the edition code and .txt.
constexpr const char* kVersionsUrl = "https://service.kelvara.example/ferlux/versionKLV.txt";

// The first item ends at a line break or a comma, and blanks and tabs around it are dropped. A
// double quote opens a field in which a comma is data, and an unclosed quote reads to the end. A
// line break or comma at the very start gives an empty item instead of skipping ahead, as the last
// two cases show.
TEST(ErsterEintrag, ReadsTheFirstItemOfTheVersionFile) {
    struct Fall {
        const char* inhalt;
        const char* eintrag;
    };
    const Fall faelle[] = {
        {"02/16", "02/16"},     {"02/16\r\n03/16\r\n", "02/16"},
        {"02/16,xyz", "02/16"}, {"   02/16  ,xyz", "02/16"},
        {"\t02/16\n", "02/16"}, {"\"02/16\",xyz", "02/16"},
        {"\"02,16\"", "02,16"}, {"\"02/16", "02/16"},
        {"\r\n02/16", ""},      {",02/16", ""},
    };
    for (const auto& f : faelle) {
        // SCOPED_TRACE adds the input to any failure report, since all cases share one test.
        SCOPED_TRACE(f.inhalt);
        EXPECT_EQ(ersterEintrag(f.inhalt), f.eintrag);
    }
}

// Input with no item at all, empty or only blanks and tabs, is not read as an empty item but
// raises LaufzeitFehler number 62. The ADD_FAILURE line is reached only when nothing is thrown.
TEST(ErsterEintrag, NothingToReadIsInputPastTheEnd) {
    for (const char* inhalt : {"", "   ", "\t"}) {
        try {
            ersterEintrag(inhalt);
            ADD_FAILURE() << "kein Fehler für \"" << inhalt << "\"";
        } catch (const LaufzeitFehler& f) {
            EXPECT_EQ(f.nummer, 62);
        }
    }
}

// Without WEBSERVER the built-in host is used. A configured server loses its surrounding blanks
// and its trailing slash, so versionsAdresse can append /ferlux/version<code>.txt without doubling
// the slash.
TEST(WebServer, FromTheSettingsOrTheBuiltInHost) {
    ProgrammOrdner o;
    o.benutzer("[PARAM]\nCDGRP=KLV\n");
    EXPECT_EQ(webServer(o.benutzerDatei()), "https://service.kelvara.example");
    o.benutzer("[PARAM]\nWEBSERVER=https://update.beispiel.example/ \n");
    EXPECT_EQ(webServer(o.benutzerDatei()), "https://update.beispiel.example");
    EXPECT_EQ(versionsAdresse(webServer(o.benutzerDatei()), "DUN"),
              "https://update.beispiel.example/ferlux/versionDUN.txt");
}

// Fixture for rixUndVersPruefen and rixNachfrage. The program stand is fixed at "Stand 02/16" and
// the test clock at 15 March 2016; version files and record dates are compared against these.
class PruefungTest : public ::testing::Test {
protected:
    PruefungTest() {
        zustand.programmOrdner = ordner.pfad();
        zustand.benutzerDatei = ordner.benutzerDatei();
        zustand.programmStand = "Stand 02/16";
        zustand.ovGruppe = "KLV";
        tp.uhr.datum = {15, 3, 2016};
    }

    // Rewrites Benutzer.txt with the current ovGruppe as CDGRP and the given lines under [RIX]. A
    // test that changes ovGruppe must call this afterwards for the file to follow.
    void benutzer(std::string_view rix = "") {
        ordner.benutzer("[PARAM]\nCDGRP=" + zustand.ovGruppe + "\n[RIX]\n" + std::string(rix));
    }

    // The callback counts how often the check asks for a display refresh. label starts as "alt" so
    // a test can tell whether the procedure set it, cleared it or left it alone.
    void pruefen(bool versionPruefen) {
        rixUndVersPruefen(umgebung, versionPruefen, label, [this] { ++anzeigen; });
    }

    // Reads key Rix<n> back from the file on disk, so assertions see what rixNachfrage actually
    // wrote.
    std::string rix(int n) { return iniLesen("RIX", "Rix" + std::to_string(n), ordner.benutzerDatei()); }

    ProgrammOrdner ordner;
    StartZustand zustand;
    pt::TestPlattform tp;
    NetzDouble netz;
    RixFrageDouble frage;
    // umgebung is built from the members above it, which are initialised first because members are
    // initialised in declaration order.
    PruefUmgebung umgebung{zustand, tp.plattform, netz, frage};
    std::string label = "alt";
    int anzeigen = 0;
};

// A version file that matches the program's stand only updates the label. No message is shown,
// only the one URL is fetched, and the hourglass is started once and is off again at the end.
TEST_F(PruefungTest, SameStandShowsItAndSaysNothing) {
    benutzer();
    netz.dateien[kVersionsUrl] = "02/16\r\n";
    pruefen(true);
    EXPECT_EQ(label, "Die Version des Programm-Updates im Internet: Stand 02/16");
    EXPECT_TRUE(tp.meldungen.gezeigt().empty());
    EXPECT_GE(anzeigen, 2);
    EXPECT_EQ(netz.geholt, std::vector<std::string>{kVersionsUrl});
    EXPECT_FALSE(tp.sanduhr.aktiv());
    EXPECT_EQ(tp.sanduhr.beginne(), 1);
}

// Any stand other than the program's own gives the outdated message, whether newer (03/16) or
// older (01/16). Text after a comma and bytes before the stand do not change the stand that is
// read.
TEST_F(PruefungTest, VersionFileCases) {
    struct Fall {
        const char* inhalt;
        const char* label;
        const char* meldung;  // nullptr: none
    };
    const std::string veraltet(texte::kVersionVeraltet);
    const Fall faelle[] = {
        {"03/16", "Die Version des Programm-Updates im Internet: Stand 03/16", veraltet.c_str()},
        {"01/16\r\n", "Die Version des Programm-Updates im Internet: Stand 01/16", veraltet.c_str()},
        {"02/16,xyz", "Die Version des Programm-Updates im Internet: Stand 02/16", nullptr},
        {"\xEF\xBB\xBF"
         "02/16",
         "Die Version des Programm-Updates im Internet: Stand 02/16", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        // The message log and answer queue are reset each round, so the size checks count only
        // this case's messages.
        tp.meldungen.zuruecksetzen();
        benutzer();
        netz.dateien[kVersionsUrl] = f.inhalt;
        if (f.meldung) tp.meldungen.antworten(Antwort::OK);
        pruefen(true);
        EXPECT_EQ(label, f.label);
        if (f.meldung) {
            ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
            EXPECT_EQ(tp.meldungen.letzte().text, f.meldung);
            EXPECT_EQ(tp.meldungen.letzte().titel, "Automatische Prüfung der Programmversion");
            EXPECT_EQ(tp.meldungen.letzte().knoepfe, Knoepfe::OK);
        } else {
            EXPECT_TRUE(tp.meldungen.gezeigt().empty());
        }
    }
}

// Pins the outdated text exactly, including the blank before the first CR LF pair and the missing
// final full stop, because VersionFileCases compares the message byte for byte.
TEST_F(PruefungTest, OutdatedMessageTextLayout) {
    EXPECT_EQ(texte::kVersionVeraltet,
              "Die Programm-Version auf Ihrem PC ist nicht aktuell. \r\n\r\n"
              "Um den aktuellsten Stand der Mietverträge drucken zu können, benutzen\r\n"
              "Sie bitte den Internet-Link in diesem Fenster, um die Download-Seite\r\n"
              "mit der aktuellen Programmversion zu erreichen");
}

// An empty version file makes ersterEintrag raise error 62. The procedure reports it with its own
// name, the number and fehlerText(62) under an empty title. It then clears the label and skips the
// [RIX] follow-up, but still turns the hourglass off.
TEST_F(PruefungTest, EmptyVersionFileEndsTheProcedureWithItsErrorAndNoFollowUp) {
    benutzer("Rix1=01.03.2016;Mieter;1;V;Haus\n");
    netz.dateien[kVersionsUrl] = "";
    tp.meldungen.antworten(Antwort::OK);
    pruefen(true);
    ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(tp.meldungen.letzte().text, "Fehler in der Prozedur RixUndVersPruefen. Fehler:62 " + fehlerText(62));
    EXPECT_EQ(tp.meldungen.letzte().titel, "");
    EXPECT_TRUE(label.empty());
    EXPECT_TRUE(frage.gefragt.empty());
    EXPECT_FALSE(tp.sanduhr.aktiv());
}

// The failure message is shown once in both cases: with no connection, where nothing is fetched,
// and with a connection but no file served, where one fetch is made. Either way the label is
// cleared and the record follow-up still runs once.
TEST_F(PruefungTest, NoConnectionOrFailedDownloadShowTheFailureAndTheFollowUpStillRuns) {
    for (bool verbunden : {false, true}) {
        SCOPED_TRACE(verbunden);
        tp.meldungen.zuruecksetzen();
        frage.gefragt.clear();
        benutzer("Rix1=01.03.2016;Mieter;1;V;Haus\n");
        netz.verbunden = verbunden;
        netz.dateien.clear();  // the download fails
        netz.geholt.clear();
        frage.antworten.push_back(kRixNochNicht);
        tp.meldungen.antworten(Antwort::OK);
        pruefen(true);
        ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(tp.meldungen.letzte().text,
                  "Automatische Online-Prüfung der Programmversion nicht erfolgreich.\r\n\r\n"
                  "Bitte deaktievieren Sie das 'online prüfen-Kästchen' wenn Sie in Zukunft keine "
                  "online Version-Prüfung wünschen\r\n\r\n"
                  "Um den aktuellsten Stand der Mietverträge drucken zu können, benutzen\r\n"
                  "Sie bitte den Internet-Link in diesem Fenster, um eine Download-Seite\r\n"
                  "zu erreichen, auf der Sie die Aktualität Ihrer Version überprüfen können\r\n"
                  "und, wenn erforderlich, den neusten Stand herunterladen können.");
        EXPECT_EQ(tp.meldungen.letzte().titel, "Automatische Prüfung der Programmversion");
        EXPECT_EQ(netz.geholt.size(), verbunden ? 1u : 0u);
        EXPECT_TRUE(label.empty());
        EXPECT_EQ(frage.gefragt.size(), 1u);
        EXPECT_FALSE(tp.sanduhr.aktiv());
    }
}

// With the check switched off, no connection is tested and nothing is fetched. The reminder is
// shown instead, and the follow-up runs as usual.
TEST_F(PruefungTest, SwitchedOffCheckRemindsAndTheFollowUpStillRuns) {
    benutzer("Rix1=01.03.2016;Mieter;1;V;Haus\n");
    frage.antworten.push_back(kRixNochNicht);
    tp.meldungen.antworten(Antwort::OK);
    pruefen(false);
    ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(tp.meldungen.letzte().text,
              "Sie haben die Online-Prüfung der Programm-Version ausgeschaltet. \r\n\r\n"
              "Um den aktuellsten Stand der Mietverträge drucken zu können, benutzen\r\n"
              "Sie bitte den Internet-Link in diesem Fenster, um eine Download-Seite\r\n"
              "zu erreichen, auf der Sie die Aktualität Ihrer Version überprüfen können\r\n"
              "und, wenn erforderlich, den neusten Stand herunterladen können.");
    EXPECT_EQ(netz.verbindungsTests, 0);
    EXPECT_TRUE(netz.geholt.empty());
    EXPECT_EQ(frage.gefragt.size(), 1u);
    EXPECT_TRUE(label.empty());
}

// The follow-up runs only for KLV. For each of these other codes the record is never asked about.
TEST_F(PruefungTest, OtherEditionsHaveNoFollowUp) {
    for (const char* code : {"TOR", "QEV", "MIR", "DUN", "RAB"}) {
        SCOPED_TRACE(code);
        zustand.ovGruppe = code;
        benutzer("Rix1=01.03.2016;Mieter;1;V;Haus\n");
        tp.meldungen.zuruecksetzen();
        tp.meldungen.antworten(Antwort::OK);
        pruefen(false);
        EXPECT_TRUE(frage.gefragt.empty());
    }
}

// The scan over Rix<n> stops after 31 empty keys in a row. With Rix1 and Rix32, keys 2 to 31 make
// 30 empty keys, so Rix32 is still asked. With Rix33, keys 2 to 32 make 31, so the scan ends
// before it.
TEST_F(PruefungTest, ScanEndsAtTheThirtyFirstEmptyKeyInARow) {
    benutzer("Rix1=01.03.2016;Erster;1;V;A\nRix32=01.03.2016;Zweiter;1;V;B\n");
    frage.antworten = {kRixNochNicht, kRixNochNicht};
    rixNachfrage(umgebung);
    ASSERT_EQ(frage.gefragt.size(), 2u);
    EXPECT_EQ(frage.gefragt[1].mieter, "Zweiter");

    frage.gefragt.clear();
    benutzer("Rix1=01.03.2016;Erster;1;V;A\nRix33=01.03.2016;Dritter;1;V;B\n");
    frage.antworten = {kRixNochNicht};
    rixNachfrage(umgebung);
    ASSERT_EQ(frage.gefragt.size(), 1u);
    EXPECT_EQ(frage.gefragt[0].mieter, "Erster");

    // An emptied key counts as empty; a record behind it starts the count anew.
    frage.gefragt.clear();
    // Rix1 is empty and keys 2 to 19 are missing, 19 empty keys in all, so Rix20 is reached. Keys
    // 21 to 50 add another 30, so Rix51 is reached too.
    benutzer("Rix1=\nRix20=01.03.2016;A;1;V;A\nRix51=01.03.2016;B;1;V;B\n");
    frage.antworten = {kRixNochNicht, kRixNochNicht};
    rixNachfrage(umgebung);
    EXPECT_EQ(frage.gefragt.size(), 2u);
}

// Only records dated three or more days before 15.03.2016 are asked. 12.03 is asked; 13.03, which
// is two days old, and later dates are not. A text that is no date and the impossible 31.02 are
// skipped. The short form 1.2.16 and 28.02.2016 are both read as past dates and asked.
TEST_F(PruefungTest, OnlyRecordsMoreThanTwoDaysOldAreAsked) {
    // today: 15.03.2016
    benutzer(
        "Rix1=12.03.2016;drei Tage;1;V;G1\n"
        "Rix2=13.03.2016;zwei Tage;1;V;G2\n"
        "Rix3=14.03.2016;gestern;1;V;G3\n"
        "Rix4=15.03.2016;heute;1;V;G4\n"
        "Rix5=20.03.2016;Zukunft;1;V;G5\n"
        "Rix6=kein Datum;Text;1;V;G6\n"
        "Rix7=31.02.2016;ungültig;1;V;G7\n"
        "Rix8=1.2.16;kurz;1;V;G8\n"
        "Rix9=28.02.2016;Schaltjahr;1;V;G9\n");
    // kRixVerworfen empties a record without opening a page; the checks on rix() and on the
    // desktop pages below rely on this.
    frage.antworten = {kRixVerworfen, kRixVerworfen, kRixVerworfen};
    rixNachfrage(umgebung);
    ASSERT_EQ(frage.gefragt.size(), 3u);
    // A question carries the record's date, its second field as the tenant and its fifth field;
    // the third and fourth fields are not part of it.
    EXPECT_EQ(frage.gefragt[0], (RixFrageDaten{"12.03.2016", "drei Tage", "G1"}));
    EXPECT_EQ(frage.gefragt[1].mieter, "kurz");
    EXPECT_EQ(frage.gefragt[2].mieter, "Schaltjahr");
    EXPECT_TRUE(rix(1).empty());
    // Rix2 to Rix7 were never asked, so they keep their text.
    for (int n = 2; n <= 7; ++n) EXPECT_FALSE(rix(n).empty()) << n;
    EXPECT_TRUE(tp.desktop.seiten().empty());
}

// Each of the four answers is traced. Yes opens the confirmation page and empties Rix1. Discarded
// empties Rix2 without a page. Not yet keeps Rix3. Cancel keeps Rix4 and ends the scan, so Rix5 is
// neither asked nor changed.
TEST_F(PruefungTest, TheFourAnswers) {
    benutzer(
        "Rix1=01.03.2016;Ja & Co #1;7;Vermieter;Weg 1+2\n"
        "Rix2=01.03.2016;Verworfen;7;Vermieter;Weg 2\n"
        "Rix3=01.03.2016;Noch nicht;7;Vermieter;Weg 3\n"
        "Rix4=01.03.2016;Abbruch;7;Vermieter;Weg 4\n"
        "Rix5=01.03.2016;Danach;7;Vermieter;Weg 5\n");
    frage.antworten = {kRixJa, kRixVerworfen, kRixNochNicht, kRixAbbruch};
    rixNachfrage(umgebung);

    ASSERT_EQ(frage.gefragt.size(), 4u);
    ASSERT_EQ(tp.desktop.seiten().size(), 1u);
    // The whole record follows b= in percent-encoded form: ';' becomes %3B, a blank %20, '&' %26,
    // '#' %23 and '+' %2B. This way the separators and reserved characters survive in the query.
    EXPECT_EQ(tp.desktop.seiten()[0],
              "https://service.kelvara.example/ferlux/rixform.php?b="
              "01.03.2016%3BJa%20%26%20Co%20%231%3B7%3BVermieter%3BWeg%201%2B2");
    EXPECT_TRUE(rix(1).empty());
    EXPECT_TRUE(rix(2).empty());
    EXPECT_EQ(rix(3), "01.03.2016;Noch nicht;7;Vermieter;Weg 3");
    EXPECT_FALSE(rix(4).empty());
    EXPECT_FALSE(rix(5).empty());
    // Emptied keys stay in the file.
    const auto datei = ordner.lesen("Benutzer.txt");
    ASSERT_TRUE(datei);
    // The file is read as raw bytes to show that emptying a record writes "Rix<n>=" with CR LF
    // instead of deleting the key.
    EXPECT_NE(datei->find("Rix1=\r\n"), std::string::npos);
    EXPECT_NE(datei->find("Rix2=\r\n"), std::string::npos);
    // A count of zero from unerwartet() means no message appeared beyond those with queued
    // answers; this path shows none at all.
    EXPECT_EQ(tp.meldungen.unerwartet(), 0);
}

// A yes while offline asks for a connection with OK and Cancel. OK tries again, and Cancel ends
// the whole scan, so Rix2 is never asked and Rix1 keeps its text.
TEST_F(PruefungTest, YesWhileOfflineThenCancelKeepsEverything) {
    benutzer("Rix1=01.03.2016;A;7;V;G\nRix2=01.03.2016;B;7;V;G\n");
    frage.antworten = {kRixJa};
    netz.verbunden = false;
    tp.meldungen.antworten({Antwort::OK, Antwort::Abbrechen});
    rixNachfrage(umgebung);

    ASSERT_EQ(tp.meldungen.gezeigt().size(), 2u);
    EXPECT_EQ(tp.meldungen.letzte().text, "Bitte eine Internet - Verbindung herstellen.");
    EXPECT_EQ(tp.meldungen.letzte().titel, "Bestätigung - E-Mail senden");
    EXPECT_EQ(tp.meldungen.letzte().knoepfe, Knoepfe::OKAbbrechen);
    EXPECT_TRUE(tp.desktop.seiten().empty());
    EXPECT_EQ(frage.gefragt.size(), 1u);
    EXPECT_FALSE(rix(1).empty());
}

// Two failed connection checks each show the prompt, and both are answered OK. The third check
// succeeds, so the page opens once and Rix1 is emptied.
TEST_F(PruefungTest, YesWaitsForTheConnection) {
    benutzer("Rix1=01.03.2016;A;7;V;G\n");
    frage.antworten = {kRixJa};
    netz.verbindungen = {false, false, true};
    tp.meldungen.antworten({Antwort::OK, Antwort::OK});
    rixNachfrage(umgebung);
    EXPECT_EQ(tp.meldungen.gezeigt().size(), 2u);
    EXPECT_EQ(tp.desktop.seiten().size(), 1u);
    EXPECT_TRUE(rix(1).empty());
}

// When the desktop cannot open the page, kBestaetigungNichtGeoeffnet is shown and Rix1 is kept
// unchanged. The scan then goes on to Rix2.
TEST_F(PruefungTest, ConfirmationPageThatCannotOpenKeepsTheRecordAndGoesOn) {
    benutzer("Rix1=01.03.2016;A;7;V;G\nRix2=01.03.2016;B;7;V;G\n");
    frage.antworten = {kRixJa, kRixNochNicht};
    tp.desktop.erfolg = false;
    tp.meldungen.antworten(Antwort::OK);
    rixNachfrage(umgebung);
    ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(tp.meldungen.letzte().text, texte::kBestaetigungNichtGeoeffnet);
    EXPECT_EQ(rix(1), "01.03.2016;A;7;V;G");
    EXPECT_EQ(frage.gefragt.size(), 2u);
}

// The confirmation page is built on WEBSERVER when that key is set, not on the built-in host.
TEST_F(PruefungTest, ConfirmationUsesTheConfiguredServer) {
    ordner.benutzer(
        "[PARAM]\nCDGRP=KLV\nWEBSERVER=https://rix.beispiel.example\n[RIX]\n"
        "Rix1=01.03.2016;A;7;V;G\n");
    frage.antworten = {kRixJa};
    rixNachfrage(umgebung);
    ASSERT_EQ(tp.desktop.seiten().size(), 1u);
    EXPECT_TRUE(tp.desktop.seiten()[0].starts_with("https://rix.beispiel.example/ferlux/rixform.php?b="));
}

}  // namespace
}  // namespace dorvala::startup
