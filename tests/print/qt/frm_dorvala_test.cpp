// The preview window and the print dialogs, offscreen, on recording doubles.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>
#include <iterator>

#include "core/ini.h"
#include "platform/qt/qt_einheiten.h"
#include "platform/qt/text_sichtbarkeit.h"
#include "print/core/vorschau_testhilfe.h"
#include "print/qt/druck_dialoge.h"
#include "print/qt/druck_einstieg.h"
#include "print/qt/frm_dorvala.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {
namespace {

using testhilfe::VorschauUmfeld;
using Best = VorschauDialoge::Bestaetigung;

// Polls the condition up to 400 times with 5 ms waits, so about two seconds at most, and lets Qt
// handle events between checks. It returns the condition's last value, so a timeout shows up as
// false and the test does not hang.
bool warten(const std::function<bool()>& bedingung) {
    for (int i = 0; i < 400 && !bedingung(); ++i) QTest::qWait(5);
    return bedingung();
}

// Bundles the preview test bed, a fresh QtMetrik and the window built on both. The declaration
// order constructs u and metrik before f and destroys f first, while the objects it was built from
// still exist.
struct Fenster {
    VorschauUmfeld u;
    QtMetrik metrik;
    std::unique_ptr<FrmDorvala> f;

    explicit Fenster(bool echt = false) {
        // Set before the window is built so that its load already sees it. With true, the window
        // opens in reprint mode, as the reprint test checks.
        u.echtDruck = echt;
        // The same metrik goes into the services and is also passed as the window's own metrics.
        f = std::make_unique<FrmDorvala>(u.umgebung,
                                         VorschauDienste{u.tp.plattform, u.drucker, u.druckerDialog, u.dialoge,
                                                         u.renderer, metrik, u.pdf, u.bildLeser},
                                         metrik);
    }
    void zeigen() {
        // The window must be shown and activated before the wait below can pass. Before showing,
        // neither option is checked, so a checked optTestAktuell shows that activation has been
        // handled. A failed ASSERT here returns only from zeigen, not from the test.
        f->show();
        f->activateWindow();
        ASSERT_TRUE(warten([this] { return f->optTestAktuell()->isChecked(); }));
    }
    QPushButton* k(VorschauKnopf knopf) const { return f->knopf(knopf); }
};

TEST(FrmDorvala, LoadShowsTheContractAndTheFirstPrintMode) {
    Fenster w;
    FrmDorvala& f = *w.f;
    // The title names the printer that the test bed provides.
    EXPECT_EQ(f.windowTitle(), "Mietvertrag drucken auf Testdrucker");
    EXPECT_EQ(f.vp()->seitenAnzahl(), 16);
    EXPECT_EQ(f.vp()->seite(), 1);
    // Loading picks this zoom and the first page of the 16 pages that the test bed's contract has.
    EXPECT_EQ(f.vp()->zoom(), 93);
    // The width is 11500 twips converted to pixels, not a fixed pixel count, so it follows the
    // screen's conversion.
    EXPECT_EQ(f.width(), platform::twipsZuPixel(11500));
    // For each button: the expected object name, caption and enabled state. Before anything is
    // printed, reprint and archive are off.
    struct Soll {
        VorschauKnopf knopf;
        const char* name;
        const char* text;
        bool aktiv;
    };
    const Soll soll[] = {
        {VorschauKnopf::Drucken, "cmdDrucken", "Drucken", true},
        {VorschauKnopf::DruEinst, "cmdDruEinst", "Dr.Einst.", true},
        {VorschauKnopf::Testdruck, "cmdTestdruck", "Testdruck", true},
        {VorschauKnopf::DruW, "cmdDruW", "Druckwiederh.", false},
        {VorschauKnopf::SaveAS, "cmdSaveAS", "Archivieren", false},
        {VorschauKnopf::PDF, "cmdPDF", "PDF", true},
        {VorschauKnopf::Close, "cmdClose", "Schließen", true},
    };
    for (const auto& s : soll) {
        // Names the button in any failure inside this iteration.
        SCOPED_TRACE(s.name);
        EXPECT_EQ(w.k(s.knopf)->objectName(), s.name);
        EXPECT_EQ(w.k(s.knopf)->text(), QString::fromUtf8(s.text));
        EXPECT_EQ(w.k(s.knopf)->isEnabled(), s.aktiv);
    }
    EXPECT_EQ(w.k(VorschauKnopf::Drucken)->toolTip(),
              "Den Mietvertrag in zweifacher Ausfertigung drucken (Testdrucker)");
    EXPECT_EQ(w.k(VorschauKnopf::PDF)->toolTip(), "PDF-Testdatei erstellen");
    // The options are in the frame with test print and reprint.
    EXPECT_EQ(f.optTestAktuell()->parentWidget(), f.frame1());
    EXPECT_EQ(w.k(VorschauKnopf::DruW)->parentWidget(), f.frame1());
    // Both options are unchecked until the window is activated (see zeigen).
    EXPECT_FALSE(f.optTestAktuell()->isChecked());
    EXPECT_FALSE(f.optTestAlle()->isChecked());
}

TEST(FrmDorvala, ReprintModeAtOnceWhenPrintedBefore) {
    // Built with echtDruck set, the window starts in the mode that
    // DruckenClickPrintsTwoCopiesAndSwitchesMode reaches after printing. Print and test print are
    // off, reprint and archive are on, and the PDF button archives.
    Fenster w(true);
    EXPECT_FALSE(w.k(VorschauKnopf::Drucken)->isEnabled());
    EXPECT_FALSE(w.k(VorschauKnopf::Testdruck)->isEnabled());
    EXPECT_TRUE(w.k(VorschauKnopf::DruW)->isEnabled());
    EXPECT_TRUE(w.k(VorschauKnopf::SaveAS)->isEnabled());
    EXPECT_EQ(w.k(VorschauKnopf::PDF)->toolTip(), "Mietvertrag als PDF-Datei archivieren");
}

TEST(FrmDorvala, ActivationOptionsSizeAndPreviewPlace) {
    Fenster w;
    w.zeigen();
    FrmDorvala& f = *w.f;
    EXPECT_EQ(w.k(VorschauKnopf::Testdruck)->toolTip(), QString::fromUtf8("Testdruck für die aktuelle Seite"));
    // The two options act as a pair: checking optTestAlle clears optTestAktuell, and the reprint
    // tooltip follows the choice.
    QTest::mouseClick(f.optTestAlle(), Qt::LeftButton);
    EXPECT_TRUE(f.optTestAlle()->isChecked());
    EXPECT_FALSE(f.optTestAktuell()->isChecked());
    EXPECT_EQ(w.k(VorschauKnopf::DruW)->toolTip(), QString::fromUtf8("Druckwiederholung für alle Seiten"));
    // Clicking the selected option keeps it selected.
    QTest::mouseClick(f.optTestAlle(), Qt::LeftButton);
    EXPECT_TRUE(f.optTestAlle()->isChecked());

    // Widening by 300 pixels is undone and the width returns to 11500 twips, while the narrower
    // size of 600 set next is kept.
    f.resize(f.width() + 300, 500);
    EXPECT_TRUE(warten([&] { return f.width() == platform::twipsZuPixel(11500); }));
    f.resize(600, 400);
    EXPECT_TRUE(warten([&] { return f.width() == 600; }));
    // The preview spans the full width and reaches the last pixel row. Its height is the window
    // height minus 100 twips, so it starts 100 twips down and leaves that band for the button row.
    EXPECT_EQ(f.vp()->width(), 600);
    EXPECT_EQ(f.vp()->geometry().bottom(), f.height() - 1);
    EXPECT_EQ(f.vp()->height(), f.height() - platform::twipsZuPixel(100));
    // The button row stays in front of the preview.
    EXPECT_TRUE(w.k(VorschauKnopf::Drucken)->isVisible());
    // childAt at the button's centre returns the button itself, so the preview does not cover it.
    EXPECT_EQ(f.childAt(w.k(VorschauKnopf::Drucken)->geometry().center()), w.k(VorschauKnopf::Drucken));

    // Turning pages in the preview reaches the logic.
    f.vp()->setzeSeite(4);
    // A page set on the preview widget shows up in the window's logic.
    EXPECT_EQ(f.logik().seite(), 4);
}

TEST(FrmDorvala, DruckenClickPrintsTwoCopiesAndSwitchesMode) {
    Fenster w;
    w.zeigen();
    // The confirmation double answers Drucken, so the click goes on to print.
    w.u.dialoge.bestaetigungen = {Best::Drucken};
    QTest::mouseClick(w.k(VorschauKnopf::Drucken), Qt::LeftButton);
    // Two jobs, one for each of the two copies named in the print tooltip. Afterwards the window
    // is in reprint mode with optTestAlle chosen.
    ASSERT_EQ(w.u.drucker.auftraege.size(), 2u);
    EXPECT_FALSE(w.k(VorschauKnopf::Drucken)->isEnabled());
    EXPECT_TRUE(w.k(VorschauKnopf::DruW)->isEnabled());
    EXPECT_TRUE(w.k(VorschauKnopf::SaveAS)->isEnabled());
    EXPECT_TRUE(w.f->optTestAlle()->isChecked());
    EXPECT_EQ(w.k(VorschauKnopf::PDF)->toolTip(), "Mietvertrag als PDF-Datei archivieren");
}

TEST(FrmDorvala, TestPrintKeepsThePageShown) {
    Fenster w;
    w.zeigen();
    w.f->vp()->setzeSeite(5);
    // Answers the question that a test print asks before it prints.
    w.u.tp.meldungen.antworten(platform::Antwort::OK);
    QTest::mouseClick(w.k(VorschauKnopf::Testdruck), Qt::LeftButton);
    ASSERT_EQ(w.u.drucker.auftraege.size(), 1u);
    // The single test print job starts at page 5, the page shown, and the preview stays on that
    // page after printing.
    EXPECT_EQ(w.u.drucker.auftraege[0].auftrag.vonSeite, 5);
    EXPECT_EQ(w.f->vp()->seite(), 5);
}

TEST(FrmDorvala, CloseButtonAndCloseBoxEmptyTheRecords) {
    // Runs once with the Close button and once with close(). Both paths must hide the window and
    // empty the renderer exactly once. Both must also leave false as the last active-window
    // record.
    for (bool knopf : {true, false}) {
        SCOPED_TRACE(knopf);
        Fenster w;
        w.zeigen();
        if (knopf)
            QTest::mouseClick(w.k(VorschauKnopf::Close), Qt::LeftButton);
        else
            w.f->close();
        EXPECT_FALSE(w.f->isVisible());
        EXPECT_EQ(w.u.renderer.geleert, 1);
        ASSERT_FALSE(w.u.aktiveFenster.empty());
        EXPECT_FALSE(w.u.aktiveFenster.back());
    }
}

// ------------------------------------------------------------- dialogs

TEST(FrmDrucken, TextsButtonsAndAnswers) {
    // Each case clicks one button by object name and expects the matching answer.
    struct Fall {
        const char* knopf;
        Best antwort;
    };
    const Fall faelle[] = {
        {"cmdDrucken", Best::Drucken}, {"cmdDrSetup", Best::Einstellungen}, {"cmdAbbrechen", Best::Abbrechen}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        FrmDrucken d;
        EXPECT_EQ(d.lblHinweis1()->text(), "Der Mietvertrag wird nun in zweifacher Ausfertigung gedruckt");
        EXPECT_EQ(d.lblHinweis2()->text(),
                  QString::fromUtf8("Bitte überprüfen Sie die Eingaben der Grunddaten-Seite,\r\n"
                                    "da eine eventuelle Druckwiederholung nur mit diesen Daten erfolgen kann."));
        EXPECT_EQ(d.cmdDrucken()->text(), "DRUCKEN");
        EXPECT_EQ(d.cmdDrSetup()->text(), "Druck-Einstellungen");
        EXPECT_EQ(d.cmdAbbrechen()->text(), "Abbrechen");
        EXPECT_TRUE(d.lblHinweis1()->font().bold());
        // The size is given in twips, 8400 by 3435, and converted the same way as the window
        // width.
        EXPECT_EQ(d.size(), platform::twipsGroesse(8400, 3435));
        // The zero-delay timer runs the click inside exec's event loop; a click made before exec
        // would reach a dialog that is not running yet.
        QTimer::singleShot(0, &d, [&] { d.findChild<QPushButton*>(fall.knopf)->click(); });
        d.exec();
        EXPECT_EQ(d.antwort(), fall.antwort);
    }
    FrmDrucken esc;
    // Escape gives the same answer as the Abbrechen button.
    QTimer::singleShot(0, &esc, [&] { QTest::keyClick(&esc, Qt::Key_Escape); });
    esc.exec();
    EXPECT_EQ(esc.antwort(), Best::Abbrechen);
}

TEST(FrmDruckWSel, ChoiceByButton) {
    for (int i = 0; i < 3; ++i) {
        FrmDruckWSel d;
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Erstellen für ..."));
        EXPECT_EQ(d.cmdMain(0)->text(), "Abbruch");
        EXPECT_EQ(d.cmdMain(1)->text(), "Vermieter");
        EXPECT_EQ(d.cmdMain(2)->text(), "Mieter");
        // Button index i is also the choice returned: 0 for Abbruch, 1 for Vermieter, 2 for
        // Mieter.
        QTimer::singleShot(0, &d, [&] { d.cmdMain(i)->click(); });
        d.exec();
        EXPECT_EQ(d.auswahl(), i);
    }
    FrmDruckWSel esc;
    // Escape yields 0, the same as the Abbruch button.
    QTimer::singleShot(0, &esc, [&] { QTest::keyClick(&esc, Qt::Key_Escape); });
    esc.exec();
    EXPECT_EQ(esc.auswahl(), 0);
}

TEST(FrmDrucken, HasATitleBarAndEnterPressesTheFocusedButton) {
    struct Fall {
        const char* knopf;
        Best antwort;
    };
    const Fall faelle[] = {
        {"cmdDrucken", Best::Drucken}, {"cmdDrSetup", Best::Einstellungen}, {"cmdAbbrechen", Best::Abbrechen}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        FrmDrucken d;
        // The dialog must have a title bar hint and a title that is not empty.
        EXPECT_TRUE(d.windowFlags() & Qt::WindowTitleHint);
        EXPECT_FALSE(d.windowTitle().isEmpty());
        QTimer::singleShot(0, &d, [&] {
            auto* k = d.findChild<QPushButton*>(fall.knopf);
            // Focus is set on each button before Return is sent, so the answer shows which button
            // Return pressed.
            k->setFocus();
            QTest::keyClick(k, Qt::Key_Return);
        });
        d.exec();
        EXPECT_EQ(d.antwort(), fall.antwort);
    }
    // Opened with the focus on DRUCKEN: Enter prints.
    FrmDrucken d;
    QWidget* fokus = nullptr;
    QTimer::singleShot(0, &d, [&] {
        // Records which widget has the focus when the dialog opens. If none has it, reject ends
        // exec so the test cannot hang, and the check below fails.
        fokus = d.focusWidget();
        if (fokus)
            QTest::keyClick(fokus, Qt::Key_Return);
        else
            d.reject();
    });
    d.exec();
    // The dialog opens with the focus on DRUCKEN, so Return alone confirms printing.
    EXPECT_EQ(fokus, d.cmdDrucken());
    EXPECT_EQ(d.antwort(), Best::Drucken);
}

TEST(FrmDruckWSel, EnterPressesTheFocusedButton) {
    for (int i = 0; i < 3; ++i) {
        FrmDruckWSel d;
        // Like the FrmDrucken case: Return on the focused button gives that button's index.
        QTimer::singleShot(0, &d, [&] {
            d.cmdMain(i)->setFocus();
            QTest::keyClick(d.cmdMain(i), Qt::Key_Return);
        });
        d.exec();
        EXPECT_EQ(d.auswahl(), i);
    }
}

TEST(Druckdialoge, EveryTextShowsWhole) {
    FrmDrucken drucken;
    FrmDruckWSel auswahl;
    Fenster vorschau;
    // Each widget is shown and its events are processed before the check, so layout has run. Any
    // entries from abgeschnitteneTexte fail the test and are printed with the widget's object
    // name.
    for (QWidget* w : std::initializer_list<QWidget*>{&drucken, &auswahl, vorschau.f.get()}) {
        w->show();
        QCoreApplication::processEvents();
        const QStringList fehler = platform::abgeschnitteneTexte(w);
        EXPECT_TRUE(fehler.isEmpty()) << w->objectName().toStdString() << ":\n"
                                      << fehler.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(Druckdialoge, DialogsOfThePreviewBelongToIt) {
    // Opened while the preview is up, the confirmation and the copy choice
    // stand over the preview, not over the contract window beneath it.
    QWidget vertrag;
    vertrag.show();
    Fenster w;
    // Reparenting with the window's own flags keeps it a separate top-level window that belongs to
    // vertrag. Application modality then makes it the modal window in front.
    w.f->setParent(&vertrag, w.f->windowFlags());
    w.f->setWindowModality(Qt::ApplicationModal);
    w.zeigen();
    // The dialogs object is built with vertrag as its parent, yet the dialogs it opens are
    // expected to belong to the preview.
    QtVorschauDialoge dialoge(&vertrag);
    QWidget* eltern = nullptr;
    // This timer has no context object and fires inside the modal loop of druckenBestaetigen. It
    // records the open dialog's parent and presses Escape so the call returns Abbrechen.
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        eltern = d ? d->parentWidget() : nullptr;
        if (d) QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(dialoge.druckenBestaetigen(), Best::Abbrechen);
    EXPECT_EQ(eltern, w.f.get());
    eltern = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        eltern = d ? d->parentWidget() : nullptr;
        if (d) QTest::keyClick(d, Qt::Key_Escape);
    });
    // Escape on the copy choice returns 0, as in FrmDruckWSel.ChoiceByButton.
    EXPECT_EQ(dialoge.ausfertigungWaehlen(), 0);
    EXPECT_EQ(eltern, w.f.get());
    w.f->hide();
    w.f->setParent(nullptr);
}

struct AuswahlFenster {
    // ordner is declared before datei because datei's initializer uses ordner.pfad(), and members
    // are initialized in declaration order.
    testhilfe::TempOrdner ordner;
    platform::testing::TestPlattform tp;
    // The catalog lists two printers. The current printer is the second one and duplex starts at
    // 0.
    testing::DruckZielDouble katalog;
    std::string akt = "DorvalaDatei";
    std::int16_t duplex = 0;
    std::filesystem::path datei = ordner.pfad() / "Benutzer.txt";
    AuswahlFenster() {
        katalog.drucker = {"DorvalaPDF", "DorvalaDatei"};
        // The settings file starts with a PARAM section that holds only CDGRP, so any DRUCKER or
        // DUPLEX-DRUCK key found later was written by the dialog.
        testhilfe::dateiSchreiben(datei, "[PARAM]\r\nCDGRP=TOR\r\n");
    }
    std::string inhalt() const {
        // Reads the file back byte for byte, so a test can compare it with its content before the
        // dialog ran.
        std::ifstream ein(datei, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), {});
    }
};

TEST(FrmPrinterSelect, ListsAndPreselectsExactly) {
    AuswahlFenster a;
    FrmPrinterSelect d(a.katalog, a.akt, a.duplex, a.datei, a.tp.plattform);
    EXPECT_EQ(d.windowTitle(), "Drucker-Auswahl");
    ASSERT_EQ(d.cboMain()->count(), 2);
    EXPECT_EQ(d.cboMain()->itemText(0), "DorvalaPDF");
    // The current printer DorvalaDatei is preselected at index 1.
    EXPECT_EQ(d.cboMain()->currentIndex(), 1);
    EXPECT_FALSE(d.cboMain()->isEditable());
    EXPECT_FALSE(d.chkDuplex()->isChecked());
    EXPECT_TRUE(d.chkDuplex()->font().bold());
    EXPECT_EQ(d.chkDuplex()->text(), QString::fromUtf8("2-te Seite leer für den Duplex-Druck"));

    a.akt = "dorvaladatei";
    a.duplex = -1;
    FrmPrinterSelect d2(a.katalog, a.akt, a.duplex, a.datei, a.tp.plattform);
    // The lowercase name matches no entry, so nothing is preselected: the match is exact,
    // including case.
    EXPECT_EQ(d2.cboMain()->currentIndex(), -1);
    // A duplex value of -1 checks the duplex box, while 0 leaves it clear. Both remember boxes
    // start clear.
    EXPECT_TRUE(d2.chkDuplex()->isChecked());
    EXPECT_FALSE(d2.chkDru()->isChecked());
    EXPECT_FALSE(d2.chkDuplexMerken()->isChecked());
}

TEST(FrmPrinterSelect, EveryTextShowsWholeAndEnterOnOkTakesTheChoice) {
    AuswahlFenster a;
    FrmPrinterSelect d(a.katalog, a.akt, a.duplex, a.datei, a.tp.plattform);
    d.show();
    QCoreApplication::processEvents();
    const QStringList fehler = platform::abgeschnitteneTexte(&d);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    d.cboMain()->setCurrentIndex(0);
    d.cmdMain(0)->setFocus();
    // Return on the focused OK button, cmdMain(0), accepts the dialog. It then hides, and akt
    // takes the chosen item's text.
    QTest::keyClick(d.cmdMain(0), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(a.akt, "DorvalaPDF");
}

TEST(FrmPrinterSelect, OkTakesTheChoiceAndWritesOnlyRememberedKeys) {
    AuswahlFenster a;
    const std::string vorher = a.inhalt();
    FrmPrinterSelect d(a.katalog, a.akt, a.duplex, a.datei, a.tp.plattform);
    d.cboMain()->setCurrentIndex(0);
    d.chkDuplex()->setChecked(true);
    // OK applies the choice: the printer becomes DorvalaPDF and a checked duplex box gives -1.
    // With no remember box checked, the file stays unchanged.
    d.cmdMain(0)->click();
    EXPECT_EQ(a.akt, "DorvalaPDF");
    EXPECT_EQ(a.duplex, -1);
    EXPECT_EQ(a.inhalt(), vorher);

    FrmPrinterSelect d2(a.katalog, a.akt, a.duplex, a.datei, a.tp.plattform);
    d2.chkDuplex()->setChecked(false);
    // Only the duplex setting is remembered: DUPLEX-DRUCK is written as Nein for the cleared box.
    // DRUCKER stays absent, so reading it returns the default "-".
    d2.chkDuplexMerken()->setChecked(true);
    d2.cmdMain(0)->click();
    EXPECT_EQ(a.duplex, 0);
    EXPECT_EQ(iniLesen("PARAM", "DUPLEX-DRUCK", a.datei), "Nein");
    EXPECT_EQ(iniLesen("PARAM", "DRUCKER", a.datei, "-"), "-");

    FrmPrinterSelect d3(a.katalog, a.akt, a.duplex, a.datei, a.tp.plattform);
    // Remembering the printer writes DRUCKER. DUPLEX-DRUCK still holds the Nein written by d2, and
    // no message is shown along the way.
    d3.chkDru()->setChecked(true);
    d3.cmdMain(0)->click();
    EXPECT_EQ(iniLesen("PARAM", "DRUCKER", a.datei), "DorvalaPDF");
    EXPECT_EQ(iniLesen("PARAM", "DUPLEX-DRUCK", a.datei), "Nein");
    EXPECT_EQ(a.tp.meldungen.gezeigt().size(), 0u);
}

TEST(FrmPrinterSelect, AbbruchEscAndCloseChangeNothing) {
    // Case 0 is the Abbruch button, cmdMain(1); case 1 is Escape; case 2 is close(). Every box is
    // set first, yet each way out leaves akt, duplex and the file as they were.
    for (int weg = 0; weg < 3; ++weg) {
        SCOPED_TRACE(weg);
        AuswahlFenster a;
        const std::string vorher = a.inhalt();
        FrmPrinterSelect d(a.katalog, a.akt, a.duplex, a.datei, a.tp.plattform);
        d.cboMain()->setCurrentIndex(0);
        d.chkDuplex()->setChecked(true);
        d.chkDru()->setChecked(true);
        d.chkDuplexMerken()->setChecked(true);
        QTimer::singleShot(0, &d, [&] {
            if (weg == 0) d.cmdMain(1)->click();
            if (weg == 1) QTest::keyClick(&d, Qt::Key_Escape);
            if (weg == 2) d.close();
        });
        d.exec();
        EXPECT_EQ(a.akt, "DorvalaDatei");
        EXPECT_EQ(a.duplex, 0);
        EXPECT_EQ(a.inhalt(), vorher);
    }
}

TEST(FrmPrinterSelect, EntryPointOnACatalog) {
    AuswahlFenster a;
    QTimer::singleShot(0, [&] {
        // druckerAuswahlZeigen opens the dialog modally on the given catalog, so the queued lambda
        // finds it as the active modal widget. A failed ASSERT here leaves only the lambda.
        auto* d = qobject_cast<FrmPrinterSelect*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->cboMain()->setCurrentIndex(0);
        d->cmdMain(0)->click();
    });
    druckerAuswahlZeigen(a.akt, a.duplex, a.datei, a.tp.plattform, nullptr, &a.katalog);
    EXPECT_EQ(a.akt, "DorvalaPDF");
}

// The entry point's outputs on the doubles of the preview test bed, with a
// renderer that draws only page marks.
DruckAusgaben ausgabenMitDoubles(VorschauUmfeld& u) {
    DruckAusgaben aus;
    aus.drucker = &u.drucker;
    aus.druckerDialog = &u.druckerDialog;
    aus.dialoge = &u.dialoge;
    aus.pdf = &u.pdf;
    // The factory ignores the values and the environment and returns a new page-mark double on
    // each call.
    aus.renderer = [](const DruckWerteListe&, const VorschauUmgebung&) {
        return std::make_unique<testing::SeitenRendererDouble>();
    };
    return aus;
}

TEST(Druckvorschau, EntryPointRunsTheWindowModally) {
    VorschauUmfeld u;
    int seiten = 0;
    DruckAusgaben aus = ausgabenMitDoubles(u);
    // geladen receives the loaded window. The queued close ends the modal run, so
    // druckvorschauZeigen returns after the page count has been read.
    aus.geladen = [&](FrmDorvala& f) {
        QTimer::singleShot(0, &f, [&f, &seiten] {
            seiten = f.vp()->seitenAnzahl();
            f.knopf(VorschauKnopf::Close)->click();
        });
    };
    druckvorschauZeigen(u.umgebung, {}, u.tp.plattform, nullptr, aus);
    EXPECT_EQ(seiten, 16);
}

// The real window path decodes pictures with Qt: the test print over a
// sample picture that does not decode shows error 481 and prints nothing; a
// template picture that does not decode is a page error at the load.
TEST(Druckvorschau, UndecodablePicturesAreShownAsError481) {
    VorschauUmfeld u;  // its sample picture is a JPEG header and zeros
    // The page 2 template has a text line and a picture line that refers to logo.jpg.
    testhilfe::dateiSchreiben(u.ordner.pfad() / "logo.jpg", testhilfe::jpegBytes());
    testhilfe::dateiSchreiben(vorlagenSeitenDatei(u.umgebung.einstellungen, 2),
                              testhilfe::seitenText({"txt;10;10;Arial;10;0;0;0;;Seite 2", "bmp;1;1;20;20;logo.jpg"}));
    DruckAusgaben aus = ausgabenMitDoubles(u);
    std::vector<std::string> nachDemLaden;
    aus.geladen = [&](FrmDorvala& f) {
        // Taken right after the load: by then only the page error has been reported.
        nachDemLaden = u.tp.meldungen.texte();
        QTimer::singleShot(0, &f, [&f] {
            f.knopf(VorschauKnopf::Testdruck)->click();
            f.knopf(VorschauKnopf::Close)->click();
        });
    };
    druckvorschauZeigen(u.umgebung, {}, u.tp.plattform, nullptr, aus);
    const std::string seitenFehler =
        "Fehler in basMVEdit beim Laden des MV (Prozedur: ladeSeite) Fehler:481 Ungültiges Bild. Bitte Meldung an "
        "die Brisvane GmbH.";
    EXPECT_EQ(nachDemLaden, std::vector<std::string>{seitenFehler});
    // The test print: the builder's message, then the contract is rebuilt
    // (with its page error again).
    EXPECT_EQ(u.tp.meldungen.texte(),
              (std::vector<std::string>{seitenFehler,
                                        "Fehler in basMVEdit in der Prozedur ladeTestVorlage. Fehler:481 Ungültiges "
                                        "Bild. Bitte Meldung an die Brisvane GmbH.",
                                        seitenFehler}));
    // Every message is shown with an empty title.
    for (const auto& m : u.tp.meldungen.gezeigt()) EXPECT_EQ(m.titel, "");
    // The failed test print sends no job to the printer.
    EXPECT_TRUE(u.drucker.auftraege.empty());
}

// With the shipped sample picture the same path decodes it and prints.
TEST(Druckvorschau, TheShippedSamplePictureIsDecoded) {
    VorschauUmfeld u;
    // Copies the shipped sample picture from the source tree over the test bed's sample picture.
    std::filesystem::copy_file(std::filesystem::path(DORVALA_SOURCE_DIR) / "dist" / "bmus.crq",
                               u.ordner.pfad() / "bmus.crq", std::filesystem::copy_options::overwrite_existing);
    // Answers the test print question, which is the only message expected below.
    u.tp.meldungen.antworten(platform::Antwort::OK);
    DruckAusgaben aus = ausgabenMitDoubles(u);
    aus.geladen = [&](FrmDorvala& f) {
        QTimer::singleShot(0, &f, [&f] {
            f.knopf(VorschauKnopf::Testdruck)->click();
            f.knopf(VorschauKnopf::Close)->click();
        });
    };
    druckvorschauZeigen(u.umgebung, {}, u.tp.plattform, nullptr, aus);
    // The single message is the test print question, and one job is printed after it.
    EXPECT_EQ(u.tp.meldungen.texte(), std::vector<std::string>{"Testdruck für die aktuelle Seite ?"});
    EXPECT_EQ(u.drucker.auftraege.size(), 1u);
}

}  // namespace
}  // namespace dorvala::druck
