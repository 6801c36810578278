// Typing into the text fields of the real contract windows.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>

#include "contract/editing/feld_steuerung.h"
#include "contract/form/fenster_fixture.h"
#include "contract/form/tab_streifen.h"
#include "core/text.h"
#include "platform/qt/fokus_waechter.h"
#include "startup/core/benutzer_daten.h"

namespace dorvala::contract {
namespace {

using platform::Antwort;
using testfenster::FensterUmgebung;
using testfenster::warten;
using testfenster::zeile;
using K = ControlKind;

// Shows the page of a text field by clicking its tab, then focuses it.
void hinein(FensterUmgebung& u, int index) {
    Vertragsformular& f = *u.form;
    QWidget* w = u.feld(K::TextBox, index);
    for (int i = 0; i < f.panelAnzahl(); ++i) {
        if (!f.panel(i)->isAncestorOf(w)) continue;
        if (!f.panel(i)->isVisible()) {
            TabStreifen* leiste = f.tabFeld();
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->reiterRechteck(i).center());
        }
    }
    ASSERT_TRUE(f.fokusSetzen({K::TextBox, index}));
    ASSERT_TRUE(warten([w] { return w->hasFocus(); }));
}

// Types key by key into whatever field has the focus (as the keyboard does).
void tippen(const QString& text) {
    for (QChar c : text) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, c.toLatin1());
    }
}

void eintippen(FensterUmgebung& u, int index, const QString& text) {
    hinein(u, index);
    tippen(text);
}

TEST(TextFelderFenster, MietbestandteileErgebenDieGesamtmiete) {
    FensterUmgebung u("WR");
    u.oeffnen();
    eintippen(u, 300, "500");
    QTest::keyClick(u.feld(K::TextBox, 300), Qt::Key_Return);
    ASSERT_TRUE(warten([&] { return !u.feld(K::TextBox, 300)->hasFocus(); }));
    EXPECT_EQ(zeile(u, 300)->text(), "500,00");
    EXPECT_EQ(zeile(u, 306)->text(), "500,00");

    eintippen(u, 424, "60");
    eintippen(u, 426, "150");
    hinein(u, 300);
    EXPECT_EQ(zeile(u, 305)->text(), "150,00");
    EXPECT_EQ(zeile(u, 316)->text(), "60,00");
    EXPECT_EQ(zeile(u, 306)->text(), "710,00");
    EXPECT_TRUE(u.vertrag.datenGeaendert);
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
}

TEST(TextFelderFenster, EnterUndPfeileGehenDurchDieFelder) {
    FensterUmgebung u("WR");
    u.oeffnen();
    hinein(u, 300);
    QWidget* feld = u.feld(K::TextBox, 300);
    QWidget* naechstes = platform::FokusWaechter::tabZiel(feld, true);
    ASSERT_NE(naechstes, nullptr);
    zeile(u, 300)->setText("7");
    QTest::keyClick(feld, Qt::Key_Return);
    ASSERT_TRUE(warten([&] { return naechstes->hasFocus(); }));
    EXPECT_EQ(zeile(u, 300)->text(), "7,00");  // Enter inserted nothing
    QTest::keyClick(naechstes, Qt::Key_Up);
    ASSERT_TRUE(warten([&] { return feld->hasFocus(); }));
    // entering selects the whole text
    EXPECT_EQ(zeile(u, 300)->selectedText(), "7,00");
    QTest::keyClick(feld, Qt::Key_Down);
    EXPECT_TRUE(warten([&] { return naechstes->hasFocus(); }));
    EXPECT_EQ(u.tp.meldungen.piepser(), 0);
}

TEST(TextFelderFenster, AbgelehnterBetragBehaeltFokusUndSeite) {
    FensterUmgebung u("WR");
    Vertragsformular& f = u.oeffnen();
    eintippen(u, 300, "12,345");
    const int seite = f.tabFeld()->aktuell();
    TabStreifen* leiste = f.tabFeld();
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->reiterRechteck(0).center());
    EXPECT_EQ(leiste->aktuell(), seite);
    EXPECT_TRUE(u.feld(K::TextBox, 300)->hasFocus());
    EXPECT_EQ(u.tp.meldungen.piepser(), 1);
    EXPECT_EQ(zeile(u, 300)->text(), "12,345");

    // Too large: the box, the field emptied, the focus kept.
    zeile(u, 300)->setText("1000000");
    u.tp.meldungen.antworten(Antwort::OK);
    QTest::keyClick(u.feld(K::TextBox, 300), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(warten([&] { return !u.tp.meldungen.gezeigt().empty(); }));
    EXPECT_EQ(u.tp.meldungen.letzte().text, "Betrag zu groß");
    EXPECT_EQ(u.tp.meldungen.letzte().titel, "Mietvertrag über Wohnraum");
    EXPECT_EQ(zeile(u, 300)->text(), "");
    EXPECT_TRUE(u.feld(K::TextBox, 300)->hasFocus());
}

TEST(TextFelderFenster, AbgelehnterWertZeigtAmFeldWarum) {
    FensterUmgebung u("WR");
    Vertragsformular& f = u.oeffnen();
    eintippen(u, 300, "12,345");
    QWidget* feld = u.feld(K::TextBox, 300);
    auto hinweis = [&f]() -> QLabel* {
        auto* l = f.findChild<QLabel*>(QStringLiteral("feldHinweis"));
        return l && l->isVisible() ? l : nullptr;
    };
    // A click on another tab is refused: the note says why, below the field.
    TabStreifen* leiste = f.tabFeld();
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->reiterRechteck(0).center());
    ASSERT_NE(hinweis(), nullptr);
    EXPECT_EQ(hinweis()->text(), "Ein Betrag hat höchstens zwei Stellen nach dem Komma.");
    const QRect feldRect(feld->mapTo(&f, QPoint(0, 0)), feld->size());
    const QRect hinweisRect = hinweis()->geometry();
    EXPECT_TRUE(f.rect().contains(hinweisRect)) << hinweisRect.x() << "," << hinweisRect.y();
    EXPECT_LE(std::abs(hinweisRect.top() - feldRect.bottom()), 3);
    EXPECT_TRUE(feld->hasFocus());
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
    // Mending the text takes the note away.
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_EQ(hinweis(), nullptr);

    // F8 refused by the same field: the note again, no preview.
    f.befehleAnschliessen();
    tippen(QStringLiteral("6a"));
    bool modal = false;
    QTimer::singleShot(200, &f, [&modal] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            modal = true;
            w->close();
        }
    });
    QTest::keyClick(feld, Qt::Key_F8);
    ASSERT_TRUE(warten([&] { return hinweis() != nullptr; }));
    EXPECT_EQ(hinweis()->text(), "Ein Betrag besteht nur aus Ziffern, Komma und Minus.");
    EXPECT_TRUE(feld->hasFocus());
    QTest::qWait(250);
    EXPECT_FALSE(modal);
}

TEST(TextFelderFenster, WortWandertInDieNaechsteZeile) {
    FensterUmgebung u("WR");
    Vertragsformular& f = u.oeffnen();
    hinein(u, 701);
    const int len = druckLaenge(f.model().element(*f.model().finden(K::TextBox, 701)).tag);
    const double grenze = len * u.vertrag.lenFaktor;
    ASSERT_GT(grenze, 0);
    // Words up to just below the limit, then typing goes on.
    std::string text;
    while (f.breitenMass().breite(text + "Wort ") <= grenze) text += "Wort ";
    zeile(u, 701)->setText(QString::fromStdString(text));
    zeile(u, 701)->end(false);
    EXPECT_TRUE(u.feld(K::TextBox, 701)->hasFocus());
    tippen("Mietsache");
    QLineEdit* zweite = zeile(u, 702);
    ASSERT_TRUE(warten([&] { return zweite->hasFocus(); }));
    EXPECT_LE(f.breitenMass().breite(zeile(u, 701)->text().toStdString()), grenze);
    EXPECT_TRUE(zeile(u, 701)->text().endsWith("Wort"));
    // The unfinished word is there whole, the caret behind it, and the rest
    // of it typed on in the next line.
    EXPECT_EQ((zeile(u, 701)->text() + " " + zweite->text()).toStdString(), trimmen(text) + " Mietsache");
    EXPECT_EQ(zweite->cursorPosition(), zweite->text().size());
    EXPECT_FALSE(zweite->hasSelectedText());
}

TEST(TextFelderFenster, EinzelzeileSperrtOhneZuKuerzen) {
    FensterUmgebung u("WR");
    Vertragsformular& f = u.oeffnen();
    hinein(u, 2);
    QString breit;
    for (int i = 0; i < 80; ++i) breit += QString::fromUtf8("\xF0\x9F\x98\x80");  // outside the BMP
    zeile(u, 2)->setText(breit);
    EXPECT_EQ(f.model().element(*f.model().finden(K::TextBox, 2)).maxLaenge, 80);
    EXPECT_EQ(zeile(u, 2)->text(), breit);
    tippen("x");
    EXPECT_EQ(zeile(u, 2)->text(), breit);  // locked
    hinein(u, 3);
    hinein(u, 2);  // entering lifts the lock
    zeile(u, 2)->end(false);
    tippen("x");
    EXPECT_EQ(zeile(u, 2)->text(), breit + "x");
}

TEST(TextFelderFenster, NachDemTippenFragtDasSchliessen) {
    FensterUmgebung u("WR");
    Vertragsformular& f = u.oeffnen();
    EXPECT_FALSE(u.vertrag.datenGeaendert);
    eintippen(u, 2, "Erika");
    EXPECT_TRUE(u.vertrag.datenGeaendert);
    u.tp.meldungen.antworten(Antwort::Nein);
    EXPECT_FALSE(f.close());
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.letzte().titel, "Programm beenden");
    u.tp.meldungen.antworten(Antwort::Ja);
    EXPECT_TRUE(f.close());
}

TEST(TextFelderFenster, GewerbeKostenzeileSperrtDieManuellenSummen) {
    FensterUmgebung u("GEW");
    Vertragsformular& f = u.oeffnen();
    eintippen(u, 300, "1000");
    // (the cost line's check box enables its amount)
    f.model().setzeAktiv(*f.model().finden(K::TextBox, 405), true);
    f.model().setzeAktiv(*f.model().finden(K::TextBox, 406), true);
    eintippen(u, 405, "10");
    hinein(u, 406);
    EXPECT_EQ(zeile(u, 303)->text(), "1.010,00");
    EXPECT_EQ(zeile(u, 451)->text(), "10,00");
    EXPECT_FALSE(u.feld(K::TextBox, 426)->isEnabled());
    EXPECT_FALSE(u.feld(K::TextBox, 427)->isEnabled());
    EXPECT_FALSE(f.model().element(*f.model().finden(K::CheckBox, 426)).angehakt);
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
}

// A company landlord's payee as the load prefills it (name 1 and name 2 of
// the landlord data): the print holds it in the payee's blank, so the
// form's width limit must let the user edit it. Deleting its last letter
// and typing it again gives the prefilled text back, and the field is not
// locked.
struct Zahlungsempfaenger {
    std::string_view typ;
    int index;
};
constexpr Zahlungsempfaenger kZahlungsempfaenger[] = {
    {"WR", 313}, {"EW", 316}, {"EFH", 317}, {"GEW", 308}, {"GAR", 211},
};

TEST(TextFelderFenster, VorbelegterFirmenZahlungsempfaengerBleibtBearbeitbar) {
    const std::string firma = "Müller & Söhne Grundbesitz GmbH vertreten durch GF Klaus Müller";
    for (const Zahlungsempfaenger& z : kZahlungsempfaenger) {
        SCOPED_TRACE(std::string(z.typ));
        FensterUmgebung u(std::string(z.typ), {},
                          {"[BENUTZER]", "Zwischenspeicherung=-1", "Bezeichnung=Müller & Söhne Grundbesitz GmbH",
                           "Anschrift 1=vertreten durch GF Klaus Müller", "Anschrift 2=Lindenallee 117",
                           "Anschrift 3=80331", "Telefax=München"});
        startup::vermieterDatenLesen(u.start);
        Vertragsformular& f = u.oeffnen();
        QLineEdit* feld = zeile(u, z.index);
        ASSERT_NE(feld, nullptr);
        ASSERT_EQ(feld->text().toStdString(), firma);
        hinein(u, z.index);
        feld->end(false);
        QTest::keyClick(feld, Qt::Key_Backspace);
        tippen("r");
        EXPECT_EQ(feld->text().toStdString(), firma);
        EXPECT_EQ(f.model().element(*f.model().finden(K::TextBox, z.index)).maxLaenge, 0);
        tippen(" ");
        EXPECT_EQ(feld->text().toStdString(), firma + " ");
    }
}

}  // namespace
}  // namespace dorvala::contract
