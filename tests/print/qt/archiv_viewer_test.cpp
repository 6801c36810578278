// Archive, PDF and the archive viewer with the real document, PDF writer and
// renderer: an archive reopened in the viewer gives the same PDF text as
// the PDF made directly from the preview.

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <string>

#include "print/core/archiv.h"
#include "print/core/vorschau_testhilfe.h"
#include "print/qt/druck_einstieg.h"
#include "print/qt/frm_dorvala.h"
#include "print/qt/frm_mv_archiv.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {
namespace {

namespace fs = std::filesystem;
using testhilfe::VorschauUmfeld;

// Runs pdftotext in layout mode with "-" as output, so the text comes back on standard output.
// After at most 30 s whatever was read is returned. A missing tool or a failed run therefore gives
// an empty or partial string, which the comparisons then catch.
std::string pdfText(const fs::path& datei) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QString::fromStdString(datei.string()), QStringLiteral("-")});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().toStdString();
}

// Pairs the preview fixture with a viewer environment for "WR" that reads the same user and
// parameter files and uses the fixture's folder as program folder. Members are built in
// declaration order: u must come before umgebung, whose initializer reads u.aktDrucker, and metrik
// before pdf, which is given metrik.
struct ViewerUmfeld {
    VorschauUmfeld u;
    QtMetrik metrik;
    QtPdfZiel pdf{metrik};
    ArchivViewerUmgebung umgebung{"WR", {}, {}, {}, u.aktDrucker, {}};
    ViewerUmfeld() {
        umgebung.benutzerDatei = u.umgebung.benutzerDatei;
        umgebung.paramDatei = u.umgebung.paramDatei;
        umgebung.programmOrdner = u.ordner.pfad();
    }
};

TEST(ArchivViewer, ArchiveReopenedGivesTheSameTextAsTheDirectPdf) {
    ViewerUmfeld v;
    VorschauUmfeld& u = v.u;
    testhilfe::versandVorlagen(u, fs::path(DORVALA_SOURCE_DIR) / "dist", "WR");
    auto werte = testhilfe::werteFuer("WR");
    werte.emplace_back("0.0 Dateiname Archiv", "Meier Anna.vs8");
    u.echtDruck = true;
    u.archivierungOffen = true;
    const fs::path archiv = u.ordner.pfad() / "a.vs8";
    const fs::path direkt = u.ordner.pfad() / "direkt.pdf";
    u.dialoge.auswahlen = {2, 2};
    // The fake file dialogs answer in queue order: the first (Save As) gets the archive path, the
    // second (PDF) gets the direct PDF path.
    u.tp.dateiDialoge.waehlen(archiv);
    u.tp.dateiDialoge.waehlen(direkt);
    DruckAusgaben aus;
    aus.drucker = &u.drucker;
    aus.dialoge = &u.dialoge;
    aus.pdf = &v.pdf;
    // The clicks are posted with a zero timer so they run from the event loop once the preview
    // form has loaded, in order: archive, then PDF, then close the form.
    aus.geladen = [&](FrmDorvala& f) {
        QTimer::singleShot(0, &f, [&f] {
            f.knopf(VorschauKnopf::SaveAS)->click();
            f.knopf(VorschauKnopf::PDF)->click();
            f.knopf(VorschauKnopf::Close)->click();
        });
    };
    u.umgebung.dateiNameArchiv.reset();  // taken from the print values
    druckvorschauZeigen(u.umgebung, werte, u.tp.plattform, nullptr, aus);
    ASSERT_TRUE(fs::exists(archiv));
    ASSERT_TRUE(fs::exists(direkt));
    // Saving the archive clears archivierungOffen.
    EXPECT_FALSE(u.archivierungOffen);
    // Both proposed names come from the print value "0.0 Dateiname Archiv": unchanged for the
    // archive, and with "Muster_" in front and the extension changed for the PDF.
    EXPECT_EQ(u.tp.dateiDialoge.aufrufe().at(0).einstellungen.dateiName, "Meier Anna.vs8");
    EXPECT_EQ(u.tp.dateiDialoge.aufrufe().at(1).einstellungen.dateiName, "Muster_Meier Anna.pdf");

    // The viewer: open the archive, write its PDF at exactly the typed path.
    const fs::path ausArchiv = u.ordner.pfad() / "aus_archiv";
    // Two more queued answers, for the viewer's open dialog and its PDF dialog. These become
    // dialog calls 2 and 3 after the two calls of the preview. The PDF path has no extension, and
    // fs::exists below checks that none is added.
    u.tp.dateiDialoge.waehlen(archiv);
    u.tp.dateiDialoge.waehlen(ausArchiv);
    int seiten = 0;
    ArchivViewerAusgaben va;
    va.drucker = &u.drucker;
    va.pdf = &v.pdf;
    va.geladen = [&](FrmMVArchiv& f) {
        // seiten is captured by reference and read before any button, so it holds the page count
        // of the loaded archive: 16 for the WR contract.
        QTimer::singleShot(0, &f, [&f, &seiten] {
            seiten = f.vp()->seitenAnzahl();
            f.cmdPDF()->click();
            f.cmdDrucken()->click();
            f.cmdClose()->click();
        });
    };
    archivViewerZeigen(v.umgebung, u.tp.plattform, nullptr, va);
    EXPECT_EQ(seiten, 16);
    ASSERT_TRUE(fs::exists(ausArchiv));
    // Call 2 is the viewer's open dialog. Its second filter takes PDFs and archives together and
    // is preselected (index 1).
    const auto& oeffnen = u.tp.dateiDialoge.aufrufe().at(2).einstellungen;
    EXPECT_EQ(oeffnen.titel, "Archivieren/Öffnen");
    EXPECT_EQ(oeffnen.filterVorauswahl, 1);
    ASSERT_EQ(oeffnen.filter.size(), 2u);
    EXPECT_EQ(oeffnen.filter[1].muster, "*.pdf;*.vs8");
    const std::string a = pdfText(direkt);
    EXPECT_NE(a.find("Mieter"), std::string::npos);
    // Identical pdftotext output shows that the archive kept every page's text as laid out. The
    // "Mieter" check above keeps two empty outputs from passing as equal.
    EXPECT_EQ(pdfText(ausArchiv), a);
    // "Drucken" prints the whole archived document on the chosen printer.
    ASSERT_EQ(u.drucker.auftraege.size(), 1u);
    EXPECT_EQ(u.drucker.auftraege[0].auftrag, (DruckAuftrag{"Testdrucker", 0, 0, "Mietvertrag WR – Archiv"}));
    // The last message names the PDF at exactly the path that was typed.
    EXPECT_EQ(u.tp.meldungen.texte().back(), "PDF-Datei " + ausArchiv.string() + " wurde erstellt");
}

// Each case writes a file, picks it in the open dialog and checks that the viewer form never
// opens. A name ending in .pdf, in upper or lower case, is handed to the desktop. Any other file
// that is not an archive gives exactly one message.
TEST(ArchivViewer, PdfFilesGoToTheDesktopOtherFilesMustBeArchives) {
    struct Fall {
        const char* name;
        const char* inhalt;
        bool desktop;
        bool meldung;
    };
    const Fall faelle[] = {
        {"vertrag.PDF", "%PDF-1.4", true, false},
        {"vertrag.pdf", "%PDF-1.4", true, false},
        {"notiz.txt", "kein Archiv", false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ViewerUmfeld v;
        const fs::path datei = v.u.ordner.pfad() / f.name;
        testhilfe::dateiSchreiben(datei, f.inhalt);
        v.u.tp.dateiDialoge.waehlen(datei);
        bool gezeigt = false;
        ArchivViewerAusgaben va;
        va.drucker = &v.u.drucker;
        va.geladen = [&](FrmMVArchiv&) { gezeigt = true; };
        archivViewerZeigen(v.umgebung, v.u.tp.plattform, nullptr, va);
        EXPECT_FALSE(gezeigt);
        EXPECT_EQ(v.u.tp.desktop.dateien().size(), f.desktop ? 1u : 0u);
        EXPECT_EQ(v.u.tp.meldungen.gezeigt().size(), f.meldung ? 1u : 0u);
    }
}

// Cancelling the open dialog returns without a form and without a message.
TEST(ArchivViewer, CancelledDialogShowsNothing) {
    ViewerUmfeld v;
    v.u.tp.dateiDialoge.abbrechen();
    bool gezeigt = false;
    ArchivViewerAusgaben va;
    va.geladen = [&](FrmMVArchiv&) { gezeigt = true; };
    archivViewerZeigen(v.umgebung, v.u.tp.plattform, nullptr, va);
    EXPECT_FALSE(gezeigt);
    EXPECT_TRUE(v.u.tp.meldungen.gezeigt().empty());
    // The folder comes from the user settings only; it is not created.
    EXPECT_EQ(v.u.tp.dateiDialoge.aufrufe().at(0).einstellungen.startOrdner, v.u.ordner.pfad() / "WR" / "Archiv");
    EXPECT_FALSE(fs::exists(v.u.ordner.pfad() / "WR" / "Archiv"));
}

// A text in a script that no installed font covers (Qt draws it with its
// placeholder font, which has no tables): the viewer still writes the PDF.
TEST(ArchivViewer, PdfOfATextNoFontCoversIsWritten) {
    ViewerUmfeld v;
    Dokument dok;
    Seite s;
    // The Devanagari word sits between two Latin words, so finding "Sharma" in the PDF shows that
    // the text after the uncovered script still arrives.
    s.elemente.push_back(TextElement{1134, 1134, {"Arial", 10, false, false, false}, 0, "Vermieter नमस्ते Sharma", 0});
    dok.seiten = {s};
    dok.abgeschlossen = true;
    const fs::path datei = v.u.ordner.pfad() / "x.vs8";
    ASSERT_TRUE(archivSpeichern(dok, datei));
    const fs::path pdf = v.u.ordner.pfad() / "x.pdf";
    v.u.tp.dateiDialoge.waehlen(datei);
    v.u.tp.dateiDialoge.waehlen(pdf);
    ArchivViewerAusgaben va;
    va.drucker = &v.u.drucker;
    va.pdf = &v.pdf;
    va.geladen = [&](FrmMVArchiv& f) {
        QTimer::singleShot(0, &f, [&f] {
            f.cmdPDF()->click();
            f.cmdClose()->click();
        });
    };
    archivViewerZeigen(v.umgebung, v.u.tp.plattform, nullptr, va);
    EXPECT_NE(pdfText(pdf).find("Sharma"), std::string::npos);
    // Exactly one message, the success note, so no error was reported on the way.
    EXPECT_EQ(v.u.tp.meldungen.texte(), std::vector<std::string>{"PDF-Datei " + pdf.string() + " wurde erstellt"});
}

TEST(ArchivViewer, PrintFailureIsShown) {
    ViewerUmfeld v;
    Dokument dok;
    // Two empty pages are enough: the fake printer is set to fail, and only the reporting of that
    // failure is checked.
    dok.seiten.resize(2);
    dok.abgeschlossen = true;
    const fs::path datei = v.u.ordner.pfad() / "x.vs8";
    ASSERT_TRUE(archivSpeichern(dok, datei));
    v.u.tp.dateiDialoge.waehlen(datei);
    v.u.drucker.scheitern = true;
    ArchivViewerAusgaben va;
    va.drucker = &v.u.drucker;
    va.geladen = [&](FrmMVArchiv& f) {
        QTimer::singleShot(0, &f, [&f] {
            f.cmdDrucken()->click();
            f.close();
        });
    };
    archivViewerZeigen(v.umgebung, v.u.tp.plattform, nullptr, va);
    // The printer failure shows exactly one message, the printer's error text.
    EXPECT_EQ(v.u.tp.meldungen.texte(), std::vector<std::string>{"Der Drucker meldet einen Fehler."});
}

}  // namespace
}  // namespace dorvala::druck
