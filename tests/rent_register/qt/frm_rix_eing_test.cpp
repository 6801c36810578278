/*
 * Drives the sheet window FrmRixEing over a RixFormular with real Qt widgets, keys and mouse
 * clicks. It checks the initial state, focus moves, exclusive option groups and buttons, and the
 * whole path through mietkatasterNachDruck and mietkatasterBogenOeffnen. Those calls show the
 * window modally and block, so the steps inside it are queued with imFenster before the call. The
 * fixture supplies a user file, a fixed date, test doubles for platform, network and printer, and
 * a real PDF target whose output pdftotext reads back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

#include "core/ini.h"
#include "platform/ports/testing/test_plattform.h"
#include "platform/qt/qt_dienste.h"
#include "platform/qt/text_sichtbarkeit.h"
#include "print/core/testing/ausgabe_double.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"
#include "rent_register/core/rix_test_hilfen.h"
#include "rent_register/qt/frm_rix_eing.h"
#include "rent_register/qt/qt_rix_adressen.h"
#include "rent_register/qt/rix_bogen_oeffnen.h"
#include "startup/core/testing/start_doubles.h"

namespace dorvala::rix {
namespace {

namespace fs = std::filesystem;
using testing::TempOrdner;

// Runs pdftotext with -layout, writing to standard output. A failed start, a timeout after 30
// seconds or a nonzero exit gives an empty string, so every later contains check then fails.
QString pdfText(const fs::path& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), platform::pfadZuQString(pdf), QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class RixQtTest : public ::testing::Test {
protected:
    // The user file gives the edition, the web server, the phone and the member number
    // (Zusatzinfo). The date 15.3.2026 reappears as "15.03.2026" in the logged Rix1 line.
    RixQtTest() {
        ordner.benutzer(
            "[PARAM]\r\nCDGRP=KLV\r\nWEBSERVER=https://rix.test.example\r\n[BENUTZER]\r\n"
            "Telefon=0421 556677\r\nZusatzinfo=4711\r\n");
        tp.uhr.datum = {15, 3, 2026};
    }

    TempOrdner ordner;
    platform::testing::TestPlattform tp;
    startup::testing::NetzDouble netz;
    druck::testing::DruckZielDouble drucker;
    druck::QtMetrik metrik;
    druck::QtPdfZiel pdf{metrik};
    QtRixAdressen adressen;
    // Members are built in declaration order. dienste takes most of the members above it, and pdf
    // takes metrik, so both must stay below the members they use.
    RixDienste dienste{
        tp.plattform,           netz, drucker, pdf, metrik, adressen, ordner.benutzerDatei(), ordner.pfad(),
        ordner.pfad() / "daten"};
    RixUebergabe uebergabe = testing::wohnung();

    // Shows the window and waits until it is active, since focus and key events only reach an
    // active window. A failing ASSERT here ends only this helper, not the test.
    void aktivieren(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

TEST_F(RixQtTest, WindowAfterTheLoad) {
    RixFormular f(uebergabe, dienste);
    FrmRixEing w(f, metrik);
    EXPECT_EQ(w.windowTitle(), "Mietkatasterbogen");
    EXPECT_EQ(w.size(), QSize(783, 543));
    // The member number and phone come from the user file; boxes 5 and 8 come from the hand-over.
    EXPECT_EQ(w.txtM(4)->text(), "4711");
    EXPECT_EQ(w.txtM(7)->text(), "0421 556677");
    EXPECT_EQ(w.txtM(5)->text(), "Hausverwaltung Brandt & Söhne");
    EXPECT_EQ(w.txtM(8)->text(), "Ahornstraße 17");
    for (int i : {5, 6, 8}) EXPECT_FALSE(w.txtM(i)->isEnabled()) << i;
    EXPECT_EQ(w.txtM(11)->maxLength(), 4);
    EXPECT_EQ(w.txtM(12)->maxLength(), 4);
    EXPECT_EQ(w.txtM(0)->maxLength(), 50);
    EXPECT_TRUE(w.label1()->text().startsWith("Zur Auskunft"));
    EXPECT_EQ(w.label1()->textFormat(), Qt::PlainText);
    aktivieren(w);
    EXPECT_TRUE(w.cmdOK()->isVisible());
    EXPECT_TRUE(w.cmdAbbruch()->isVisible());
    // Until OK is pressed, only OK and Abbruch are shown; the sheet view and its buttons stay
    // hidden.
    EXPECT_FALSE(w.cmdSenden()->isVisible());
    EXPECT_FALSE(w.cmdDrucken()->isVisible());
    EXPECT_FALSE(w.cmdZurueck()->isVisible());
    EXPECT_FALSE(w.vpRix()->isVisible());
    // After activation the focus starts in box 4, the member number.
    EXPECT_EQ(QApplication::focusWidget(), w.txtM(4));
}

// Return, keypad Enter and Down move to the next control in tab order, with Shift ignored; Up
// moves to the previous one. From box 4 Up reaches cmdAbbruch, and from box 0 it reaches box 12.
TEST_F(RixQtTest, KeyMovesFollowTheTabOrder) {
    RixFormular f(uebergabe, dienste);
    FrmRixEing w(f, metrik);
    aktivieren(w);
    struct Fall {
        int box;
        Qt::Key taste;
        Qt::KeyboardModifiers umschalt;
        QWidget* ziel;
    };
    const Fall faelle[] = {
        {10, Qt::Key_Return, Qt::NoModifier, w.chkBJ(0)},  // "bis 31.12.1948"
        {3, Qt::Key_Return, Qt::NoModifier, w.chkBJ(6)},   // "ja"
        {3, Qt::Key_Enter, Qt::KeypadModifier, w.chkBJ(6)},
        {4, Qt::Key_Return, Qt::ShiftModifier, w.txtM(7)},  // Shift does not matter
        {4, Qt::Key_Down, Qt::NoModifier, w.txtM(7)},
        {7, Qt::Key_Down, Qt::NoModifier, w.txtM(9)},
        {9, Qt::Key_Return, Qt::NoModifier, w.txtM(10)},  // the hidden sheet is passed over
        {4, Qt::Key_Up, Qt::NoModifier, w.cmdAbbruch()},  // the last control that can take the focus
        {12, Qt::Key_Up, Qt::NoModifier, w.txtM(11)},
        {0, Qt::Key_Up, Qt::NoModifier, w.txtM(12)},
    };
    for (const auto& fall : faelle) {
        w.txtM(fall.box)->setFocus();
        QTest::keyClick(w.txtM(fall.box), fall.taste, fall.umschalt);
        EXPECT_EQ(QApplication::focusWidget(), fall.ziel) << fall.box << " " << fall.taste;
    }
    // Enter inserts nothing and presses no button.
    EXPECT_EQ(w.txtM(3)->text(), "");
    // The window stays open and in input mode, so no key reached a default button.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(f.modus(), RixFormular::Modus::Eingabe);
}

// Clicking an option box clears the other boxes of its group, and a second click on a checked box
// clears it. Box 13 lies in another group than 5 and 6, so it stays checked. The form's kaestchen
// follows the widgets.
TEST_F(RixQtTest, ClicksOnOptionBoxesKeepGroupsExclusive) {
    RixFormular f(uebergabe, dienste);
    FrmRixEing w(f, metrik);
    aktivieren(w);
    auto klick = [&](int i) { QTest::mouseClick(w.chkBJ(i), Qt::LeftButton, {}, w.chkBJ(i)->rect().center()); };
    klick(8);  // rechts
    klick(7);  // mitte
    EXPECT_TRUE(w.chkBJ(7)->isChecked());
    EXPECT_FALSE(w.chkBJ(8)->isChecked());
    klick(7);
    EXPECT_FALSE(w.chkBJ(7)->isChecked());
    klick(6);
    klick(13);
    klick(5);
    EXPECT_FALSE(w.chkBJ(6)->isChecked());
    EXPECT_TRUE(w.chkBJ(5)->isChecked());
    EXPECT_TRUE(w.chkBJ(13)->isChecked());
    EXPECT_TRUE(f.kaestchen(5));
    EXPECT_FALSE(f.kaestchen(6));
}

// Return on the focused OK button switches the form to mode Bogen, and keypad Enter on Zurueck
// switches it back to Eingabe. qWaitFor runs the event loop until the mode changes or it times
// out.
TEST_F(RixQtTest, EnterOnTheFocusedButtonPressesIt) {
    RixFormular f(uebergabe, dienste);
    FrmRixEing w(f, metrik);
    aktivieren(w);
    w.cmdOK()->setFocus();
    QTest::keyClick(w.cmdOK(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.modus() == RixFormular::Modus::Bogen; }));
    w.cmdZurueck()->setFocus();
    QTest::keyClick(w.cmdZurueck(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.modus() == RixFormular::Modus::Eingabe; }));
}

// The inner block destroys the first window and form before the second pair is built, so each way
// of closing starts from a fresh window. Escape and the close box both end in mode Geschlossen.
TEST_F(RixQtTest, EscapePressesAbbruchAndTheCloseBoxClosesToo) {
    {
        RixFormular f(uebergabe, dienste);
        FrmRixEing w(f, metrik);
        aktivieren(w);
        w.txtM(4)->setFocus();
        QTest::keyClick(w.txtM(4), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }));
        EXPECT_EQ(f.modus(), RixFormular::Modus::Geschlossen);
    }
    RixFormular f(uebergabe, dienste);
    FrmRixEing w(f, metrik);
    aktivieren(w);
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(f.modus(), RixFormular::Modus::Geschlossen);
}

TEST_F(RixQtTest, EveryTextOfTheSheetWindowShowsWhole) {
    RixFormular f(uebergabe, dienste);
    FrmRixEing w(f, metrik);
    aktivieren(w);
    // abgeschnitteneTexte lists texts that do not fit their widgets; on failure the list is
    // printed one per line.
    const QStringList fehler = platform::abgeschnitteneTexte(&w);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

// Runs `schritt` with the sheet window once it is shown modally.
void imFenster(std::function<void(FrmRixEing&)> schritt) {
    // A zero timer fires once the event loop runs, which here is inside the modal loop of the
    // sheet window. If no sheet is the active modal widget, the test fails and any open sheet is
    // closed so the blocking call can return. After the step the window is closed if still
    // visible, for the same reason.
    QTimer::singleShot(0, [schritt] {
        auto* w = qobject_cast<FrmRixEing*>(QApplication::activeModalWidget());
        if (!w) {
            ADD_FAILURE() << "kein Mietkatasterbogen offen";
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<FrmRixEing*>(t)) f->close();
            return;
        }
        schritt(*w);
        if (w->isVisible()) w->close();
    });
}

TEST_F(RixQtTest, EndToEndAfterTheRealPrintOfAResidentialContract) {
    bool gesehen = false;
    fs::path pdfDatei;
    imFenster([&](FrmRixEing& w) {
        gesehen = true;
        w.txtM(9)->setFocus();
        QTest::keyClicks(w.txtM(9), "28195");
        QTest::keyClicks(w.txtM(10), "Bremen");
        // The typed "-9" is appended to the prefilled "4711", giving "4711-9" in the result and in
        // the log, while Zusatzinfo in the user file stays "4711".
        QTest::keyClicks(w.txtM(4), "-9");  // changed in the form only
        QTest::mouseClick(w.chkBJ(2), Qt::LeftButton, {}, w.chkBJ(2)->rect().center());
        // If DORVALA_RIX_BILD is set, it gives a path prefix for two screenshots and a copy of the
        // PDF.
        const QString bild = qEnvironmentVariable("DORVALA_RIX_BILD");  // for looking at the window
        if (!bild.isEmpty()) w.grab().save(bild + "-eingabe.png");
        QTest::mouseClick(w.cmdOK(), Qt::LeftButton);
        EXPECT_TRUE(w.vpRix()->isVisible());
        EXPECT_TRUE(w.cmdSenden()->isVisible());
        EXPECT_TRUE(w.cmdDrucken()->isVisible());
        EXPECT_TRUE(w.cmdZurueck()->isVisible());
        EXPECT_FALSE(w.cmdOK()->isVisible());
        EXPECT_TRUE(w.pdfHinweis()->text().contains("RIXFormular.pdf"));
        EXPECT_EQ(w.vpRix()->seitenAnzahl(), 1);
        // Pressing OK writes the sheet as RIXFormular.pdf into the program folder.
        pdfDatei = ordner.pfad() / "RIXFormular.pdf";
        EXPECT_TRUE(fs::exists(pdfDatei));
        if (!bild.isEmpty()) {
            w.grab().save(bild + "-bogen.png");
            fs::copy_file(pdfDatei, platform::qstringZuPfad(bild + ".pdf"), fs::copy_options::overwrite_existing);
        }
        QTest::mouseClick(w.cmdDrucken(), Qt::LeftButton);
        // After printing, the Abbruch button is relabelled "Ende".
        EXPECT_EQ(w.cmdAbbruch()->text(), "Ende");
        QTest::mouseClick(w.cmdAbbruch(), Qt::LeftButton);
    });
    RixErgebnis e;
    // Returns true because KLV and WR offer the sheet. Exactly one print job and one Rix1 line
    // follow, in the form date;tenant;member number;landlord;address.
    ASSERT_TRUE(mietkatasterNachDruck("KLV", "WR", uebergabe, dienste, nullptr, &e));
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(e.mitgliedsNr, "4711-9");
    EXPECT_EQ(e.telefon, "0421 556677");
    EXPECT_EQ(iniLesen("BENUTZER", "Zusatzinfo", ordner.benutzerDatei()), "4711");
    ASSERT_EQ(drucker.auftraege.size(), 1u);
    EXPECT_EQ(iniLesen("RIX", "Rix1", ordner.benutzerDatei()),
              "15.03.2026;Erika Schulz;4711-9;Hausverwaltung Brandt & Söhne;Ahornstraße 17");

    const QString text = pdfText(pdfDatei);
    for (const char* s : {"MIETKATASTERBOGEN", "4711-9", "Hausverwaltung Brandt & Söhne", "EURO", "28195", "Bremen",
                          "Ahornstraße 17", "Hinweise zum Datenschutz:", "612,00", "04.2025"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    const auto rechte = fs::status(pdfDatei).permissions();
    // The PDF must carry no group or other permission bits.
    EXPECT_EQ(rechte & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(RixQtTest, EmptySheetIsStillWrittenAsPdf) {
    // The hand-over is empty except for the landlord line, and the user file is removed. The PDF
    // is still written with its fixed texts, and no message is shown.
    uebergabe = RixUebergabe{};
    uebergabe.vermieterZeile1 = "Brandt";
    fs::remove(ordner.benutzerDatei());
    imFenster([&](FrmRixEing& w) { QTest::mouseClick(w.cmdOK(), Qt::LeftButton); });
    mietkatasterBogenOeffnen(uebergabe, dienste);
    const QString text = pdfText(ordner.pfad() / "RIXFormular.pdf");
    EXPECT_TRUE(text.contains("MIETKATASTERBOGEN"));
    EXPECT_TRUE(text.contains("Brandt"));
    EXPECT_TRUE(text.contains("EURO"));
    EXPECT_TRUE(text.contains("Spezifische Wohnungsangaben"));
    // Only the hand-over's "no balcony"; none in the sheet's own groups.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\bX\\b"))), 1);
    EXPECT_TRUE(tp.meldungen.gezeigt().empty());
}

// The landlord in a script that no installed font covers (Qt draws it with
// its placeholder font, which has no tables): the sheet is still written.
TEST_F(RixQtTest, SheetWithATextNoFontCoversIsWrittenAsPdf) {
    uebergabe.vermieterZeile1 = "नमस्ते Sharma";
    imFenster([&](FrmRixEing& w) { QTest::mouseClick(w.cmdOK(), Qt::LeftButton); });
    mietkatasterBogenOeffnen(uebergabe, dienste);
    const QString text = pdfText(ordner.pfad() / "RIXFormular.pdf");
    EXPECT_TRUE(text.contains("MIETKATASTERBOGEN"));
    // The Latin part "Sharma" must still come through in the PDF text, and no message may be
    // shown.
    EXPECT_TRUE(text.contains("Sharma"));
    EXPECT_TRUE(tp.meldungen.gezeigt().empty());
}

// Sending opens exactly one address and closes the window. In t, the typed "&" appears as
// "%20%20und%20%20" and "#" as %23. The log stores the tenant's text unchanged.
TEST_F(RixQtTest, SendOpensTheEncodedAddressAndCloses) {
    uebergabe.mieter = "Anna #1 + Co 100%";
    imFenster([&](FrmRixEing& w) {
        QTest::keyClicks(w.txtM(0), "Sauna & Pool #2");
        QTest::mouseClick(w.cmdOK(), Qt::LeftButton);
        QTest::mouseClick(w.cmdSenden(), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    mietkatasterBogenOeffnen(uebergabe, dienste);
    ASSERT_EQ(tp.desktop.seiten().size(), 1u);
    const std::string& a = tp.desktop.seiten()[0];
    EXPECT_TRUE(a.starts_with("https://rix.test.example/ferlux/rixform.php?m=4711[[%20und%20Hausverwaltung")) << a;
    EXPECT_TRUE(a.ends_with("&t=Sauna%20%20und%20%20Pool%20%232[[[[[[")) << a;
    EXPECT_EQ(iniLesen("RIX", "Rix1", ordner.benutzerDatei()),
              "15.03.2026;Anna #1 + Co 100%;4711;Hausverwaltung Brandt & Söhne;Ahornstraße 17");
}

// The desktop double fails, so one message is shown and answered OK. The window stays on the sheet
// and no Rix1 line is written. Zurueck then returns to input, with OK visible and Abbruch labelled
// "Abbruch".
TEST_F(RixQtTest, FailingBrowserLeavesTheFormOpenAndLogsNothing) {
    tp.desktop.erfolg = false;
    tp.meldungen.antworten(platform::Antwort::OK);
    imFenster([&](FrmRixEing& w) {
        QTest::mouseClick(w.cmdOK(), Qt::LeftButton);
        QTest::mouseClick(w.cmdSenden(), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.vpRix()->isVisible());
        QTest::mouseClick(w.cmdZurueck(), Qt::LeftButton);
        EXPECT_FALSE(w.vpRix()->isVisible());
        EXPECT_TRUE(w.cmdOK()->isVisible());
        EXPECT_EQ(w.cmdAbbruch()->text(), "Abbruch");
    });
    mietkatasterBogenOeffnen(uebergabe, dienste);
    EXPECT_EQ(tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(iniLesen("RIX", "Rix1", ordner.benutzerDatei()), "");
}

// For other types or editions the call returns false at once, opens no modal window and writes no
// PDF.
TEST_F(RixQtTest, OtherTypesAndEditionsDoNotOpenTheSheet) {
    struct Fall {
        const char* ausgabe;
        const char* art;
    };
    for (const Fall f : {Fall{"KLV", "GEW"}, Fall{"KLV", "GAR"}, Fall{"TOR", "WR"}, Fall{"RAB", "EFH"}}) {
        EXPECT_FALSE(mietkatasterNachDruck(f.ausgabe, f.art, uebergabe, dienste)) << f.ausgabe << f.art;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_FALSE(fs::exists(ordner.pfad() / "RIXFormular.pdf"));
}

}  // namespace
}  // namespace dorvala::rix
