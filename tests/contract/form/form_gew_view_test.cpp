// The commercial-premises form as real widgets: a field record moves an
// agreement line within its page, and the currency and key lists reach the
// widgets. Its pages are checked with the other types in
// form_typen_view_test.cpp.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "contract/field_model/felder_laden.h"
#include "contract/field_model/gew_kostenzeilen.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "form_typ_fixture.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

struct GewAnsicht : TypAnsicht, ::testing::Test {
    GewAnsicht() : TypAnsicht("GEW") {}
};

TEST_F(GewAnsicht, RecordMovesAnAgreementLineWithinItsPage) {
    paramDateiMit(u.kontext.paramDatei,
                  {"txtM625=txtM625;1500;3000;6000;285;MS Sans Serif;8;-1;0;0;-1;30 Sonst.Vereinb. Zeile 25;0;1;-1;0",
                   "txtM650=txtM650;150;6600;3000;285;MS Sans Serif;8;-1;0;0;-1;30 Zusatz;0;1;-1;0"});
    FormAnsicht a(m, &fenster);
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    QLineEdit* zeile = widget<QLineEdit>(a, ControlKind::TextBox, 625);
    EXPECT_EQ(zeile->parentWidget(), a.seite(7));
    EXPECT_EQ(zeile->geometry(), QRect(100, 200, 400, 19));
    // Text box 650 comes from its record, lands on page 6 and shows.
    QLineEdit* neu = widget<QLineEdit>(a, ControlKind::TextBox, 650);
    EXPECT_EQ(neu->parentWidget(), a.seite(6));
    EXPECT_FALSE(neu->isHidden());
}

TEST_F(GewAnsicht, CurrencyAndKeyListsReachTheWidgets) {
    dateiSchreiben(u.kontext.paramDatei,
                   {"[FRMMAIN_GEW]", "VtlListe=Nutzfläche;Einheiten", "VtlSTN=Nutzfläche", "[VBFELDER]", ""});
    // Here the load comes before the view. The VBFELDER section is empty, so no record moves
    // anything.
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    FormAnsicht a(m, &fenster);
    waehrungsVorlagenMerken(m);
    waehrungSetzen(m, "EUR");
    verteilerListeLaden(m, u.kontext);
    EXPECT_EQ(widget<QLabel>(a, ControlKind::Label, 552)->text(), QStringLiteral("EUR/monatl."));
    EXPECT_EQ(widget<QLabel>(a, ControlKind::Label, 87)->text(), QString::fromUtf8("EUR trägt der Mieter."));
    // The two-entry VtlListe fills key combos 401 to 425, while combo 300 stays empty.
    for (int i = 401; i <= 425; ++i) EXPECT_EQ(widget<QComboBox>(a, ControlKind::ComboBox, i)->count(), 2) << i;
    EXPECT_EQ(widget<QComboBox>(a, ControlKind::ComboBox, 300)->count(), 0);

    // The standard key Nutzfläche from VtlSTN, held in vtlStandard after the loading steps,
    // becomes the current text of combo 417.
    gewStandardschluesselEintragen(m, 417, u.kontext.vtlStandard);
    EXPECT_EQ(widget<QComboBox>(a, ControlKind::ComboBox, 417)->currentText(), QString::fromUtf8("Nutzfläche"));
}

}  // namespace
}  // namespace dorvala::contract
