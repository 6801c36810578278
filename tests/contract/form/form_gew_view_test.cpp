// The commercial-premises form as real widgets: every page shows its
// controls inside the window the load opens, the agreement lines 19 to 35
// sit on the eighth page, and a field record moves a widget.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "contract/field_model/feld_fixture.h"
#include "contract/field_model/felder_laden.h"
#include "contract/field_model/gew_kostenzeilen.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "contract/form/form_ansicht.h"
#include "contract/types/form_def.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

// The part of a page panel that the window opened at 11880 x 8610 twips
// shows without scrolling.
const QRect kSichtbar(0, 0, 11600 / 15, 7400 / 15);

struct GewAnsicht : ::testing::Test {
    Umgebung u;
    FormModel m{formGEW()};
    QWidget fenster;

    void SetUp() override {
        u.kontext.paramDatei = u.ordner.pfad() / "GEWprgparam.txt";
        u.kontext.mvArt = "GEW";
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

TEST_F(GewAnsicht, EveryPageShowsItsControls) {
    paramDateiMit(u.kontext.paramDatei, {});
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    kopiervorlagenAnpassen(m, false);
    FormAnsicht a(m, &fenster);
    ASSERT_EQ(a.seitenAnzahl(), 8);
    fenster.show();
    for (int s = 0; s < 8; ++s) {
        for (int t = 0; t < 8; ++t) a.seite(t)->setVisible(t == s);
        int gezeigt = 0;
        for (ElementId i = 0; i < m.anzahl(); ++i) {
            const FormElement& e = m.element(i);
            if (e.seite != s || e.art == ControlKind::Line) continue;
            QWidget* x = a.widget(i);
            ASSERT_NE(x, nullptr);
            EXPECT_EQ(x->parentWidget(), a.seite(s));
            EXPECT_EQ(x->isVisible(), e.sichtbar) << elementSchluessel(e.art, e.index);
            EXPECT_TRUE(kSichtbar.contains(x->geometry())) << elementSchluessel(e.art, e.index);
            if (x->isVisible() && e.art != ControlKind::Label) ++gezeigt;
        }
        EXPECT_GT(gezeigt, 0) << "page " << s;
    }
    for (int i = 619; i <= 635; ++i) EXPECT_EQ(w<QLineEdit>(a, ControlKind::TextBox, i)->parentWidget(), a.seite(7));
    EXPECT_EQ(w<QPushButton>(a, ControlKind::BlockButton, 0)->parentWidget(), a.seite(6));
    EXPECT_EQ(w<QPushButton>(a, ControlKind::BlockButton, 1)->parentWidget(), a.seite(7));
    EXPECT_EQ(a.seite(3)->linienAnzahl(), 2);
    EXPECT_EQ(a.seite(4)->linienAnzahl(), 1);
    // The cost lines wait for their box: key and amount are disabled.
    EXPECT_FALSE(w<QComboBox>(a, ControlKind::ComboBox, 412)->isEnabled());
    EXPECT_FALSE(w<QLineEdit>(a, ControlKind::TextBox, 412)->isEnabled());
    EXPECT_TRUE(w<QCheckBox>(a, ControlKind::CheckBox, 412)->isEnabled());
}

TEST_F(GewAnsicht, RecordMovesAnAgreementLineWithinItsPage) {
    paramDateiMit(u.kontext.paramDatei,
                  {"txtM625=txtM625;1500;3000;6000;285;MS Sans Serif;8;-1;0;0;-1;30 Sonst.Vereinb. Zeile 25;0;1;-1;0",
                   "txtM650=txtM650;150;6600;3000;285;MS Sans Serif;8;-1;0;0;-1;30 Zusatz;0;1;-1;0"});
    FormAnsicht a(m, &fenster);
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    QLineEdit* zeile = w<QLineEdit>(a, ControlKind::TextBox, 625);
    EXPECT_EQ(zeile->parentWidget(), a.seite(7));
    EXPECT_EQ(zeile->geometry(), QRect(100, 200, 400, 19));
    QLineEdit* neu = w<QLineEdit>(a, ControlKind::TextBox, 650);
    EXPECT_EQ(neu->parentWidget(), a.seite(6));
    EXPECT_FALSE(neu->isHidden());
}

TEST_F(GewAnsicht, CurrencyAndKeyListsReachTheWidgets) {
    dateiSchreiben(u.kontext.paramDatei,
                   {"[FRMMAIN_GEW]", "VtlListe=Nutzfläche;Einheiten", "VtlSTN=Nutzfläche", "[VBFELDER]", ""});
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    FormAnsicht a(m, &fenster);
    waehrungsVorlagenMerken(m);
    waehrungSetzen(m, "EUR");
    verteilerListeLaden(m, u.kontext);
    EXPECT_EQ(w<QLabel>(a, ControlKind::Label, 552)->text(), QStringLiteral("EUR/monatl."));
    EXPECT_EQ(w<QLabel>(a, ControlKind::Label, 87)->text(), QString::fromUtf8("EUR trägt der Mieter."));
    for (int i = 401; i <= 425; ++i) EXPECT_EQ(w<QComboBox>(a, ControlKind::ComboBox, i)->count(), 2) << i;
    EXPECT_EQ(w<QComboBox>(a, ControlKind::ComboBox, 300)->count(), 0);

    gewStandardschluesselEintragen(m, 417, u.kontext.vtlStandard);
    EXPECT_EQ(w<QComboBox>(a, ControlKind::ComboBox, 417)->currentText(), QString::fromUtf8("Nutzfläche"));
}

}  // namespace
}  // namespace dorvala::contract
