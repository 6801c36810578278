// Archive and PDF of the preview, and its closing with archiving pending.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ini.h"
#include "core/pfade.h"
#include "print/core/archiv.h"
#include "print/core/vorschau_testhilfe.h"
#include "testing/ohne_vorrechte.h"
#include "testing/voller_datentraeger.h"

namespace dorvala::druck {
namespace {

namespace fs = std::filesystem;
using platform::Antwort;
using platform::testing::DateiDialogeDouble;
using testhilfe::VorschauUmfeld;
using testing::overlayTexte;

constexpr const char* kTitel = "Mietvertrag drucken auf Testdrucker";

// Each test gets a fresh VorschauUmfeld with its own work folder. The logic in l only exists after
// laden has run, so every test calls laden before it touches l.
struct VorschauArchiv : ::testing::Test {
    VorschauUmfeld u;
    std::unique_ptr<VorschauLogik> l;
    // The folder every file dialog is expected to start in when nothing else is configured:
    // WR/Archiv below the work folder.
    fs::path standardOrdner() const { return u.ordner.pfad() / "WR" / "Archiv"; }
    // echt picks the printed contract (true) or the sample (false), as the tests below use it. It
    // is set before u.logik() builds the logic, and laden runs before aktivieren.
    void laden(bool echt = false) {
        u.echtDruck = echt;
        l = u.logik();
        l->laden();
        l->aktivieren();
    }
    // The recorded calls of the file dialog double, one entry for each dialog that was opened.
    const auto& dialoge() const { return u.tp.dateiDialoge.aufrufe(); }
};

// Choice 0 in the copy prompt ends archiving at once. No file dialog opens, the page 1 label stays
// empty and no message is shown. The pending flag is still cleared, so closing will not ask again.
TEST_F(VorschauArchiv, AbbruchInTheCopyChoiceDoesNothingButClearsPending) {
    laden(true);
    u.archivierungOffen = true;
    u.dialoge.auswahlen = {0};
    l->archivieren();
    EXPECT_TRUE(dialoge().empty());
    EXPECT_TRUE(overlayTexte(l->dokument(), 1).empty());
    EXPECT_FALSE(u.archivierungOffen);
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
}

// Choice 2 labels page 1 "  Mieter", and that label stays after the dialog is cancelled. The
// dialog proposes the tenant name plus ".vs8" with a single *.vs8 filter. The default folder is
// created even though the save is cancelled. Reading ARCHIVPFAD with the default "-" proves
// nothing was written to the user file.
TEST_F(VorschauArchiv, CancelledSaveKeepsTheLabelAndWritesNothingBack) {
    laden(true);
    u.dialoge.auswahlen = {2};
    u.tp.dateiDialoge.abbrechen();
    l->archivieren();
    ASSERT_EQ(dialoge().size(), 1u);
    const auto& e = dialoge()[0].einstellungen;
    EXPECT_EQ(e.titel, "Mietvertrag archivieren");
    EXPECT_EQ(e.startOrdner, standardOrdner());
    EXPECT_EQ(e.dateiName, "Meier Anna.vs8");
    ASSERT_EQ(e.filter.size(), 1u);
    EXPECT_EQ(e.filter[0].muster, "*.vs8");
    EXPECT_TRUE(e.ueberschreibenFragen);
    EXPECT_TRUE(fs::is_directory(standardOrdner()));
    EXPECT_EQ(overlayTexte(l->dokument(), 1), std::vector<std::string>{"  Mieter"});
    EXPECT_EQ(iniLesen("FRMMAIN_WR", "ARCHIVPFAD", u.umgebung.benutzerDatei, "-"), "-");
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
}

// Choice 1 labels the copy "Vermieter". The chosen name "X.VS8" comes back as "X.VS8.vs8", so the
// upper-case extension is not taken as the archive extension. Reloading the file must give all 16
// pages.
TEST_F(VorschauArchiv, SavesTheLabelledDocumentAndRemembersTheFolder) {
    laden(true);
    u.dialoge.auswahlen = {1};
    const fs::path ziel = u.ordner.pfad() / "ablage";
    fs::create_directories(ziel);
    u.tp.dateiDialoge.waehlen(ziel / "X.VS8");
    l->archivieren();
    const fs::path datei = ziel / "X.VS8.vs8";
    ASSERT_TRUE(fs::exists(datei));
    const auto dok = archivLaden(datei);
    ASSERT_TRUE(dok.ok()) << dok.fehler().text;
    EXPECT_EQ(dok->seiten.size(), 16u);
    EXPECT_EQ(overlayTexte(*dok, 1), std::vector<std::string>{"Vermieter"});
    // A folder inside the program folder is stored relative to it.
    EXPECT_EQ(iniLesen("FRMMAIN_WR", "ARCHIVPFAD", u.umgebung.benutzerDatei), "<APP>/ablage");
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.letzte().text, "Archiv-Datei " + datei.string() + " wurde erstellt");
    EXPECT_EQ(u.tp.meldungen.letzte().titel, "Mietvertrag archivieren");
}

// There are two targets that must fail: one below an ordinary file and one in a read-only folder.
// Messages are reset and the logic is rebuilt for each target, so each run must show exactly one
// message. That message is not a success message, names the parent folder and has an empty title.
TEST_F(VorschauArchiv, FailedSaveIsReportedWithoutSuccess) {
    // A folder that cannot be made (below a file), and a read-only one.
    testhilfe::dateiSchreiben(u.ordner.pfad() / "datei", "x");
    fs::create_directories(u.ordner.pfad() / "nurlesen");
    ::chmod((u.ordner.pfad() / "nurlesen").c_str(), 0555);
    // Each loop pass reloads in print mode and picks choice 1 again, so the passes do not depend
    // on each other.
    for (const fs::path& ziel : {u.ordner.pfad() / "datei" / "ordner" / "X.vs8", u.ordner.pfad() / "nurlesen" / "X"}) {
        u.tp.meldungen.zuruecksetzen();
        laden(true);
        u.dialoge.auswahlen = {1};
        u.tp.dateiDialoge.waehlen(ziel);
        l->archivieren();
        ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u) << ziel;
        EXPECT_EQ(u.tp.meldungen.letzte().text.find("wurde erstellt"), std::string::npos);
        EXPECT_NE(u.tp.meldungen.letzte().text.find(pfadText(ziel.parent_path())), std::string::npos)
            << u.tp.meldungen.letzte().text;
        EXPECT_EQ(u.tp.meldungen.letzte().titel, "");
    }
    ::chmod((u.ordner.pfad() / "nurlesen").c_str(), 0755);
}

// Choices {1, 1} give one answer to the archive's copy prompt and one to the PDF's. Both targets
// lie in nested folders that do not exist yet, and each call must create them itself.
TEST_F(VorschauArchiv, ArchiveAndPdfCreateAMissingFolderAlike) {
    laden(true);
    u.dialoge.auswahlen = {1, 1};
    const fs::path archivZiel = u.ordner.pfad() / "neu" / "archiv" / "X.vs8";
    u.tp.dateiDialoge.waehlen(archivZiel);
    l->archivieren();
    EXPECT_TRUE(fs::exists(archivZiel));
    u.tp.dateiDialoge.waehlen(u.ordner.pfad() / "neu" / "pdf" / "X.pdf");
    l->pdfErstellen();
    ASSERT_EQ(u.pdf.dateien.size(), 1u);
    EXPECT_EQ(u.pdf.dateien[0].pfad, u.ordner.pfad() / "neu" / "pdf" / "X.pdf");
    EXPECT_TRUE(fs::is_directory(u.ordner.pfad() / "neu" / "pdf"));
}

// An archive folder that cannot be made: one message naming it, the folder
// that failed and why; the file dialog then starts in the program folder.
// For the archive and for the PDF, with a file in the way and without the
// right to create the folder.
TEST(VorschauArchivOrdner, AFolderThatCannotBeCreatedIsReportedOnceWithTheReason) {
    // ohneRecht decides which folder the message should name. In the read-only case it is the
    // target folder itself; otherwise it is the file standing where the parent folder should be.
    struct Fall {
        const char* name;
        bool pdf;
        bool ohneRecht;  // the parent folder is read-only; else a file stands in the way
    };
    const Fall faelle[] = {{"Archiv, Datei im Weg", false, false},
                           {"PDF, Datei im Weg", true, false},
                           {"Archiv, kein Recht", false, true},
                           {"PDF, kein Recht", true, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        VorschauUmfeld u;
        // The step without rights must still read the templates.
        ::chmod(u.ordner.pfad().c_str(), 0755);
        // Worked example: with ohneRecht the path is <tmp>/zu/unter and "unter" itself cannot be
        // made. Without it the path is <tmp>/datei/unter, and "datei" is the failing name because
        // it is a file.
        const fs::path ordner = u.ordner.pfad() / (f.ohneRecht ? "zu" : "datei") / "unter";
        const fs::path scheitert = f.ohneRecht ? ordner : ordner.parent_path();
        if (f.ohneRecht) {
            fs::create_directory(ordner.parent_path());
            ::chmod(ordner.parent_path().c_str(), 0555);
        } else {
            testhilfe::dateiSchreiben(ordner.parent_path(), "x");
        }
        // The user INI (CR LF lines) points ARCHIVPFAD at the folder that cannot be created. This
        // makes the logic try that folder before it falls back to the program folder.
        testhilfe::dateiSchreiben(u.umgebung.benutzerDatei, "[FRMMAIN_WR]\r\nARCHIVPFAD=" + ordner.string() + "\r\n");
        const std::string erwartet =
            "Pfad " + ordner.string() + " konnte nicht erstellt werden !\nDer Ordner " + scheitert.string() +
            " kann nicht angelegt werden: " +
            (f.ohneRecht ? "Keine Berechtigung." : "Unter diesem Namen besteht bereits eine Datei.");
        // Root may create folders anywhere: the step runs without special rights.
        const int ergebnis = dorvala::testing::ohneVorrechte([&] {
            // Only an int leaves ohneVorrechte. The codes 1 to 3 match the texts in the EXPECT
            // after the call, and code 0 means every check passed.
            u.echtDruck = true;
            auto l = u.logik();
            l->laden();
            l->aktivieren();
            u.dialoge.auswahlen = {1};
            u.tp.dateiDialoge.abbrechen();
            if (f.pdf)
                l->pdfErstellen();
            else
                l->archivieren();
            // The actual messages go to stderr because the lambda cannot report them any other
            // way.
            if (u.tp.meldungen.texte() != std::vector<std::string>{erwartet}) {
                for (const auto& t : u.tp.meldungen.texte()) std::fprintf(stderr, "Meldung: %s\n", t.c_str());
                return 1;
            }
            if (u.tp.meldungen.letzte().titel != "") return 2;
            const auto& d = u.tp.dateiDialoge.aufrufe();
            // Exactly one dialog must open, and it must start in the program folder rather than
            // the configured one.
            if (d.size() != 1 || d[0].einstellungen.startOrdner != u.ordner.pfad()) return 3;
            return 0;
        });
        EXPECT_EQ(ergebnis, 0) << "1: other messages (stderr), 2: a title, 3: not the program folder";
        // The folder must not exist after the failure. The mode of its parent is restored
        // afterwards so the work folder can be cleaned up.
        EXPECT_FALSE(fs::exists(ordner));
        ::chmod(ordner.parent_path().c_str(), 0755);
    }
}

// Without an archive file name, archiving stops before any dialog opens. It shows one message that
// contains "Fehler:5".
TEST_F(VorschauArchiv, MissingArchiveNameIsAnError) {
    u.umgebung.dateiNameArchiv.reset();
    laden(true);
    u.dialoge.auswahlen = {1};
    l->archivieren();
    EXPECT_TRUE(dialoge().empty());
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_NE(u.tp.meldungen.letzte().text.find("Fehler:5"), std::string::npos);
}

// In sample mode the proposed name gets "Muster_" in front, and "probe" is saved as "probe.pdf".
// Only the PDF carries the sample picture; the preview document shown afterwards has none. The
// pending flag and ARCHIVPFAD stay untouched.
TEST_F(VorschauArchiv, SamplePdfOverTheSampleThenTheContractAgain) {
    laden(false);
    u.archivierungOffen = true;  // untouched in sample mode
    u.dialoge.auswahlen = {1};
    u.tp.dateiDialoge.waehlen(u.ordner.pfad() / "probe");
    l->pdfErstellen();
    ASSERT_EQ(dialoge().size(), 1u);
    const auto& e = dialoge()[0].einstellungen;
    EXPECT_EQ(e.titel, "Mietvertrag als PDF-Datei speichern");
    EXPECT_EQ(e.dateiName, "Muster_Meier Anna.pdf");
    EXPECT_EQ(e.startOrdner, standardOrdner());
    ASSERT_EQ(u.pdf.dateien.size(), 1u);
    EXPECT_EQ(u.pdf.dateien[0].pfad, u.ordner.pfad() / "probe.pdf");
    EXPECT_TRUE(testhilfe::hatBild(u.pdf.dateien[0].dokument, 1));
    EXPECT_EQ(overlayTexte(u.pdf.dateien[0].dokument, 1), std::vector<std::string>{"Vermieter"});
    EXPECT_FALSE(testhilfe::hatBild(l->dokument(), 1));
    EXPECT_TRUE(u.archivierungOffen);
    EXPECT_EQ(u.tp.meldungen.texte(),
              std::vector<std::string>{"PDF-Datei " + (u.ordner.pfad() / "probe.pdf").string() + " wurde erstellt"});
    // The PDF does not write the folder back.
    EXPECT_EQ(iniLesen("FRMMAIN_WR", "ARCHIVPFAD", u.umgebung.benutzerDatei, "-"), "-");
}

// The work folder on a really full disk: the sample picture cannot be
// written there. The sample PDF says so in the user's words, the file and
// the full disk, not as a fault of the program to be reported; no PDF.
TEST(VorschauArchivVoll, SamplePdfOnAFullDiskNamesTheFullDisk) {
    // The page templates are copied into "arbeit" before the disk fills, and vorlagenPfad is
    // switched there. The sample picture muster.jpg is then due in that folder too, where it
    // cannot be written.
    VorschauUmfeld u;
    const fs::path arbeit = u.ordner.pfad() / "arbeit";
    fs::create_directories(arbeit);
    const std::vector<std::string> erwartet{
        "Die Datei " + (arbeit / "muster.jpg").string() +
        " kann nicht geschrieben werden: Der Datenträger ist voll.\n"
        "Ohne das Musterbild können Testdruck und PDF-Testdatei nicht erstellt werden."};
    const int ergebnis = dorvala::testing::aufVollemDatentraeger(
        arbeit,
        [&] {
            // The decoded page templates are there; the picture is not yet.
            for (int p = 1; p <= u.umgebung.einstellungen.seitenAnzahl; ++p) {
                // One template file is copied for each page from 1 to seitenAnzahl, keeping its
                // file name.
                const fs::path seite = vorlagenSeitenDatei(u.umgebung.einstellungen, p);
                fs::copy_file(seite, arbeit / seite.filename());
            }
            u.umgebung.einstellungen.vorlagenPfad = arbeit;
        },
        [&] {
            auto l = u.logik();
            l->laden();
            l->aktivieren();
            // Messages from loading are dropped, so only what pdfErstellen shows is compared with
            // the expected text.
            u.tp.meldungen.zuruecksetzen();
            u.dialoge.auswahlen = {1};
            u.tp.dateiDialoge.waehlen(u.ordner.pfad() / "probe");
            l->pdfErstellen();
            // The messages are always printed, because a mismatch only shows up as code 1.
            for (const std::string& t : u.tp.meldungen.texte()) std::fprintf(stderr, "Meldung: %s\n", t.c_str());
            if (u.tp.meldungen.texte() != erwartet) return 1;
            if (!u.pdf.dateien.empty()) return 2;
            // The contract is shown again, without the picture.
            return l->aufbauOk() && !testhilfe::hatBild(l->dokument(), 1) ? 0 : 3;
        });
    // This value means the full-disk setup could not be made. The message attributes that to
    // running as root.
    ASSERT_NE(ergebnis, dorvala::testing::kKeinVollerDatentraeger) << "no private mount: the tests run as root";
    EXPECT_EQ(ergebnis, 0) << "1: other messages; 2: a PDF all the same; 3: the contract not rebuilt";
}

// Choice 2 in print mode writes the PDF of the printed document: no picture, and the "  Mieter"
// label. Unlike sample mode, this clears the pending flag.
TEST_F(VorschauArchiv, ArchivePdfOfThePrintedDocumentClearsPending) {
    laden(true);
    u.archivierungOffen = true;
    u.dialoge.auswahlen = {2};
    u.tp.dateiDialoge.waehlen(u.ordner.pfad() / "a.pdf");
    l->pdfErstellen();
    ASSERT_EQ(u.pdf.dateien.size(), 1u);
    EXPECT_FALSE(testhilfe::hatBild(u.pdf.dateien[0].dokument, 1));
    EXPECT_EQ(overlayTexte(u.pdf.dateien[0].dokument, 1), std::vector<std::string>{"  Mieter"});
    EXPECT_FALSE(u.archivierungOffen);
}

// When the PDF double fails, the pending flag stays set. The only message shown is the generic
// write failure.
TEST_F(VorschauArchiv, FailedPdfClaimsNothing) {
    laden(true);
    u.archivierungOffen = true;
    u.pdf.scheitern = true;
    u.dialoge.auswahlen = {2};
    u.tp.dateiDialoge.waehlen(u.ordner.pfad() / "a.pdf");
    l->pdfErstellen();
    EXPECT_TRUE(u.archivierungOffen);
    EXPECT_EQ(u.tp.meldungen.texte(), std::vector<std::string>{"Die PDF-Datei konnte nicht geschrieben werden."});
}

// With forced archiving, closing first shows the notice that the PDF is still due, then writes it
// through choice 1. It clears pending, empties the renderer once and leaves the last active window
// flag false.
TEST_F(VorschauArchiv, ClosingWithForcedArchivingWritesThePdf) {
    u.umgebung.archivierenErzwingen = true;
    laden(true);
    u.archivierungOffen = true;
    u.dialoge.auswahlen = {1};
    u.tp.dateiDialoge.waehlen(u.ordner.pfad() / "zwang.pdf");
    l->schliessen();
    ASSERT_EQ(u.pdf.dateien.size(), 1u);
    ASSERT_GE(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.gezeigt()[0].text,
              "Der Mietvertrag muss noch als PDF-Datei archiviert werden.\r\n\r\n(Bemerkung: Über Einstellungen "
              "können Sie den Archivierungszwang zurücksetzen).");
    EXPECT_FALSE(u.archivierungOffen);
    EXPECT_EQ(u.renderer.geleert, 1);
    EXPECT_FALSE(u.aktiveFenster.back());
}

// Each answer gets its own VorschauUmfeld and logic, and the logic is not activated. Ja leads to
// one copy prompt and Nein to none. The renderer is emptied once either way.
TEST_F(VorschauArchiv, ClosingAsksForTheVs8Archive) {
    for (Antwort a : {Antwort::Ja, Antwort::Nein}) {
        SCOPED_TRACE(a == Antwort::Ja);
        VorschauUmfeld v;
        v.echtDruck = true;
        auto logik = v.logik();
        logik->laden();
        v.archivierungOffen = true;
        v.tp.meldungen.antworten(a);
        v.dialoge.auswahlen = {1};
        v.tp.dateiDialoge.abbrechen();
        logik->schliessen();
        ASSERT_GE(v.tp.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(v.tp.meldungen.gezeigt()[0].titel, "Mietvertrag archivieren");
        EXPECT_EQ(v.tp.meldungen.gezeigt()[0].knoepfe, platform::Knoepfe::JaNein);
        EXPECT_EQ(v.dialoge.auswahlAufrufe, a == Antwort::Ja ? 1 : 0);
        EXPECT_EQ(v.renderer.geleert, 1);
    }
}

// Without pending archiving, closing shows no message at all.
TEST_F(VorschauArchiv, ClosingWithoutPendingArchiveAsksNothing) {
    laden(true);
    l->schliessen();
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
    (void)kTitel;
}

}  // namespace
}  // namespace dorvala::druck
