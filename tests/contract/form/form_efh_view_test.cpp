// The single-family-house form as real widgets: a field record moves a
// widget, and the currency and key-list steps reach the widgets. Its pages
// are checked with the other types in form_typen_view_test.cpp.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "contract/field_model/felder_laden.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "form_typ_fixture.h"

namespace dorvala::contract {
namespace {

struct EfhView : testfixture::TypAnsicht, ::testing::Test {
    EfhView() : TypAnsicht("EFH") {}
};

TEST_F(EfhView, FieldRecordMovesAWidget) {
    testfixture::paramDateiMit(
        u.kontext.paramDatei,
        {"txtM600=txtM600;8250;1680;1500;285;MS Sans Serif;10;-1;0;0;-1;26.3.4 Besondere HK Betrag;0;3;-1;1"});
    FormAnsicht a(m, &fenster);
    QLineEdit* amount = widget<QLineEdit>(a, ControlKind::TextBox, 600);
    const QRect before = amount->geometry();
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_NE(amount->geometry(), before);
    EXPECT_EQ(amount->geometry(), platform::twipsRechteck(8250, 1680, 1500, 285));
    EXPECT_EQ(amount->font().pointSize(), 10);
    EXPECT_EQ(amount->parentWidget(), a.seite(6));
}

TEST_F(EfhView, CurrencyReachesTheLabelsAndNoKeyComboExists) {
    testfixture::dateiSchreiben(u.kontext.paramDatei, {"[FRMMAIN_EFH]", "VtlListe=Wohnfläche;Personen"});
    FormAnsicht a(m, &fenster);
    waehrungsVorlagenMerken(m);
    waehrungSetzen(m, "CHF");
    verteilerListeLaden(m, u.kontext);
    EXPECT_EQ(widget<QLabel>(a, ControlKind::Label, 303)->text(), QStringLiteral("CHF)"));
    EXPECT_EQ(widget<QLabel>(a, ControlKind::Label, 92)->text(), QStringLiteral("CHF."));
    // No combo box of the form got the key list.
    for (QComboBox* c : fenster.findChildren<QComboBox*>()) EXPECT_EQ(c->count(), 0);
    EXPECT_TRUE(u.meldungen.gezeigt().empty());
}

}  // namespace
}  // namespace dorvala::contract
