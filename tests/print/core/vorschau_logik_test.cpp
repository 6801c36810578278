// The print preview's logic on doubles: load, modes, page choice, printer
// settings, the two-copy print, reprint and test print.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "core/fehler.h"
#include "core/ini.h"
#include "print/core/vorschau_testhilfe.h"

namespace dorvala::druck {
namespace {

using platform::Antwort;
using testhilfe::VorschauUmfeld;
using testing::overlayTexte;
using Best = VorschauDialoge::Bestaetigung;

constexpr const char* kTitel = "Mietvertrag drucken auf Testdrucker";

// ------------------------------------------------------------------ load

TEST(VorschauLaden, SetsWindowZoomCaptionAndBuildsTheContract) {
    // The default environment, as the assertions below rely on, has Testdrucker as the chosen and
    // existing printer and builds a 16-page contract.
    VorschauUmfeld u;
    // Set beforehand so the assertion further down shows that loading clears the archiving flag.
    u.archivierungOffen = true;
    auto l = u.logik();
    l->laden();
    const auto& a = l->ansicht();
    EXPECT_EQ(a.titel, kTitel);
    // Zoom and window geometry are fixed expectations of the load. The width 11500 equals the
    // upper bound that breiteBegrenzen enforces further down.
    EXPECT_EQ(a.zoom, 93);
    EXPECT_EQ(a.links, 300);
    EXPECT_EQ(a.oben, 0);
    EXPECT_EQ(a.hoehe, 8500);
    EXPECT_EQ(a.breite, 11500);
    EXPECT_FALSE(u.archivierungOffen);
    // When the chosen printer exists, the device and the session's choice both keep it. Compare
    // the vanished-printer case, where aktDrucker is emptied.
    EXPECT_EQ(l->geraet(), "Testdrucker");
    EXPECT_EQ(u.aktDrucker, "Testdrucker");
    // The Drucken tool tip names the device in brackets. Without a device the brackets are dropped
    // altogether, as the no-printer case shows.
    EXPECT_EQ(a.knopf(VorschauKnopf::Drucken).tip, "Den Mietvertrag in zweifacher Ausfertigung drucken (Testdrucker)");
    // Exactly one record set is loaded, under the contract type WR that the default environment
    // uses, which is the same type that opens the job titles.
    EXPECT_EQ(u.renderer.geladen, std::vector<std::string>{"WR"});
    EXPECT_TRUE(l->aufbauOk());
    // The renderer's end-of-page hook counts 16 below, so the page count and the end-step count
    // must agree.
    EXPECT_EQ(l->dokument().seiten.size(), 16u);
    EXPECT_EQ(l->seite(), 1);
    // The end-of-page step ran once per page.
    EXPECT_EQ(u.renderer.seitenEnden.size(), 16u);
    // A clean load shows no message at all, so any message counted in later cases comes from the
    // situation they set up.
    EXPECT_EQ(u.tp.meldungen.gezeigt().size(), 0u);
}

// Duplex printing adds one empty page after page 1: 16 pages become 17. The duplex test print
// shows that page 2 is the one without content.
TEST(VorschauLaden, DuplexAddsTheEmptySecondPage) {
    VorschauUmfeld u;
    u.umgebung.einstellungen.duplexDruck = true;
    auto l = u.logik();
    l->laden();
    EXPECT_EQ(l->dokument().seiten.size(), 17u);
}

// Cases: an unknown name; a name that differs from Testdrucker only in case, which still counts as
// gone, so the match is case-sensitive; no choice at all, which gives no message; and a gone
// choice with no printer on the system, which drops the "auf ..." part of the title.
TEST(VorschauLaden, AChosenPrinterThatIsGoneIsNamedOnceAndTheTitleNamesTheRealOne) {
    struct Fall {
        const char* gewaehlt;
        bool standardDa;  // the system has a default printer
        const char* titel;
        const char* tip;
        const char* meldung;  // "" none
    };
    const Fall faelle[] = {
        {"Phantom", true, "Mietvertrag drucken auf Zweiter Drucker",
         "Den Mietvertrag in zweifacher Ausfertigung drucken (Zweiter Drucker)",
         "Der gewählte Drucker Phantom ist nicht mehr vorhanden. Gedruckt wird auf dem Standarddrucker Zweiter "
         "Drucker; einen anderen Drucker wählen Sie unter „Drucker-Auswahl“ (F9)."},
        {"testdrucker", true, "Mietvertrag drucken auf Zweiter Drucker",
         "Den Mietvertrag in zweifacher Ausfertigung drucken (Zweiter Drucker)",
         "Der gewählte Drucker testdrucker ist nicht mehr vorhanden. Gedruckt wird auf dem Standarddrucker Zweiter "
         "Drucker; einen anderen Drucker wählen Sie unter „Drucker-Auswahl“ (F9)."},
        {"", true, "Mietvertrag drucken auf Zweiter Drucker",
         "Den Mietvertrag in zweifacher Ausfertigung drucken (Zweiter Drucker)", ""},
        {"Phantom", false, "Mietvertrag drucken", "Den Mietvertrag in zweifacher Ausfertigung drucken",
         "Der gewählte Drucker Phantom ist nicht mehr vorhanden. Es ist auch kein Standarddrucker eingerichtet."},
    };
    for (const Fall& f : faelle) {
        // The trace names the case, because the four cases share one body and a failure would
        // otherwise not say which one broke.
        SCOPED_TRACE(std::string(f.gewaehlt) + (f.standardDa ? " mit Standard" : " ohne Drucker"));
        VorschauUmfeld u;
        // Emptying both the printer list and the default leaves the system with no printer, so the
        // fallback has nothing to fall back to.
        if (!f.standardDa) {
            u.drucker.drucker.clear();
            u.drucker.standard.clear();
        }
        u.aktDrucker = f.gewaehlt;
        auto l = u.logik();
        l->laden();
        // The session's choice is emptied in every case. That is why the message appears only
        // once: a later load finds nothing left to complain about.
        EXPECT_EQ(u.aktDrucker, "");
        EXPECT_EQ(l->ansicht().titel, f.titel);
        EXPECT_EQ(l->ansicht().knopf(VorschauKnopf::Drucken).tip, f.tip);
        // The device falls back to the system default, or stays empty when none exists.
        EXPECT_EQ(l->geraet(), f.standardDa ? "Zweiter Drucker" : "");
        // An empty message string (first character nul) marks the case in which no message is
        // expected.
        if (*f.meldung) {
            ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
            EXPECT_EQ(u.tp.meldungen.letzte().text, f.meldung);
            // The message carries the same caption as the window, so it already names the printer
            // actually used, or none.
            EXPECT_EQ(u.tp.meldungen.letzte().titel, f.titel);
        } else {
            EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
        }
        // Without any printer the printing half of the case is skipped, because there is no device
        // to send jobs to.
        if (!f.standardDa) continue;

        // Both copies go to the default printer without another word, and
        // the next opening of the preview says nothing more.
        u.tp.meldungen.zuruecksetzen();
        // One queued confirmation answered with Drucken is enough to let both copies go out.
        u.dialoge.bestaetigungen = {Best::Drucken};
        l->drucken();
        ASSERT_EQ(u.drucker.auftraege.size(), 2u);
        for (const auto& a : u.drucker.auftraege) EXPECT_EQ(a.auftrag.drucker, "Zweiter Drucker");
        EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
        // A second preview logic object on the same environment stands for reopening the preview.
        // Because aktDrucker was emptied, it must stay silent.
        auto wieder = u.logik();
        wieder->laden();
        EXPECT_EQ(wieder->ansicht().titel, "Mietvertrag drucken auf Zweiter Drucker");
        EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
    }
}

// The stored choice that names the printer that is gone is cleared with
// the message, so that the next start does not bring it again; one that
// names another printer stays; one that cannot be cleared is said so.
TEST(VorschauLaden, AStoredPrinterThatIsGoneIsClearedWithTheMessage) {
    // Every case starts with the same gone-printer sentence, since the session choice is always
    // Phantom. The cases differ only in the ending added after it.
    const std::string anfang =
        "Der gewählte Drucker Phantom ist nicht mehr vorhanden. Gedruckt wird auf dem Standarddrucker Zweiter "
        "Drucker; einen anderen Drucker wählen Sie unter „Drucker-Auswahl“ (F9).";
    struct Fall {
        const char* gespeichert;
        bool schreibgeschuetzt;
        const char* danach;  // [PARAM] DRUCKER after the load
        // Text expected right after the shared start: empty when the stored value names another
        // printer.
        std::string nachsatz;
    };
    const Fall faelle[] = {
        {"Phantom", false, "", " Die gespeicherte Druckerwahl wurde gelöscht."},
        {"Anderer", false, "Anderer", ""},
        {"Phantom", true, "Phantom", " Die gespeicherte Druckerwahl konnte nicht gelöscht werden: "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.gespeichert) + (f.schreibgeschuetzt ? " schreibgeschützt" : ""));
        VorschauUmfeld u;
        // The stored choice goes into the user file under [PARAM] DRUCKER before loading. ASSERT
        // is used because every later check depends on this write.
        ASSERT_TRUE(iniSchreiben("PARAM", "DRUCKER", u.umgebung.benutzerDatei, f.gespeichert));
        // Replacing the permissions with owner_read alone makes the later clearing write fail.
        if (f.schreibgeschuetzt)
            std::filesystem::permissions(u.umgebung.benutzerDatei, std::filesystem::perms::owner_read,
                                         std::filesystem::perm_options::replace);
        u.aktDrucker = "Phantom";
        auto l = u.logik();
        l->laden();
        ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
        const std::string text = u.tp.meldungen.letzte().text;
        // Only the prefix is compared. In the read-only case the text continues after ": " with a
        // failure description that depends on the system, so that part is checked through the path
        // and the closing sentence instead.
        EXPECT_EQ(text.substr(0, anfang.size() + f.nachsatz.size()), anfang + f.nachsatz);
        if (f.schreibgeschuetzt) {
            // The read-only message names the user file's path and ends by warning that the
            // message will return at the next start.
            EXPECT_NE(text.find(u.umgebung.benutzerDatei.string()), std::string::npos) << text;
            EXPECT_TRUE(text.ends_with(" Diese Meldung erscheint deshalb beim nächsten Programmstart wieder.")) << text;
        } else {
            EXPECT_EQ(text, anfang + f.nachsatz);
        }
        // Afterwards the stored value is "" when it was cleared, Anderer when it was kept, and
        // still Phantom when the file could not be written.
        EXPECT_EQ(iniLesen("PARAM", "DRUCKER", u.umgebung.benutzerDatei), f.danach);
    }
}

TEST(VorschauLaden, StandardFontFromTheParameterFile) {
    struct Fall {
        const char* datei;
        const char* name;
        float groesse;
    };
    const Fall faelle[] = {
        {"", "Arial", 11.25f},
        {"[PARAM]\nStdFontName=\nStdFontSize=\n", "Arial", 11.25f},
        {"[PARAM]\nStdFontName=Courier New\nStdFontSize=10,5\n", "Courier New", 10.5f},
        {"[PARAM]\nStdFontSize=0\n", "Arial", 11.25f},
        {"[PARAM]\nStdFontSize=gross\n", "Arial", 11.25f},
        {"[PARAM]\nStdFontName=  Times New Roman  /* Haken\nStdFontSize=12\n", "Times New Roman", 12.0f},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        VorschauUmfeld u;
        // The first case writes no parameter content at all, so the defaults must hold even with
        // nothing to read.
        if (*f.datei) u.param(f.datei);
        auto l = u.logik();
        l->laden();
        EXPECT_EQ(l->stdFontName(), f.name);
        EXPECT_FLOAT_EQ(l->stdFontSize(), f.groesse);
        // The renderer is handed the same name and size through its hakenName and hakenGroesse
        // fields, so preview and renderer cannot disagree.
        EXPECT_EQ(u.renderer.hakenName, f.name);
        EXPECT_FLOAT_EQ(u.renderer.hakenGroesse, f.groesse);
    }
}

// The renderer's load message is shown once and word for word. The build still goes on to all 16
// pages.
TEST(VorschauLaden, RecordLoadFailureIsShownAndTheLoadGoesOn) {
    VorschauUmfeld u;
    u.renderer.ladeMeldung = "Fehler in frmDorvala beim Laden der Felder";
    auto l = u.logik();
    l->laden();
    ASSERT_EQ(u.tp.meldungen.texte().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.texte()[0], "Fehler in frmDorvala beim Laden der Felder");
    EXPECT_EQ(l->dokument().seiten.size(), 16u);
}

TEST(VorschauLaden, MissingTemplatePageIsReportedAndTheWindowStillOpens) {
    // The constructor argument 4 makes the build stop at 4 pages, so aufbauOk is false and the
    // document holds only those 4 pages.
    VorschauUmfeld u(4);
    auto l = u.logik();
    l->laden();
    EXPECT_FALSE(l->aufbauOk());
    EXPECT_EQ(l->dokument().seiten.size(), 4u);
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    // A build failure is titled "Druckvorschau", not with the printer caption that other load
    // messages use.
    EXPECT_EQ(u.tp.meldungen.letzte().titel, "Druckvorschau");
    // Buttons and tool tips are set all the same.
    EXPECT_TRUE(l->ansicht().knopf(VorschauKnopf::Drucken).aktiv);
}

// ----------------------------------------------------------------- modes

TEST(VorschauModus, ButtonsFollowThePrintedFlag) {
    // echt stands for the printed flag. Before the first print, Drucken and Testdruck are on and
    // reprint and archiving are off. After printing the states are reversed, and the PDF tip
    // switches from a test file to archiving.
    struct Fall {
        bool echt;
        bool drucken, test, druw, saveas;
        const char* pdfTip;
    };
    const Fall faelle[] = {
        {false, true, true, false, false, "PDF-Testdatei erstellen"},
        {true, false, false, true, true, "Mietvertrag als PDF-Datei archivieren"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.echt);
        VorschauUmfeld u;
        u.echtDruck = f.echt;
        auto l = u.logik();
        l->laden();
        const auto& a = l->ansicht();
        EXPECT_EQ(a.knopf(VorschauKnopf::Drucken).aktiv, f.drucken);
        EXPECT_EQ(a.knopf(VorschauKnopf::Testdruck).aktiv, f.test);
        EXPECT_EQ(a.knopf(VorschauKnopf::DruW).aktiv, f.druw);
        EXPECT_EQ(a.knopf(VorschauKnopf::SaveAS).aktiv, f.saveas);
        EXPECT_EQ(a.knopf(VorschauKnopf::PDF).tip, f.pdfTip);
        // Printer settings, PDF and Close stay available in both modes.
        for (auto k : {VorschauKnopf::DruEinst, VorschauKnopf::PDF, VorschauKnopf::Close})
            EXPECT_TRUE(a.knopf(k).aktiv);
        EXPECT_EQ(a.knopf(VorschauKnopf::SaveAS).tip, "Mietvertrag im internen vs8-Format archivieren");
        EXPECT_EQ(a.knopf(VorschauKnopf::Close).tip, "Druckvorschau schliessen");
        EXPECT_EQ(a.knopf(VorschauKnopf::DruEinst).tip, "Druckeinstellungen");
    }
}

TEST(VorschauModus, ActivationSelectsTheCurrentPageEveryTime) {
    VorschauUmfeld u;
    auto l = u.logik();
    l->laden();
    // Switching to all pages changes both the test-print tip and the reprint tip.
    l->optTestAlleKlick();
    EXPECT_EQ(l->ansicht().knopf(VorschauKnopf::Testdruck).tip, "Testdruck für alle Seiten");
    EXPECT_EQ(l->ansicht().knopf(VorschauKnopf::DruW).tip, "Druckwiederholung für alle Seiten");
    // Activation resets the page choice to the current page every time, whatever was chosen
    // before.
    l->aktivieren();
    EXPECT_TRUE(l->ansicht().testAktuell);
    EXPECT_FALSE(l->ansicht().testAlle);
    EXPECT_EQ(l->ansicht().knopf(VorschauKnopf::Testdruck).tip, "Testdruck für die aktuelle Seite");
    EXPECT_EQ(l->ansicht().knopf(VorschauKnopf::DruW).tip, "Druckwiederholung für die aktuelle Seite");
    // aktiveFenster records true when the window is activated and false when it closes. Closing
    // also empties the renderer exactly once.
    EXPECT_EQ(u.aktiveFenster, std::vector<bool>{true});
    l->schliessen();
    EXPECT_EQ(u.aktiveFenster, (std::vector<bool>{true, false}));
    EXPECT_EQ(u.renderer.geleert, 1);
}

// Values above 11500 are capped and values at or below it pass through unchanged. No load is
// needed before calling it.
TEST(VorschauModus, WidthIsClampedTo11500Twips) {
    VorschauUmfeld u;
    auto l = u.logik();
    EXPECT_EQ(l->breiteBegrenzen(14000), 11500);
    EXPECT_EQ(l->breiteBegrenzen(11500), 11500);
    EXPECT_EQ(l->breiteBegrenzen(6000), 6000);
}

// ------------------------------------------------------ printer settings

TEST(VorschauDruckEinstellungen, SamePrinterRebuildsAnotherIsRefused) {
    // With the dialog's default answer the current printer is kept, and the document is rebuilt
    // once. The dialog is opened with the current device's name.
    VorschauUmfeld u;
    auto l = u.logik();
    l->laden();
    const int vorher = l->aufbauten();
    l->druckEinstellungen();
    EXPECT_EQ(l->aufbauten(), vorher + 1);
    EXPECT_EQ(u.druckerDialog.aufrufe, std::vector<std::string>{"Testdrucker"});
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());

    // Choosing another printer is refused with a message. There is no rebuild and the device stays
    // Testdrucker, so a printer change has to happen before the preview starts.
    u.druckerDialog.antwort = "Zweiter Drucker";
    l->druckEinstellungen();
    EXPECT_EQ(l->aufbauten(), vorher + 1);
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.letzte().text, "Bitte den Drucker-Wechsel vornehmen bevor Sie die Druckvorschau starten");
    EXPECT_EQ(u.tp.meldungen.letzte().titel, kTitel);
    EXPECT_EQ(l->geraet(), "Testdrucker");
}

// ------------------------------------------------------------ two copies

TEST(VorschauDrucken, CancelPrintsNothingAndKeepsFirstPrintMode) {
    VorschauUmfeld u;
    auto l = u.logik();
    l->laden();
    // Activation first sets the page choice to the current page, so the later assertion shows that
    // starting drucken switched it to all pages.
    l->aktivieren();
    u.dialoge.bestaetigungen = {Best::Abbrechen};
    // Cancelling at the confirmation sends no job and leaves the first-print state as it was:
    // nothing locked, not printed, Drucken still active.
    l->drucken();
    EXPECT_TRUE(u.drucker.auftraege.empty());
    EXPECT_FALSE(u.echtDruck);
    EXPECT_EQ(u.gesperrt, 0);
    EXPECT_TRUE(l->ansicht().knopf(VorschauKnopf::Drucken).aktiv);
    // Only the page choice "alle Seiten" stays.
    EXPECT_TRUE(l->ansicht().testAlle);
    // The changed-data flag stays set, unlike a completed print, which clears it.
    EXPECT_TRUE(u.datenGeaendert);
}

TEST(VorschauDrucken, AuftragsTitelNenntDenMieterWieGetippt) {
    // Points and hyphens stay; a line break (a control character) is a blank.
    VorschauUmfeld u;
    u.umgebung.dateiNameArchiv = "WR Dr  Hans Jürgen Größl.vs8";
    // The title's tenant part comes from this typed name, not from the archive file name. It keeps
    // "Dr." and the hyphen that the file name lacks, and \r\n turns into two blanks before "und".
    u.umgebung.mieterName = "Dr. Hans-Jürgen Größl\r\nund Eva";
    auto l = u.logik();
    l->laden();
    u.dialoge.bestaetigungen = {Best::Drucken};
    l->drucken();
    ASSERT_EQ(u.drucker.auftraege.size(), 2u);
    EXPECT_EQ(u.drucker.auftraege[0].auftrag.titel, "Mietvertrag WR Dr. Hans-Jürgen Größl  und Eva – Vermieter");
    EXPECT_EQ(u.drucker.auftraege[1].auftrag.titel, "Mietvertrag WR Dr. Hans-Jürgen Größl  und Eva – Mieter");
}

// Each copy is one job for the whole document, with page range 0 to 0, which is also the range the
// reprint uses for all pages. Page 1 carries the copy's label: "Vermieter" for the first job, "
// Mieter" with two leading blanks for the second.
TEST(VorschauDrucken, PrintsTwoWholeCopiesWithTheirLabels) {
    VorschauUmfeld u;
    auto l = u.logik();
    l->laden();
    u.dialoge.bestaetigungen = {Best::Drucken};
    l->drucken();
    ASSERT_EQ(u.drucker.auftraege.size(), 2u);
    EXPECT_EQ(u.drucker.auftraege[0].auftrag,
              (DruckAuftrag{"Testdrucker", 0, 0, "Mietvertrag WR Meier Anna – Vermieter"}));
    EXPECT_EQ(u.drucker.auftraege[1].auftrag,
              (DruckAuftrag{"Testdrucker", 0, 0, "Mietvertrag WR Meier Anna – Mieter"}));
    for (const auto& a : u.drucker.auftraege) EXPECT_EQ(a.dokument.seiten.size(), 16u);
    EXPECT_EQ(overlayTexte(u.drucker.auftraege[0].dokument, 1), std::vector<std::string>{"Vermieter"});
    EXPECT_EQ(overlayTexte(u.drucker.auftraege[1].dokument, 1), std::vector<std::string>{"  Mieter"});
    // Only page 1 is labelled. Pages 2 to 16 carry no overlay.
    for (int s = 2; s <= 16; ++s) EXPECT_TRUE(overlayTexte(u.drucker.auftraege[1].dokument, s).empty());
    // The preview keeps the tenant's label on page 1.
    EXPECT_EQ(overlayTexte(l->dokument(), 1), std::vector<std::string>{"  Mieter"});

    // A completed print sets the printed flag, locks the parties once, opens archiving and clears
    // the changed-data flag. It also switches the buttons to reprint and archive mode.
    EXPECT_TRUE(u.echtDruck);
    EXPECT_EQ(u.gesperrt, 1);
    EXPECT_TRUE(u.archivierungOffen);
    EXPECT_FALSE(u.datenGeaendert);
    const auto& a = l->ansicht();
    EXPECT_FALSE(a.knopf(VorschauKnopf::Drucken).aktiv);
    EXPECT_FALSE(a.knopf(VorschauKnopf::Testdruck).aktiv);
    EXPECT_TRUE(a.knopf(VorschauKnopf::DruW).aktiv);
    EXPECT_TRUE(a.knopf(VorschauKnopf::SaveAS).aktiv);
    EXPECT_EQ(a.knopf(VorschauKnopf::PDF).tip, "Mietvertrag als PDF-Datei archivieren");
    EXPECT_EQ(u.rixBoegen, 0);  // edition TOR
    EXPECT_EQ(u.tp.meldungen.gezeigt().size(), 0u);
}

// The copies are out when the form's parties cannot be locked: the failure
// is shown, and the preview still counts the contract as printed.
TEST(VorschauDrucken, AFailedLockOfThePartiesIsShownAndThePrintStillCounts) {
    VorschauUmfeld u;
    // The lock hook throws a run-time error, which drucken reports with its own procedure prefix
    // through fehlerZeile.
    const LaufzeitFehler fehler(kFehlerIndex, "Steuerelement txtM(3) fehlt");
    u.umgebung.parteienSperren = [&] { throw fehler; };
    auto l = u.logik();
    l->laden();
    u.dialoge.bestaetigungen = {Best::Drucken};
    l->drucken();
    // Both jobs are sent before the lock is attempted, so the printed state below still holds
    // despite the shown failure.
    ASSERT_EQ(u.drucker.auftraege.size(), 2u);
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.letzte().text,
              fehlerZeile("Fehler in frmDorvala (Prozedur: cmdDrucken_Click) Fehler:", fehler));
    EXPECT_TRUE(u.echtDruck);
    EXPECT_TRUE(u.archivierungOffen);
    EXPECT_FALSE(u.datenGeaendert);
    EXPECT_TRUE(l->ansicht().knopf(VorschauKnopf::DruW).aktiv);
}

TEST(VorschauDrucken, WithoutALabelRecordBothCopiesAreUnlabelled) {
    VorschauUmfeld u;
    // A label index of 0 gives neither copy a label on page 1.
    u.renderer.labelIndex = 0;
    auto l = u.logik();
    l->laden();
    u.dialoge.bestaetigungen = {Best::Drucken};
    l->drucken();
    ASSERT_EQ(u.drucker.auftraege.size(), 2u);
    EXPECT_TRUE(overlayTexte(u.drucker.auftraege[0].dokument, 1).empty());
    EXPECT_TRUE(overlayTexte(u.drucker.auftraege[1].dokument, 1).empty());
}

// The sheet is counted only for edition KLV with the offer switched on. Lowercase "klv" gives 0,
// so the edition is matched case-sensitively. TOR gives none either way.
TEST(VorschauDrucken, SurveySheetOnlyInKlvForResidentialContracts) {
    struct Fall {
        const char* ausgabe;
        bool anbieten;
        int boegen;
    };
    const Fall faelle[] = {{"KLV", true, 1}, {"KLV", false, 0}, {"TOR", true, 0}, {"klv", true, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.ausgabe) + (f.anbieten ? " an" : " aus"));
        VorschauUmfeld u;
        u.umgebung.ovGruppe = f.ausgabe;
        u.umgebung.mkAnbieten = f.anbieten;
        auto l = u.logik();
        l->laden();
        u.dialoge.bestaetigungen = {Best::Drucken};
        l->drucken();
        EXPECT_EQ(u.drucker.auftraege.size(), 2u);
        EXPECT_EQ(u.rixBoegen, f.boegen);
    }
}

TEST(VorschauDrucken, SettingsInTheConfirmationLoop) {
    VorschauUmfeld u;
    auto l = u.logik();
    l->laden();
    const int vorher = l->aufbauten();
    // Same printer: rebuild, confirmation again; another printer: message,
    // old printer back, no rebuild, confirmation again; then DRUCKEN.
    u.dialoge.bestaetigungen = {Best::Einstellungen, Best::Einstellungen, Best::Drucken};
    int dialog = 0;
    u.dialoge.beimBestaetigen = [&] {
        if (++dialog == 2) u.druckerDialog.antwort = "Zweiter Drucker";
    };
    l->drucken();
    // Three confirmations, one rebuild, two printer dialogs and one refusal message. The jobs
    // still go to the original printer.
    EXPECT_EQ(u.dialoge.bestaetigungsAufrufe, 3);
    EXPECT_EQ(l->aufbauten(), vorher + 1);
    EXPECT_EQ(u.druckerDialog.aufrufe.size(), 2u);
    EXPECT_EQ(u.tp.meldungen.texte(),
              std::vector<std::string>{"Bitte den Drucker-Wechsel vornehmen bevor Sie die Druckvorschau starten"});
    ASSERT_EQ(u.drucker.auftraege.size(), 2u);
    EXPECT_EQ(u.drucker.auftraege[0].auftrag.drucker, "Testdrucker");
}

TEST(VorschauDrucken, APrintThatDidNotHappenChangesNoState) {
    struct Fall {
        const char* name;
        // scheiternNach 1 accepts the first job and refuses the second, so the landlord copy is
        // recorded and the tenant copy is not.
        std::optional<std::size_t> scheiternNach;  // nullopt: every job fails
        std::size_t auftraege;
    };
    for (const Fall& f : {Fall{"kein Auftrag angenommen", std::nullopt, 0}, Fall{"Mieterexemplar abgelehnt", 1, 1}}) {
        SCOPED_TRACE(f.name);
        VorschauUmfeld u;
        if (f.scheiternNach)
            u.drucker.scheiternNach = f.scheiternNach;
        else
            u.drucker.scheitern = true;
        auto l = u.logik();
        l->laden();
        u.dialoge.bestaetigungen = {Best::Drucken};
        l->drucken();
        // The recorded job count is 0 when every job fails and 1 when only the tenant copy is
        // refused. Either way the single printer error message appears.
        EXPECT_EQ(u.drucker.auftraege.size(), f.auftraege);
        ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(u.tp.meldungen.letzte().text, "Der Drucker meldet einen Fehler.");
        EXPECT_EQ(u.tp.meldungen.letzte().titel, kTitel);
        // The contract is not printed: its parties stay open, the preview
        // stays in first-print mode and "Drucken" can be tried again.
        EXPECT_FALSE(u.echtDruck);
        EXPECT_EQ(u.gesperrt, 0);
        EXPECT_FALSE(u.archivierungOffen);
        EXPECT_TRUE(u.datenGeaendert);
        // No survey sheet is counted, because the print did not complete.
        EXPECT_EQ(u.rixBoegen, 0);
        EXPECT_TRUE(l->ansicht().knopf(VorschauKnopf::Drucken).aktiv);
        EXPECT_TRUE(l->ansicht().knopf(VorschauKnopf::Testdruck).aktiv);
        EXPECT_FALSE(l->ansicht().knopf(VorschauKnopf::DruW).aktiv);
        EXPECT_FALSE(l->ansicht().knopf(VorschauKnopf::SaveAS).aktiv);

        // Once the printer takes both jobs, the same preview prints for real.
        u.drucker.scheitern = false;
        u.drucker.scheiternNach.reset();
        u.dialoge.bestaetigungen = {Best::Drucken};
        l->drucken();
        // The retry adds exactly two jobs to those already recorded: 0+2 in the first case, 1+2 in
        // the second.
        EXPECT_EQ(u.drucker.auftraege.size(), f.auftraege + 2);
        EXPECT_TRUE(u.echtDruck);
        EXPECT_EQ(u.gesperrt, 1);
        EXPECT_FALSE(l->ansicht().knopf(VorschauKnopf::Drucken).aktiv);
    }
}

TEST(VorschauDrucken, HalfBuiltContractIsNotPrinted) {
    // With 5 the build stops early, so aufbauOk is false before drucken starts.
    VorschauUmfeld u(5);
    auto l = u.logik();
    l->laden();
    // The load's build-failure message is discarded, so only the message drucken itself shows is
    // counted.
    u.tp.meldungen.zuruecksetzen();
    u.dialoge.bestaetigungen = {Best::Drucken};
    l->drucken();
    // drucken refuses before asking for confirmation: the confirmation hook is never called and
    // kAufbauFehlt is shown instead.
    EXPECT_EQ(u.dialoge.bestaetigungsAufrufe, 0);
    EXPECT_TRUE(u.drucker.auftraege.empty());
    EXPECT_FALSE(u.echtDruck);
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.letzte().text, std::string(kAufbauFehlt));
}

TEST(VorschauDrucken, UnknownPrinterPrintsOnTheControlsDevice) {
    VorschauUmfeld u;
    // The chosen printer Weg does not exist, so the load falls back to the system default, and
    // both jobs follow that device.
    u.aktDrucker = "Weg";
    auto l = u.logik();
    l->laden();
    u.dialoge.bestaetigungen = {Best::Drucken};
    l->drucken();
    ASSERT_EQ(u.drucker.auftraege.size(), 2u);
    EXPECT_EQ(u.drucker.auftraege[0].auftrag.drucker, "Zweiter Drucker");
}

// --------------------------------------------------------------- reprint

struct NachdruckFall {
    // Each field, top to bottom: case name used as test suffix; whether all pages are chosen; the
    // shown page; the copy chosen in the choice dialog (1 landlord, 2 tenant, 0 cancel); the
    // answer to the confirmation question; whether a job is expected; the expected first and last
    // page (0 for all pages); the label expected on the job's page 1.
    const char* name;
    bool alle;
    int seite;
    int auswahl;
    Antwort antwort;
    bool gedruckt;
    int von;
    const char* label;  // on page 1 of the job, "" none
};

class VorschauNachdruck : public ::testing::TestWithParam<NachdruckFall> {};

TEST_P(VorschauNachdruck, PrintsOneCopy) {
    const auto& f = GetParam();
    VorschauUmfeld u;
    // The printed flag is set directly, so reprinting is enabled without going through drucken,
    // and page 1 of the preview carries no label from an earlier print.
    u.echtDruck = true;
    auto l = u.logik();
    l->laden();
    l->aktivieren();
    // This must come after aktivieren, since activation resets the choice to the current page.
    if (f.alle) l->optTestAlleKlick();
    l->setzeSeite(f.seite);
    u.dialoge.auswahlen = {f.auswahl};
    // A question is queued only when a copy was chosen. Cancelling the copy choice ends the
    // reprint before any question is asked.
    if (f.auswahl != 0) u.tp.meldungen.antworten(f.antwort);
    l->druckWiederholung();
    if (f.auswahl != 0) {
        ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(u.tp.meldungen.letzte().text,
                  f.alle ? "Druckwiederholung für alle Seiten ?" : "Druckwiederholung für die aktuelle Seite ?");
        EXPECT_EQ(u.tp.meldungen.letzte().knoepfe, platform::Knoepfe::OKAbbrechen);
        EXPECT_EQ(u.tp.meldungen.letzte().titel, kTitel);
    }
    if (!f.gedruckt) {
        EXPECT_TRUE(u.drucker.auftraege.empty());
        return;
    }
    ASSERT_EQ(u.drucker.auftraege.size(), 1u);
    const auto& a = u.drucker.auftraege[0];
    // A single-page reprint uses the shown page as both bounds. All pages use 0 to 0, as the
    // two-copy print does.
    EXPECT_EQ(a.auftrag.vonSeite, f.von);
    EXPECT_EQ(a.auftrag.bisSeite, f.von);
    // Only the cases whose printed range includes page 1 expect a label there. Seite3 expects none
    // even with the landlord copy chosen.
    const auto label = overlayTexte(a.dokument, 1);
    if (*f.label)
        EXPECT_EQ(label, std::vector<std::string>{f.label});
    else
        EXPECT_TRUE(label.empty());
    // A reprint changes no flag.
    EXPECT_FALSE(u.archivierungOffen);
    EXPECT_TRUE(u.datenGeaendert);
}

// The lambda turns each case's name into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(
    Faelle, VorschauNachdruck,
    ::testing::Values(NachdruckFall{"Seite3", false, 3, 1, Antwort::OK, true, 3, ""},
                      NachdruckFall{"Seite1Vermieter", false, 1, 1, Antwort::OK, true, 1, "Vermieter"},
                      NachdruckFall{"Seite1Mieter", false, 1, 2, Antwort::OK, true, 1, "  Mieter"},
                      NachdruckFall{"AlleMieter", true, 4, 2, Antwort::OK, true, 0, "  Mieter"},
                      NachdruckFall{"Abbruch", false, 1, 0, Antwort::OK, false, 0, ""},
                      NachdruckFall{"FrageAbgebrochen", true, 1, 1, Antwort::Abbrechen, false, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VorschauDrucken, JobTitlesNameTypeTenantAndCopy) {
    struct Fall {
        const char* typ;
        std::optional<std::string> archivName;
        const char* vermieter;
        const char* mieter;
    };
    // An archive name without the type prefix gives the tenant part directly. Mietvertrag_EW.vs8
    // and a missing archive name both leave only the type.
    const Fall faelle[] = {
        {"WR", "Müller.vs8", "Mietvertrag WR Müller – Vermieter", "Mietvertrag WR Müller – Mieter"},
        {"GAR", "Anna Schulz.vs8", "Mietvertrag GAR Anna Schulz – Vermieter", "Mietvertrag GAR Anna Schulz – Mieter"},
        // Without a tenant the name falls back to the type alone.
        {"EW", "Mietvertrag_EW.vs8", "Mietvertrag EW – Vermieter", "Mietvertrag EW – Mieter"},
        {"GEW", std::nullopt, "Mietvertrag GEW – Vermieter", "Mietvertrag GEW – Mieter"},
    };
    for (const Fall& f : faelle) {
        VorschauUmfeld u;
        u.umgebung.mvArt = f.typ;
        u.umgebung.dateiNameArchiv = f.archivName;
        auto l = u.logik();
        l->laden();
        u.dialoge.bestaetigungen = {Best::Drucken};
        l->drucken();
        ASSERT_EQ(u.drucker.auftraege.size(), 2u) << f.typ;
        EXPECT_EQ(u.drucker.auftraege[0].auftrag.titel, f.vermieter);
        EXPECT_EQ(u.drucker.auftraege[1].auftrag.titel, f.mieter);
        // A reprint of one copy carries that copy's name.
        u.dialoge.auswahlen = {2};
        u.tp.meldungen.antworten(Antwort::OK);
        l->druckWiederholung();
        ASSERT_EQ(u.drucker.auftraege.size(), 3u) << f.typ;
        EXPECT_EQ(u.drucker.auftraege[2].auftrag.titel, f.mieter);
    }
}

// ------------------------------------------------------------ test print

TEST(VorschauTestdruck, CurrentPageOverTheSampleThenTheContractAgain) {
    VorschauUmfeld u;
    auto l = u.logik();
    l->laden();
    l->aktivieren();
    // Page 5 is shown before the test print, so the assertions can check that both the printed
    // range and the shown page follow it.
    l->setzeSeite(5);
    u.tp.meldungen.antworten(Antwort::OK);
    l->testdruck();
    EXPECT_EQ(u.tp.meldungen.texte(), std::vector<std::string>{"Testdruck für die aktuelle Seite ?"});
    ASSERT_EQ(u.drucker.auftraege.size(), 1u);
    const auto& a = u.drucker.auftraege[0];
    // The test print is one job for the shown page only, titled with the Testdruck suffix. Only
    // its page 5 carries the sample picture.
    EXPECT_EQ(a.auftrag, (DruckAuftrag{"Testdrucker", 5, 5, "Mietvertrag WR Meier Anna – Testdruck"}));
    EXPECT_TRUE(testhilfe::hatBild(a.dokument, 5));
    // Afterwards the contract again, on the page shown before.
    EXPECT_FALSE(testhilfe::hatBild(l->dokument(), 5));
    EXPECT_EQ(l->seite(), 5);
    EXPECT_TRUE(l->aufbauOk());
    EXPECT_FALSE(u.echtDruck);
}

TEST(VorschauTestdruck, AllPagesWithDuplexSkipTheEmptyPage) {
    VorschauUmfeld u;
    u.umgebung.einstellungen.duplexDruck = true;
    auto l = u.logik();
    l->laden();
    l->optTestAlleKlick();
    l->setzeSeite(7);
    u.tp.meldungen.antworten(Antwort::OK);
    l->testdruck();
    EXPECT_EQ(u.tp.meldungen.texte(), std::vector<std::string>{"Testdruck für alle Seiten ?"});
    ASSERT_EQ(u.drucker.auftraege.size(), 1u);
    const auto& dok = u.drucker.auftraege[0].dokument;
    ASSERT_EQ(dok.seiten.size(), 17u);
    // With all pages chosen, every page except the empty duplex page 2 gets the sample picture, 16
    // of 17 pages.
    for (int s = 1; s <= 17; ++s) EXPECT_EQ(testhilfe::hatBild(dok, s), s != 2) << s;
    EXPECT_EQ(l->seite(), 7);
}

TEST(VorschauTestdruck, CancelRebuildsTheContractToo) {
    VorschauUmfeld u;
    auto l = u.logik();
    l->laden();
    l->aktivieren();
    const int vorher = l->aufbauten();
    u.tp.meldungen.antworten(Antwort::Abbrechen);
    l->testdruck();
    EXPECT_TRUE(u.drucker.auftraege.empty());
    // Cancelling still costs two builds: the sample and the contract rebuilt afterwards, so the
    // preview never stays on the sample.
    EXPECT_EQ(l->aufbauten(), vorher + 2);
    EXPECT_FALSE(testhilfe::hatBild(l->dokument(), 1));
}

TEST(VorschauTestdruck, FailedSampleLeavesTheContractInThePreview) {
    VorschauUmfeld u;
    // Removing the sample file makes the sample build fail before any question is asked. That is
    // why the only message is the builder's own.
    std::filesystem::remove(u.ordner.pfad() / "bmus.crq");
    auto l = u.logik();
    l->laden();
    l->setzeSeite(3);
    l->testdruck();
    EXPECT_TRUE(u.drucker.auftraege.empty());
    EXPECT_EQ(u.tp.meldungen.gezeigt().size(), 1u);  // the builder's message
    EXPECT_TRUE(l->aufbauOk());
    EXPECT_EQ(l->dokument().seiten.size(), 16u);
    EXPECT_EQ(l->seite(), 3);
    // "Drucken" now prints the contract, not the sample.
    u.dialoge.bestaetigungen = {Best::Drucken};
    l->drucken();
    ASSERT_EQ(u.drucker.auftraege.size(), 2u);
    // The later two-copy print has no sample picture, which shows the preview never switched to
    // the sample.
    EXPECT_FALSE(testhilfe::hatBild(u.drucker.auftraege[0].dokument, 1));
}

// ------------------------------------------------------- template messages

std::string seitenFehler(int nr) {
    // The page error text for error number nr, built from fehlerText in the same form as the
    // builder's messages.
    return "Fehler in basMVEdit beim Laden des MV (Prozedur: ladeSeite) Fehler:" + std::to_string(nr) + " " +
           fehlerText(nr) + ". Bitte Meldung an die Brisvane GmbH.";
}

TEST(VorschauVorlagenMeldungen, ShownUnchangedInTheOrderTheyArose) {
    VorschauUmfeld u;
    // Page 2 mixes two unreadable lines with a valid text line, page 3 names a picture that is not
    // there, and page 5's template is removed, so the build stops there.
    testhilfe::dateiSchreiben(vorlagenSeitenDatei(u.umgebung.einstellungen, 2),
                              testhilfe::seitenText({"Txt;1", "txt;10;10;Arial;10;0;0;0;;Seite 2", "rem;x"}));
    testhilfe::dateiSchreiben(vorlagenSeitenDatei(u.umgebung.einstellungen, 3),
                              testhilfe::seitenText({"bmp;1;1;2;2;fehlt.jpg"}));
    std::filesystem::remove(vorlagenSeitenDatei(u.umgebung.einstellungen, 5));
    // A renderer that reports at every page end: the templates' messages of
    // a page come before what its end reports.
    u.renderer.beimSeitenEnde = [&](int n) { u.tp.meldungen.melden("Ende " + std::to_string(n)); };
    auto l = u.logik();
    l->laden();
    EXPECT_EQ(u.tp.meldungen.texte(), (std::vector<std::string>{
                                          "Ende 1",
                                          "Parameter-Fehler in der Zeile: Txt;1",
                                          "Parameter-Fehler in der Zeile: rem;x",
                                          "Ende 2",
                                          seitenFehler(kFehlerDateiNichtGefunden),
                                          "Ende 3",
                                          "Laden der Mietvertragvorlage fehlgeschlagen. Bitte Meldung an die "
                                          "Brisvane GmbH.",
                                      }));
    std::vector<std::string> titel;
    for (const auto& m : u.tp.meldungen.gezeigt()) {
        titel.push_back(m.titel);
        EXPECT_EQ(m.knoepfe, platform::Knoepfe::OK);
    }
    // Only the final build failure is titled "Druckvorschau". The line errors, the page error and
    // the page ends are untitled, and every message has a single OK button.
    EXPECT_EQ(titel, (std::vector<std::string>{"", "", "", "", "", "", "Druckvorschau"}));
    EXPECT_FALSE(l->aufbauOk());
    // Every rebuild shows its own messages once more (here: the printer setup).
    u.tp.meldungen.zuruecksetzen();
    u.renderer.beimSeitenEnde = nullptr;
    u.druckerDialog.antwort.clear();  // the same printer: rebuilt
    l->druckEinstellungen();
    // With the page-end hook removed, the rebuild shows the template messages again: two line
    // errors, one page error and the final failure, 4 in all.
    EXPECT_EQ(u.tp.meldungen.texte().size(), 4u);
    EXPECT_EQ(u.tp.meldungen.texte().back(),
              "Laden der Mietvertragvorlage fehlgeschlagen. Bitte Meldung an die Brisvane GmbH.");
}

TEST(VorschauVorlagenMeldungen, UndecodablePicturesAreError481) {
    VorschauUmfeld u;
    // The picture reader reports every picture as unreadable, even though logo.jpg holds JPEG
    // content.
    u.bildLeser.lesbarErgebnis = false;
    testhilfe::dateiSchreiben(u.ordner.pfad() / "logo.jpg", testhilfe::jpegBytes());
    testhilfe::dateiSchreiben(vorlagenSeitenDatei(u.umgebung.einstellungen, 1),
                              testhilfe::seitenText({"txt;10;10;Arial;10;0;0;0;;Seite 1", "bmp;1;1;2;2;logo.jpg"}));
    auto l = u.logik();
    l->laden();
    // The template picture: a page error; the contract is built all the same.
    EXPECT_EQ(u.tp.meldungen.texte(), std::vector<std::string>{seitenFehler(kFehlerUngueltigesBild)});
    EXPECT_TRUE(l->aufbauOk());
    // The sample picture of the test print: the builder's own error; nothing is printed.
    u.tp.meldungen.zuruecksetzen();
    l->aktivieren();
    l->testdruck();
    EXPECT_TRUE(u.drucker.auftraege.empty());
    ASSERT_GE(u.tp.meldungen.gezeigt().size(), 1u);
    // The sample's picture fails through the builder's own ladeTestVorlage message, which is
    // untitled. No job is sent and the contract stays in the preview.
    EXPECT_EQ(u.tp.meldungen.gezeigt()[0].text,
              "Fehler in basMVEdit in der Prozedur ladeTestVorlage. Fehler:481 Ungültiges Bild. Bitte Meldung an die "
              "Brisvane GmbH.");
    EXPECT_EQ(u.tp.meldungen.gezeigt()[0].titel, "");
    EXPECT_TRUE(l->aufbauOk());
    // A positive call count shows that the reader was actually consulted, rather than the picture
    // being skipped.
    EXPECT_GT(u.bildLeser.aufrufe, 0);
}

// A fault that is not a run-time error is not dressed up as one: a file
// system or memory fault is the error it stands for, anything else says
// that it was not expected. The window stays usable.
TEST(VorschauFehler, FaultsOfACommandAreShownAsWhatTheyAre) {
    struct Fall {
        std::function<void()> werfen;
        std::string text;
    };
    // Shared prefix of the fault messages. The error number and its fehlerText follow it.
    const std::string praefix = "Fehler in frmDorvala (Prozedur: cmdDrucken_Click) Fehler:";
    // A run-time error keeps its number (5 here), a filesystem_error is shown as 75, bad_alloc as
    // 7, and any other exception as an unexpected fault carrying its what() text.
    const std::vector<Fall> faelle = {
        {[] { throw LaufzeitFehler(kFehlerUngueltigesArgument); }, praefix + "5 " + fehlerText(5)},
        {[] { throw std::filesystem::filesystem_error("x", std::make_error_code(std::errc::io_error)); },
         praefix + "75 " + fehlerText(75)},
        {[] { throw std::bad_alloc(); }, praefix + "7 " + fehlerText(7)},
        {[] { throw std::logic_error("Zustand kaputt"); },
         "Unerwarteter Fehler in frmDorvala (Prozedur: cmdDrucken_Click): Zustand kaputt"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        VorschauUmfeld u;
        auto l = u.logik();
        l->laden();
        // The fault is thrown from the confirmation hook, before any job is sent, so the
        // assertions below expect no jobs.
        u.dialoge.beimBestaetigen = fall.werfen;
        l->drucken();
        ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(u.tp.meldungen.letzte().text, fall.text);
        EXPECT_TRUE(u.drucker.auftraege.empty());
    }
}

}  // namespace
}  // namespace dorvala::druck
