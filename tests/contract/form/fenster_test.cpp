// The contract window offscreen: load and first page, tabs with real mouse
// clicks, function keys with real key presses, closing, END, the activation
// tracker, sizing, and the factory of the type choice.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolTip>

#include "contract/commands/werkzeuge.h"
#include "contract/form/breiten_mass_qt.h"
#include "contract/form/fenster_fixture.h"
#include "contract/form/tab_streifen.h"
#include "contract/form/vertrags_fabrik.h"
#include "contract/form/werkzeuge_qt.h"
#include "contract/form_logic/seiten_vorbereiten.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "platform/ports/einheiten.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::contract {
namespace {

// A caption as shown: the "&" before the access letter takes no room.
QString ohneZugriffszeichen(QString text) {
    // "&&" stands for a literal ampersand, so it is parked as \x01 before every single "&" is
    // dropped and then restored; "&Datei" becomes "Datei", and "A && B" becomes "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

namespace fs = std::filesystem;
using platform::Antwort;
using testfenster::FensterUmgebung;
using testfenster::warten;
using K = ControlKind;

// Records the key presses that reach a widget (the modifier keys left out).
class TastenZaehler : public QObject {
public:
    // Main keys in the order they arrived at the widget.
    std::vector<int> tasten;
    // Always returns false, so every event still reaches the widget; the filter only watches.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int taste = static_cast<QKeyEvent*>(e)->key();
        // Modifiers are left out so a Ctrl+F8 that does reach the field shows up as F8 alone, and
        // a press that is swallowed leaves the list empty.
        if (taste != Qt::Key_Control && taste != Qt::Key_Shift && taste != Qt::Key_Alt) tasten.push_back(taste);
        return false;
    }
};

// A tip as the user reads it: rich text without its markup.
std::string alsKlartext(const QString& tipp) {
    // Qt::mightBeRichText is a heuristic: plain tips come back unchanged, and anything that looks
    // like markup is parsed as HTML and flattened. This lets a tooltip be compared with a message
    // box text.
    if (!Qt::mightBeRichText(tipp)) return tipp.toStdString();
    QTextDocument dokument;
    dokument.setHtml(tipp);
    return dokument.toPlainText().toStdString();
}

// The captions the user sees, in menu-bar order: hidden menus are skipped and the access "&" is
// removed.
std::vector<std::string> sichtbareUeberschriften(QMenuBar* leiste) {
    std::vector<std::string> r;
    for (QAction* a : leiste->actions())
        if (a->isVisible()) r.push_back(ohneZugriffszeichen(a->text()).toStdString());
    return r;
}

// Sends a real left click to the centre of the tab's rectangle, so the switch runs through the
// strip's own mouse handling and the field check, not through a direct call.
void tabKlicken(Vertragsformular& f, int index) {
    TabStreifen* leiste = f.tabFeld();
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->reiterRechteck(index).center());
}

// A default environment opens the residential type ("WR").
TEST(Fenster, ResidentialFormComesUpLoadedWithItsFirstPage) {
    FensterUmgebung u;
    Vertragsformular& f = u.oeffnen();
    EXPECT_EQ(f.logik().zustand().ergebnis, LadeErgebnis::Vollstaendig);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Mietvertrag über Wohnraum"));
    // Opening the form counts as its first activation.
    EXPECT_EQ(f.aktivierungen(), 1);

    // Eight tabs with their captions, the first page shown.
    TabStreifen* tabs = f.tabFeld();
    // ASSERT, because the loop below indexes eight panels.
    ASSERT_EQ(tabs->anzahl(), 8);
    // The caption keeps its trailing space.
    EXPECT_EQ(tabs->reiterText(3), QStringLiteral("§ 4, 6, 7 Miete "));
    EXPECT_EQ(tabs->aktuell(), 0);
    ASSERT_EQ(f.panelAnzahl(), 8);
    // Only panel 0 is visible; the other seven stay hidden until their tab is chosen.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.panel(i)->isVisible(), i == 0) << i;

    // Prefilled, unchanged, the focus in the first field.
    auto* vermieter = qobject_cast<QLineEdit*>(u.feld(K::TextBox, 0));
    ASSERT_NE(vermieter, nullptr);
    EXPECT_EQ(vermieter->text(), QStringLiteral("Hanna Beispiel"));
    // A second prefilled text box, with the bank name.
    EXPECT_EQ(qobject_cast<QLineEdit*>(u.feld(K::TextBox, 308))->text(), QStringLiteral("Musterbank"));
    EXPECT_TRUE(vermieter->hasFocus());
    // Filling the fields while loading does not count as a user change.
    EXPECT_FALSE(u.vertrag.datenGeaendert);
    // The form registers itself as the active program window in the shared contract state.
    EXPECT_EQ(u.vertrag.aktivesFenster, static_cast<ProgrammFenster*>(&f));

    // The leading space belongs to the text, and PlainText keeps it from being read as markup.
    EXPECT_EQ(f.lblMVVersion()->text(), QStringLiteral(" Mietvertrag-Stand 02/16"));
    EXPECT_EQ(f.lblMVVersion()->textFormat(), Qt::PlainText);
    EXPECT_EQ(sichtbareUeberschriften(f.menuBar()),
              (std::vector<std::string>{"Datei", "Einstellungen", "Datensicherung", "Archiv", "Hilfe"}));
    // The print tip ends with the current printer name from the contract state; the activation
    // test shows it being refreshed.
    EXPECT_EQ(f.werkzeuge().aktion(kBandToolBar, kWzDruck)->toolTip(),
              QStringLiteral("Druckvorschau (F8) ") + QString::fromStdString(u.vertrag.aktDrucker));
    EXPECT_TRUE(f.werkzeuge().aktion(kBandToolBar, kWzSichern)->isVisible());
    // Loading leaves page templates 1 to 16 in the type's work folder, under the names
    // vorlagenSeitenName gives.
    for (int n = 1; n <= 16; ++n) EXPECT_TRUE(fs::exists(u.ordner.arbeitsOrdner("WR") / vorlagenSeitenName(n)));
    // The start screen is gone, the pointer is back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // No start-info window is still visible among the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->inherits("dorvala::startup::FrmStartInfo"));
}

TEST(Fenster, LayoutModeShowsTheLayoutMenu) {
    // The second argument is the command line; "/LM" turns on layout mode.
    FensterUmgebung u("WR", "/LM");
    Vertragsformular& f = u.oeffnen();
    // In layout mode an extra last menu appears.
    EXPECT_EQ(sichtbareUeberschriften(f.menuBar()).back(), "Talmo");
    // isVisibleTo(&f) checks visibility relative to the form, so it does not depend on whether the
    // form itself is shown.
    EXPECT_TRUE(u.feld(K::CheckBox, 0)->isVisibleTo(&f));
}

TEST(Fenster, LayoutModeOpensThePropertyDialogOnDoubleClickAndCheckBoxClick) {
    struct Fall {
        const char* kommandozeile;
        bool layoutModus;
    };
    // The same steps run with and without layout mode; only the recorded openings differ.
    for (const Fall& fall : {Fall{"/LM", true}, Fall{"", false}}) {
        SCOPED_TRACE(fall.kommandozeile);
        FensterUmgebung u("WR", fall.kommandozeile);
        Vertragsformular& f = u.oeffnen();
        std::vector<std::string> geoeffnet;
        // The property dialog is replaced by a recorder, which stores "Art Steuerelement" for each
        // opening.
        f.setzeFeldPropDialog([&](FeldProp& fp) { geoeffnet.push_back(fp.Art + " " + fp.Steuerelement); });

        // A synthetic double click at local (2,2), sent with sendEvent, is handled synchronously,
        // so it is recorded before the checks run.
        const auto doppelklick = [](QWidget* w) {
            ASSERT_NE(w, nullptr);
            QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        doppelklick(u.feld(K::TextBox, 0));
        doppelklick(f.feldWidget({K::Label, 0}));
        auto* box = qobject_cast<QCheckBox*>(u.feld(K::CheckBox, 0));
        ASSERT_NE(box, nullptr);
        if (fall.layoutModus) box->click();  // outside layout mode the template box is hidden

        if (fall.layoutModus) {
            // The order follows the order of the actions: text box, then label, then check box,
            // each element 0.
            EXPECT_EQ(geoeffnet, (std::vector<std::string>{"txt txtM000", "lbl lblM000", "chk chkM000"}));
            EXPECT_EQ(f.feldProp().ModusMV, 0);
        } else {
            // Outside layout mode the double clicks open nothing.
            EXPECT_TRUE(geoeffnet.empty());
        }
    }
}

TEST(Fenster, InterimSaveOffHidesTheToolbarButtonsOnly) {
    // The third argument adds lines to the user INI file, here switching interim saving off.
    FensterUmgebung u("WR", {}, {"[BENUTZER]", "Zwischenspeicherung=0"});
    Vertragsformular& f = u.oeffnen();
    EXPECT_FALSE(f.werkzeuge().aktion(kBandToolBar, kWzSichern)->isVisible());
    EXPECT_FALSE(f.werkzeuge().aktion(kBandToolBar, kWzOeffnen)->isVisible());
    // Only the toolbar band hides the buttons; the same action in the Datei band stays visible.
    EXPECT_TRUE(f.werkzeuge().aktion(kBandDatei, kWzSichern)->isVisible());
    // F7 still reaches SAVE.
    QTest::keyClick(u.feld(K::TextBox, 0), Qt::Key_F7);
    EXPECT_EQ(u.befehle, std::vector<std::string>{"SAVE"});
}

TEST(Fenster, TabClicksSwitchPagesAndFocusTheFirstField) {
    FensterUmgebung u;
    Vertragsformular& f = u.oeffnen();

    tabKlicken(f, 2);
    EXPECT_EQ(f.tabFeld()->aktuell(), 2);
    EXPECT_TRUE(f.panel(2)->isVisible());
    EXPECT_FALSE(f.panel(0)->isVisible());
    // aktSeite counts from 1 and tab indexes from 0, so tab 2 is page 3.
    EXPECT_EQ(f.logik().zustand().aktSeite, 3);
    // The combo box may pass its focus to a child widget, so either one counts.
    EXPECT_TRUE(u.feld(K::ComboBox, 200)->hasFocus() ||
                u.feld(K::ComboBox, 200)->isAncestorOf(QApplication::focusWidget()));

    tabKlicken(f, 6);
    EXPECT_TRUE(u.feld(K::CheckBox, 603)->hasFocus());

    // The tab already shown: the page stays, the focus goes to its first field.
    u.feld(K::CheckBox, 603)->nextInFocusChain()->setFocus();
    tabKlicken(f, 6);
    EXPECT_TRUE(f.panel(6)->isVisible());
    EXPECT_TRUE(u.feld(K::CheckBox, 603)->hasFocus());
}

TEST(Fenster, CtrlTabAndCtrlPageKeysWalkThePagesThroughTheSameCheck) {
    FensterUmgebung u;
    Vertragsformular& f = u.oeffnen();
    QWidget* feld0 = u.feld(K::TextBox, 0);
    ASSERT_TRUE(feld0->hasFocus());
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers mods;
        int seite;  // selected afterwards, from 0
    };
    // Traced from tab 0: Ctrl+Tab gives 1, Ctrl+PgDn 2, Ctrl+Shift+Backtab 1, Ctrl+PgUp 0,
    // Ctrl+PgUp again wraps to 7 (the last of 8), and Ctrl+Tab wraps back to 0.
    const Fall faelle[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_PageUp, Qt::ControlModifier, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 7},  // wraps around
        {Qt::Key_Tab, Qt::ControlModifier, 0},
        {Qt::Key_Tab, Qt::NoModifier, 0},  // a plain Tab moves the focus only
    };
    for (const Fall& fall : faelle) {
        // Each key goes to the focused widget, as a real press would; the form receives it only
        // when nothing has focus.
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        QTest::keyClick(ziel, fall.taste, fall.mods);
        EXPECT_EQ(f.tabFeld()->aktuell(), fall.seite) << fall.taste;
        EXPECT_TRUE(f.panel(fall.seite)->isVisible()) << fall.taste;
        // For every case aktSeite equals the tab index plus 1.
        EXPECT_EQ(f.logik().zustand().aktSeite, fall.seite + 1) << fall.taste;
    }
    // A refused value keeps its page, as with a click.
    f.tabFeld()->wechseln(1);
    QWidget* feld = QApplication::focusWidget();
    ASSERT_NE(feld, nullptr);
    // The check receives the widget being left and the target widget, and returns false to refuse.
    // Here only leaving feld is refused.
    f.setzeFeldPruefung([&](QWidget* verlassen, QWidget*) { return verlassen != feld; });
    QTest::keyClick(feld, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.tabFeld()->aktuell(), 1);
    EXPECT_TRUE(feld->hasFocus());
}

TEST(Fenster, ARefusedValueKeepsItsPageAndFocus) {
    FensterUmgebung u;
    Vertragsformular& f = u.oeffnen();
    QWidget* feld0 = u.feld(K::TextBox, 0);
    ASSERT_TRUE(feld0->hasFocus());
    // Counts the calls, so the test can show that each tab click runs the check exactly once.
    int pruefungen = 0;
    f.setzeFeldPruefung([&](QWidget* verlassen, QWidget*) {
        ++pruefungen;
        return verlassen != feld0;
    });
    // The focus is in feld0, and leaving feld0 is refused, so the click must change nothing.
    tabKlicken(f, 3);
    EXPECT_EQ(pruefungen, 1);
    EXPECT_EQ(f.tabFeld()->aktuell(), 0);
    EXPECT_TRUE(f.panel(0)->isVisible());
    EXPECT_FALSE(f.panel(3)->isVisible());
    EXPECT_TRUE(feld0->hasFocus());

    // Accepted: one check, and the page changes.
    f.setzeFeldPruefung([&](QWidget*, QWidget*) {
        ++pruefungen;
        return true;
    });
    tabKlicken(f, 3);
    EXPECT_EQ(pruefungen, 2);
    EXPECT_TRUE(f.panel(3)->isVisible());
    // TextBox 300 is the first field of tab 3, so it receives the focus.
    EXPECT_TRUE(u.feld(K::TextBox, 300)->hasFocus());
}

TEST(Fenster, FunctionKeysWithRealKeyPresses) {
    FensterUmgebung u;
    Vertragsformular& f = u.oeffnen();
    QWidget* feld = u.feld(K::TextBox, 0);
    TastenZaehler imFeld;
    // The counter shows which key presses got past the form's key handling to the field.
    feld->installEventFilter(&imFeld);

    // F8 with DRUCK disabled: nothing runs, the field sees nothing.
    f.logik().steuerung().TB_Set(";HELP;NEW;");
    QTest::keyClick(feld, Qt::Key_F8);
    // F8 runs no command while DRUCK is off.
    EXPECT_TRUE(u.befehle.empty());
    // F3 is swallowed.
    QTest::keyClick(feld, Qt::Key_F3);
    // The field's filter saw neither F8 nor F3, so both were taken before reaching it.
    EXPECT_TRUE(imFeld.tasten.empty());

    // Ctrl+F8 is F8.
    f.logik().steuerung().TB_Set(kBefehlsListe);
    QTest::keyClick(feld, Qt::Key_F8, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_F8);
    QTest::keyClick(feld, Qt::Key_F8, Qt::ShiftModifier);
    // Ctrl, plain and Shift presses of F8 each give DRUCK, and none of them reaches the field.
    EXPECT_EQ(u.befehle, (std::vector<std::string>{"DRUCK", "DRUCK", "DRUCK"}));
    EXPECT_TRUE(imFeld.tasten.empty());

    // F1: the help file; other keys reach the field.
    ASSERT_TRUE(dateiAtomarSchreiben(u.ordner.pfad() / "WR" / "pdfhlpKLV.pdf", "%PDF"));
    QTest::keyClick(feld, Qt::Key_F1);
    // Exactly one file was opened.
    ASSERT_EQ(u.tp.desktop.dateien().size(), 1u);
    EXPECT_EQ(u.tp.desktop.dateien()[0], u.ordner.pfad() / "WR" / "pdfhlpKLV.pdf");
    // (Entering the field selected its text; the caret goes to its end.)
    qobject_cast<QLineEdit*>(feld)->end(false);
    QTest::keyClick(feld, Qt::Key_X);
    // X is the only key that reached the field.
    EXPECT_EQ(imFeld.tasten, std::vector<int>{Qt::Key_X});
    EXPECT_EQ(qobject_cast<QLineEdit*>(feld)->text(), QStringLiteral("Hanna Beispielx"));
    // Detaches the counter before it goes out of scope at the end of the test.
    feld->removeEventFilter(&imFeld);
}

TEST(Fenster, AUserCloseWithChangesAsksAndNoKeepsTheWindow) {
    FensterUmgebung u;
    Vertragsformular& f = u.oeffnen();
    // A pending change makes a user close ask first.
    u.vertrag.datenGeaendert = true;
    // The next question is answered No.
    u.tp.meldungen.antworten(Antwort::Nein);
    // close() returns false when the close is refused; the window stays, and so do the print
    // values and the change flag.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.letzte().titel, "Programm beenden");
    EXPECT_TRUE(u.vertrag.druckWerte.has_value());
    EXPECT_TRUE(u.vertrag.datenGeaendert);

    // Answered Yes, the close goes through: the print values are cleared and the active window is
    // reset.
    u.tp.meldungen.antworten(Antwort::Ja);
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(u.vertrag.druckWerte.has_value());
    EXPECT_EQ(u.vertrag.aktivesFenster, nullptr);
    // The form is deleted later, so the test waits until the u.form guard is null.
    EXPECT_TRUE(warten([&] { return u.form.isNull(); }));
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
}

TEST(Fenster, AUserCloseWithoutChangesAsksNothing) {
    FensterUmgebung u;
    Vertragsformular& f = u.oeffnen();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
}

TEST(Fenster, EndAsksNothingTwice) {
    // Runs END once through the toolbar action and once through F12, both with changes and a Yes
    // answer.
    for (bool perTaste : {false, true}) {
        SCOPED_TRACE(perTaste ? "F12" : "Ende");
        FensterUmgebung u;
        Vertragsformular& f = u.oeffnen();
        u.vertrag.datenGeaendert = true;
        u.tp.meldungen.antworten(Antwort::Ja);
        if (perTaste)
            QTest::keyClick(u.feld(K::TextBox, 0), Qt::Key_F12);
        else
            f.werkzeuge().aktion(kBandToolBar, kWzEnde)->trigger();
        EXPECT_TRUE(warten([&] { return u.form.isNull(); }));
        // One question in all, so the close that follows END does not ask again, and END records
        // no command.
        EXPECT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
        EXPECT_TRUE(u.befehle.empty());
    }
}

TEST(Fenster, AFailedLoadClosesAtItsFirstActivationWithoutAsking) {
    FensterUmgebung u;
    // A directory named Archiv.ini, where a file is expected, makes the load fail.
    fs::create_directories(u.ordner.pfad() / "WR" / "Archiv.ini");
    // starten() opens without waiting for the form, which is then seen only through u.form.
    u.starten();
    EXPECT_TRUE(warten([&] { return u.form.isNull(); }));
    // Only the error text of the load; no closing question.
    EXPECT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    // The single message is the load's error box with an OK button.
    EXPECT_EQ(u.tp.meldungen.letzte().knoepfe, platform::Knoepfe::OK);
}

// Why a load stops early: a page template missing, a work folder that
// cannot be written (read-only or full program folder), the field records
// not readable.
struct FruehStopp {
    // Becomes the test name suffix through the name generator of the instantiation.
    const char* name;
    // Changes the program folder before the form opens, so that loading stops early.
    std::function<void(const testlogik::ProgrammOrdner&)> anrichten;
};

// A parameterised suite with no state of its own; each case takes a FruehStopp.
class FensterFruehStopp : public ::testing::TestWithParam<FruehStopp> {};

TEST_P(FensterFruehStopp, ShowsTheFirstPageAndRefusesPrinting) {
    FensterUmgebung u;
    GetParam().anrichten(u.ordner);
    Vertragsformular& f = u.oeffnen();
    EXPECT_EQ(f.logik().zustand().ergebnis, LadeErgebnis::FruehGestoppt);
    EXPECT_TRUE(f.isVisible());
    // The stop reports at least one message.
    EXPECT_GE(u.tp.meldungen.gezeigt().size(), 1u);
    // The selected first tab shows its page, the focus in its first field.
    EXPECT_EQ(f.tabFeld()->aktuell(), 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.panel(i)->isVisible(), i == 0) << i;
    EXPECT_TRUE(u.feld(K::TextBox, 0)->hasFocus());
    // Printing is refused, and its button and menu entry show it.
    EXPECT_FALSE(f.werkzeuge().aktion(kBandToolBar, kWzDruck)->isEnabled());
    EXPECT_FALSE(f.werkzeuge().aktion(kBandDatei, kWzDruck)->isEnabled());
    // Ending stays available, so the user can still leave the form.
    EXPECT_TRUE(f.werkzeuge().aktion(kBandToolBar, kWzEnde)->isEnabled());
    // The disabled button says why when the pointer rests on it, and F8 says
    // the same in a box.
    QAction* drucken = f.werkzeuge().aktion(kBandToolBar, kWzDruck);
    // The toolbar is found by an object name equal to kBandToolBar; widgetForAction gives the
    // button that shows the print action.
    QWidget* knopf =
        f.findChild<QToolBar*>(QString::fromUtf8(kBandToolBar.data(), kBandToolBar.size()))->widgetForAction(drucken);
    ASSERT_NE(knopf, nullptr);
    EXPECT_FALSE(knopf->isEnabled());
    // Hides any earlier tip, so the visible tip afterwards comes from this event.
    QToolTip::hideText();
    const QPoint mitte = knopf->rect().center();
    // A ToolTip help event at the button's centre, with local and global positions, as a resting
    // pointer would send it.
    QHelpEvent zeigen(QEvent::ToolTip, mitte, knopf->mapToGlobal(mitte));
    QApplication::sendEvent(knopf, &zeigen);
    ASSERT_TRUE(QToolTip::isVisible());
    const std::string tipp = alsKlartext(QToolTip::text());
    QToolTip::hideText();
    // rfind(prefix, 0) == 0 checks that the tip starts with the prefix.
    EXPECT_EQ(tipp.rfind("Der Mietvertrag kann nicht gedruckt werden: ", 0), 0u) << tipp;
    // The Datei menu entry carries the same reason as the toolbar button.
    EXPECT_EQ(alsKlartext(f.werkzeuge().aktion(kBandDatei, kWzDruck)->toolTip()), tipp);
    drucken->trigger();
    // Messages are cleared after the trigger, so the count below covers F8 only.
    u.tp.meldungen.zuruecksetzen();
    QTest::keyClick(&f, Qt::Key_F8);
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    // The F8 box shows exactly the text of the tooltip, and no command runs.
    EXPECT_EQ(u.tp.meldungen.letzte().text, tipp);
    EXPECT_TRUE(u.befehle.empty());
    // Another tab changes the page.
    tabKlicken(f, 2);
    EXPECT_TRUE(f.panel(2)->isVisible());
    EXPECT_FALSE(f.panel(0)->isVisible());
}

// Three causes; each test is named after FruehStopp::name, for example
// ShowsTheFirstPageAndRefusesPrinting/VorlageFehlt.
INSTANTIATE_TEST_SUITE_P(
    Ursachen, FensterFruehStopp,
    ::testing::Values(
        FruehStopp{"VorlageFehlt",
                   [](const testlogik::ProgrammOrdner& o) { fs::remove(o.pfad() / "WR" / "WRseite007.crq"); }},
        FruehStopp{"ArbeitsordnerSchreibgeschuetzt",
                   [](const testlogik::ProgrammOrdner& o) {
                       // The work folder must exist before its permissions can be set.
                       fs::create_directories(o.arbeitsOrdner("WR"));
                       // Owner read and execute only: the folder can be listed, but no file can be
                       // created in it.
                       fs::permissions(o.arbeitsOrdner("WR"), fs::perms::owner_read | fs::perms::owner_exec);
                   }},
        FruehStopp{"FeldsaetzeFehlen",
                   [](const testlogik::ProgrammOrdner& o) { fs::remove(o.pfad() / "WR" / "WRprgparam.txt"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fenster, ActivationFollowsOwnDialogsOnly) {
    FensterUmgebung u;
    Vertragsformular& f = u.oeffnen();
    QWidget* feld1 = u.feld(K::TextBox, 1);
    // Focus on field 1 first, so a later move to field 0 can only come from an activation.
    feld1->setFocus();
    ASSERT_TRUE(warten([&] { return feld1->hasFocus(); }));

    // A message box and a window that shows without taking the focus: no activation.
    {
        // A message box parented to the form, shown and then hidden, must not count as an
        // activation.
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("T"), QStringLiteral("Text"), QMessageBox::Ok, &f);
        box.show();
        warten([&] { return box.isVisible(); });
        box.hide();
        // A tooltip-type window that shows without activating must not count either.
        QWidget hinweis(nullptr, Qt::ToolTip);
        hinweis.setAttribute(Qt::WA_ShowWithoutActivating);
        hinweis.show();
        hinweis.hide();
        // A short wait lets pending window events arrive before the count is read.
        QTest::qWait(20);
    }
    EXPECT_EQ(f.aktivierungen(), 1);
    // Reactivating the form itself after these windows still leaves the count at 1.
    f.activateWindow();
    warten([&] { return QApplication::activeWindow() == &f; });
    EXPECT_EQ(f.aktivierungen(), 1);

    // One of our own dialogs closing back to the form: activation, and on the
    // first page the focus goes to txtM(0).
    u.vertrag.aktDrucker = "Tinte 2";
    {
        QDialog dialog(&f);
        dialog.show();
        warten([&] { return dialog.isVisible(); });
        dialog.hide();
    }
    // Hiding the form's own dialog hands activation back, and the count rises to 2.
    EXPECT_TRUE(warten([&] { return f.aktivierungen() == 2; }));
    EXPECT_EQ(f.werkzeuge().aktion(kBandToolBar, kWzDruck)->toolTip(), QStringLiteral("Druckvorschau (F8) Tinte 2"));
    f.activateWindow();
    // The form is on its first page, so the activation moves the focus from field 1 to field 0.
    EXPECT_TRUE(warten([&] { return u.feld(K::TextBox, 0)->hasFocus(); }));

    // Two dialogs over each other: one activation when the last one closes.
    {
        // Hiding b returns to a, not to the form, so the count stays at 2; only hiding a raises it
        // to 3.
        QDialog a(&f), b(&f);
        a.show();
        b.show();
        warten([&] { return b.isVisible(); });
        b.hide();
        QTest::qWait(20);
        EXPECT_EQ(f.aktivierungen(), 2);
        a.hide();
    }
    EXPECT_TRUE(warten([&] { return f.aktivierungen() == 3; }));
}

TEST(Fenster, SizingFitsTabStripAndPanels) {
    FensterUmgebung u;
    Vertragsformular& f = u.oeffnen();
    f.resize(900, 650);
    // Waits until the new size has been laid out before measuring.
    warten([&] { return f.centralWidget()->width() == 900; });
    QWidget* flaeche = f.centralWidget();
    // The tab strip fills the central area except for 15 px at the bottom.
    EXPECT_EQ(f.tabFeld()->geometry(), QRect(0, 0, flaeche->width(), flaeche->height() - 15));
    const QRect client = f.tabFeld()->clientRechteck();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f.panel(i)->geometry(), QRect(client.left(), client.top() + 2, client.width(), client.height()));
    // With a central height h, the strip ends at h-15 and the 17 px status bar spans h-17 to h.
    EXPECT_EQ(f.statusLeiste()->geometry(), QRect(0, flaeche->height() - 17, flaeche->width(), 17));
    // A page that fits shows no scroll bar; a window smaller than the page scrolls.
    EXPECT_LE(f.panel(0)->widget()->height(), f.panel(0)->viewport()->height());
    EXPECT_FALSE(f.panel(0)->verticalScrollBar()->isVisible());
    EXPECT_FALSE(f.panel(0)->horizontalScrollBar()->isVisible());
    f.resize(500, 300);
    warten([&] { return f.centralWidget()->width() == 500; });
    // At 500x300 the page is taller than its viewport.
    EXPECT_GT(f.panel(0)->widget()->height(), f.panel(0)->viewport()->height());
    // The scroll bar appears through a later layout pass, hence the wait.
    EXPECT_TRUE(warten([&] { return f.panel(0)->verticalScrollBar()->isVisible(); }));
    EXPECT_TRUE(f.panel(0)->horizontalScrollBar()->isVisible());
    // Minimised: nothing is laid out; restored: everything is laid out again.
    const QRect vorher = f.tabFeld()->geometry();
    f.showMinimized();
    // Checked only if the window reports being minimised within the wait.
    if (warten([&] { return f.isMinimized(); })) {
        f.resize(1000, 700);
        QTest::qWait(20);
        // A resize while minimised leaves the strip where it was.
        EXPECT_EQ(f.tabFeld()->geometry(), vorher);
        f.showNormal();
        // After restoring, the strip again spans the central width.
        EXPECT_TRUE(warten([&] { return f.tabFeld()->width() == flaeche->width(); }));
    }
    // Very small: the tab strip never gets a negative height.
    f.resize(300, 40);
    // Waits for the height to come down.
    warten([&] { return f.height() <= 200; });
    // h-15 would be negative for a central area under 15 px; the strip's height must still be at
    // least 0.
    EXPECT_GE(f.tabFeld()->height(), 0);
}

TEST(Fenster, OpeningSizeIsTheOuterSizeAndShowsEveryTabAndPage) {
    for (const char* typ : {"WR", "EFH", "EW", "GEW", "GAR"}) {
        SCOPED_TRACE(typ);
        FensterUmgebung u(typ);
        Vertragsformular& f = u.oeffnen();
        const QRect verfuegbar = f.screen()->availableGeometry();
        // 11880 x 8610 twips, frame included, as far as the screen holds it.
        EXPECT_EQ(f.frameGeometry().width(), std::min(792, verfuegbar.width()));
        EXPECT_EQ(f.frameGeometry().height(), std::min(574, verfuegbar.height()));
        // Each tab rectangle lies whole inside the strip.
        for (int i = 0; i < f.tabFeld()->anzahl(); ++i)
            EXPECT_TRUE(f.tabFeld()->rect().contains(f.tabFeld()->reiterRechteck(i))) << i;
        // Every page's panel holds its page; the strip never hides the client area.
        EXPECT_GT(f.tabFeld()->clientRechteck().height(), 200);
    }
}

TEST(Fenster, ACancelledSessionEndBringsTheCloseQuestionBack) {
    FensterUmgebung u;
    Vertragsformular& f = u.oeffnen();
    u.vertrag.datenGeaendert = true;
    // Marks the start of a session end; the flag reads true right away.
    f.sitzungsEndeBeginnt();
    EXPECT_TRUE(f.sitzungEndet());
    // The logout is cancelled: the session goes on.
    QTest::qWait(10);
    // About 10 ms later, with no end following, the flag is off again.
    EXPECT_FALSE(f.sitzungEndet());
    u.tp.meldungen.antworten(Antwort::Nein);
    EXPECT_FALSE(f.close());
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    // The usual close question is back, with the kSchliessenFrage text.
    EXPECT_EQ(u.tp.meldungen.letzte().text, std::string(kSchliessenFrage));
    // During a session end the window closes without a question.
    f.sitzungsEndeBeginnt();
    QPointer<Vertragsformular> fenster = &f;
    EXPECT_TRUE(fenster->close());
    // During a session end the close asks nothing; the count stays at 1.
    EXPECT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
}

TEST(Fenster, CommercialFormClosesItsHintWindowWithIt) {
    FensterUmgebung u("GEW");
    Vertragsformular& f = u.oeffnen();
    // The commercial type has a third visible menu for heating costs.
    EXPECT_EQ(sichtbareUeberschriften(f.menuBar())[2], "Heizkosten Vz");
    // Opens the hint window; a QPointer follows it until it is deleted.
    f.werkzeuge().hinweisZeigen(kWzVzHeizk);
    QPointer<QWidget> hinweis = f.werkzeuge().hinweis();
    ASSERT_TRUE(hinweis);
    // A cancelled close leaves it open.
    u.vertrag.datenGeaendert = true;
    u.tp.meldungen.antworten(Antwort::Nein);
    f.close();
    // A refused close leaves the hint open.
    EXPECT_TRUE(hinweis && hinweis->isVisible());
    // Unloading the form takes the hint with it.
    f.entladen();
    EXPECT_TRUE(warten([&] { return hinweis.isNull(); }));
}

TEST(Fenster, HeatingCostEntriesAreCopiedOnFirstUseAndToggleOncePerTrigger) {
    FensterUmgebung u("GEW");
    Vertragsformular& f = u.oeffnen();
    // The user INI file, which is read back after each step.
    const auto benutzer = u.ordner.benutzerDatei();
    // On first use the entries are copied into section GEWVZHK, with "-1" for checked and "0" for
    // unchecked.
    EXPECT_EQ(iniLesen("GEWVZHK", "VZHK402", benutzer), "-1");
    EXPECT_EQ(iniLesen("GEWVZHK", "VZHK425", benutzer), "0");
    // The action is looked up by band and key.
    QAction* eintrag = f.werkzeuge().aktion(kBandVzHeizk, "VZHK408");
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->text(), QStringLiteral("Heizungskosten/"));
    EXPECT_TRUE(eintrag->isChecked());
    // Each trigger flips the check once and writes the new state at once: "-1", then "0", then
    // "-1" again.
    eintrag->trigger();
    EXPECT_FALSE(eintrag->isChecked());
    EXPECT_EQ(iniLesen("GEWVZHK", "VZHK408", benutzer), "0");
    eintrag->trigger();
    EXPECT_TRUE(eintrag->isChecked());
    EXPECT_EQ(iniLesen("GEWVZHK", "VZHK408", benutzer), "-1");
    // Toggling runs no command and leaves the click-ignore flag off.
    EXPECT_TRUE(u.befehle.empty());
    EXPECT_FALSE(f.logik().zustand().klicksIgnorieren);
}

TEST(Fenster, EveryTypeOpensWithItsPages) {
    for (const char* typ : {"WR", "EFH", "EW", "GEW", "GAR"}) {
        SCOPED_TRACE(typ);
        FensterUmgebung u(typ);
        Vertragsformular& f = u.oeffnen();
        EXPECT_EQ(f.logik().zustand().ergebnis, LadeErgebnis::Vollstaendig)
            << testing::PrintToString(u.tp.meldungen.texte());
        // The tab count comes from the type's data.
        EXPECT_EQ(f.tabFeld()->anzahl(), typDaten(typ)->tabAnzahl);
        // At the opening size every tab is whole inside the strip.
        for (int i = 0; i < f.tabFeld()->anzahl(); ++i) {
            const QRect r = f.tabFeld()->reiterRechteck(i);
            EXPECT_TRUE(f.tabFeld()->rect().contains(r)) << i;
            // Each tab is at least as wide as its caption's advance, so no caption is cut.
            EXPECT_GE(r.width(), f.tabFeld()->fontMetrics().horizontalAdvance(f.tabFeld()->reiterText(i))) << i;
        }
        EXPECT_TRUE(u.feld(K::TextBox, 0)->hasFocus());
    }
}

TEST(BreitenMass, Arial8At1440DpiWhateverThePrinter) {
    // QtBreitenMass is checked against QtMetrik with an 8 pt Arial font.
    QtBreitenMass mass;
    druck::QtMetrik metrik;
    druck::Schrift arial8;
    arial8.name = "Arial";
    arial8.groesse = 8.0;
    EXPECT_DOUBLE_EQ(mass.breite("Hanna Beispiel"), metrik.breite("Hanna Beispiel", arial8));
    // An empty string has width 0.
    EXPECT_EQ(mass.breite(""), 0.0);
    EXPECT_GT(mass.breite("WWWW"), mass.breite("iiii"));
    // 8 points are 160 twips high; a letter is some 50 to 150 twips wide.
    EXPECT_GT(mass.breite("M"), 50.0);
    EXPECT_LT(mass.breite("M"), 200.0);
    // The same text fits in 40 but not in 2, under the same factor.
    EXPECT_TRUE(passtInBreite(mass, "Lindenweg 3", 40, kLenFaktor));
    EXPECT_FALSE(passtInBreite(mass, "Lindenweg 3", 2, kLenFaktor));
}

TEST(Fabrik, OpensTheChosenTypeAndNothingForAnUnknownCode) {
    FensterUmgebung u;
    // The factory is built on the environment's contract state and platform, with an empty string
    // as its third argument.
    VertragsFabrik fabrik(u.vertrag, u.tp.plattform, "");
    // An unknown type code opens nothing and leaves no form behind.
    EXPECT_FALSE(fabrik.oeffnen(u.start, "XY"));
    EXPECT_EQ(fabrik.formular(), nullptr);

    ASSERT_TRUE(fabrik.oeffnen(u.start, "WR"));
    // A QPointer, because the form deletes itself when closed.
    QPointer<Vertragsformular> f = fabrik.formular();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    // The first activation arrives asynchronously after opening, hence the wait.
    EXPECT_TRUE(warten([&] { return f->aktivierungen() == 1; }));
    // WA_DeleteOnClose: closing deletes the form, which the null guard below confirms.
    EXPECT_TRUE(f->testAttribute(Qt::WA_DeleteOnClose));
    f->close();
    EXPECT_TRUE(warten([&] { return f.isNull(); }));
}

}  // namespace
}  // namespace dorvala::contract
