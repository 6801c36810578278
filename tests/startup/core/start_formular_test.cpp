/*
 * Tests StartFormular with every outside service replaced. ProgrammOrdner holds the settings file.
 * LaufendeKopieDouble, NetzDouble, RixFrageDouble and FabrikDouble stand in for the running-copy
 * check, the network, the record questions and the contract-form factory. AnsichtDouble records
 * what happens to the window. laden reads Benutzer.txt into StartZustand and runs the version
 * check; typWaehlen, linkKlicken and schliessen then end the form and write ONLINE_PRUEFUNG back
 * once. Most tests build their own folder, platform and form for each case, so no case's messages
 * or file reach the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "core/ini.h"
#include "core/pfade.h"
#include "platform/ports/testing/test_plattform.h"
#include "start_fixture.h"
#include "startup/core/start_formular.h"
#include "startup/core/testing/start_doubles.h"
#include "startup/core/texte.h"
#include "testing/ohne_vorrechte.h"

namespace dorvala::startup {
namespace {

using platform::Antwort;
using platform::Knoepfe;
using platform::StandardKnopf;
using namespace testing;
namespace pt = platform::testing;

// Records what the form does with its window.
class AnsichtDouble : public StartAnsicht {
public:
    void anzeigen() override { schritte.push_back("anzeigen"); }
    void aktualisieren() override { schritte.push_back("aktualisieren"); }
    void verbergen() override { schritte.push_back("verbergen"); }
    void entladen() override { schritte.push_back("entladen"); }
    // hat only reports whether a step happened at all, not in what order. Tests that need the
    // order compare schritte directly.
    bool hat(const std::string& s) const { return std::find(schritte.begin(), schritte.end(), s) != schritte.end(); }
    std::vector<std::string> schritte;
};

// zustand.programmOrdner must be set before laden, which reads Benutzer.txt from that folder.
class StartFormularTest : public ::testing::Test {
protected:
    StartFormularTest() {
        zustand.programmOrdner = ordner.pfad();
        formular.ansichtSetzen(&ansicht);
    }

    // A usable installation with the version check switched off (its
    // reminder is expected by the tests that load).
    void installation(std::string_view param = "CDGRP=KLV\nONLINE_PRUEFUNG=Nein\n", std::string_view benutzer = "") {
        // The [BENUTZER] header is always written, so the lines a test passes in land in that
        // section.
        ordner.benutzer("[PARAM]\n" + std::string(param) + "[BENUTZER]\n" + std::string(benutzer));
    }

    // Loads with the reminder of the switched-off check answered.
    void ladenMitErinnerung() {
        // The OK is queued before laden because the reminder appears during the load itself.
        tp.meldungen.antworten(Antwort::OK);
        formular.laden();
    }

    std::string onlinePruefung() { return iniLesen("PARAM", "ONLINE_PRUEFUNG", ordner.benutzerDatei()); }

    ProgrammOrdner ordner;
    StartZustand zustand;
    pt::TestPlattform tp;
    LaufendeKopieDouble kopie;
    NetzDouble netz;
    RixFrageDouble rix;
    FabrikDouble fabrik;
    AnsichtDouble ansicht;
    // formular is built from the members above it, which are initialised first because members are
    // initialised in declaration order.
    StartFormular formular{zustand, StartDienste{tp.plattform, kopie, netz, rix, fabrik}};
};

// Declining to start a second copy aborts at once. The question offers Yes and No with the second
// button as default, and nothing after it runs.
TEST_F(StartFormularTest, RunningCopyDeclinedEndsBeforeAnythingIsRead) {
    kopie.laeuft = true;
    tp.meldungen.antworten(Antwort::Nein);
    formular.laden();
    formular.schliessen();

    EXPECT_TRUE(formular.abgebrochen());
    ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
    const auto& m = tp.meldungen.letzte();
    EXPECT_EQ(m.text, texte::kLaeuftBereits);
    EXPECT_EQ(m.titel, "Programm bereits gestartet");
    EXPECT_EQ(m.knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(m.standard, StandardKnopf::Zweiter);
    // Not even the installation message: Benutzer.txt was never looked at.
    EXPECT_TRUE(zustand.benutzerDatei.empty());
    EXPECT_FALSE(ordner.lesen("Benutzer.txt"));
    EXPECT_TRUE(ansicht.schritte.empty());
}

// Accepting the question lets the load go on, so the edition is read and the reminder follows. A
// count of zero from unerwartet() confirms that no further message came.
TEST_F(StartFormularTest, RunningCopyAcceptedGoesOn) {
    installation();
    kopie.laeuft = true;
    tp.meldungen.antworten(Antwort::Ja);
    ladenMitErinnerung();
    EXPECT_FALSE(formular.abgebrochen());
    EXPECT_EQ(zustand.ovGruppe, "KLV");
    EXPECT_EQ(tp.meldungen.unerwartet(), 0);
}

// One broken-installation case; titel is the title expected on its message.
struct InstallationsFall {
    const char* name;
    const char* benutzer;  // nullptr: no Benutzer.txt
    const char* titel;
};

// Three titles separate the causes. No file gives "Programmstart". A missing, blank or
// comment-only CDGRP gives "Programm starten". A code outside the edition table gives
// "Programm-Start", including KLVX, which shows the code must match as a whole. In each case the
// window is never shown, and the file's bytes, or its absence, stay as they were.
TEST_F(StartFormularTest, BrokenInstallationsShowOneTextUnderThreeTitlesAndWriteNothing) {
    const InstallationsFall faelle[] = {
        {"keine Datei", nullptr, "Programmstart"},
        {"kein CDGRP", "[PARAM]\nONLINE_PRUEFUNG=Ja\n", "Programm starten"},
        {"leeres CDGRP", "[PARAM]\nCDGRP=  \n", "Programm starten"},
        {"CDGRP Bemerkung", "[PARAM]\nCDGRP=/* fehlt */\n", "Programm starten"},
        {"fremdes CDGRP", "[PARAM]\nCDGRP=XYZ\n", "Programm-Start"},
        {"KLV mit Zusatz", "[PARAM]\nCDGRP=KLVX\n", "Programm-Start"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ProgrammOrdner o;
        if (f.benutzer) o.benutzer(f.benutzer);
        // vorher is nullopt when no file was written, so the final comparison also shows that no
        // file was created.
        const auto vorher = o.lesen("Benutzer.txt");

        StartZustand z;
        z.programmOrdner = o.pfad();
        pt::TestPlattform p;
        AnsichtDouble a;
        StartFormular sf(z, StartDienste{p.plattform, kopie, netz, rix, fabrik});
        sf.ansichtSetzen(&a);
        p.meldungen.antworten(Antwort::OK);
        sf.laden();
        sf.schliessen();

        EXPECT_TRUE(sf.abgebrochen());
        ASSERT_EQ(p.meldungen.gezeigt().size(), 1u);
        // The fixed text first, then the file and what is wrong with it.
        EXPECT_EQ(p.meldungen.letzte().text.rfind(std::string(texte::kInstallation) + "\r\n\r\n", 0), 0u);
        EXPECT_NE(p.meldungen.letzte().text.find(pfadText(o.pfad() / "Benutzer.txt")), std::string::npos)
            << p.meldungen.letzte().text;
        EXPECT_EQ(p.meldungen.letzte().titel, f.titel);
        EXPECT_EQ(p.meldungen.letzte().knoepfe, Knoepfe::OK);
        EXPECT_FALSE(a.hat("anzeigen"));
        EXPECT_EQ(o.lesen("Benutzer.txt"), vorher);
    }
}

// Each damaged file is named in the message together with a reason. Scattered bytes, UTF-16 text
// and control bytes in a value count as binary data. An empty file gives "ist leer", and lines
// ended by CR alone give CR LF. An unknown code is shown in quotes, and a file without CDGRP is
// reported as having no edition. The file is never rewritten.
TEST_F(StartFormularTest, DamagedSettingsFileIsNamedWithWhatIsWrong) {
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* grund;
    };
    std::string zufall;
    // 4096 bytes computed from the index, so the content is the same on every run yet full of
    // non-text bytes.
    for (int i = 0; i < 4096; ++i) zufall.push_back(static_cast<char>((i * 7919 + 13) % 256));
    // Two bytes per character after a byte-order mark, so a reader that took bytes one by one
    // would never find [PARAM].
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("[PARAM]\r\nCDGRP=KLV\r\n")) {
        utf16.push_back(c);
        utf16.push_back('\0');
    }
    const Fall faelle[] = {
        {"Zufall", zufall, "Binärdaten"},
        {"UTF-16", utf16, "Binärdaten"},
        {"Müll in einem Wert",
         "[PARAM]\nCDGRP=KLV\n[BENUTZER]\nBezeichnung=ab\x01\x02"
         "cd\n",
         "Binärdaten"},
        {"leer", "", "ist leer"},
        {"nur CR", "[PARAM]\rCDGRP=KLV\r", "CR LF"},
        {"unbekannt", "[PARAM]\nCDGRP=XYZ\n", "„XYZ“"},
        {"kein CDGRP", "[PARAM]\nONLINE_PRUEFUNG=Ja\n", "ist kein Ortsverein eingetragen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ProgrammOrdner o;
        o.benutzer(f.inhalt);
        const auto vorher = o.lesen("Benutzer.txt");
        StartZustand z;
        z.programmOrdner = o.pfad();
        pt::TestPlattform p;
        StartFormular sf(z, StartDienste{p.plattform, kopie, netz, rix, fabrik});
        p.meldungen.antworten(Antwort::OK);
        sf.laden();
        EXPECT_TRUE(sf.abgebrochen());
        ASSERT_EQ(p.meldungen.gezeigt().size(), 1u);
        const std::string& text = p.meldungen.letzte().text;
        EXPECT_NE(text.find(pfadText(o.pfad() / "Benutzer.txt")), std::string::npos) << text;
        EXPECT_NE(text.find(f.grund), std::string::npos) << text;
        EXPECT_EQ(o.lesen("Benutzer.txt"), vorher);
    }
    // Beyond the readers' limit.
    ProgrammOrdner o;
    o.benutzer("[PARAM]\r\nCDGRP=KLV\r\n");
    // resize_file pads with zero bytes up to (16 << 20) + 1, that is 16 777 217 bytes, one byte
    // past 16 MiB.
    std::filesystem::resize_file(o.pfad() / "Benutzer.txt", (std::uintmax_t{16} << 20) + 1);
    StartZustand z;
    z.programmOrdner = o.pfad();
    pt::TestPlattform p;
    StartFormular sf(z, StartDienste{p.plattform, kopie, netz, rix, fabrik});
    p.meldungen.antworten(Antwort::OK);
    sf.laden();
    EXPECT_TRUE(sf.abgebrochen());
    EXPECT_NE(p.meldungen.letzte().text.find("zu groß"), std::string::npos) << p.meldungen.letzte().text;
}

// A settings file that may not be read is named as such, not taken for one
// without an edition (run without root's rights, which read any file).
TEST_F(StartFormularTest, UnreadableSettingsFileIsNamedAsUnreadable) {
    // The file is limited to its owner before the load runs under ohneVorrechte, where reading it
    // must fail.
    ProgrammOrdner o;
    o.benutzer("[PARAM]\r\nCDGRP=KLV\r\n");
    const std::filesystem::path datei = o.pfad() / "Benutzer.txt";
    ::chmod(datei.c_str(), 0600);
    dorvala::testing::demKindGeben(o.pfad());
    // The lambda reports through its return value instead of gtest assertions: 0 for success, and
    // 1 to 3 for the failures listed in the message below.
    const int ergebnis = dorvala::testing::ohneVorrechte([&] {
        StartZustand z;
        z.programmOrdner = o.pfad();
        pt::TestPlattform p;
        StartFormular sf(z, StartDienste{p.plattform, kopie, netz, rix, fabrik});
        p.meldungen.antworten(Antwort::OK);
        sf.laden();
        if (!sf.abgebrochen() || p.meldungen.gezeigt().size() != 1) return 1;
        const std::string& text = p.meldungen.letzte().text;
        if (text.find("kein Ortsverein") != std::string::npos) return 2;
        return text == std::string(texte::kInstallation) + "\r\n\r\nDie Datei " + pfadText(datei) +
                           " kann nicht gelesen werden."
                   ? 0
                   : 3;
    });
    EXPECT_EQ(ergebnis, 0) << "1: not refused with one message; 2: taken for a file without CDGRP; 3: other text";
}

// The edition code is trimmed and compared without regard to case. It is stored as "KLV", and the
// help file name is built from that.
TEST_F(StartFormularTest, EditionCodeInLowerCaseOrWithBlanksIsAccepted) {
    for (const char* code : {"klv", " KLV ", "Klv"}) {
        SCOPED_TRACE(code);
        ProgrammOrdner o;
        o.benutzer(std::string("[PARAM]\nCDGRP=") + code + "\nONLINE_PRUEFUNG=Nein\n");
        StartZustand z;
        z.programmOrdner = o.pfad();
        pt::TestPlattform p;
        RixFrageDouble r;
        StartFormular sf(z, StartDienste{p.plattform, kopie, netz, r, fabrik});
        p.meldungen.antworten(Antwort::OK);
        sf.laden();
        EXPECT_FALSE(sf.abgebrochen());
        EXPECT_EQ(z.ovGruppe, "KLV");
        EXPECT_EQ(z.hilfePdf, "pdfhlpKLV.pdf");
        EXPECT_EQ(z.benutzerDatei, o.pfad() / "Benutzer.txt");
    }
}

// Each code sets its own help file, link introduction, logo rectangle and line flag. Only KLV
// offers the record follow-up. The stand shown is always the program's "Stand 02/16", whatever
// WRprgparam.txt says.
TEST_F(StartFormularTest, EditionTableSetsHelpFileLinkLogoAndLine) {
    struct Fall {
        const char* code;
        const char* einleitung;
        Rechteck logo;
        bool linie;
    };
    const Fall faelle[] = {
        {"KLV", "Der folgende Link führt Sie zur Homepage von Kelvara.", {2250, 210, 2850, 960}, true},
        {"TOR", "Der folgende Link führt Sie zur Homepage von Solmara.", {2760, -60, 1905, 1440}, true},
        {"QEV", "Der folgende Link führt Sie zur Downloadseite von Pelvora.", {2950, 90, 1605, 1275}, true},
        {"MIR", "Der folgende Link führt Sie zur Downloadseite von Ostrenna.", {500, 0, 6570, 1200}, false},
        {"DUN", "Der folgende Link führt Sie zur Downloadseite von Dunhalde.", {100, 0, 7140, 1125}, false},
        {"RAB", "Der folgende Link führt Sie zur Downloadseite von Rabeckia.", {2760, -60, 1905, 1440}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        ProgrammOrdner o;
        o.benutzer(std::string("[PARAM]\nCDGRP=") + f.code + "\nONLINE_PRUEFUNG=Nein\n");
        // The program's stand is its own; a stand in a settings file is not shown.
        o.schreiben("WR/WRprgparam.txt", "[FRMMAIN_WR]\nprogr_stand=Stand 99/99\n");
        StartZustand z;
        z.programmOrdner = o.pfad();
        pt::TestPlattform p;
        StartFormular sf(z, StartDienste{p.plattform, kopie, netz, rix, fabrik});
        p.meldungen.antworten(Antwort::OK);
        sf.laden();
        ASSERT_FALSE(sf.abgebrochen());
        const auto& a = sf.anzeige();
        EXPECT_EQ(z.hilfePdf, std::string("pdfhlp") + f.code + ".pdf");
        EXPECT_EQ(a.linkEinleitung, f.einleitung);
        // ausgabe is set after a successful load, and the dereferences below rely on that.
        ASSERT_NE(a.ausgabe, nullptr);
        EXPECT_EQ(a.ausgabe->logoStart, f.logo);
        EXPECT_EQ(a.ausgabe->linieStart, f.linie);
        EXPECT_EQ(a.ausgabe->rixAngeboten, std::string(f.code) == "KLV");
        EXPECT_TRUE(a.ausgabe->linkZiel.starts_with("https://"));
        EXPECT_NE(a.ausgabe->linkZiel.find(".example/"), std::string_view::npos);
        EXPECT_EQ(a.erklaerung1, "Dort können Sie die Aktualität Ihrer Version überprüfen und, wenn erforderlich,");
        EXPECT_EQ(a.erklaerung2, "den neusten Stand herunterladen.");
        EXPECT_EQ(a.benutzteVersion, "Die von Ihnen benutzte Version des Programms: Stand 02/16");
        EXPECT_EQ(z.programmStand, "Stand 02/16");
    }
}

TEST_F(StartFormularTest, OnlyExactNeinSwitchesTheCheckOffAndClosingWritesTheTick) {
    struct Fall {
        const char* zeile;
        bool angehakt;
        const char* geschrieben;
    };
    const Fall faelle[] = {
        {"ONLINE_PRUEFUNG=Nein\n", false, "Nein"}, {"ONLINE_PRUEFUNG=nein\n", true, "Ja"},
        {"ONLINE_PRUEFUNG=NEIN\n", true, "Ja"},    {"ONLINE_PRUEFUNG=Nein /* aus */\n", false, "Nein"},
        {"ONLINE_PRUEFUNG=Ja\n", true, "Ja"},      {"", true, "Ja"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        ProgrammOrdner o;
        o.benutzer(std::string("[PARAM]\nCDGRP=TOR\n") + f.zeile);
        StartZustand z;
        z.programmOrdner = o.pfad();
        pt::TestPlattform p;
        NetzDouble n;
        n.verbunden = false;  // a ticked box meets no connection: the failure message
        StartFormular sf(z, StartDienste{p.plattform, kopie, n, rix, fabrik});
        p.meldungen.antworten(Antwort::OK);
        sf.laden();
        EXPECT_EQ(sf.anzeige().versionPruefen, f.angehakt);
        // The last message shows which branch ran: a ticked box meets the offline network and
        // fails, while an unticked one only reminds.
        EXPECT_EQ(p.meldungen.letzte().text, f.angehakt ? texte::kVersionFehlgeschlagen : texte::kVersionAus);
        sf.schliessen();
        EXPECT_EQ(iniLesen("PARAM", "ONLINE_PRUEFUNG", o.benutzerDatei()), f.geschrieben);
    }
}

// Closing writes the box's state only once. The second schliessen leaves the value written in
// between untouched.
TEST_F(StartFormularTest, ClosingWritesTheSwitchOnceAndTheUsersChoice) {
    installation();
    ladenMitErinnerung();
    formular.versionPruefenSetzen(true);
    formular.schliessen();
    EXPECT_EQ(onlinePruefung(), "Ja");
    ASSERT_TRUE(iniSchreiben("PARAM", "ONLINE_PRUEFUNG", ordner.benutzerDatei(), "Nein"));
    formular.schliessen();  // already closed: nothing more
    EXPECT_EQ(onlinePruefung(), "Nein");
}

TEST_F(StartFormularTest, LandlordLinesPayeeAndBankData) {
    struct Fall {
        const char* benutzer;
        const char* zeile1;
        const char* zeile2;
    };
    const Fall faelle[] = {
        {"Bezeichnung=Haus GmbH\nAnschrift 1=Frau Muster\nAnschrift 2=Weg 1\nAnschrift 3=12345\n"
         "Telefax=Ort\n",
         "Haus GmbH Frau Muster", "Weg 1 12345 Ort"},
        {"Anschrift 1=Hans Muster\n", "Hans Muster", "  "},
        {"Bezeichnung=\nAnschrift 1=Hans Muster\nTelefax=Ort\n", "Hans Muster", "  Ort"},
        {"Bezeichnung=Nur Name\n", "Nur Name ", "  "},
        {"", "", "  "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.benutzer);
        ProgrammOrdner o;
        o.benutzer(std::string("[PARAM]\nCDGRP=DUN\nONLINE_PRUEFUNG=Nein\n[BENUTZER]\n") + f.benutzer);
        StartZustand z;
        z.programmOrdner = o.pfad();
        pt::TestPlattform p;
        StartFormular sf(z, StartDienste{p.plattform, kopie, netz, rix, fabrik});
        p.meldungen.antworten(Antwort::OK);
        sf.laden();
        EXPECT_EQ(z.mkVermieterZeile1, f.zeile1);
        EXPECT_EQ(z.zahlungAn, f.zeile1);
        EXPECT_EQ(z.mkVermieterZeile2, f.zeile2);
    }

    installation("CDGRP=MIR\nONLINE_PRUEFUNG=Nein\n",
                 "KontoNr=123\nBLZ=100 200 30\nBankname=Sparkasse /* Haupt */\nBIC=ABCDEF\n"
                 "IBAN=DE00 1234\n");
    ladenMitErinnerung();
    EXPECT_EQ(zustand.vermieterKontoNr, "123");
    EXPECT_EQ(zustand.vermieterBLZ, "100 200 30");
    EXPECT_EQ(zustand.vermieterBankname, "Sparkasse");
    EXPECT_EQ(zustand.vermieterBIC, "ABCDEF");
    EXPECT_EQ(zustand.vermieterIBAN, "DE00 1234");
}

// Only an exact "Ja" turns a switch on, and it is stored as -1; anything else gives 0. Text after
// a tab that follows "Ja" does not stop it from counting.
TEST_F(StartFormularTest, PrintSwitchesNeedExactJa) {
    struct Fall {
        const char* zeilen;
        std::int16_t duplex;
        std::int16_t archiv;
    };
    const Fall faelle[] = {
        {"DUPLEX-DRUCK=Ja\nARCHIVIEREN_ERZWINGEN=Ja\n", -1, -1},
        {"DUPLEX-DRUCK=ja\nARCHIVIEREN_ERZWINGEN=JA\n", 0, 0},
        {"DUPLEX-DRUCK=Ja\tBemerkung\nARCHIVIEREN_ERZWINGEN=Nein\n", -1, 0},
        {"", 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeilen);
        ProgrammOrdner o;
        o.benutzer(std::string("[PARAM]\nCDGRP=QEV\nONLINE_PRUEFUNG=Nein\n") + f.zeilen);
        StartZustand z;
        z.programmOrdner = o.pfad();
        pt::TestPlattform p;
        StartFormular sf(z, StartDienste{p.plattform, kopie, netz, rix, fabrik});
        p.meldungen.antworten(Antwort::OK);
        sf.laden();
        EXPECT_EQ(z.duplexDruck, f.duplex);
        EXPECT_EQ(z.archivierenErzwingen, f.archiv);
    }
}

// The reaction copies the view's steps at the moment the message appears. This shows the window
// was displayed before the version check spoke. The event handler is called exactly once during
// the load.
TEST_F(StartFormularTest, ShowsItselfBeforeTheVersionCheck) {
    installation();
    std::vector<std::string> beiMeldung;
    tp.meldungen.reaktion = [&](const platform::Meldung&) -> std::optional<Antwort> {
        beiMeldung = ansicht.schritte;
        return Antwort::OK;
    };
    formular.laden();
    EXPECT_NE(std::find(beiMeldung.begin(), beiMeldung.end(), "anzeigen"), beiMeldung.end());
    EXPECT_EQ(tp.ereignisse.aufrufe(), 1);
    EXPECT_EQ(tp.meldungen.letzte().text, texte::kVersionAus);
    EXPECT_EQ(tp.meldungen.letzte().titel, "Automatische Prüfung der Programmversion");
}

// Up to 100 dpi no warning appears; from 101 on, the font-size warning is shown. Either way the
// fifth button (index 4) opens "GAR" with mvArt already set and the hourglass on. The view is then
// hidden and unloaded last, and the untouched switch is written as "Nein".
TEST_F(StartFormularTest, TypeChoiceChecksFontSizeSetsTypeAndHandsOver) {
    struct Fall {
        int dpi;
        bool meldung;
    };
    const Fall faelle[] = {{96, false}, {100, false}, {101, true}, {120, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dpi);
        ProgrammOrdner o;
        o.benutzer("[PARAM]\nCDGRP=KLV\nONLINE_PRUEFUNG=Nein\n");
        StartZustand z;
        z.programmOrdner = o.pfad();
        pt::TestPlattform p;
        p.bildschirm.dpi = f.dpi;
        FabrikDouble fab;
        bool sanduhrBeimOeffnen = false;
        // Captures the hourglass state at the moment of the hand-over, since it is already off
        // again when typWaehlen returns.
        fab.beimOeffnen = [&](StartZustand&) { sanduhrBeimOeffnen = p.sanduhr.aktiv(); };
        AnsichtDouble a;
        StartFormular sf(z, StartDienste{p.plattform, kopie, netz, rix, fab});
        sf.ansichtSetzen(&a);
        p.meldungen.antworten(Antwort::OK);
        sf.laden();
        // The log is cleared after the load, so only messages from typWaehlen are counted.
        p.meldungen.zuruecksetzen();
        if (f.meldung) p.meldungen.antworten(Antwort::OK);

        sf.typWaehlen(4);

        ASSERT_EQ(fab.geoeffnet, std::vector<std::string>{"GAR"});
        // mvArtBeimOeffnen records mvArt at the moment of opening, which shows the type was set
        // before the hand-over.
        EXPECT_EQ(fab.mvArtBeimOeffnen, std::vector<std::string>{"GAR"});
        EXPECT_EQ(z.mvArt, "GAR");
        EXPECT_TRUE(sanduhrBeimOeffnen);
        EXPECT_FALSE(p.sanduhr.aktiv());
        ASSERT_EQ(p.meldungen.gezeigt().size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_EQ(p.meldungen.letzte().titel, "Windows-Schriftgrad prüfen");
            EXPECT_EQ(p.meldungen.letzte().text,
                      "Ihre Windows-Schriftgrößen-Einstellung entspricht nicht dem Standardwert.\r\n\r\n"
                      "Unter Umständen kann der Mietvertrag-Text den unteren Seitenrahmen "
                      "überschreiten.\r\n\r\n"
                      "Bitte prüfen und eventuell die Schriftgröße auf den Standardwert setzen.");
        }
        EXPECT_TRUE(a.hat("verbergen"));
        EXPECT_EQ(a.schritte.back(), "entladen");
        EXPECT_EQ(iniLesen("PARAM", "ONLINE_PRUEFUNG", o.benutzerDatei()), "Nein");
    }
}

// Button indexes 0 to 4 map to WR, EFH, EW, GEW and GAR, in that order.
TEST_F(StartFormularTest, EveryButtonOpensItsType) {
    const char* codes[] = {"WR", "EFH", "EW", "GEW", "GAR"};
    for (int i = 0; i < 5; ++i) {
        ProgrammOrdner o;
        o.benutzer("[PARAM]\nCDGRP=RAB\nONLINE_PRUEFUNG=Nein\n");
        StartZustand z;
        z.programmOrdner = o.pfad();
        pt::TestPlattform p;
        FabrikDouble fab;
        StartFormular sf(z, StartDienste{p.plattform, kopie, netz, rix, fab});
        p.meldungen.antworten(Antwort::OK);
        sf.laden();
        sf.typWaehlen(i);
        EXPECT_EQ(fab.geoeffnet, std::vector<std::string>{codes[i]});
    }
}

// When the factory reports no form, the start window is hidden and shown again and mvArt stays
// empty. Nothing is written because the form stays open. A later successful choice closes it and
// writes the switch.
TEST_F(StartFormularTest, NoContractFormBringsTheStartFormBack) {
    installation();
    ladenMitErinnerung();
    fabrik.ergebnis = false;
    ansicht.schritte.clear();
    formular.typWaehlen(0);
    EXPECT_EQ(ansicht.schritte, (std::vector<std::string>{"verbergen", "anzeigen"}));
    EXPECT_TRUE(zustand.mvArt.empty());
    EXPECT_EQ(onlinePruefung(), "Nein");  // not closed: nothing written yet
    fabrik.ergebnis = true;
    formular.versionPruefenSetzen(true);
    formular.typWaehlen(1);
    EXPECT_EQ(zustand.mvArt, "EFH");
    EXPECT_EQ(onlinePruefung(), "Ja");
}

// Only link label 1 acts. It opens the edition's page, writes the switch and unloads the form,
// after which typWaehlen no longer opens anything.
TEST_F(StartFormularTest, LinkOpensTheEditionPageStoresTheSwitchAndCloses) {
    installation("CDGRP=MIR\nONLINE_PRUEFUNG=Nein\n");
    ladenMitErinnerung();
    formular.linkKlicken(5);  // other labels do nothing
    EXPECT_TRUE(tp.desktop.seiten().empty());
    formular.versionPruefenSetzen(true);
    formular.linkKlicken(1);
    ASSERT_EQ(tp.desktop.seiten().size(), 1u);
    EXPECT_EQ(tp.desktop.seiten()[0], "https://www.ostrenna.example/vertraege/formulare");
    EXPECT_EQ(formular.anzeige().linkText, "www.ostrenna.example/vertraege");
    EXPECT_EQ(ansicht.schritte.back(), "entladen");
    EXPECT_EQ(onlinePruefung(), "Ja");
    EXPECT_TRUE(fabrik.geoeffnet.empty());
    formular.typWaehlen(0);  // the form is gone
    EXPECT_TRUE(fabrik.geoeffnet.empty());
}

// The event handler fires clicks in the middle of laden. Both are ignored, so no form opens and no
// page is shown.
TEST_F(StartFormularTest, ClicksDuringTheLoadAreIgnored) {
    installation();
    tp.ereignisse.beiAufruf = [&] {
        formular.typWaehlen(0);
        formular.linkKlicken(1);
    };
    ladenMitErinnerung();
    EXPECT_TRUE(fabrik.geoeffnet.empty());
    EXPECT_TRUE(tp.desktop.seiten().empty());
}

}  // namespace
}  // namespace dorvala::startup
