// The contract windows at their opening size, page by page: the focus
// never rests on a widget the user cannot see or type into, the calendar of
// every date combo shows whole wherever its field stands (every cell of its
// day grid with its text), and a page opens with its top in sight.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include <optional>
#include <string>
#include <vector>

#include "contract/editing/combo_felder.h"
#include "contract/editing/feld_steuerung.h"
#include "contract/form/fenster_fixture.h"
#include "contract/form/form_ansicht.h"
#include "contract/form/kalender_qt.h"
#include "contract/form/tab_streifen.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::contract {
namespace {

using testfenster::combo;
using testfenster::FensterUmgebung;
using testfenster::seiteZeigen;
using testfenster::warten;
using K = ControlKind;

const char* const kTypen[] = {"WR", "EFH", "EW", "GEW", "GAR"};

std::string name(const QWidget* w) {
    if (!w) return "-";
    return std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() + "'";
}

// The field a widget belongs to (a combo box's edit line counts as the box).
std::optional<ElementId> feldVon(Vertragsformular& f, const QWidget* w) {
    for (; w && w != &f; w = w->parentWidget()) {
        const ElementId id = f.ansicht().elementVon(w);
        if (id < f.model().anzahl()) return id;
    }
    return std::nullopt;
}

// The last field of a page that takes the focus by keyboard, in tab order.
std::optional<ElementId> letztesFeld(Vertragsformular& f, int seite) {
    std::optional<ElementId> letztes;
    for (ElementId id : f.model().tabFolge()) {
        const FormElement& e = f.model().element(id);
        QWidget* w = f.ansicht().widget(id);
        if (e.seite != seite || !w || !e.sichtbar || !e.aktiv) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        letztes = id;
    }
    return letztes;
}

// --- No invisible tab stop ------------------------------------------------------------

class SeitenEnde : public ::testing::TestWithParam<const char*> {};

TEST_P(SeitenEnde, EnterUndTabVomLetztenFeldLandenInEinemSichtbarenFeld) {
    FensterUmgebung u(GetParam());
    Vertragsformular& f = u.oeffnen();
    int geprueft = 0;
    for (int seite = 0; seite < f.panelAnzahl(); ++seite) {
        const std::optional<ElementId> letztes = letztesFeld(f, seite);
        if (!letztes) continue;
        const FormElement& e = f.model().element(*letztes);
        QWidget* w = f.ansicht().widget(*letztes);
        // A check box or a button goes on by Tab only.
        const bool box = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Tab}) {
            if (k == Qt::Key_Return && !box) continue;
            SCOPED_TRACE(std::string(GetParam()) + " Seite " + std::to_string(seite + 1) + " " +
                         elementSchluessel(e.art, e.index) + (k == Qt::Key_Tab ? " Tab" : " Enter"));
            seiteZeigen(u, w);
            ASSERT_TRUE(f.fokusSetzen({e.art, e.index}));
            ASSERT_TRUE(warten([w] { return w->hasFocus(); }));
            QTest::keyClick(QApplication::focusWidget(), k);
            warten([w] { return !w->hasFocus(); });
            QWidget* jetzt = QApplication::focusWidget();
            ASSERT_NE(jetzt, nullptr);
            EXPECT_NE(jetzt, w) << "the focus did not move";
            EXPECT_TRUE(jetzt->isVisible()) << name(jetzt);
            const std::optional<ElementId> ziel = feldVon(f, jetzt);
            ASSERT_TRUE(ziel.has_value()) << "no field: " << name(jetzt);
            EXPECT_EQ(f.model().element(*ziel).seite, seite) << name(jetzt);
            ++geprueft;
        }
    }
    EXPECT_GE(geprueft, f.panelAnzahl());
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
}

INSTANTIATE_TEST_SUITE_P(Typen, SeitenEnde, ::testing::ValuesIn(kTypen),
                         [](const auto& info) { return std::string(info.param); });

// --- The calendar whole on screen -----------------------------------------------------

// The part of a widget that is not cut off by its parents, in global
// coordinates.
QRect sichtbarerTeil(const QWidget* w) {
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        r = r.intersected(QRect(p->mapToGlobal(QPoint(0, 0)), p->size()));
    return r;
}

// The cells of a calendar's day grid that do not show whole: outside the
// part of the grid that the calendar, the window and the screen leave in
// sight, or too small for their text.
QStringList abgeschnitteneZellen(const QTableView& tage, const QRect& bildschirm) {
    QStringList fehler;
    const QRect sicht = sichtbarerTeil(tage.viewport()).intersected(bildschirm);
    for (int z = 0; z < tage.model()->rowCount(); ++z) {
        for (int s = 0; s < tage.model()->columnCount(); ++s) {
            const QModelIndex i = tage.model()->index(z, s);
            const QRect zelle = tage.visualRect(i);
            const QString text = i.data().toString();
            const QVariant schrift = i.data(Qt::FontRole);
            const QFontMetrics fm(schrift.isValid() ? schrift.value<QFont>() : tage.font());
            const QString wo = QStringLiteral("Zeile %1 Spalte %2 \"%3\": ").arg(z).arg(s).arg(text);
            if (!sicht.contains(QRect(tage.viewport()->mapToGlobal(zelle.topLeft()), zelle.size())))
                fehler << wo + QStringLiteral("nicht ganz im Blick");
            if (fm.horizontalAdvance(text) > zelle.width() || fm.height() > zelle.height())
                fehler << wo + QStringLiteral("braucht %1x%2 px, hat %3x%4")
                                   .arg(fm.horizontalAdvance(text))
                                   .arg(fm.height())
                                   .arg(zelle.width())
                                   .arg(zelle.height());
        }
    }
    return fehler;
}

class KalenderGanz : public ::testing::TestWithParam<const char*> {};

TEST_P(KalenderGanz, JedesDatumsfeldZeigtDenKalenderMitAllenWochen) {
    FensterUmgebung u(GetParam());
    Vertragsformular& f = u.oeffnen();
    const QRect bildschirm = f.screen()->geometry();
    int geprueft = 0;
    for (ElementId id = 0; id < f.model().anzahl(); ++id) {
        const FormElement& e = f.model().element(id);
        if (e.art != K::ComboBox || !e.sichtbar || !e.aktiv || wertTyp(e.tag) != WertTyp::Datum) continue;
        SCOPED_TRACE(std::string(GetParam()) + " " + elementSchluessel(e.art, e.index));
        QComboBox* c = combo(u, e.index);
        ASSERT_NE(c, nullptr);
        seiteZeigen(u, c);
        ASSERT_TRUE(f.fokusSetzen({e.art, e.index}));
        ASSERT_TRUE(warten([c] { return c->hasFocus(); }));
        const QString vorher = c->currentText();
        c->showPopup();
        QCalendarWidget* k = f.kalender()->widget();
        ASSERT_NE(k, nullptr);
        ASSERT_TRUE(warten([k] { return k->isVisible(); }));
        const QRect ganz(k->mapToGlobal(QPoint(0, 0)), k->size());
        EXPECT_TRUE(bildschirm.contains(ganz)) << "screen " << bildschirm.y() << ".." << bildschirm.bottom();
        EXPECT_EQ(sichtbarerTeil(k), ganz)
            << "cut to a height of " << sichtbarerTeil(k).height() << " of " << ganz.height();
        // The field it opened for stays in sight; where the page shows room
        // below the field (the blank below a short page too), it opens there.
        const QRect feld(c->mapToGlobal(QPoint(0, 0)), c->size());
        EXPECT_FALSE(ganz.intersects(feld));
        for (int i = 0; i < f.panelAnzahl(); ++i) {
            if (!f.panel(i)->isAncestorOf(c)) continue;
            const QWidget* sicht = f.panel(i)->viewport();
            const int untenBis = feld.top() + platform::twipsZuPixel(kKalenderAbstand) + ganz.height() - 1;
            if (QRect(sicht->mapToGlobal(QPoint(0, 0)), sicht->size()).bottom() >= untenBis) {
                EXPECT_GT(ganz.top(), feld.bottom());
            }
        }
        // Every cell of the day grid (the row of weekday names and six
        // weeks of seven days) shows whole with its text.
        auto* tage = k->findChild<QTableView*>();
        ASSERT_NE(tage, nullptr);
        const int zeilen = tage->model()->rowCount();
        EXPECT_GE(zeilen, 7);
        EXPECT_EQ(tage->model()->columnCount(), 7);
        const QStringList abgeschnitten = abgeschnitteneZellen(*tage, bildschirm);
        EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.join(QLatin1Char('\n')).toStdString();
        // A day of the last week, picked with the mouse where the window
        // shows it (a click goes to whatever lies on top there). A month
        // long past, so that a date of birth takes the day too.
        k->setCurrentPage(2000, 1);
        const QModelIndex tag = tage->model()->index(zeilen - 1, 3);
        const QPoint punkt = tage->viewport()->mapTo(&f, tage->visualRect(tag).center());
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, punkt);
        EXPECT_TRUE(warten([k] { return !k->isVisible(); }));
        EXPECT_NE(c->currentText(), vorher);
        EXPECT_EQ(c->currentText().size(), 10) << c->currentText().toStdString();
        ++geprueft;
    }
    EXPECT_GE(geprueft, 4);
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
}

INSTANTIATE_TEST_SUITE_P(Typen, KalenderGanz, ::testing::ValuesIn(kTypen),
                         [](const auto& info) { return std::string(info.param); });

// --- A page opens at its top -----------------------------------------------------------

// Whether the whole widget shows in the visible part of its page.
bool ganzImBlick(Vertragsformular& f, QWidget* w) {
    for (int i = 0; i < f.panelAnzahl(); ++i) {
        QScrollArea* p = f.panel(i);
        if (!p->isAncestorOf(w)) continue;
        return p->viewport()->rect().contains(
            QRect(p->viewport()->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->size()));
    }
    return false;
}

class SeitenAnfang : public ::testing::TestWithParam<const char*> {};

TEST_P(SeitenAnfang, JederReiterZeigtSeineSeiteVonObenMitDemFokusImBlick) {
    // At the opening size, each tab in turn: the page shows its top (its
    // heading), and the field that gets the focus shows whole.
    FensterUmgebung u(GetParam());
    Vertragsformular& f = u.oeffnen();
    for (int i = 1; i < f.panelAnzahl(); ++i) {
        SCOPED_TRACE(std::string(GetParam()) + " Seite " + std::to_string(i + 1));
        QTest::mouseClick(f.tabFeld(), Qt::LeftButton, {}, f.tabFeld()->reiterRechteck(i).center());
        ASSERT_TRUE(warten([&] { return f.panel(i)->isVisible(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(f.panel(i)->verticalScrollBar()->value(), 0);
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(f.panel(i)->isAncestorOf(w)) << name(w);
        EXPECT_TRUE(ganzImBlick(f, w)) << name(w);
    }
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
}

INSTANTIATE_TEST_SUITE_P(Typen, SeitenAnfang, ::testing::ValuesIn(kTypen),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace dorvala::contract
