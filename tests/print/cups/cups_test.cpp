// Printing on a real spooler: the private CUPS scheduler of the tests with
// its two queues "DorvalaPDF" (cups-pdf) and "DorvalaDatei" (raw). What a
// job carried is read back from the scheduler's kept job files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/ini.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/text_metrics.h"
#include "print/core/vorschau_testhilfe.h"
#include "print/qt/druck_dialoge.h"
#include "print/qt/druck_einstieg.h"
#include "print/qt/frm_dorvala.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {
namespace {

namespace fs = std::filesystem;
using testhilfe::VorschauUmfeld;
using Best = VorschauDialoge::Bestaetigung;

// The spool folder of the test scheduler, under a folder fixed at build time.
const fs::path kSpool = fs::path(DORVALA_CUPS_DIR) / "spool";

// Returns the program's standard output, or an empty string if it hasn't finished within 60
// seconds; standard error is not read.
std::string ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000)) return {};
    return p.readAllStandardOutput().toStdString();
}

std::set<int> jobs() {
    std::set<int> ids;
    std::error_code fc;
    // With the error_code form, a missing spool folder gives an empty set rather than throwing.
    for (const auto& e : fs::directory_iterator(kSpool, fc)) {
        const std::string n = e.path().filename().string();
        // The job's document file "d<job>-001" is there as soon as the job
        // was accepted (the control file follows later).
        if (n.size() == 10 && n[0] == 'd' && n.substr(6) == "-001") ids.insert(std::stoi(n.substr(1, 5)));
    }
    return ids;
}

// The set is walked in ascending order, so the new ids come out oldest first; the copy test relies
// on ids[0] being the first copy.
std::vector<int> neueJobs(const std::set<int>& vorher) {
    std::vector<int> neu;
    for (int id : jobs())
        if (!vorher.count(id)) neu.push_back(id);
    return neu;
}

// Waits until the scheduler lists the jobs as completed on the queue.
bool abgeschlossen(const std::string& queue, const std::vector<int>& ids) {
    // Polls up to 300 times, with 100 ms between tries plus the run time of lpstat, before giving
    // up.
    for (int i = 0; i < 300; ++i) {
        const std::string liste = ausfuehren(
            QStringLiteral("lpstat"),
            {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), QString::fromStdString(queue)});
        const bool alle = std::all_of(ids.begin(), ids.end(), [&](int id) {
            // The trailing blank keeps job 4 from matching the line of job 42.
            return liste.find(queue + "-" + std::to_string(id) + " ") != std::string::npos;
        });
        if (alle) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Job 42 gives "d00042-001" in the spool folder, the same name jobs() looks for.
fs::path jobDatei(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "d%05d-001", id);
    return kSpool / name;
}

// The scheduler's record of a job (its attributes, the job name among
// them, stored as they came); the scheduler writes it a moment after the
// job completed, so this waits until it holds `erwartet`.
std::string jobAttribute(int id, const std::string& erwartet) {
    char name[32];
    std::snprintf(name, sizeof name, "c%05d", id);
    std::string inhalt;
    // Up to 100 reads 50 ms apart; if `erwartet` never shows up, the last content read is returned
    // and the caller's search fails.
    for (int i = 0; i < 100; ++i) {
        std::ifstream ein(kSpool / name, std::ios::binary);
        inhalt.assign(std::istreambuf_iterator<char>(ein), {});
        if (inhalt.find(erwartet) != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return inhalt;
}

int pdfSeiten(const fs::path& datei) {
    const std::string info = ausfuehren(QStringLiteral("pdfinfo"), {QString::fromStdString(datei.string())});
    const auto pos = info.find("Pages:");
    // Returns -1 when pdfinfo printed no "Pages:" line, for instance when it failed; stoi skips
    // the blanks after the colon.
    return pos == std::string::npos ? -1 : std::stoi(info.substr(pos + 6));
}

std::string pdfText(const fs::path& datei, int seite) {
    const QString s = QString::number(seite);
    // Setting both the first and the last page to `seite` gives the text of that page only; "-"
    // sends it to standard output.
    return ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-f"), s, QStringLiteral("-l"), s,
                                                    QString::fromStdString(datei.string()), QStringLiteral("-")});
}

int pdfBilder(const fs::path& datei) {
    const std::string liste =
        ausfuehren(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(datei.string())});
    // The list starts with two header lines, so every further line is one image; no output at all
    // gives -2.
    return static_cast<int>(std::count(liste.begin(), liste.end(), '\n')) - 2;
}

// cups-pdf writes its own copy into the home folder of the job's user;
// the tests leave nothing behind there.
void cupsPdfAufraeumen(const std::vector<int>& ids) {
    // Without a user entry or home folder there is nothing to clean up.
    const passwd* pw = getpwuid(getuid());
    if (!pw || !pw->pw_dir) return;
    const fs::path ordner = fs::path(pw->pw_dir) / "PDF";
    std::error_code fc;
    for (const auto& e : fs::directory_iterator(ordner, fc)) {
        const std::string n = e.path().filename().string();
        for (int id : ids)
            if (n.find("job_" + std::to_string(id) + ".pdf") != std::string::npos) fs::remove(e.path(), fc);
    }
    fs::remove(ordner, fc);  // only when empty
}

// A preview on the real printers; `schritte` runs once the window is up.
// With print values the program's renderer draws them, otherwise the
// renderer double marks the pages.
void vorschau(VorschauUmfeld& u, const std::function<void(FrmDorvala&)>& schritte,
              const DruckWerteListe* werte = nullptr) {
    DruckAusgaben aus;
    aus.druckerDialog = &u.druckerDialog;
    aus.dialoge = &u.dialoge;
    // Without values, each render call gets a fresh renderer double, so the pages carry only the
    // template text.
    if (!werte) {
        aus.renderer = [](const DruckWerteListe&, const VorschauUmgebung&) {
            return std::make_unique<testing::SeitenRendererDouble>();
        };
    }
    aus.geladen = [&](FrmDorvala& f) {
        // The zero-delay timer runs the steps once control is back in the event loop after
        // loading; clicking Close afterwards lets druckvorschauZeigen return.
        QTimer::singleShot(0, &f, [&f, &schritte] {
            schritte(f);
            f.knopf(VorschauKnopf::Close)->click();
        });
    };
    druckvorschauZeigen(u.umgebung, werte ? *werte : DruckWerteListe{}, u.tp.plattform, nullptr, aus);
}

std::size_t anzahl(const std::string& text, const std::string& wort) {
    std::size_t n = 0;
    // The search goes on one character after each hit and is case-sensitive, so "Mieter" is not
    // counted inside "Vermieter".
    for (auto pos = text.find(wort); pos != std::string::npos; pos = text.find(wort, pos + 1)) ++n;
    return n;
}

TEST(CupsDrucker, CatalogListsTheTestQueues) {
    QtMetrik m;
    QtDruckZiel ziel(m);
    const auto liste = ziel.druckerListe();
    EXPECT_NE(std::find(liste.begin(), liste.end(), "DorvalaPDF"), liste.end());
    EXPECT_NE(std::find(liste.begin(), liste.end(), "DorvalaDatei"), liste.end());
    // The PDF queue is expected as the default; the lookups below expect exact, case-sensitive
    // names and reject an empty one.
    EXPECT_EQ(ziel.standardDrucker(), "DorvalaPDF");
    EXPECT_TRUE(ziel.druckerBekannt("DorvalaDatei"));
    EXPECT_FALSE(ziel.druckerBekannt("dorvaladatei"));
    EXPECT_FALSE(ziel.druckerBekannt(""));
}

TEST(CupsDrucker, TwoCopiesOfAFilledContractAreTwoCompletedJobsWithTheirLabels) {
    VorschauUmfeld u;
    testhilfe::versandVorlagen(u, fs::path(DORVALA_SOURCE_DIR) / "dist", "WR");
    const DruckWerteListe werte = testhilfe::werteFuer("WR");
    u.aktDrucker = "DorvalaDatei";
    // The one confirmation the preview asks for is answered with Drucken.
    u.dialoge.bestaetigungen = {Best::Drucken};
    // Closing afterwards asks for the archive: no.
    u.tp.meldungen.antworten(platform::Antwort::Nein);
    const auto vorher = jobs();
    int seiten = 0;
    vorschau(
        u,
        [&](FrmDorvala& f) {
            // Read before printing, so this is the count the preview shows.
            seiten = f.vp()->seitenAnzahl();
            f.knopf(VorschauKnopf::Drucken)->click();
        },
        &werte);
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u) << u.tp.meldungen.letzte().text;
    EXPECT_EQ(u.tp.meldungen.letzte().titel, "Mietvertrag archivieren");
    ASSERT_EQ(seiten, 16);
    const auto ids = neueJobs(vorher);
    // Two copies must make two separate jobs on the raw queue.
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_TRUE(abgeschlossen("DorvalaDatei", ids));
    for (int id : ids) EXPECT_EQ(pdfSeiten(jobDatei(id)), 16) << id;
    // Page 1 of the first job carries "Vermieter" once more than that of the
    // second, which carries the tenant's label instead; page 2 carries none.
    const std::string erste = pdfText(jobDatei(ids[0]), 1);
    const std::string zweite = pdfText(jobDatei(ids[1]), 1);
    EXPECT_EQ(anzahl(erste, "Vermieter"), anzahl(zweite, "Vermieter") + 1) << erste << "\n----\n" << zweite;
    EXPECT_EQ(anzahl(zweite, "Mieter"), anzahl(erste, "Mieter") + 1) << zweite;
    EXPECT_EQ(pdfText(jobDatei(ids[0]), 2), pdfText(jobDatei(ids[1]), 2));
    // The queue tells the two copies apart by their job names.
    EXPECT_NE(jobAttribute(ids[0], "– Vermieter").find("Mietvertrag WR"), std::string::npos);
    EXPECT_NE(jobAttribute(ids[0], "– Vermieter").find("– Vermieter"), std::string::npos);
    EXPECT_NE(jobAttribute(ids[1], "– Mieter").find("– Mieter"), std::string::npos);
    // A value of the contract is on its page.
    EXPECT_NE(erste.find("W"), std::string::npos);
    // The state after the real print.
    EXPECT_TRUE(u.echtDruck);
    EXPECT_EQ(u.gesperrt, 1);
    EXPECT_TRUE(u.archivierungOffen);
    EXPECT_FALSE(u.datenGeaendert);
}

TEST(CupsDrucker, ReprintOfPageThreeIsUnlabelledOfPageOneLabelled) {
    struct Fall {
        int seite;
        bool label;
    };
    // Each case builds its own environment, so jobs and answers from one case don't reach the
    // next.
    for (const Fall f : {Fall{3, false}, Fall{1, true}}) {
        SCOPED_TRACE(f.seite);
        VorschauUmfeld u;
        u.aktDrucker = "DorvalaDatei";
        // The contract counts as printed already, which the reprint button needs here.
        u.echtDruck = true;
        u.dialoge.auswahlen = {1};
        u.tp.meldungen.antworten(platform::Antwort::OK);
        const auto vorher = jobs();
        vorschau(u, [&](FrmDorvala& fenster) {
            fenster.vp()->setzeSeite(f.seite);
            // Only page 1 is expected to carry the landlord's label on a reprint.
            fenster.knopf(VorschauKnopf::DruW)->click();
        });
        const auto ids = neueJobs(vorher);
        ASSERT_EQ(ids.size(), 1u);
        ASSERT_TRUE(abgeschlossen("DorvalaDatei", ids));
        EXPECT_EQ(pdfSeiten(jobDatei(ids[0])), 1);
        const std::string text = pdfText(jobDatei(ids[0]), 1);
        EXPECT_EQ(text.find("Vermieter") != std::string::npos, f.label) << text;
        EXPECT_NE(text.find("Seite " + std::to_string(f.seite)), std::string::npos) << text;
    }
}

TEST(CupsDrucker, TestPrintThroughCupsPdfCompletesOverTheSample) {
    VorschauUmfeld u;
    // The shipped sample picture (the fixture's stand-in is no real JPEG).
    fs::copy_file(fs::path(DORVALA_SOURCE_DIR) / "dist" / "bmus.crq", u.ordner.pfad() / "bmus.crq",
                  fs::copy_options::overwrite_existing);
    u.aktDrucker = "DorvalaPDF";
    u.tp.meldungen.antworten(platform::Antwort::OK);
    const auto vorher = jobs();
    int seiteDanach = 0;
    vorschau(u, [&](FrmDorvala& f) {
        f.vp()->setzeSeite(5);
        f.knopf(VorschauKnopf::Testdruck)->click();
        seiteDanach = f.vp()->seite();
    });
    const auto ids = neueJobs(vorher);
    ASSERT_EQ(ids.size(), 1u);
    // Cleaning up happens before ASSERT_TRUE, which would return early and leave the PDF copy in
    // the home folder.
    const bool fertig = abgeschlossen("DorvalaPDF", ids);
    cupsPdfAufraeumen(ids);
    ASSERT_TRUE(fertig);
    EXPECT_EQ(pdfSeiten(jobDatei(ids[0])), 1);
    EXPECT_GE(pdfBilder(jobDatei(ids[0])), 1);
    EXPECT_NE(pdfText(jobDatei(ids[0]), 1).find("Seite 5"), std::string::npos);
    // A test print must not move the preview off the page it was on.
    EXPECT_EQ(seiteDanach, 5);
}

TEST(CupsDrucker, PrinterDialogOffersTheQueues) {
    QtDruckerDialog dialog;
    QStringList eintraege;
    QString gewaehlt;
    // The timer fires once the modal print dialog is running and reads the combo box that lists
    // the raw queue, then cancels.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        for (auto* c : d->findChildren<QComboBox*>()) {
            if (c->findText(QStringLiteral("DorvalaDatei")) < 0) continue;
            for (int i = 0; i < c->count(); ++i) eintraege << c->itemText(i);
            gewaehlt = c->currentText();
        }
        d->reject();
    });
    // Even after cancelling, the printer that was passed in is expected back.
    EXPECT_EQ(dialog.oeffnen("DorvalaDatei"), "DorvalaDatei");
    EXPECT_TRUE(eintraege.contains(QStringLiteral("DorvalaPDF"))) << eintraege.join(',').toStdString();
    EXPECT_EQ(gewaehlt, "DorvalaDatei");
}

TEST(CupsDrucker, PrinterSelectionOnTheSystemsPrinters) {
    testhilfe::TempOrdner ordner;
    platform::testing::TestPlattform tp;
    const auto datei = ordner.pfad() / "Benutzer.txt";
    // The lower-case name matches no queue, so the combo box is expected to start with nothing
    // selected (-1).
    std::string akt = "dorvalapdf";
    std::int16_t duplex = 0;
    int auswahlVorher = 99;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<FrmPrinterSelect*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auswahlVorher = d->cboMain()->currentIndex();
        d->cboMain()->setCurrentIndex(d->cboMain()->findText(QStringLiteral("DorvalaDatei")));
        d->chkDru()->setChecked(true);
        d->cmdMain(0)->click();
    });
    druckerAuswahlZeigen(akt, duplex, datei, tp.plattform);
    EXPECT_EQ(auswahlVorher, -1);
    EXPECT_EQ(akt, "DorvalaDatei");
    EXPECT_EQ(iniLesen("PARAM", "DRUCKER", datei), "DorvalaDatei");
    // The default "-" coming back means the duplex key was not written to the user file.
    EXPECT_EQ(iniLesen("PARAM", "DUPLEX-DRUCK", datei, "-"), "-");
}

TEST(CupsDrucker, PrinterThatIsGoneIsReported) {
    QtMetrik m;
    QtDruckZiel ziel(m);
    Dokument dok;
    dok.seiten.resize(1);
    dok.abgeschlossen = true;
    // A queue the system doesn't know fails with a message, and no job is created.
    const auto gedruckt = ziel.drucken(dok, {"Weg", 0, 0});
    ASSERT_FALSE(gedruckt);
    EXPECT_EQ(gedruckt.fehler().text, "Der Drucker Weg ist nicht verfügbar.");
}

// A queue that takes no jobs (cupsreject): the job is refused before
// anything is sent, and nothing counts as printed; once the queue takes jobs
// again the same job goes through.
TEST(CupsDrucker, AQueueThatTakesNoJobsIsReportedAndNothingCountsAsPrinted) {
    QtMetrik m;
    QtDruckZiel ziel(m);
    FesteMetrik feste;
    DokumentFlaeche f(feste);
    f.dokumentBeginnen();
    f.textAusgeben("Probe");
    f.dokumentBeenden();
    // The destructor turns the queue back on even when an ASSERT leaves the test early, so later
    // tests can still use the queue.
    struct Wieder {
        ~Wieder() { ausfuehren(QStringLiteral("cupsaccept"), {QStringLiteral("DorvalaDatei")}); }
    } wieder;
    ausfuehren(QStringLiteral("cupsreject"), {QStringLiteral("DorvalaDatei")});
    // Taken once before the refused job, so the accepted job below is the only new id.
    const auto vorher = jobs();
    const auto abgelehnt = ziel.drucken(f.dokument(), {"DorvalaDatei", 0, 0});
    ASSERT_FALSE(abgelehnt);
    EXPECT_EQ(abgelehnt.fehler().text, "Der Drucker DorvalaDatei nimmt zurzeit keine Druckaufträge an.");
    EXPECT_TRUE(neueJobs(vorher).empty());

    ausfuehren(QStringLiteral("cupsaccept"), {QStringLiteral("DorvalaDatei")});
    const auto angenommen = ziel.drucken(f.dokument(), {"DorvalaDatei", 0, 0});
    EXPECT_TRUE(angenommen) << angenommen.fehler().text;
    const auto ids = neueJobs(vorher);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_TRUE(abgeschlossen("DorvalaDatei", ids));
}

}  // namespace
}  // namespace dorvala::druck
