// Every page of every contract form as real widgets: each control sits on
// its page, shows exactly when the model says so and lies within the part
// of the page the window shows without scrolling; each page has an input.
// The per-type checks of pages, lines and buttons follow in the table.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "contract/field_model/felder_laden.h"
#include "form_typ_fixture.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

using EigenePruefung = void (*)(TypAnsicht&, FormAnsicht&);

struct SeitenFall {
    const char* art;
    int seiten;
    EigenePruefung eigene;
};

void wr(TypAnsicht&, FormAnsicht& a) { EXPECT_EQ(a.seite(4)->linienAnzahl(), 2); }

void efh(TypAnsicht& t, FormAnsicht& a) {
    // The single block button opens the agreements of page 7.
    EXPECT_EQ(t.widget<QPushButton>(a, ControlKind::BlockButton, 0)->parentWidget(), a.seite(7));
    EXPECT_EQ(a.seite(4)->linienAnzahl(), 2);
    EXPECT_EQ(t.widget<QLineEdit>(a, ControlKind::TextBox, 452)->text(), QStringLiteral("Vorauszahlung"));
    EXPECT_FALSE(t.widget<QLineEdit>(a, ControlKind::TextBox, 318)->isEnabled());
}

void ew(TypAnsicht& t, FormAnsicht& a) {
    EXPECT_EQ(a.seite(4)->linienAnzahl(), 2);
    EXPECT_FALSE(t.widget<QPushButton>(a, ControlKind::BlockButton, 1)->isHidden());
    EXPECT_TRUE(t.widget<QPushButton>(a, ControlKind::BlockButton, 2)->isHidden());
    EXPECT_TRUE(t.widget<QLineEdit>(a, ControlKind::TextBox, 613)->isHidden());
    EXPECT_FALSE(t.widget<QLineEdit>(a, ControlKind::TextBox, 315)->isEnabled());
}

void gew(TypAnsicht& t, FormAnsicht& a) {
    // The agreement lines 19 to 35 sit on the eighth page.
    for (int i = 619; i <= 635; ++i)
        EXPECT_EQ(t.widget<QLineEdit>(a, ControlKind::TextBox, i)->parentWidget(), a.seite(7));
    EXPECT_EQ(t.widget<QPushButton>(a, ControlKind::BlockButton, 0)->parentWidget(), a.seite(6));
    EXPECT_EQ(t.widget<QPushButton>(a, ControlKind::BlockButton, 1)->parentWidget(), a.seite(7));
    EXPECT_EQ(a.seite(3)->linienAnzahl(), 2);
    EXPECT_EQ(a.seite(4)->linienAnzahl(), 1);
    // The cost lines wait for their box: key and amount are disabled.
    EXPECT_FALSE(t.widget<QComboBox>(a, ControlKind::ComboBox, 412)->isEnabled());
    EXPECT_FALSE(t.widget<QLineEdit>(a, ControlKind::TextBox, 412)->isEnabled());
    EXPECT_TRUE(t.widget<QCheckBox>(a, ControlKind::CheckBox, 412)->isEnabled());
}

void gar(TypAnsicht& t, FormAnsicht& a) {
    // The contract-cost clause stays hidden, the block button shows.
    EXPECT_TRUE(t.widget<QLabel>(a, ControlKind::Label, 87)->isHidden());
    EXPECT_TRUE(t.widget<QLineEdit>(a, ControlKind::TextBox, 305)->isHidden());
    EXPECT_FALSE(t.widget<QPushButton>(a, ControlKind::BlockButton, 0)->isHidden());
}

const SeitenFall kFaelle[] = {
    {"WR", 8, wr}, {"EFH", 8, efh}, {"EW", 8, ew}, {"GEW", 8, gew}, {"GAR", 4, gar},
};

struct AlleSeiten : TypAnsicht, ::testing::TestWithParam<SeitenFall> {
    AlleSeiten() : TypAnsicht(GetParam().art) {}
};

TEST_P(AlleSeiten, EveryPageShowsItsControlsWithinReach) {
    const SeitenFall& fall = GetParam();
    paramDateiMit(u.kontext.paramDatei, {});
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    kopiervorlagenAnpassen(m, false);
    FormAnsicht a(m, &fenster);
    ASSERT_EQ(a.seitenAnzahl(), fall.seiten);
    fenster.show();
    for (int s = 0; s < fall.seiten; ++s) {
        for (int t = 0; t < fall.seiten; ++t) a.seite(t)->setVisible(t == s);
        int eingaben = 0;
        for (ElementId i = 0; i < m.anzahl(); ++i) {
            const FormElement& e = m.element(i);
            if (e.seite != s || e.art == ControlKind::Line) continue;
            QWidget* x = a.widget(i);
            ASSERT_NE(x, nullptr);
            EXPECT_EQ(x->parentWidget(), a.seite(s));
            EXPECT_EQ(x->isVisible(), e.sichtbar) << elementSchluessel(e.art, e.index);
            EXPECT_TRUE(kErreichbar.contains(x->geometry())) << elementSchluessel(e.art, e.index);
            if (e.sichtbar && e.art != ControlKind::Label && e.art != ControlKind::PlainLabel) ++eingaben;
        }
        EXPECT_GT(eingaben, 0) << "page " << s;
    }
    fall.eigene(*this, a);
}

INSTANTIATE_TEST_SUITE_P(Typen, AlleSeiten, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.art); });

}  // namespace
}  // namespace dorvala::contract
