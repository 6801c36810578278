/*
 * Drives the real Qt forms of start-up against test doubles and a throw-away program folder: the
 * contract-type chooser, the start and info screen, the follow-up question and the settings
 * dialogs. Modal dialogs are handled by queuing a callback with `imDialog` before the blocking
 * call, which then inspects and closes the dialog from inside its own event loop. Geometry is
 * compared in pixels via `px`, which converts twips the same way the forms do. Messages, beeps,
 * opened pages and screen DPI come from `TestPlattform`, whose queued answers must be set before
 * the code that shows a message runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "core/ini.h"
#include "platform/ports/testing/test_plattform.h"
#include "platform/qt/text_sichtbarkeit.h"
#include "startup/core/benutzer_daten.h"
#include "startup/core/start_fixture.h"
#include "startup/core/testing/start_doubles.h"
#include "startup/core/texte.h"
#include "startup/qt/einstellungs_dialoge.h"
#include "startup/qt/frm_mv_auswahl.h"
#include "startup/qt/frm_rix_frage.h"
#include "startup/qt/frm_start_info.h"

namespace dorvala::startup {
namespace {

using platform::Antwort;
using namespace testing;
namespace pt = platform::testing;

// Twips to pixels as the forms place their controls.
QRect px(int l, int o, int b, int h) {
    // Each edge is rounded separately and then subtracted, so a width never drifts from the
    // rounded left and right edges. For example, px(2250, 210, 2850, 960) gives x 150, y 14, width
    // 340-150=190 and height 78-14=64.
    return QRect(qRound(l / 15.0), qRound(o / 15.0), qRound((l + b) / 15.0) - qRound(l / 15.0),
                 qRound((o + h) / 15.0) - qRound(o / 15.0));
}

void bilderKopieren(const ProgrammOrdner& ordner) {
    // Copies the shipped images into the folder's "bilder" subfolder, so the forms find their logo
    // files there and the pixmap checks can pass.
    const auto quelle = std::filesystem::path(DORVALA_SOURCE_DIR) / "dist" / "bilder";
    std::filesystem::create_directories(ordner.pfad() / "bilder");
    for (const auto& e : std::filesystem::directory_iterator(quelle))
        std::filesystem::copy_file(e.path(), ordner.pfad() / "bilder" / e.path().filename());
}

// Runs aktion as soon as the next modal dialog is open.
void imDialog(std::function<void(QWidget*)> aktion) {
    // A zero timer only fires once the event loop runs, which is inside the modal dialog's own
    // loop. So this must be queued before the call that opens the dialog. An ASSERT failure here
    // only leaves the lambda, not the test.
    QTimer::singleShot(0, [aktion] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        aktion(dialog);
    });
}

// ---------------------------------------------------------- start-up form

class FrmMVAuswahlTest : public ::testing::Test {
protected:
    // Images are in place before any test builds a form.
    FrmMVAuswahlTest() { bilderKopieren(ordner); }

    void starten(const std::string& param) {
        // The user file gets a PARAM section holding exactly the given lines, followed by an empty
        // RIX section. Each param line must therefore end in "\n".
        ordner.benutzer("[PARAM]\n" + param + "[RIX]\n");
        zustand.programmOrdner = ordner.pfad();
        form = std::make_unique<FrmMVAuswahl>(zustand, StartDienste{tp.plattform, kopie, netz, rix, fabrik});
        // `ergebnis` records whether the start succeeded. The broken-installation test expects
        // false and a hidden window.
        ergebnis = form->starten();
    }

    QLabel* label(const char* name) { return form->findChild<QLabel*>(QString::fromLatin1(name)); }
    // Reads the switch back from the user file, to see what the form stored when it closed.
    std::string onlinePruefung() { return iniLesen("PARAM", "ONLINE_PRUEFUNG", ordner.benutzerDatei()); }

    ProgrammOrdner ordner;
    StartZustand zustand;
    pt::TestPlattform tp;
    LaufendeKopieDouble kopie;
    NetzDouble netz;
    RixFrageDouble rix;
    FabrikDouble fabrik;
    std::unique_ptr<FrmMVAuswahl> form;
    bool ergebnis = false;
};

TEST_F(FrmMVAuswahlTest, KlvWindowWithLogoButtonsAndTexts) {
    // The network double serves the same version as the program stand. No message is expected, as
    // the last check confirms.
    netz.dateien["https://service.kelvara.example/ferlux/versionKLV.txt"] = "02/16";
    starten("CDGRP=KLV\n");
    ASSERT_TRUE(ergebnis);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "Bitte wählen Sie ...");

    QLabel* logo = label("logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->isVisible());
    EXPECT_FALSE(logo->pixmap().isNull());
    // The logo sits at 150,14 with a size of 190×64 pixels.
    EXPECT_EQ(logo->geometry(), px(2250, 210, 2850, 960));
    EXPECT_TRUE(form->findChild<QWidget*>("myLine")->isVisible());

    const char* beschriftungen[] = {"Wohnraum", "Einfamilienhaus", "Eigentumswohnung",
                                    "gewerbliche Räume und Grundstücke",
                                    "Garagen, Einstellplätze, Carports und Stellplätze"};
    // Button tops in twips. The type buttons all share the same left edge, width and height.
    const int oben[] = {1965, 2415, 2880, 3345, 3810};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form->typKnopf(i)->text(), QString::fromUtf8(beschriftungen[i]));
        EXPECT_EQ(form->typKnopf(i)->geometry(), px(690, oben[i], 6015, 345));
    }
    EXPECT_EQ(form->focusWidget(), form->typKnopf(0));
    EXPECT_EQ(label("lblFeld0")->text(), "Mietvertrag für");
    EXPECT_EQ(label("lblFeld2")->text(), "Die Version des Programm-Updates im Internet: Stand 02/16");
    EXPECT_EQ(label("lblFeld4")->text(), "Die von Ihnen benutzte Version des Programms: Stand 02/16");
    EXPECT_EQ(label("lblFeld5")->text(), "Der folgende Link führt Sie zur Homepage von Kelvara.");
    EXPECT_EQ(label("lblFeld1")->text(), "www.kelvara.example");
    // The link label alone is coloured (0, 0, 192) and underlined.
    EXPECT_EQ(label("lblFeld1")->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_TRUE(label("lblFeld1")->font().underline());
    EXPECT_TRUE(form->versionPruefen()->isChecked());
    EXPECT_TRUE(tp.meldungen.gezeigt().empty());
}

TEST_F(FrmMVAuswahlTest, TextsFromOutsideAreShownAsPlainText) {
    // Markup arrives in the downloaded version text. An OK is queued in case a message is shown
    // for it.
    netz.dateien["https://service.kelvara.example/ferlux/versionKLV.txt"] = "<b>02/16</b>";
    tp.meldungen.antworten(Antwort::OK);
    starten("CDGRP=KLV\n");
    QLabel* l = label("lblFeld2");
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_EQ(l->text(), "Die Version des Programm-Updates im Internet: Stand <b>02/16</b>");
    // Every label with text must be plain text, so no remote or stored string can be rendered as
    // rich text.
    for (QLabel* jedes : form->findChildren<QLabel*>()) {
        if (!jedes->text().isEmpty()) {
            EXPECT_EQ(jedes->textFormat(), Qt::PlainText) << jedes->objectName().toStdString();
        }
    }
}

TEST_F(FrmMVAuswahlTest, MirHidesTheLineAndPlacesItsLogo) {
    tp.meldungen.antworten(Antwort::OK);
    // With the switch "Nein" the box starts unticked and the message `kVersionAus` is shown.
    starten("CDGRP=MIR\nONLINE_PRUEFUNG=Nein\n");
    ASSERT_TRUE(ergebnis);
    EXPECT_FALSE(form->findChild<QWidget*>("myLine")->isVisible());
    EXPECT_EQ(label("logo")->geometry(), px(500, 0, 6570, 1200));
    EXPECT_FALSE(form->versionPruefen()->isChecked());
    EXPECT_EQ(tp.meldungen.letzte().text, texte::kVersionAus);
}

TEST_F(FrmMVAuswahlTest, LinkClickOpensThePageStoresTheSwitchAndCloses) {
    tp.meldungen.antworten(Antwort::OK);
    starten("CDGRP=TOR\nONLINE_PRUEFUNG=Nein\n");
    // Clicking the box ticks it. The link click must then write "Ja" back before the window
    // closes.
    form->versionPruefen()->click();  // ticked now
    QTest::mouseClick(form->link(), Qt::LeftButton);
    ASSERT_EQ(tp.desktop.seiten().size(), 1u);
    EXPECT_EQ(tp.desktop.seiten()[0], "https://www.solmara.example/download");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(onlinePruefung(), "Ja");
}

TEST_F(FrmMVAuswahlTest, TypeButtonHandsOverAndCloses) {
    tp.meldungen.antworten(Antwort::OK);
    starten("CDGRP=QEV\nONLINE_PRUEFUNG=Nein\n");
    // The DPI is changed only after start, so the font-size check happens when a type button is
    // pressed. The second queued OK answers that message.
    tp.bildschirm.dpi = 120;
    tp.meldungen.antworten(Antwort::OK);
    QTest::mouseClick(form->typKnopf(2), Qt::LeftButton);
    // Button index 2 hands the type code "EW" to the factory double.
    EXPECT_EQ(fabrik.geoeffnet, std::vector<std::string>{"EW"});
    EXPECT_EQ(tp.meldungen.letzte().titel, "Windows-Schriftgrad prüfen");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(onlinePruefung(), "Nein");
}

TEST_F(FrmMVAuswahlTest, ClosingTheWindowStoresTheSwitch) {
    tp.meldungen.antworten(Antwort::OK);
    // Lowercase "nein" still gives a ticked box, and closing stores the value "Ja".
    starten("CDGRP=DUN\nONLINE_PRUEFUNG=nein\n");
    EXPECT_TRUE(form->versionPruefen()->isChecked());
    form->close();
    EXPECT_EQ(onlinePruefung(), "Ja");
}

TEST_F(FrmMVAuswahlTest, BrokenInstallationNeverShowsTheWindow) {
    tp.meldungen.antworten(Antwort::OK);
    // An unknown group code makes the start fail with a "Programm-Start" message. Closing the
    // never-shown form then writes no switch, so the key reads empty.
    starten("CDGRP=ABC\n");
    EXPECT_FALSE(ergebnis);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(tp.meldungen.letzte().titel, "Programm-Start");
    form->close();
    EXPECT_EQ(onlinePruefung(), "");
}

// ------------------------------------------------------ start and info screen

class FrmStartInfoTest : public ::testing::Test {
protected:
    // Every test here shares the folder with images and the program stand. Each test sets only the
    // group and the contract type.
    FrmStartInfoTest() {
        bilderKopieren(ordner);
        zustand.programmOrdner = ordner.pfad();
        zustand.programmStand = "Stand 02/16";
    }
    ProgrammOrdner ordner;
    StartZustand zustand;
};

TEST_F(FrmStartInfoTest, StartScreenKlvGarage) {
    zustand.ovGruppe = "KLV";
    zustand.mvArt = "GAR";
    // The start screen is returned at once as a non-modal window with a wait cursor. The title is
    // split across fields 0 to 2.
    auto fenster = startBildschirmZeigen(zustand, "Mietvertrag für Garagen Nr. 012");
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->isModal());
    EXPECT_EQ(fenster->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(fenster->feld(0)->text(), "Mietvertrag");
    EXPECT_EQ(fenster->feld(1)->text(), "für");
    EXPECT_EQ(fenster->feld(2)->text(), "Garagen");
    // 3700 twips / 15 = 246.67, rounded to 247 pixels, for all three title fields.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fenster->feld(i)->x(), qRound(3700 / 15.0));
    EXPECT_FALSE(fenster->feld(6)->isVisible());
    EXPECT_EQ(fenster->feld(5)->text(), "Kelvara");
    EXPECT_EQ(fenster->feld(3)->text(), "Mietvertrag für Garagen Nr. 012");
    EXPECT_EQ(fenster->feld(4)->text(), "V 2.6.2   Programm-Stand 02/16    Mietvertrag-");
    auto* logo = fenster->findChild<QLabel*>("logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->geometry(), px(90, 120, 2850, 960));
    EXPECT_FALSE(logo->pixmap().isNull());
    // 4095 / 15 = 273 pixels.
    EXPECT_EQ(fenster->height(), qRound(4095 / 15.0));
}

TEST_F(FrmStartInfoTest, InfoBoxMirCondominiumClosesWithSchliessen) {
    zustand.ovGruppe = "MIR";
    zustand.mvArt = "EW";
    bool geprueft = false;
    // `infoZeigen` blocks in a modal dialog, so the checks run inside it. `geprueft` proves the
    // callback really ran before the call returned.
    imDialog([&](QWidget* w) {
        auto* fenster = qobject_cast<FrmStartInfo*>(w);
        ASSERT_NE(fenster, nullptr);
        EXPECT_FALSE(fenster->findChild<QWidget*>("myLine")->isVisible());
        EXPECT_TRUE(fenster->feld(6)->isVisible());
        EXPECT_EQ(fenster->feld(2)->text(), "Eigentumswohnung");
        EXPECT_EQ(fenster->feld(5)->text(), "Ostrenna");
        EXPECT_TRUE(fenster->feld(3)->text().isEmpty());
        EXPECT_EQ(fenster->feld(4)->text(), "V 2.6.2   Programm-Stand 02/16    Mietvertrag-Stand 02/16");
        EXPECT_EQ(fenster->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(fenster->height(), qRound(4150 / 15.0));
        EXPECT_EQ(fenster->findChild<QLabel*>("logo")->geometry(), px(1000, 60, 1425, 1440));
        geprueft = true;
        fenster->schliessenKnopf()->click();
    });
    // Empty number and a contract stand, matching the core test's info-box case.
    infoZeigen(zustand, "", "Stand 02/16", nullptr);
    EXPECT_TRUE(geprueft);
}

// ---------------------------------------------------------- follow-up question

TEST(FrmRixFrage, TheFourButtons) {
    struct Fall {
        int knopf;
        RixAntwort antwort;
    };
    // Button index to answer: 1 is JA, 2 is Noch nicht, 3 is verworfen, and 0 is Abbruch.
    const Fall faelle[] = {{1, kRixJa}, {2, kRixNochNicht}, {3, kRixVerworfen}, {0, kRixAbbruch}};
    for (const auto& f : faelle) {
        FrmRixFrage dialog;
        dialog.show();
        dialog.knopf(f.knopf)->click();
        EXPECT_EQ(dialog.antwort(), f.antwort) << f.knopf;
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(FrmRixFrage, LayoutFocusAndKeys) {
    FrmRixFrage dialog;
    dialog.fuellen({"12.03.2016", "Erika Muster", "Weg 1"});
    EXPECT_EQ(dialog.windowTitle(), "RIX - Formular");
    EXPECT_EQ(dialog.feld(1)->text(), "12.03.2016");
    EXPECT_EQ(dialog.feld(3)->text(), "Erika Muster");
    EXPECT_EQ(dialog.feld(0)->text(), "Weg 1");
    // The date, property and tenant boxes can be read but not edited.
    for (int i : {0, 1, 3}) EXPECT_TRUE(dialog.feld(i)->isReadOnly());
    EXPECT_EQ(dialog.knopf(3)->text(), "Der Mietvertrag wurde verworfen");
    EXPECT_EQ(dialog.pos(), QPoint(128, 123));

    // Tab order: Abbruch, JA, date, property, tenant, Noch nicht, verworfen.
    std::vector<QWidget*> reihe;
    QWidget* w = dialog.knopf(0);
    // Walks the focus chain from the Abbruch button and collects the widgets that take Tab focus.
    // The cap of 20 ends the loop should the chain never come back round.
    do {
        if (w->focusPolicy() & Qt::TabFocus) reihe.push_back(w);
        w = w->nextInFocusChain();
    } while (w != dialog.knopf(0) && reihe.size() < 20);
    const std::vector<QWidget*> erwartet{dialog.knopf(0), dialog.knopf(1), dialog.feld(1), dialog.feld(0),
                                         dialog.feld(3),  dialog.knopf(2), dialog.knopf(3)};
    EXPECT_EQ(reihe, erwartet);

    dialog.show();
    EXPECT_EQ(dialog.focusWidget(), dialog.knopf(0));
    // The close request is ignored, so the dialog stays visible until a button answers.
    dialog.close();  // the close box does nothing
    EXPECT_TRUE(dialog.isVisible());
    // The wait is needed because the dialog may only close after the key event has been processed.
    QTest::keyClick(dialog.knopf(0), Qt::Key_Return);  // Enter answers "Abbruch"
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.antwort(), kRixAbbruch);
}

TEST(FrmRixFrage, EnterPressesTheFocusedButtonEscapeAnswersAbbruch) {
    {
        FrmRixFrage dialog;
        dialog.show();
        dialog.activateWindow();
        // Key events reach the focused widget only once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.knopf(2)->setFocus();
        QTest::keyClick(dialog.knopf(2), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
        EXPECT_EQ(dialog.antwort(), kRixNochNicht);
    }
    FrmRixFrage dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.feld(1)->setFocus();
    // Escape answers Abbruch even while focus is in a read-only box.
    QTest::keyClick(dialog.feld(1), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.antwort(), kRixAbbruch);
}

TEST(FrmRixFrage, QtQuestionReturnsTheAnswer) {
    // `fragen` opens the dialog modally and returns the answer of whichever button closes it.
    imDialog([](QWidget* w) { qobject_cast<FrmRixFrage*>(w)->knopf(3)->click(); });
    QtRixFrage frage;
    EXPECT_EQ(frage.fragen({"01.01.2016", "A", "B"}), kRixVerworfen);
}

// ------------------------------------------------------------ settings dialogs

class EinstellungsDialogTest : public ::testing::Test {
protected:
    pt::TestPlattform tp;
};

TEST_F(EinstellungsDialogTest, MemberNumberWithPointKeepsTheFocusButCancelCloses) {
    FrmBenutzer dialog(tp.plattform);
    BenutzerWerte werte;
    werte[9] = "";
    dialog.werteSetzen(werte);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* nummer = dialog.feld(9);
    nummer->setFocus();
    // A member number typed with a dot, which Speichern must refuse.
    QTest::keyClicks(nummer, "12345.01");

    tp.meldungen.antworten(Antwort::OK);
    // The refusal shows one message with an empty title, keeps the dialog open and leaves focus in
    // the number box.
    QTest::mouseClick(dialog.knopf(1), Qt::LeftButton);  // Speichern
    ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(tp.meldungen.letzte().text,
              "Bitte die vollständige Nummer (ohne den Punkt) eingeben. Beispiel: für 12345.01 bitte "
              "1234501 eingeben.");
    EXPECT_EQ(tp.meldungen.letzte().titel, "");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), nummer);

    tp.meldungen.antworten(Antwort::OK);
    // Leaving the box by Tab runs the same check again and returns the focus to the box.
    QTest::keyClick(nummer, Qt::Key_Tab);
    EXPECT_EQ(tp.meldungen.gezeigt().size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), nummer);

    // Abbruch skips the check: no new message appears, the dialog closes and `cancel()` reports
    // true.
    QTest::mouseClick(dialog.knopf(0), Qt::LeftButton);  // Abbruch: no check
    EXPECT_EQ(tp.meldungen.gezeigt().size(), 2u);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.cancel());
}

TEST_F(EinstellungsDialogTest, EnterPressesTheFocusedButtonEscapeCancels) {
    struct Fall {
        const char* wo;
        int knopf;  // the focused button (-1: the focus in the first box)
        Qt::Key taste;
        bool abgebrochen;
    };
    const Fall faelle[] = {
        {"Enter on Speichern", 1, Qt::Key_Return, false},
        {"Enter on Abbruch", 0, Qt::Key_Enter, true},
        {"Escape in a box", -1, Qt::Key_Escape, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        FrmBenutzer dialog(tp.plattform);
        dialog.werteSetzen(BenutzerWerte{});
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // A button index of -1 means box 1 gets the focus instead of a button.
        QWidget* ziel = f.knopf >= 0 ? static_cast<QWidget*>(dialog.knopf(f.knopf)) : dialog.feld(1);
        ziel->setFocus();
        // `Key_Enter` is the keypad Enter key, so it is sent with `KeypadModifier`.
        QTest::keyClick(ziel, f.taste, f.taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
        EXPECT_EQ(dialog.cancel(), f.abgebrochen);
    }
}

TEST_F(EinstellungsDialogTest, EveryTextOfTheDialogsShowsWhole) {
    FrmBenutzer benutzer(tp.plattform);
    benutzer.werteSetzen(BenutzerWerte{});
    FrmAllgemein allgemein(tp.plattform);
    FrmVerteiler verteiler(tp.plattform, 22);
    FrmRixFrage frage;
    frage.fuellen({"12.03.2016", "Erika Muster", "Weg 1"});
    for (QWidget* w : std::initializer_list<QWidget*>{&benutzer, &allgemein, &verteiler, &frage}) {
        w->show();
        QCoreApplication::processEvents();
        // `abgeschnitteneTexte` lists the texts that do not fit their widget. The failure output
        // names the dialog and each listed text.
        const QStringList fehler = platform::abgeschnitteneTexte(w);
        EXPECT_TRUE(fehler.isEmpty()) << w->objectName().toStdString() << ":\n"
                                      << fehler.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(EinstellungsDialogTest, CorrectedMemberNumberCanBeLeftAndSaved) {
    FrmBenutzer dialog(tp.plattform);
    dialog.werteSetzen({});
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.feld(9)->setFocus();
    QTest::keyClicks(dialog.feld(9), "1234501");
    QTest::keyClick(dialog.feld(9), Qt::Key_Tab);
    // A number without a dot passes the Tab check, so focus moves on to box 10 and saving shows no
    // message.
    EXPECT_EQ(QApplication::focusWidget(), dialog.feld(10));
    QTest::mouseClick(dialog.knopf(1), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.cancel());
    EXPECT_EQ(dialog.werte()[9], "1234501");
    EXPECT_TRUE(tp.meldungen.gezeigt().empty());
}

TEST_F(EinstellungsDialogTest, LandlordDialogLayoutAndLongStoredValues) {
    FrmBenutzer dialog(tp.plattform);
    EXPECT_EQ(dialog.windowTitle(), "Benutzer / Vermieter - Daten");
    BenutzerWerte werte;
    // Values set in code are not cut to a box's length limit, as the 80 stored characters show.
    werte[1] = std::string(80, 'x');  // longer than the box's limit: kept whole
    dialog.werteSetzen(werte);
    EXPECT_EQ(dialog.werte()[1].size(), 80u);
    EXPECT_EQ(dialog.feld(2)->maxLength(), 64);
    // Tab order: boxes from top to bottom (box 6 before box 5), then Abbruch, Speichern.
    const int boxen[] = {1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14};
    QWidget* w = dialog.feld(1);
    // Step i finds the next widget that takes Tab focus and compares it with `boxen[i]`. The loop
    // stops at the last box, so the two buttons are not checked here.
    for (int i = 1; i < 14; ++i) {
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
        EXPECT_EQ(w, dialog.feld(boxen[i])) << i;
    }
}

TEST_F(EinstellungsDialogTest, LandlordEditThroughTheDialogWritesTheFile) {
    ProgrammOrdner ordner;
    // The existing user file supplies "Alt" as the value shown in box 1.
    ordner.benutzer("[PARAM]\nCDGRP=KLV\n[BENUTZER]\nBezeichnung=Alt\n");
    StartZustand zustand;
    zustand.programmOrdner = ordner.pfad();
    zustand.benutzerDatei = ordner.benutzerDatei();
    imDialog([](QWidget* w) {
        auto* d = qobject_cast<FrmBenutzer*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->feld(1)->text(), "Alt");
        d->feld(1)->setText("Neu & <Co>");
        d->feld(5)->setText("030 1");
        d->feld(9)->setText("4711");
        d->knopf(1)->click();
    });
    benutzerDatenBearbeiten(zustand, tp.plattform, nullptr);
    EXPECT_EQ(iniLesen("BENUTZER", "Bezeichnung", ordner.benutzerDatei()), "Neu & <Co>");
    EXPECT_EQ(zustand.mkMitgliedsNr, "4711");
    EXPECT_EQ(zustand.mkTelefon, "030 1");
    EXPECT_EQ(zustand.mkVermieterZeile1, "Neu & <Co> ");
}

TEST_F(EinstellungsDialogTest, CurrencyDialogRefusesBlanks) {
    FrmAllgemein dialog(tp.plattform);
    EXPECT_EQ(dialog.windowTitle(), "Allgemeine Einstellungen");
    EXPECT_EQ(dialog.feld()->maxLength(), 3);
    dialog.show();
    // Empty and blank-only texts are each refused with a beep, giving three beeps in total, and
    // the dialog stays open.
    for (const char* text : {"", " ", "   "}) {
        dialog.feld()->setText(text);
        dialog.knopf(1)->click();
        EXPECT_TRUE(dialog.isVisible()) << "\"" << text << "\"";
    }
    EXPECT_EQ(tp.meldungen.piepser(), 3);
    dialog.knopf(0)->click();  // Abbrechen still closes
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.cancel());

    imDialog([](QWidget* w) {
        auto* d = qobject_cast<FrmAllgemein*>(w);
        EXPECT_EQ(d->feld()->text(), "EUR");
        d->feld()->setText("CHF");
        d->knopf(1)->click();
    });
    // On Speichern the edited value comes back, and on Abbrechen the result is `std::nullopt`.
    EXPECT_EQ(waehrungBearbeiten(tp.plattform, "EUR", nullptr), std::optional<std::string>("CHF"));
    imDialog([](QWidget* w) { qobject_cast<FrmAllgemein*>(w)->knopf(0)->click(); });
    EXPECT_EQ(waehrungBearbeiten(tp.plattform, "EUR", nullptr), std::nullopt);
}

TEST_F(EinstellungsDialogTest, DistributionListDialog) {
    FrmVerteiler dialog(tp.plattform, 22);
    EXPECT_EQ(dialog.windowTitle(), "Standard-Verteiler");
    // Entries appear one per line. The empty entry and everything after it are not shown.
    dialog.listeSetzen("Wohnfläche;Personen;;Verbrauch");
    EXPECT_EQ(dialog.feld()->toPlainText(), "Wohnfläche\nPersonen");
    dialog.show();
    dialog.feld()->setFocus();
    dialog.feld()->moveCursor(QTextCursor::End);
    QTest::keyClick(dialog.feld(), Qt::Key_Return);
    // Typed semicolons are dropped, so they cannot split a key.
    QTest::keyClicks(dialog.feld(), ";Zae;hler;");
    EXPECT_EQ(dialog.feld()->toPlainText(), "Wohnfläche\nPersonen\nZaehler");
    // `liste` removes semicolons inside a line, drops blank and whitespace-only lines, and joins
    // the rest with ';'.
    dialog.feld()->setPlainText("a;b\n\n  \nc\n");  // pasted text
    EXPECT_EQ(dialog.liste(), "ab;c");

    imDialog([](QWidget* w) {
        auto* d = qobject_cast<FrmVerteiler*>(w);
        d->feld()->setPlainText("Fläche\n\nEinheiten\n");
        d->knopf(1)->click();
    });
    EXPECT_EQ(verteilerBearbeiten(tp.plattform, "x;y", 22, nullptr), std::optional<std::string>("Fläche;Einheiten"));
    imDialog([](QWidget* w) { qobject_cast<FrmVerteiler*>(w)->knopf(0)->click(); });
    EXPECT_EQ(verteilerBearbeiten(tp.plattform, "x;y", 22, nullptr), std::nullopt);
}

// A key longer than the cost-line combos take is refused on "Speichern"
// with a note naming it; its line is selected, and once shortened the list
// is saved.
TEST_F(EinstellungsDialogTest, VerteilerListeRefusesAKeyTooLongForTheCombos) {
    // 29 characters, more than the limit of 22 passed to the dialog below.
    const std::string lang = "Wohn- und Nutzfläche anteilig";  // 29 characters
    imDialog([&](QWidget* w) {
        auto* d = qobject_cast<FrmVerteiler*>(w);
        // The surrounding spaces are not counted towards the length, but the selection still
        // covers the whole line including them.
        d->feld()->setPlainText(QString::fromStdString("Personen\n  " + lang + "  \nZähler"));
        tp.meldungen.antworten(Antwort::OK);
        d->knopf(1)->click();
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(tp.meldungen.letzte().text, verteilerZuLangText(lang, 22));
        EXPECT_NE(tp.meldungen.letzte().text.find(lang), std::string::npos);
        EXPECT_EQ(tp.meldungen.letzte().titel, "Standard-Verteiler");
        EXPECT_EQ(d->feld()->textCursor().blockNumber(), 1);
        EXPECT_EQ(d->feld()->textCursor().selectedText(), QString::fromStdString("  " + lang + "  "));
        d->feld()->textCursor().insertText(QStringLiteral("Nutzfläche"));
        d->knopf(1)->click();
    });
    EXPECT_EQ(verteilerBearbeiten(tp.plattform, "x", 22, nullptr),
              std::optional<std::string>("Personen;Nutzfläche;Zähler"));
    // The count is still one, so the shortened list was saved without a second note.
    EXPECT_EQ(tp.meldungen.gezeigt().size(), 1u);
}

TEST_F(EinstellungsDialogTest, TabInDerVerteilerListeGehtZuDenKnoepfen) {
    // Tab at the end of the last key reaches "Speichern"; no TAB is typed.
    imDialog([](QWidget* w) {
        auto* d = qobject_cast<FrmVerteiler*>(w);
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        d->feld()->setFocus();
        d->feld()->moveCursor(QTextCursor::End);
        QTest::keyClick(d->feld(), Qt::Key_Return);
        QTest::keyClicks(d->feld(), "Nutzflaeche");
        // Tab leaves the box for Speichern rather than inserting a tab, and Enter there saves.
        QTest::keyClick(d->feld(), Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([d] { return d->knopf(1)->hasFocus(); }));
        EXPECT_FALSE(d->feld()->toPlainText().contains(QLatin1Char('\t')));
        QTest::keyClick(d->knopf(1), Qt::Key_Return);
    });
    // The initial "Personen" plus the typed key, joined with ';'.
    EXPECT_EQ(verteilerBearbeiten(tp.plattform, "Personen", 22, nullptr),
              std::optional<std::string>("Personen;Nutzflaeche"));
}

}  // namespace
}  // namespace dorvala::startup
