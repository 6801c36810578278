// The condominium form as real widgets: a field record moves a widget, and
// the currency and key-list steps reach the widgets. Its pages are checked
// with the other types in form_typen_view_test.cpp.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "contract/field_model/felder_laden.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "form_typ_fixture.h"

namespace dorvala::contract {
namespace {

struct EwView : testfixture::TypAnsicht, ::testing::Test {
    EwView() : TypAnsicht("EW") {}
};

TEST_F(EwView, FieldRecordMovesAWidget) {
    testfixture::paramDateiMit(
        u.kontext.paramDatei,
        {"txtM316=txtM316;4500;2400;6900;285;MS Sans Serif;8;-1;0;0;-1;4.3 Zahlung An;0;1;-1;0",
         "lblM119=lblM119;300;45;5000;225;MS Sans Serif;10;-1;0;0;-1;§ 27 Besondere Vereinbarungen;;;-1;0"});
    FormAnsicht a(m, &fenster);
    QLineEdit* payee = widget<QLineEdit>(a, ControlKind::TextBox, 316);
    QLabel* heading = widget<QLabel>(a, ControlKind::Label, 119);
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_EQ(payee->geometry(), platform::twipsRechteck(4500, 2400, 6900, 285));
    // A label whose hundreds digit is not its page stays on its own page.
    EXPECT_EQ(heading->parentWidget(), a.seite(7));
    EXPECT_EQ(heading->text(), QString::fromUtf8("§ 27 Besondere Vereinbarungen"));
    EXPECT_EQ(heading->geometry().topLeft(), QPoint(20, 3));
}

TEST_F(EwView, CurrencyAndKeyListReachTheWidgets) {
    testfixture::dateiSchreiben(u.kontext.paramDatei,
                                {"[FRMMAIN_EW]", "VtlListe=Miteigentumsanteile;Wohnfläche;Personen"});
    FormAnsicht a(m, &fenster);
    waehrungsVorlagenMerken(m);
    waehrungSetzen(m, "CHF");
    verteilerListeLaden(m, u.kontext);
    EXPECT_EQ(widget<QLabel>(a, ControlKind::Label, 99)->text(), QStringLiteral("CHF"));
    EXPECT_EQ(widget<QLabel>(a, ControlKind::Label, 87)->text(), QString::fromUtf8("CHF trägt der Mieter."));
    for (int i = 401; i <= 423; ++i) {
        QComboBox* key = widget<QComboBox>(a, ControlKind::ComboBox, i);
        ASSERT_EQ(key->count(), 3) << i;
        EXPECT_EQ(key->itemText(0), QStringLiteral("Miteigentumsanteile"));
    }
    EXPECT_EQ(widget<QComboBox>(a, ControlKind::ComboBox, 501)->count(), 0);
}

}  // namespace
}  // namespace dorvala::contract
