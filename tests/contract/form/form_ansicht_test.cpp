// The widgets of a contract form built from the model, following the field
// records and the layout-mode steps.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "contract/field_model/feld_fixture.h"
#include "contract/field_model/feld_tags.h"
#include "contract/field_model/felder_laden.h"
#include "contract/field_model/layout_modus.h"
#include "contract/form/form_ansicht.h"
#include "core/ini.h"
#include "layout_editor/qt/feld_prop_dialog.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

// Fixture holding the test form's model, the environment and a parent window. Each test builds its
// FormAnsicht on fenster itself, so it decides whether the view comes before or after the field
// records are loaded.
struct Ansicht : ::testing::Test {
    Umgebung u;
    FormModel m{testForm()};
    QWidget fenster;

    // Callers pass only kind and index pairs that testForm contains, since the found id is
    // dereferenced directly.
    ElementId id(ControlKind k, int i) { return *m.finden(k, i); }
    template <class T>
    T* w(FormAnsicht& a, ControlKind k, int i) {
        // qobject_cast yields null when the element's widget is of another class than T, and the
        // expectation then marks the test failed.
        auto* x = qobject_cast<T*>(a.widget(id(k, i)));
        EXPECT_NE(x, nullptr);
        return x;
    }
    static void doppelklick(QWidget* w) {
        // A synthetic left-button double click at widget point (2, 2). sendEvent delivers it
        // synchronously, so any double-click callback has run when this returns.
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(Ansicht, EachPageShowsItsControls) {
    // Templates are adjusted outside layout mode before the view is built, so the copy templates
    // start hidden.
    kopiervorlagenAnpassen(m, false);
    FormAnsicht a(m, &fenster);
    ASSERT_EQ(a.seitenAnzahl(), 5);
    for (ElementId i = 0; i < m.anzahl(); ++i) {
        const FormElement& e = m.element(i);
        // Lines get no widget of their own; the page counts them instead, as the linienAnzahl
        // check below shows.
        if (e.art == ControlKind::Line) {
            EXPECT_EQ(a.widget(i), nullptr);
            continue;
        }
        ASSERT_NE(a.widget(i), nullptr);
        EXPECT_EQ(a.widget(i)->parentWidget(), a.seite(e.seite)) << i;
        EXPECT_EQ(a.widget(i)->isHidden(), !e.sichtbar) << i;
    }
    EXPECT_EQ(a.seite(1)->linienAnzahl(), 1);

    QLineEdit* miete = w<QLineEdit>(a, ControlKind::TextBox, 100);
    // The saved record in the property-dialog test shows this box's left of 2000 twips and width
    // of 1500. At 15 twips per pixel these give 133 and 100 pixels.
    EXPECT_EQ(miete->geometry(), QRect(133, 7, 100, 19));
    EXPECT_TRUE(miete->alignment() & Qt::AlignRight);
    EXPECT_TRUE(miete->font().bold());
    EXPECT_EQ(miete->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(w<QLineEdit>(a, ControlKind::TextBox, 91)->maxLength(), 50);
    EXPECT_EQ(w<QLabel>(a, ControlKind::Label, 2)->text(), QString::fromUtf8("§ 4  1. Die Miete beträgt monatlich"));
    EXPECT_EQ(w<QLabel>(a, ControlKind::Label, 2)->textFormat(), Qt::PlainText);
    EXPECT_EQ(w<QCheckBox>(a, ControlKind::CheckBox, 101)->text(),
              QString::fromUtf8("2. Der Mietvertrag läuft auf unbestimmte Zeit."));
    EXPECT_TRUE(w<QComboBox>(a, ControlKind::ComboBox, 0)->isEditable());
    EXPECT_EQ(w<QPushButton>(a, ControlKind::BlockButton, 0)->text(), QStringLiteral("    Text bearbeiten"));
    EXPECT_TRUE(w<QCheckBox>(a, ControlKind::CheckBox, 100)->isHidden());  // copy template outside layout mode
    // Focus passes from text box 0 to text box 1.
    EXPECT_EQ(w<QLineEdit>(a, ControlKind::TextBox, 0)->nextInFocusChain(),
              static_cast<QWidget*>(w<QLineEdit>(a, ControlKind::TextBox, 1)));
}

TEST_F(Ansicht, RecordsMoveAndHideRealWidgets) {
    // Records in the parameter file override the definition. For example, 3000;600;1500;285 twips
    // become 200, 40, 100 and 19 pixels at 15 twips per pixel.
    paramDateiMit(u.kontext.paramDatei, {"txtM100=txtM100;3000;600;1500;285;Arial;10;0;0;0;-1;4.1 Kaltmiete;0;3;-1;1",
                                         "txtM001=txtM001;1;2;3;4;Arial;12;-1;0;0;0;aus;0;1;-1;0",
                                         "txtM305=txtM305;150;150;900;285;MS Sans Serif;8;-1;0;0;-1;4.5 Neu;1;3;-1;1"});
    // The view exists before FelderLaden runs, so this test checks that it follows model changes
    // made after its construction.
    FormAnsicht a(m, &fenster);
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    QLineEdit* miete = w<QLineEdit>(a, ControlKind::TextBox, 100);
    EXPECT_EQ(miete->geometry(), QRect(200, 40, 100, 19));
    EXPECT_FALSE(miete->font().bold());
    EXPECT_EQ(miete->font().pointSize(), 10);
    // The record for txtM001 makes text box 1 hidden outside layout mode.
    EXPECT_TRUE(w<QLineEdit>(a, ControlKind::TextBox, 1)->isHidden());
    // Its record places text box 305 on page 3 and makes it visible. Its position of 150 twips on
    // each axis gives 10 pixels.
    QLineEdit* neu = w<QLineEdit>(a, ControlKind::TextBox, 305);
    EXPECT_EQ(neu->parentWidget(), a.seite(3));
    EXPECT_FALSE(neu->isHidden());
    EXPECT_EQ(neu->geometry(), QRect(10, 10, 60, 19));
    // After the load, text box 305 follows text box 100 in the focus chain.
    EXPECT_EQ(miete->nextInFocusChain(), static_cast<QWidget*>(neu));
}

TEST_F(Ansicht, LayoutModeShowsTemplatesAndPinkSwitchedOffFields) {
    // Layout mode is set before the load and before the view, so switched-off fields and templates
    // show instead of hiding.
    u.kontext.layoutModus = true;
    paramDateiMit(u.kontext.paramDatei, {"txtM001=txtM001;1100;400;10300;285;Arial;12;-1;0;0;0;aus;0;1;-1;0",
                                         "lblM000=lblM000;60;100;1000;225;MS Sans Serif;8;0;0;0;0;zwischen;;;-1;0"});
    kopiervorlagenAnpassen(m, true);
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    FormAnsicht a(m, &fenster);
    // Check boxes s * 100 for the five pages, including copy template 100, all show in layout
    // mode.
    for (int s = 0; s < 5; ++s) EXPECT_FALSE(w<QCheckBox>(a, ControlKind::CheckBox, s * 100)->isHidden());
    QLineEdit* aus = w<QLineEdit>(a, ControlKind::TextBox, 1);
    EXPECT_FALSE(aus->isHidden());
    // A switched-off field stays visible in layout mode but gets the pink base colour (255, 192,
    // 255).
    EXPECT_EQ(aus->palette().color(QPalette::Base), QColor(255, 192, 255));
    QLabel* label = w<QLabel>(a, ControlKind::Label, 0);
    // A label paints its Window colour only with autoFillBackground, so both must be set for the
    // pink to appear.
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 192, 255));
}

TEST_F(Ansicht, UserInputReachesTheModelAndModelChangesTheWidgets) {
    FormAnsicht a(m, &fenster);
    std::vector<std::string> ereignisse;
    // The callbacks read the model, so the expected strings prove that the model already holds the
    // new value when a callback fires.
    a.rueckrufe.textGeaendert = [&](ElementId i) { ereignisse.push_back("text " + m.element(i).text); };
    a.rueckrufe.angehaktGeaendert = [&](ElementId i) {
        ereignisse.push_back("haken " + std::to_string(m.element(i).angehakt));
    };
    a.rueckrufe.klick = [&](ElementId i) { ereignisse.push_back("klick " + std::to_string(m.element(i).index)); };
    a.rueckrufe.doppelklick = [&](ElementId i) {
        ereignisse.push_back("doppel " + std::to_string(m.element(i).index));
    };

    w<QLineEdit>(a, ControlKind::TextBox, 0)->setText(QStringLiteral("Hans Meier"));
    w<QComboBox>(a, ControlKind::ComboBox, 0)->setEditText(QStringLiteral("01.02.1970"));
    // A check box click fires angehaktGeaendert and then klick, giving "haken 1" and "klick 1".
    // The block button gives only "klick 0".
    w<QCheckBox>(a, ControlKind::CheckBox, 1)->click();
    w<QPushButton>(a, ControlKind::BlockButton, 0)->click();
    // Double clicks on a text box and on a label both reach doppelklick with the element's index.
    doppelklick(w<QLineEdit>(a, ControlKind::TextBox, 100));
    doppelklick(w<QLabel>(a, ControlKind::Label, 2));
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"text Hans Meier", "text 01.02.1970", "haken 1", "klick 1",
                                                    "klick 0", "doppel 100", "doppel 2"}));
    EXPECT_EQ(m.element(id(ControlKind::TextBox, 0)).text, "Hans Meier");

    ereignisse.clear();
    // Changes made through the model's setters update the widgets without calling any callback.
    m.setzeText(id(ControlKind::TextBox, 1), "Musterstadt");
    m.setzeAngehakt(id(ControlKind::CheckBox, 101), true);
    m.setzeEintraege(id(ControlKind::ComboBox, 401), {"Wohnfläche", "Personen"});
    m.setzeAktiv(id(ControlKind::TextBox, 0), false);
    EXPECT_TRUE(ereignisse.empty());  // the program's own changes are no user input
    EXPECT_EQ(w<QLineEdit>(a, ControlKind::TextBox, 1)->text(), QStringLiteral("Musterstadt"));
    EXPECT_TRUE(w<QCheckBox>(a, ControlKind::CheckBox, 101)->isChecked());
    EXPECT_EQ(w<QComboBox>(a, ControlKind::ComboBox, 401)->count(), 2);
    EXPECT_FALSE(w<QLineEdit>(a, ControlKind::TextBox, 0)->isEnabled());
}

TEST_F(Ansicht, DropDownListIsAsWideAsItsLongestEntry) {
    FormAnsicht a(m, &fenster);
    auto* combo = w<QComboBox>(a, ControlKind::ComboBox, 401);
    m.setzeEintraege(id(ControlKind::ComboBox, 401), {"Wohnfläche", "Personenzahl", "Anzahl der Wohneinheiten"});
    // The width is measured with the popup view's font, because the list is drawn in it.
    const QFontMetrics fm(combo->view()->font());
    const int laengste = fm.horizontalAdvance(QStringLiteral("Anzahl der Wohneinheiten"));
    // This guards the premise: if the box were already wider than the text, the next check would
    // prove nothing.
    ASSERT_GT(laengste, combo->width());  // the box itself is narrower
    EXPECT_GT(combo->view()->minimumWidth(), laengste);
    // An empty list resets the minimum width to 0.
    m.setzeEintraege(id(ControlKind::ComboBox, 401), {});
    EXPECT_EQ(combo->view()->minimumWidth(), 0);
}

TEST_F(Ansicht, PropertyDialogSavesAChangedNameAndTheFormReloads) {
    // Layout mode, an empty parameter file and adjusted templates are all loaded before the view
    // is built.
    u.kontext.layoutModus = true;
    paramDateiMit(u.kontext.paramDatei, {});
    kopiervorlagenAnpassen(m, true);
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    FormAnsicht a(m, &fenster);
    FeldProp fp;
    // meldungen collects any message the save shows, and it is checked for being empty at the end.
    layout_editor::FeldPropDienste dienste{u.kontext.paramDatei, &u.meldungen, {}, {}};
    a.rueckrufe.doppelklick = [&](ElementId i) {
        // The dialog needs the control prefix: "lbl" for labels, "txt" otherwise.
        fp.Art = m.element(i).art == ControlKind::Label ? "lbl" : "txt";
        // feldEigenschaften runs the given function on fp. Here that function fills the dialog
        // through its child widgets and saves, all inside the double click.
        feldEigenschaften(m, i, fp, u.kontext, [&](FeldProp& f) {
            layout_editor::FeldPropDialog d(f, dienste, &fenster);
            d.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("4.1 Grundmiete"));
            d.findChild<QLineEdit*>(QStringLiteral("txtOben"))->setText(QStringLiteral("900"));
            d.findChild<QPushButton*>(QStringLiteral("cmdSpeich"))->click();
        });
    };
    QLineEdit* miete = w<QLineEdit>(a, ControlKind::TextBox, 100);
    doppelklick(miete);
    EXPECT_EQ(fp.Geaendert, -1);
    EXPECT_EQ(feldName(m.element(id(ControlKind::TextBox, 100)).tag), "4.1 Grundmiete");
    // The new top of 900 twips moves the widget to 900 / 15 = 60 pixels, showing that the form
    // reloaded after the save.
    EXPECT_EQ(miete->geometry().top(), 60);
    // The saved record keeps the left of 2000 and the width of 1500, and carries the new top and
    // name.
    EXPECT_EQ(iniLesen("VBFELDER", "txtM100", u.kontext.paramDatei),
              "txtM100;2000;900;1500;285;MS Sans Serif;8,25;-1;0;0;-1;4.1 Grundmiete;9;3;-1;1");
    EXPECT_TRUE(u.meldungen.gezeigt().empty());
}

TEST_F(Ansicht, CopyInLayoutModeAppearsOnItsPage) {
    u.kontext.layoutModus = true;
    paramDateiMit(u.kontext.paramDatei, {});
    // The view is built before the copy is made, so check box 102 must get its widget after
    // construction.
    FormAnsicht a(m, &fenster);
    FeldProp fp;
    fp.Art = "chk";
    // The edit function only sets the copy source to 100; check box 102 is where the copy appears.
    feldEigenschaften(m, id(ControlKind::CheckBox, 100), fp, u.kontext, [](FeldProp& f) { f.KopierQuelle = 100; });
    QCheckBox* neu = w<QCheckBox>(a, ControlKind::CheckBox, 102);
    EXPECT_EQ(neu->parentWidget(), a.seite(1));
    EXPECT_FALSE(neu->isHidden());
    EXPECT_EQ(neu->geometry().topLeft(), QPoint(771, 10));
}

}  // namespace
}  // namespace dorvala::contract
