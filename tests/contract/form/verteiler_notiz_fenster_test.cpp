// The deviating-key lines of WR and EW on the real contract window, by
// keyboard: what the landlord types there survives the key combos, the
// interim save and load and the print; the note the form writes for a
// chosen key goes again when that key is typed over.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "contract/commands/befehls_verteiler.h"
#include "contract/editing/combo_felder.h"
#include "contract/form/fenster_fixture.h"
#include "startup/qt/einstellungs_dialoge.h"

namespace dorvala::contract {
namespace {

using platform::Antwort;
using testfenster::combo;
using testfenster::FensterUmgebung;
using testfenster::seiteZeigen;
using testfenster::warten;
using testfenster::zeile;
using K = ControlKind;

// A window with its own commands; the preview only records the print values
// it was given, every question is answered yes.
struct NotizFenster {
    FensterUmgebung u;
    Vertragsformular& f;
    std::optional<DruckWerte> gedruckt;

    explicit NotizFenster(std::string typ) : u(std::move(typ)), f(u.oeffnen()) {
        f.befehleAnschliessen();
        u.tp.meldungen.reaktion = [](const platform::Meldung& m) -> std::optional<Antwort> {
            return m.knoepfe == platform::Knoepfe::JaNein ? Antwort::Ja : Antwort::OK;
        };
        f.befehle().dienste().vorschauZeigen = [this] { gedruckt = u.vertrag.druckWerte; };
        auto setzen = [&](int i, const char* t) { f.model().setzeText(*f.model().finden(K::TextBox, i), t); };
        setzen(0, "Hanna Beispiel");
        setzen(2, "Erika Muster");
        setzen(3, "Wohnhaft in Musterstadt");
    }

    // Clicks into a line and types the text at its end.
    void tippen(int index, const QString& text) {
        QLineEdit* z = zeile(u, index);
        seiteZeigen(u, z);
        z->setFocus();
        ASSERT_TRUE(warten([z] { return z->hasFocus(); }));
        z->end(false);
        QTest::keyClicks(z, text);
    }
    // Gives a key combo the focus, types over its text when asked, and
    // leaves it with Tab.
    void durchCombo(int index, std::optional<QString> neu = std::nullopt) {
        QComboBox* c = combo(u, index);
        seiteZeigen(u, c);
        c->setFocus();
        ASSERT_TRUE(warten([c] { return c->hasFocus(); }));
        if (neu) {
            c->lineEdit()->selectAll();
            if (neu->isEmpty())
                QTest::keyClick(c, Qt::Key_Delete);
            else
                QTest::keyClicks(c, *neu);
        }
        QTest::keyClick(c, Qt::Key_Tab);
        ASSERT_TRUE(warten([c] { return !c->hasFocus(); }));
    }
    // Chooses the first key of a combo's list with the mouse.
    QString waehlen(int index) {
        QComboBox* c = combo(u, index);
        seiteZeigen(u, c);
        if (c->count() == 0) f.model().setzeEintraege(*f.model().finden(K::ComboBox, index), {"Wohnfläche"});
        c->setFocus();
        warten([c] { return c->hasFocus(); });
        c->showPopup();
        QAbstractItemView* liste = c->view();
        warten([liste] { return liste->isVisible(); });
        const QModelIndex eintrag = liste->model()->index(0, 0);
        const QString key = eintrag.data().toString();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(eintrag).center());
        warten([liste] { return !liste->isVisible(); });
        return key;
    }
    void taste(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    std::string text(int index) { return zeile(u, index)->text().toStdString(); }
};

TEST(VerteilerNotizFenster, TypedLinesSurviveCombosSaveLoadAndPrint) {
    for (const char* typ : {"WR", "EW"}) {
        SCOPED_TRACE(typ);
        NotizFenster n(typ);
        const QString z1 = QStringLiteral("2.1 nach den Wasserzaehlern der Wohnung, Leerstand traegt der Vermieter");
        const QString z2 = QStringLiteral("2.8 nach Frontmetern zur Strasse;  2.10 nach Personen");
        const QString z3 = QStringLiteral("2.19 nach Flaeche;  2.2.3 nach Zapfstellen");
        n.tippen(460, z1);
        n.tippen(462, z2);
        n.tippen(463, z3);
        ASSERT_EQ(n.text(460), z1.toStdString());
        // Through the empty combos of those cost items, the last ones of the
        // list included, and with other keys typed in.
        for (const int c : {401, 411, 413, 422, 423}) n.durchCombo(c);
        n.durchCombo(401, QStringLiteral("Aufteilung"));
        n.durchCombo(423, QStringLiteral(""));
        n.durchCombo(422, QStringLiteral("Zaehler"));
        EXPECT_EQ(n.text(460), z1.toStdString());
        EXPECT_EQ(n.text(462), z2.toStdString());
        EXPECT_EQ(n.text(463), z3.toStdString());

        n.taste(Qt::Key_F7);  // interim save
        n.f.model().setzeText(*n.f.model().finden(K::TextBox, 460), "anders");
        n.taste(Qt::Key_F6);  // interim load
        EXPECT_EQ(n.text(460), z1.toStdString());
        n.durchCombo(401);
        n.durchCombo(423);

        n.taste(Qt::Key_F8);
        ASSERT_TRUE(n.gedruckt.has_value());
        EXPECT_EQ(n.gedruckt->wert("4.2 Abweichende Regelung"), z1.toStdString());
        EXPECT_EQ(n.gedruckt->wert("4.2 Abweichende Regelung2"), z2.toStdString());
        EXPECT_EQ(n.gedruckt->wert("4.2 Abweichende Regelung3"), z3.toStdString());
        EXPECT_EQ(n.text(460), z1.toStdString());
        std::vector<std::string> titel;
        for (const auto& m : n.u.tp.meldungen.gezeigt()) titel.push_back(m.titel);
        EXPECT_EQ(titel, (std::vector<std::string>{"Mietvertrag zwischenspeichern", "Mietvertrag laden"}));
    }
}

// The note the form wrote goes when its key is typed over, also after an
// interim save; after an interim load it is the file's text and stays.
TEST(VerteilerNotizFenster, OwnNoteGoesWithItsKeyUntilTheContractIsLoaded) {
    NotizFenster n("WR");
    n.tippen(460, QStringLiteral("Aufzug nur Obergeschosse"));
    const QString key = n.waehlen(423);
    const std::string mitNotiz = "Aufzug nur Obergeschosse;  2.2.3 nach " + key.toStdString();
    ASSERT_EQ(n.text(460), mitNotiz);
    n.taste(Qt::Key_F7);
    n.durchCombo(423, QStringLiteral("Aufteilung"));
    EXPECT_EQ(n.text(460), "Aufzug nur Obergeschosse");

    // Chosen again, saved and loaded: now it is the contract's text.
    n.f.model().setzeText(*n.f.model().finden(K::ComboBox, 423), "");
    ASSERT_EQ(n.waehlen(423), key);
    ASSERT_EQ(n.text(460), mitNotiz);
    n.taste(Qt::Key_F7);
    n.taste(Qt::Key_F6);
    n.durchCombo(423, QStringLiteral(""));
    EXPECT_EQ(n.text(460), mitNotiz);
}

// A key typed into a combo is typed even when it is, or the list completes it
// to, a key of the list: leaving the combo (Tab, Enter, or opening its list
// and closing it unchosen) writes no note and shows no box, also for a cost
// line whose position is already taken.
TEST(VerteilerNotizFenster, TypedKeyFromTheListIsNoChoice) {
    struct Fall {
        const char* typ;
        int index;
        const char* getippt;
        const char* steht;  // the combo's text afterwards
        enum { Tab, Enter, ListeZu } verlassen;
        const char* zeile460;  // typed into the first line beforehand
    };
    const Fall faelle[] = {
        {"WR", 401, "Personen", "Personenzahl", Fall::Tab, ""},
        {"EW", 405, "Personenzahl", "Personenzahl", Fall::Tab, ""},
        {"WR", 413, "Miteig", "Miteigentumsanteile", Fall::Enter, ""},
        {"WR", 401, "Personen", "Personenzahl", Fall::Tab, "2.1 nach Zaehlern"},
        {"EW", 423, "Verbr", "Verbrauch", Fall::ListeZu, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.typ) + " " + std::to_string(fall.index) + " " + fall.getippt);
        NotizFenster n(fall.typ);
        if (*fall.zeile460) n.tippen(460, QString::fromUtf8(fall.zeile460));
        QComboBox* c = combo(n.u, fall.index);
        ASSERT_GT(c->findText(QString::fromUtf8(fall.steht)), -1);
        seiteZeigen(n.u, c);
        c->setFocus();
        ASSERT_TRUE(warten([c] { return c->hasFocus(); }));
        c->lineEdit()->selectAll();
        QTest::keyClicks(c, QString::fromUtf8(fall.getippt));
        if (fall.verlassen == Fall::ListeZu) {
            c->showPopup();
            ASSERT_TRUE(warten([c] { return c->view()->isVisible(); }));
            QTest::keyClick(c->view(), Qt::Key_Escape);
            ASSERT_TRUE(warten([c] { return !c->view()->isVisible(); }));
        }
        QTest::keyClick(c, fall.verlassen == Fall::Enter ? Qt::Key_Return : Qt::Key_Tab);
        ASSERT_TRUE(warten([c] { return !c->hasFocus(); }));
        EXPECT_EQ(c->currentText().toStdString(), fall.steht);
        EXPECT_EQ(n.text(460), fall.zeile460);
        EXPECT_EQ(n.text(462), "");
        EXPECT_EQ(n.text(463), "");
        EXPECT_TRUE(n.u.tp.meldungen.gezeigt().empty());
    }
}

// A key chosen from the list writes its note: an entry of the open list
// taken with the mouse or with Enter (after a typed text, which does not
// count), or PageDown in the closed box.
TEST(VerteilerNotizFenster, KeyChosenFromTheListWritesItsNote) {
    enum Wahl { Maus, EnterInDerListe, BildRunter };
    for (const Wahl wahl : {Maus, EnterInDerListe, BildRunter}) {
        SCOPED_TRACE(wahl);
        NotizFenster n("WR");
        QComboBox* c = combo(n.u, 405);
        seiteZeigen(n.u, c);
        c->setFocus();
        ASSERT_TRUE(warten([c] { return c->hasFocus(); }));
        QString key = QStringLiteral("Verbrauch");
        if (wahl == BildRunter) {
            QTest::keyClick(c, Qt::Key_PageDown);
            key = c->currentText();
            ASSERT_GT(c->findText(key), -1);
        } else {
            c->lineEdit()->selectAll();
            QTest::keyClicks(c, QStringLiteral("Personen"));
            c->showPopup();
            QAbstractItemView* liste = c->view();
            ASSERT_TRUE(warten([liste] { return liste->isVisible(); }));
            const QModelIndex eintrag = liste->model()->index(c->findText(key), 0);
            ASSERT_TRUE(eintrag.isValid());
            if (wahl == Maus) {
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(eintrag).center());
            } else {
                liste->setCurrentIndex(eintrag);
                QTest::keyClick(liste, Qt::Key_Return);
            }
            ASSERT_TRUE(warten([liste] { return !liste->isVisible(); }));
        }
        EXPECT_EQ(n.text(460), "2.4.1 nach " + key.toStdString());
        EXPECT_TRUE(n.u.tp.meldungen.gezeigt().empty());
    }
}

// The distribution list the form's command opens takes a key exactly as
// long as the form's key combos take it: the longest key the dialog saves is
// a key the cost-item combo lets go, and one character more is refused by
// both.
TEST(VerteilerNotizFenster, TheListDialogOfTheFormTakesKeysAsLongAsTheCombos) {
    NotizFenster n("WR");
    const QString text = QStringLiteral("Miteigentumsanteile-Wohnungen-Haus");
    const QString passt = text.left(static_cast<qsizetype>(kSchluesselHoechstZeichen));
    const QString zuLang = text.left(passt.size() + 1);
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<startup::FrmVerteiler*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->feld()->setPlainText(zuLang);
        d->knopf(1)->click();
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(n.u.tp.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(n.u.tp.meldungen.letzte().titel, "Standard-Verteiler");
        EXPECT_NE(n.u.tp.meldungen.letzte().text.find(zuLang.toStdString()), std::string::npos);
        d->feld()->setPlainText(passt);
        d->knopf(1)->click();
        gesehen = true;
    });
    n.f.befehle().ToolBar_Click("mnuVerteiler");
    ASSERT_TRUE(gesehen);
    EXPECT_EQ(n.u.tp.meldungen.gezeigt().size(), 1u);
    n.f.activateWindow();
    ASSERT_TRUE(warten([&] { return QApplication::activeWindow() == &n.f; }));

    // The saved key is the combo's list; chosen there, it is let go.
    QComboBox* c = combo(n.u, 401);
    ASSERT_EQ(c->count(), 1);
    EXPECT_EQ(n.waehlen(401), passt);
    n.durchCombo(401);
    EXPECT_EQ(n.u.tp.meldungen.gezeigt().size(), 1u);
    // One character more stays in the combo with its note.
    c->setFocus();
    ASSERT_TRUE(warten([c] { return c->hasFocus(); }));
    c->lineEdit()->selectAll();
    QTest::keyClicks(c, zuLang);
    QTest::keyClick(c, Qt::Key_Tab);
    EXPECT_TRUE(c->hasFocus());
    EXPECT_EQ(n.u.tp.meldungen.letzte().text, kTextZuLang);
}

}  // namespace
}  // namespace dorvala::contract
