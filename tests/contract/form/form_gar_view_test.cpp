// The garage form as real widgets: the time units fill their combos, a
// field record moves a widget and a record for a page the form lacks fails
// the load. Its pages are checked with the other types in
// form_typen_view_test.cpp.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "contract/field_model/felder_laden.h"
#include "contract/field_model/gar_zeiteinheiten.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "form_typ_fixture.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

struct GarAnsicht : TypAnsicht, ::testing::Test {
    GarAnsicht() : TypAnsicht("GAR") {}
};

TEST_F(GarAnsicht, RecordMovesAWidgetAndTimeUnitsFillTheCombos) {
    paramDateiMit(u.kontext.paramDatei,
                  {"txtM200=txtM200;3000;1500;1500;285;MS Sans Serif;8;-1;0;0;-1;3.1 Miete;0;3;-1;1"});
    FormAnsicht a(m, &fenster);
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    Schalter klicksIgnorieren;
    zeiteinheitenLaden(m, klicksIgnorieren);
    waehrungsVorlagenMerken(m);
    waehrungSetzen(m, "EUR");

    QLineEdit* miete = widget<QLineEdit>(a, ControlKind::TextBox, 200);
    EXPECT_EQ(miete->geometry(), QRect(200, 100, 100, 19));
    EXPECT_EQ(miete->parentWidget(), a.seite(2));
    for (int i : {102, 103}) {
        QComboBox* einheit = widget<QComboBox>(a, ControlKind::ComboBox, i);
        ASSERT_EQ(einheit->count(), 2);
        EXPECT_EQ(einheit->itemText(0), QStringLiteral("Monat(e)"));
        EXPECT_EQ(einheit->itemText(1), QStringLiteral("Jahr(e)"));
        EXPECT_TRUE(einheit->isEditable());
        EXPECT_EQ(einheit->currentText(), QString());
    }
    EXPECT_EQ(widget<QLabel>(a, ControlKind::Label, 301)->text(), QStringLiteral("EUR"));
}

TEST_F(GarAnsicht, RecordForAFifthPageFailsTheLoader) {
    paramDateiMit(u.kontext.paramDatei, {"lblM400=lblM400;100;100;1000;225;MS Sans Serif;8;0;0;0;-1;Neu;;;-1;0"});
    FormAnsicht a(m, &fenster);
    EXPECT_FALSE(FelderLaden(m, u.kontext));
    ASSERT_EQ(u.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(a.seitenAnzahl(), 4);
}

}  // namespace
}  // namespace dorvala::contract
