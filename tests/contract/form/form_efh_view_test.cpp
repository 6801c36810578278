// The single-family-house form as real widgets: every page builds and
// shows its controls within reach, a field record moves a widget, and the
// currency and key-list steps reach the widgets.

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

struct EfhView : ::testing::Test {
  testfixture::Umgebung u;
  FormModel m{formEFH()};
  QWidget window;

  void SetUp() override {
    u.kontext.mvArt = "EFH";
    u.kontext.paramDatei = u.ordner.pfad() / "EFHprgparam.txt";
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

TEST_F(EfhView, EveryPageShowsItsFieldsWithinReach) {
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
  // The single block button opens the agreements of page 7.
  EXPECT_EQ(widget<QPushButton>(a, ControlKind::BlockButton, 0)->parentWidget(), a.seite(7));
  EXPECT_EQ(a.seite(4)->linienAnzahl(), 2);
  EXPECT_EQ(widget<QLineEdit>(a, ControlKind::TextBox, 452)->text(), QStringLiteral("Vorauszahlung"));
  EXPECT_FALSE(widget<QLineEdit>(a, ControlKind::TextBox, 318)->isEnabled());
}

TEST_F(EfhView, FieldRecordMovesAWidget) {
  testfixture::paramDateiMit(
      u.kontext.paramDatei,
      {"txtM600=txtM600;8250;1680;1500;285;MS Sans Serif;10;-1;0;0;-1;26.3.4 Besondere HK Betrag;0;3;-1;1"});
  FormAnsicht a(m, &window);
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
  FormAnsicht a(m, &window);
  waehrungsVorlagenMerken(m);
  waehrungSetzen(m, "CHF");
  verteilerListeLaden(m, u.kontext);
  EXPECT_EQ(widget<QLabel>(a, ControlKind::Label, 303)->text(), QStringLiteral("CHF)"));
  EXPECT_EQ(widget<QLabel>(a, ControlKind::Label, 92)->text(), QStringLiteral("CHF."));
  // No combo box of the form got the key list.
  for (QComboBox* c : window.findChildren<QComboBox*>()) EXPECT_EQ(c->count(), 0);
  EXPECT_TRUE(u.meldungen.gezeigt().empty());
}

}  // namespace
}  // namespace dorvala::contract
