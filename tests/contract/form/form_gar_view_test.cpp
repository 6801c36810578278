// The garage form as real widgets: every page shows its controls inside
// the window the load opens, the time units fill their combos, and a field
// record moves a widget.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "contract/field_model/feld_fixture.h"
#include "contract/field_model/felder_laden.h"
#include "contract/field_model/gar_zeiteinheiten.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "contract/form/form_ansicht.h"
#include "contract/types/form_def.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

const QRect kSichtbar(0, 0, 11600 / 15, 7400 / 15);

struct GarAnsicht : ::testing::Test {
    Umgebung u;
    FormModel m{formGAR()};
    QWidget fenster;

    void SetUp() override {
        u.kontext.paramDatei = u.ordner.pfad() / "GARprgparam.txt";
        u.kontext.mvArt = "GAR";
        fenster.resize(11880 / 15, 8610 / 15);
    }
    ElementId id(ControlKind k, int i) { return *m.finden(k, i); }
    template <class T>
    T* w(FormAnsicht& a, ControlKind k, int i) {
        auto* x = qobject_cast<T*>(a.widget(id(k, i)));
        EXPECT_NE(x, nullptr) << arrayName(k) << i;
        return x;
    }
};

TEST_F(GarAnsicht, EveryPageShowsItsControls) {
    paramDateiMit(u.kontext.paramDatei, {});
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    kopiervorlagenAnpassen(m, false);
    FormAnsicht a(m, &fenster);
    ASSERT_EQ(a.seitenAnzahl(), 4);
    fenster.show();
    for (int s = 0; s < 4; ++s) {
        for (int t = 0; t < 4; ++t) a.seite(t)->setVisible(t == s);
        int gezeigt = 0;
        for (ElementId i = 0; i < m.anzahl(); ++i) {
            const FormElement& e = m.element(i);
            if (e.seite != s) continue;
            QWidget* x = a.widget(i);
            ASSERT_NE(x, nullptr);
            EXPECT_EQ(x->parentWidget(), a.seite(s));
            EXPECT_EQ(x->isVisible(), e.sichtbar) << elementSchluessel(e.art, e.index);
            EXPECT_TRUE(kSichtbar.contains(x->geometry())) << elementSchluessel(e.art, e.index);
            if (x->isVisible() && e.art != ControlKind::Label) ++gezeigt;
        }
        EXPECT_GT(gezeigt, 0) << "page " << s;
    }
    // The contract-cost clause stays hidden, the block button shows.
    EXPECT_TRUE(w<QLabel>(a, ControlKind::Label, 87)->isHidden());
    EXPECT_TRUE(w<QLineEdit>(a, ControlKind::TextBox, 305)->isHidden());
    EXPECT_FALSE(w<QPushButton>(a, ControlKind::BlockButton, 0)->isHidden());
}

TEST_F(GarAnsicht, RecordMovesAWidgetAndTimeUnitsFillTheCombos) {
    paramDateiMit(u.kontext.paramDatei,
                  {"txtM200=txtM200;3000;1500;1500;285;MS Sans Serif;8;-1;0;0;-1;3.1 Miete;0;3;-1;1"});
    FormAnsicht a(m, &fenster);
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    bool klicksIgnorieren = false;
    zeiteinheitenLaden(m, klicksIgnorieren);
    waehrungsVorlagenMerken(m);
    waehrungSetzen(m, "EUR");

    QLineEdit* miete = w<QLineEdit>(a, ControlKind::TextBox, 200);
    EXPECT_EQ(miete->geometry(), QRect(200, 100, 100, 19));
    EXPECT_EQ(miete->parentWidget(), a.seite(2));
    for (int i : {102, 103}) {
        QComboBox* einheit = w<QComboBox>(a, ControlKind::ComboBox, i);
        ASSERT_EQ(einheit->count(), 2);
        EXPECT_EQ(einheit->itemText(0), QStringLiteral("Monat(e)"));
        EXPECT_EQ(einheit->itemText(1), QStringLiteral("Jahr(e)"));
        EXPECT_TRUE(einheit->isEditable());
        EXPECT_EQ(einheit->currentText(), QString());
    }
    EXPECT_EQ(w<QLabel>(a, ControlKind::Label, 301)->text(), QStringLiteral("EUR"));
}

TEST_F(GarAnsicht, RecordForAFifthPageFailsTheLoader) {
    paramDateiMit(u.kontext.paramDatei,
                  {"lblM400=lblM400;100;100;1000;225;MS Sans Serif;8;0;0;0;-1;Neu;;;-1;0"});
    FormAnsicht a(m, &fenster);
    EXPECT_FALSE(FelderLaden(m, u.kontext));
    ASSERT_EQ(u.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(a.seitenAnzahl(), 4);
}

}  // namespace
}  // namespace dorvala::contract
