// The condominium form as real widgets: every page builds and shows its
// controls within reach, a field record moves a widget, and the currency
// and key-list steps reach the widgets.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "contract/field_model/feld_fixture.h"
#include "contract/field_model/felder_laden.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "contract/form/form_ansicht.h"
#include "contract/types/form_def.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::contract {
namespace {

// The part of a page panel the form's load leaves for the fields.
const QRect kReachable = platform::twipsRechteck(0, 0, 11600, 7400);

struct EwView : ::testing::Test {
  testfixture::Umgebung u;
  FormModel m{formEW()};
  QWidget window;

  void SetUp() override {
    u.kontext.mvArt = "EW";
    u.kontext.paramDatei = u.ordner.pfad() / "EWprgparam.txt";
  }
  template <class T>
  T* widget(FormAnsicht& a, ControlKind kind, int index) {
    const auto id = m.finden(kind, index);
    EXPECT_TRUE(id.has_value()) << index;
    auto* w = id ? qobject_cast<T*>(a.widget(*id)) : nullptr;
    EXPECT_NE(w, nullptr) << index;
    return w;
  }
};

TEST_F(EwView, EveryPageShowsItsFieldsWithinReach) {
  kopiervorlagenAnpassen(m, false);
  FormAnsicht a(m, &window);
  ASSERT_EQ(a.seitenAnzahl(), 8);
  window.resize(a.seite(0)->size());
  window.show();
  for (int page = 0; page < 8; ++page) {
    for (int p = 0; p < 8; ++p) a.seite(p)->setVisible(p == page);
    int inputs = 0;
    for (ElementId id = 0; id < m.anzahl(); ++id) {
      const FormElement& e = m.element(id);
      if (e.seite != page || e.art == ControlKind::Line) continue;
      QWidget* w = a.widget(id);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->parentWidget(), a.seite(page));
      EXPECT_EQ(w->isVisible(), e.sichtbar) << e.index;
      if (!e.sichtbar) continue;
      EXPECT_TRUE(kReachable.contains(w->geometry())) << page << " " << e.index;
      if (e.art != ControlKind::Label && e.art != ControlKind::PlainLabel) ++inputs;
    }
    EXPECT_GT(inputs, 0) << page;
  }
  EXPECT_EQ(a.seite(4)->linienAnzahl(), 2);
  EXPECT_FALSE(widget<QPushButton>(a, ControlKind::BlockButton, 1)->isHidden());
  EXPECT_TRUE(widget<QPushButton>(a, ControlKind::BlockButton, 2)->isHidden());
  EXPECT_TRUE(widget<QLineEdit>(a, ControlKind::TextBox, 613)->isHidden());
  EXPECT_FALSE(widget<QLineEdit>(a, ControlKind::TextBox, 315)->isEnabled());
}

TEST_F(EwView, FieldRecordMovesAWidget) {
  testfixture::paramDateiMit(
      u.kontext.paramDatei,
      {"txtM316=txtM316;4500;2400;6900;285;MS Sans Serif;8;-1;0;0;-1;4.3 Zahlung An;0;1;-1;0",
       "lblM119=lblM119;300;45;5000;225;MS Sans Serif;10;-1;0;0;-1;§ 27 Besondere Vereinbarungen;;;-1;0"});
  FormAnsicht a(m, &window);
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
  FormAnsicht a(m, &window);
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
