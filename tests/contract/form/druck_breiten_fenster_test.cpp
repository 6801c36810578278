// The width check before the preview on the real contract window,
// offscreen: values that reach a field without being typed within its limit
// (the landlord data prefilled at the load, pasted text, a contract data
// file, a long amount typed into a field without a width limit) go through
// the print hand-over on F8 and are named in one box before any preview;
// "Zurück zum Formular" opens none, "Trotzdem drucken" opens it. A contract
// whose values all fit opens the preview without a box.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <memory>

#include <string>
#include <vector>

#include "contract/commands/befehls_verteiler.h"
#include "contract/commands/druck_breiten.h"
#include "contract/field_model/feld_tags.h"
#include "contract/form/fenster_fixture.h"
#include "contract/form/tab_streifen.h"
#include "core/text.h"
#include "platform/qt/qt_meldungen.h"
#include "startup/core/benutzer_daten.h"

namespace dorvala::contract {
namespace {

using platform::Antwort;
using platform::Meldung;
using testfenster::FensterUmgebung;
using K = ControlKind;

// 64 characters, as the landlord-data dialog takes them.
const std::string k64 = "Grundstücksverwaltung Friedrich-Wilhelm-von-Hohenlohe-Ingelfinge";

struct BreitenFenster {
    FensterUmgebung u;
    Vertragsformular* f = nullptr;
    int vorschauen = 0;
    std::vector<Meldung> breitenBoxen;
    std::vector<Meldung> andere;
    Antwort antwort = Antwort::Abbrechen;

    explicit BreitenFenster(std::initializer_list<std::string_view> benutzer = {"[BENUTZER]", "Zwischenspeicherung=-1"})
        : u("WR", {}, benutzer) {}

    // Opens the window with the landlord data of Benutzer.txt read as the
    // start-up reads them.
    void oeffnen() {
        startup::vermieterDatenLesen(u.start);
        f = &u.oeffnen();
        f->befehleAnschliessen();
        f->befehle().dienste().vorschauZeigen = [this] { ++vorschauen; };
        u.tp.meldungen.reaktion = [this](const Meldung& m) -> std::optional<Antwort> {
            if (m.titel == kUeberlaufTitel) {
                breitenBoxen.push_back(m);
                return antwort;
            }
            andere.push_back(m);
            return m.knoepfe == platform::Knoepfe::JaNein ? Antwort::Ja : Antwort::OK;
        };
        // Landlord and tenant as the print needs them.
        if (f->model().element(id(0)).text.empty()) setze(0, "Hanna Beispiel");
        setze(2, "Erika Muster");
        setze(3, "Lindenweg 3, 12345 Musterstadt");
    }

    ElementId id(int index) const { return *f->model().finden(K::TextBox, index); }
    void setze(int index, std::string text) { f->model().setzeText(id(index), std::move(text)); }
    const std::string& text(int index) const { return f->model().element(id(index)).text; }
    QLineEdit* edit(int index) const { return qobject_cast<QLineEdit*>(u.feld(K::TextBox, index)); }

    // Shows the page of a text field by clicking its tab, then focuses it.
    void hinein(int index) {
        QWidget* w = u.feld(K::TextBox, index);
        for (int i = 0; i < f->panelAnzahl(); ++i) {
            if (!f->panel(i)->isAncestorOf(w) || f->panel(i)->isVisible()) continue;
            TabStreifen* leiste = f->tabFeld();
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->reiterRechteck(i).center());
        }
        ASSERT_TRUE(f->fokusSetzen({K::TextBox, index}));
        ASSERT_TRUE(testfenster::warten([w] { return w->hasFocus(); }));
    }

    void f8() {
        u.vertrag.datenGeaendert = false;  // no unsaved-data question on the way
        QTest::keyClick(f, Qt::Key_F8);
    }

    // The names of the one box shown, in its lines "- „name“, ...".
    bool nennt(std::string_view feld) const {
        return !breitenBoxen.empty() &&
               breitenBoxen.back().text.find("„" + std::string(feld) + "“") != std::string::npos;
    }

    // F8 with "Zurück zum Formular": the box and no preview; F8 again with
    // "Trotzdem drucken": the box again and the preview.
    void beideAntwortenPruefen(const std::vector<std::string_view>& felder) {
        antwort = Antwort::Abbrechen;
        f8();
        ASSERT_EQ(breitenBoxen.size(), 1u);
        for (auto feld : felder) EXPECT_TRUE(nennt(feld)) << feld << "\n" << breitenBoxen.back().text;
        EXPECT_EQ(vorschauen, 0);
        antwort = Antwort::OK;
        f8();
        EXPECT_EQ(breitenBoxen.size(), 2u);
        EXPECT_EQ(vorschauen, 1);
        for (const auto& m : andere) ADD_FAILURE() << m.text;
    }
};

TEST(DruckBreitenFenster, ValuesThatFitOpenThePreviewWithoutABox) {
    BreitenFenster b;
    b.oeffnen();
    b.f8();
    EXPECT_EQ(b.vorschauen, 1);
    EXPECT_TRUE(b.breitenBoxen.empty());
    for (const auto& m : b.andere) ADD_FAILURE() << m.text;
}

// The landlord data at 64 characters per item, prefilled by the load into
// the landlord lines and the payee.
TEST(DruckBreitenFenster, PrefilledLandlordLinesAndPayee) {
    const std::string bezeichnung = "Bezeichnung=" + k64;
    const std::string a1 = "Anschrift 1=" + k64;
    const std::string a2 = "Anschrift 2=" + k64;
    const std::string a3 = "Anschrift 3=" + k64;
    const std::string fax = "Telefax=" + k64;
    BreitenFenster b({"[BENUTZER]", "Zwischenspeicherung=-1", bezeichnung, a1, a2, a3, fax});
    b.oeffnen();
    // The load kept them whole.
    ASSERT_EQ(b.text(0), k64 + " " + k64);
    ASSERT_EQ(b.text(1), k64 + " " + k64 + " " + k64);
    b.beideAntwortenPruefen({"0.0 Vermieter Zeile 1", "0.0 Vermieter Zeile 2", "4.3 Zahlung An"});
}

// Pasted into a field without continuation: kept whole and locked.
TEST(DruckBreitenFenster, PastedName) {
    BreitenFenster b;
    b.oeffnen();
    const std::string lang =
        "Friedrich-Wilhelm Alexander Maximilian von Hohenlohe-Ingelfingen-Schillingsfürst und "
        "Waldenburg-Bartenstein";
    QLineEdit* name = b.edit(2);
    ASSERT_NE(name, nullptr);
    b.hinein(2);
    name->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromStdString(lang));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(b.text(2), lang);
    b.beideAntwortenPruefen({"0.0 Mieter 1 Name"});
}

// A contract data file (the interim save) that holds a longer value than the
// form holds now.
TEST(DruckBreitenFenster, LoadedContractDataFile) {
    BreitenFenster b;
    b.oeffnen();
    const std::string lang = std::string(30, 'W') + " " + std::string(30, 'W') + " " + std::string(30, 'W');
    b.setze(3, lang);
    b.f->befehle().ToolBar_Click("SAVE");
    b.setze(3, "kurz");
    b.f->befehle().ToolBar_Click("OPEN");
    ASSERT_EQ(b.text(3), lang);
    b.andere.clear();  // the save's and the load's own boxes
    b.beideAntwortenPruefen({"0.0 Mieter 1 Wohnhaft"});
}

// A number of 100 digits typed into the living area, a right-aligned field
// without a width limit whose check takes any digits: right-aligned, it
// would run over the text before it.
TEST(DruckBreitenFenster, LongNumberTyped) {
    BreitenFenster b;
    b.oeffnen();
    b.hinein(113);
    for (int i = 0; i < 100; ++i) QTest::keyClick(QApplication::focusWidget(), '9');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(b.text(113), std::string(100, '9'));
    b.andere.clear();
    b.beideAntwortenPruefen({"1.1 Wohnfläche"});
}

// "Zurück zum Formular" puts the focus in the first named field and shows
// its tab, wherever the focus was before.
TEST(DruckBreitenFenster, BackToTheFormFocusesTheFirstNamedFieldOnItsTab) {
    BreitenFenster b;
    b.oeffnen();
    int zahlungAn = -1;
    for (ElementId i = 0; i < b.f->model().anzahl(); ++i) {
        const FormElement& e = b.f->model().element(i);
        if (e.art == K::TextBox && feldName(e.tag) == "4.3 Zahlung An") zahlungAn = e.index;
    }
    ASSERT_GE(zahlungAn, 0);
    b.setze(zahlungAn, std::string(120, 'W'));
    b.hinein(2);  // on the first tab
    b.antwort = Antwort::Abbrechen;
    b.f8();
    ASSERT_EQ(b.breitenBoxen.size(), 1u);
    QWidget* w = b.u.feld(K::TextBox, zahlungAn);
    ASSERT_TRUE(testfenster::warten([w] { return w->hasFocus(); }));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(b.vorschauen, 0);
}

// Every field at 32,767 characters: the box, as the program shows it, fits
// the screen with both its buttons.
TEST(DruckBreitenFenster, TheBoxForEveryFieldTooWideFitsTheScreen) {
    BreitenFenster b;
    b.oeffnen();
    const std::string lang(32767, 'W');
    for (ElementId i = 0; i < b.f->model().anzahl(); ++i) {
        const FormElement& e = b.f->model().element(i);
        if (e.art == K::TextBox && !feldName(e.tag).empty()) b.f->model().setzeText(i, lang);
    }
    b.f8();
    ASSERT_EQ(b.breitenBoxen.size(), 1u);
    std::unique_ptr<QMessageBox> box(platform::meldungsBoxErstellen(b.breitenBoxen.back()));
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    const QRect bildschirm = box->screen()->availableGeometry();
    EXPECT_LE(box->frameGeometry().height(), bildschirm.height());
    EXPECT_LE(box->frameGeometry().width(), bildschirm.width());
    const auto knoepfe = box->buttons();
    ASSERT_EQ(knoepfe.size(), 2);
    for (QAbstractButton* k : knoepfe) {
        EXPECT_TRUE(k->isVisible());
        EXPECT_TRUE(box->rect().contains(QRect(k->mapTo(box.get(), QPoint(0, 0)), k->size())))
            << k->text().toStdString();
    }
}

}  // namespace
}  // namespace dorvala::contract
