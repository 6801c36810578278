// Every caption of every contract window shows whole, with the fonts the
// program really draws with: labels, check boxes, buttons and tab captions
// on every page, at the opening size and maximised; text and combo boxes
// the user is not in show the start of their text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

#include "contract/form/fenster_fixture.h"
#include "contract/form/tab_streifen.h"
#include "platform/qt/schriften.h"
#include "platform/qt/text_sichtbarkeit.h"

namespace dorvala::contract {
namespace {

using testfenster::FensterUmgebung;
using testfenster::warten;

// Tab captions that the strip cuts (the style keeps a padding free).
QStringList abgeschnitteneReiter(const TabStreifen& leiste) {
    QStringList fehler;
    const QFontMetrics fm(leiste.font());
    const int rand = leiste.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &leiste);
    for (int i = 0; i < leiste.anzahl(); ++i) {
        const QRect r = leiste.reiterRechteck(i);
        const int noetig = fm.horizontalAdvance(leiste.reiterText(i)) + rand;
        if (r.width() < noetig || r.right() > leiste.width())
            fehler << QStringLiteral("Reiter \"%1\": braucht %2 px, hat %3")
                          .arg(leiste.reiterText(i))
                          .arg(noetig)
                          .arg(r.width());
        if (r.height() < fm.height()) fehler << QStringLiteral("Reiter \"%1\": zu niedrig").arg(leiste.reiterText(i));
    }
    return fehler;
}

// Goes through every page of the window and collects what does not show.
QStringList ueberAlleSeiten(Vertragsformular& f) {
    QStringList fehler;
    TabStreifen* leiste = f.tabFeld();
    for (int seite = 0; seite < leiste->anzahl(); ++seite) {
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->reiterRechteck(seite).center());
        warten([&] { return leiste->aktuell() == seite; });
        QCoreApplication::processEvents();
        for (const QString& z : platform::abgeschnitteneTexte(&f))
            fehler << QStringLiteral("Seite %1: ").arg(seite + 1) + z;
        for (const QString& z : abgeschnitteneReiter(*leiste))
            fehler << QStringLiteral("Seite %1: ").arg(seite + 1) + z;
    }
    fehler.removeDuplicates();
    return fehler;
}

class TexteSichtbar : public ::testing::TestWithParam<const char*> {};

TEST_P(TexteSichtbar, AtTheOpeningSizeAndMaximised) {
    platform::installiereSchriftErsetzungen();
    FensterUmgebung u(GetParam());
    Vertragsformular& f = u.oeffnen();
    const QStringList beimOeffnen = ueberAlleSeiten(f);
    EXPECT_TRUE(beimOeffnen.isEmpty()) << GetParam() << " beim Öffnen:\n"
                                       << beimOeffnen.join(QLatin1Char('\n')).toStdString();
    // Maximised on a common full-HD screen.
    f.resize(1920, 1040);
    QCoreApplication::processEvents();
    const QStringList maximiert = ueberAlleSeiten(f);
    EXPECT_TRUE(maximiert.isEmpty()) << GetParam() << " maximiert:\n"
                                     << maximiert.join(QLatin1Char('\n')).toStdString();
}

TEST(TexteSichtbar, BoxesTheUserIsNotInShowTheStartOfALongText) {
    // Keys and texts the program writes (a loaded contract, the chosen key)
    // show their beginning, not their end.
    FensterUmgebung u("WR");
    Vertragsformular& f = u.oeffnen();
    const std::string lang = "nach Wohnfläche und Verbrauch laut Zähler, Rest nach Miteigentumsanteilen";
    struct Fall {
        ControlKind art;
        int index;
    };
    for (const Fall fall : {Fall{ControlKind::ComboBox, 401}, Fall{ControlKind::TextBox, 1}}) {
        SCOPED_TRACE(fall.index);
        f.model().setzeText(*f.model().finden(fall.art, fall.index), lang);
        QCoreApplication::processEvents();
        QWidget* w = f.feldWidget({fall.art, fall.index});
        ASSERT_NE(w, nullptr);
        auto* zeile = qobject_cast<QLineEdit*>(w);
        if (!zeile) zeile = qobject_cast<QComboBox*>(w)->lineEdit();
        ASSERT_NE(zeile, nullptr);
        EXPECT_FALSE(zeile->hasFocus());
        EXPECT_EQ(zeile->text().toStdString(), lang);
        EXPECT_EQ(zeile->cursorPosition(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Typen, TexteSichtbar, ::testing::Values("WR", "EFH", "EW", "GEW", "GAR"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace dorvala::contract
