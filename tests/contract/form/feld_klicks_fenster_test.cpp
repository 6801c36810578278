// The block editor, the calendar, the key choice and the check boxes on the
// real contract windows.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include "contract/editing/feld_steuerung.h"
#include "contract/form/fenster_fixture.h"
#include "contract/form/form_ansicht.h"
#include "contract/form/frm_text_bea.h"
#include "contract/form/kalender_qt.h"
#include "contract/form/tab_streifen.h"
#include "platform/ports/testing/meldungen_double.h"
#include "platform/qt/text_sichtbarkeit.h"

namespace dorvala::contract {
namespace {

using testfenster::combo;
using testfenster::FensterUmgebung;
using testfenster::seiteZeigen;
using testfenster::warten;
using testfenster::zeile;
using K = ControlKind;

// Runs `schritt` on the block editor once it is open.
void imEditor(std::function<void(FrmTextBea&)> schritt) {
    // Clicking the block button opens the editor modally, so that click does not return until the
    // dialog closes. The zero-delay timer must be queued before the click; the step then runs
    // inside the dialog's own event loop, polling until the active modal widget is a FrmTextBea.
    QTimer::singleShot(0, [schritt] {
        FrmTextBea* d = nullptr;
        warten([&d] {
            d = qobject_cast<FrmTextBea*>(QApplication::activeModalWidget());
            return d != nullptr;
        });
        // ASSERT_NE returns only from this lambda, so a missing editor skips the step, and the
        // caller's checks after the click report the failure.
        ASSERT_NE(d, nullptr);
        schritt(*d);
    });
}

TEST(BlockEditorFenster, WohnraumSeite7HinUndZurueck) {
    FensterUmgebung u("WR");
    u.oeffnen();
    zeile(u, 701)->setText("  Erste Zeile ");
    zeile(u, 703)->setText("Dritte");
    u.vertrag.datenGeaendert.setzen(false);
    QWidget* knopf = u.feld(K::BlockButton, 0);
    seiteZeigen(u, knopf);
    std::string gezeigt;
    std::vector<std::string> ergebnis;
    imEditor([&](FrmTextBea& d) {
        gezeigt = d.txtTB()->toPlainText().toStdString();
        EXPECT_EQ(d.windowTitle(), "Text bearbeiten");
        // The three 60-character words make the third paragraph wider than one line box, so it has
        // to wrap into several lines. ergebnis is read before OK so the fields can be compared
        // with exactly what the dialog returned.
        d.txtTB()->setPlainText(QStringLiteral("Eins\n\nDrei ") + QString(60, QChar('w')) + QStringLiteral(" ") +
                                QString(60, QChar('x')) + QStringLiteral(" ") + QString(60, QChar('y')));
        ergebnis = d.anzeigeZeilen();
        QTest::mouseClick(d.cmdOK(), Qt::LeftButton);
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_TRUE(warten([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(gezeigt, "Erste Zeile\n\nDritte");
    // The paragraph comes back split where the box wraps it.
    ASSERT_GT(ergebnis.size(), 3u);
    for (std::size_t k = 0; k < ergebnis.size(); ++k)
        EXPECT_EQ(zeile(u, 701 + static_cast<int>(k))->text().toStdString(), ergebnis[k]) << k;
    EXPECT_EQ(zeile(u, 701)->text(), "Eins");
    EXPECT_EQ(zeile(u, 702)->text(), "");
    EXPECT_TRUE(zeile(u, 703)->text().startsWith("Drei "));
    // The block's last line, 718, is cleared because the new text fills fewer lines than the block
    // has.
    EXPECT_EQ(zeile(u, 718)->text(), "");
    EXPECT_TRUE(u.vertrag.datenGeaendert);
    // The focus returns to the block's first line after the dialog has closed, and only once
    // events have run, so the check waits for it.
    ASSERT_TRUE(warten([&] { return u.form->focusWidget() == zeile(u, 701); }))
        << (u.form->focusWidget() ? u.form->focusWidget()->objectName().toStdString() : "-");
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
}

// Button 1 on WR edits only 601 to 603. Four lines make OK show the warning and leave the dialog
// open, and cancelling afterwards leaves the fields as they were.
TEST(BlockEditorFenster, ZuVieleZeilenDannAbbrechen) {
    FensterUmgebung u("WR");
    u.oeffnen();
    zeile(u, 601)->setText("bleibt");
    QWidget* knopf = u.feld(K::BlockButton, 1);
    seiteZeigen(u, knopf);
    bool offen = false;
    imEditor([&](FrmTextBea& d) {
        d.txtTB()->setPlainText(QStringLiteral("a\nb\nc\nd"));
        QTest::mouseClick(d.cmdOK(), Qt::LeftButton);
        // Read between OK and Abbruch, this shows whether the refused OK kept the dialog open.
        offen = d.isVisible();
        QTest::mouseClick(d.cmdAbbruch(), Qt::LeftButton);
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_TRUE(warten([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(offen);
    ASSERT_FALSE(u.tp.meldungen.gezeigt().empty());
    EXPECT_EQ(u.tp.meldungen.letzte().text, "Zu viele Zeilen. Bitte maximal 3 Zeilen eingeben");
    EXPECT_EQ(u.tp.meldungen.letzte().titel, "Text bearbeiten");
    EXPECT_EQ(zeile(u, 601)->text(), "bleibt");
    EXPECT_EQ(zeile(u, 602)->text(), "");
}

TEST(BlockEditorDialog, EnterNachZeile18IstEineZuViel) {
    platform::testing::MeldungenDouble meldungen;
    // Each message is answered with OK, so the refusal box closes by itself and does not block the
    // test.
    meldungen.reaktion = [](const platform::Meldung&) { return std::optional{platform::Antwort::OK}; };
    std::vector<std::string> zeilen;
    for (int k = 1; k <= 18; ++k) zeilen.push_back("Zeile " + std::to_string(k));
    FrmTextBea d(zeilen, 18, 168, &meldungen);
    d.show();
    EXPECT_EQ(d.anzeigeZeilen(), zeilen);
    d.txtTB()->setFocus();
    d.txtTB()->moveCursor(QTextCursor::End);
    // Return in the box adds a 19th, empty line; it does not trigger the default button.
    QTest::keyClick(d.txtTB(), Qt::Key_Return);  // a new line, no button
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.anzeigeZeilen().size(), 19u);
    QTest::mouseClick(d.cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(meldungen.texte(), std::vector<std::string>{"Zu viele Zeilen. Bitte maximal 18 Zeilen eingeben"});
    // After the refusal, the cursor sits at the very end. characterCount counts the document's
    // closing paragraph separator, so the last cursor position is one less.
    EXPECT_EQ(d.txtTB()->textCursor().position(), d.txtTB()->document()->characterCount() - 1);
    // Backspace removes the empty 19th line, so the second OK is accepted and returns the original
    // 18 lines.
    QTest::keyClick(d.txtTB(), Qt::Key_Backspace);
    QTest::mouseClick(d.cmdOK(), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.ergebnis(), zeilen);
}

TEST(BlockEditorDialog, EscapeBrichtAbEnterAufDemKnopfDruecktIhn) {
    struct Fall {
        const char* wo;
        bool aufOk;  // the focus on OK (else in the box)
        Qt::Key taste;
        QDialog::DialogCode ergebnis;
    };
    const Fall faelle[] = {
        {"Escape in the box", false, Qt::Key_Escape, QDialog::Rejected},
        {"Enter on OK", true, Qt::Key_Return, QDialog::Accepted},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        FrmTextBea d({"Zeile 1"}, 18, 168, nullptr);
        d.show();
        d.activateWindow();
        // The dialog must be the active window before a key click, or the key would not reach the
        // widget that has the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // Each case builds its own dialog, because the key in the previous case closed the one
        // before it.
        QWidget* ziel = f.aufOk ? static_cast<QWidget*>(d.cmdOK()) : d.txtTB();
        ziel->setFocus();
        QTest::keyClick(ziel, f.taste);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }));
        EXPECT_EQ(d.result(), f.ergebnis);
        if (f.ergebnis == QDialog::Accepted) {
            EXPECT_EQ(d.ergebnis(), std::vector<std::string>{"Zeile 1"});
        }
    }
    // abgeschnitteneTexte lists each text the dialog does not show whole; an empty list means
    // every text fits.
    FrmTextBea d({"Zeile 1"}, 18, 168, nullptr);
    d.show();
    const QStringList fehler = platform::abgeschnitteneTexte(&d);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

TEST(BlockEditorDialog, LeereBoxGibtEineLeereZeile) {
    // Lines that are empty or only spaces give an empty box. anzeigeZeilen still returns one empty
    // line, never an empty list.
    FrmTextBea d({"", " ", ""}, 3, 150, nullptr);
    EXPECT_EQ(d.txtTB()->toPlainText(), "");
    EXPECT_EQ(d.anzeigeZeilen(), std::vector<std::string>{""});
    // A line longer than 256 characters comes back whole.
    FrmTextBea lang({std::string(300, 'a')}, 35, 170, nullptr);
    // The 300-character line may come back split into several lines, but joined together they give
    // back every character.
    const auto z = lang.anzeigeZeilen();
    std::string alles;
    for (const auto& t : z) alles += t;
    EXPECT_EQ(alles, std::string(300, 'a'));
}

TEST(BlockEditorFenster, GewerbeZweiterKnopf) {
    FensterUmgebung u("GEW");
    u.oeffnen();
    zeile(u, 625)->setText("Zeile 25");
    u.vertrag.datenGeaendert.setzen(false);
    QWidget* knopf = u.feld(K::BlockButton, 1);
    seiteZeigen(u, knopf);
    std::string gezeigt;
    imEditor([&](FrmTextBea& d) {
        gezeigt = d.txtTB()->toPlainText().toStdString();
        d.txtTB()->setPlainText(QStringLiteral("Oben\nUnten"));
        QTest::mouseClick(d.cmdOK(), Qt::LeftButton);
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_TRUE(warten([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(gezeigt, std::string(24, '\n') + "Zeile 25");
    EXPECT_EQ(zeile(u, 601)->text(), "Oben");
    EXPECT_EQ(zeile(u, 602)->text(), "Unten");
    EXPECT_EQ(zeile(u, 625)->text(), "");
    EXPECT_TRUE(u.vertrag.datenGeaendert);
    ASSERT_TRUE(warten([&] { return u.form->focusWidget() == zeile(u, 619); }))
        << (u.form->focusWidget() ? u.form->focusWidget()->objectName().toStdString() : "-");
}

// The date combo opens the calendar in place of a drop-down list. The calendar shares the combo's
// parent and opens on today's date from the test clock.
TEST(KalenderFenster, DatumsComboOeffnetKalenderKlickSchreibt) {
    FensterUmgebung u("WR");
    u.oeffnen();
    QComboBox* c = combo(u, 200);
    seiteZeigen(u, c);
    c->setFocus();
    ASSERT_TRUE(warten([c] { return c->hasFocus(); }));
    c->showPopup();
    QtKalender* k = u.form->kalender();
    ASSERT_TRUE(k->widget());
    ASSERT_TRUE(warten([k] { return k->widget()->isVisible(); }));
    EXPECT_EQ(k->widget()->parentWidget(), c->parentWidget());
    const Datum heute = u.tp.uhr.heute();
    EXPECT_EQ(k->widget()->selectedDate(), QDate(heute.jahr, heute.monat, heute.tag));
    // At 15 twips per pixel, 320 twips come to 21.33, which rounds to 21 pixels.
    EXPECT_EQ(k->widget()->y(), c->y() + 21);  // 320 twips below the combo's top
    u.vertrag.datenGeaendert.setzen(false);
    // Emitting clicked stands in for a mouse click on a day. The handler writes the date as
    // dd.MM.yyyy, hides the calendar and marks the data as changed.
    emit k->widget()->clicked(QDate(2026, 7, 3));
    EXPECT_EQ(c->currentText(), "03.07.2026");
    EXPECT_FALSE(k->widget()->isVisible());
    EXPECT_TRUE(u.vertrag.datenGeaendert);
    // A key combo opens its list, no calendar.
    QComboBox* schluessel = combo(u, 401);
    seiteZeigen(u, schluessel);
    // For the key combo 401, aufklappen returns false, so no calendar opens.
    EXPECT_FALSE(u.form->feldSteuerung()->aufklappen(*u.form->model().finden(K::ComboBox, 401)));
}

// The calendar shows today even when the GAR date box holds another date, and opening it leaves
// that date untouched.
TEST(KalenderFenster, ZeigtHeute) {
    FensterUmgebung u("GAR");
    u.oeffnen();
    QComboBox* c = combo(u, 0);
    seiteZeigen(u, c);
    c->setEditText("01.01.2001");
    c->showPopup();
    QCalendarWidget* k = u.form->kalender()->widget();
    ASSERT_TRUE(k);
    const Datum heute = u.tp.uhr.heute();
    EXPECT_EQ(k->selectedDate(), QDate(heute.jahr, heute.monat, heute.tag));
    EXPECT_EQ(c->currentText(), "01.01.2001");
    // A mouse press on a label hides it.
    QTest::mousePress(u.feld(K::Label, 0) ? u.feld(K::Label, 0) : u.form->ansicht().seite(0), Qt::LeftButton);
    EXPECT_FALSE(k->isVisible());
}

TEST(SchluesselWahlFenster, WohnraumSeite4SchreibtNotiz) {
    FensterUmgebung u("WR");
    u.oeffnen();
    QComboBox* c = combo(u, 401);
    seiteZeigen(u, c);
    // If the shipped files gave combo 401 no entries, two are set through the model so that there
    // is something to pick.
    if (c->count() == 0)
        u.form->model().setzeEintraege(*u.form->model().finden(K::ComboBox, 401), {"Wohnfläche", "Personen"});
    ASSERT_GT(c->count(), 0);
    c->setFocus();
    ASSERT_TRUE(warten([c] { return c->hasFocus(); }));
    c->showPopup();
    QAbstractItemView* liste = c->view();
    ASSERT_TRUE(warten([liste] { return liste->isVisible(); }));
    const QModelIndex eintrag = liste->model()->index(0, 0);
    const QString key = eintrag.data().toString();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(eintrag).center());
    ASSERT_TRUE(warten([&] { return !zeile(u, 460)->text().isEmpty(); }));
    EXPECT_EQ(zeile(u, 460)->text(), "2.1 nach " + key);
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
}

TEST(HakenFenster, PauschaleSchreibtDenText) {
    FensterUmgebung u("WR");
    u.oeffnen();
    auto* box = qobject_cast<QCheckBox*>(u.feld(K::CheckBox, 452));
    seiteZeigen(u, box);
    // x = 5 sits on the check indicator at the box's left edge. Ticking the box writes "Pauschale"
    // into the text box with the same number, 452.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(zeile(u, 452)->text(), "Pauschale");
    EXPECT_TRUE(u.vertrag.datenGeaendert);
    // Enter moves on and does not toggle.
    box->setFocus();
    ASSERT_TRUE(warten([box] { return box->hasFocus(); }));
    // Return moves the focus on to the next field, and the box stays ticked.
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(warten([box] { return !box->hasFocus(); }));
    EXPECT_TRUE(box->isChecked());
}

TEST(ComboFenster, FokusUndTasten) {
    FensterUmgebung u("WR");
    u.oeffnen();
    QComboBox* c = combo(u, 405);
    seiteZeigen(u, c);
    c->setFocus();
    ASSERT_TRUE(warten([c] { return c->hasFocus(); }));
    // Giving combo 405 the focus records its number as letzterComboIndex in the logic state.
    EXPECT_EQ(u.form->logik().zustand().letzterComboIndex, 405);
    const QString vorher = c->currentText();
    // Up moves the focus out of the combo instead of choosing the previous entry, so its text
    // stays the same and nothing is written into 460.
    QTest::keyClick(c, Qt::Key_Up);
    ASSERT_TRUE(warten([c] { return !c->hasFocus(); }));
    EXPECT_EQ(c->currentText(), vorher);
    EXPECT_EQ(zeile(u, 460)->text(), "");
}

}  // namespace
}  // namespace dorvala::contract
