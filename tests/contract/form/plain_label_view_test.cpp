// The footnote of the index clause as a widget: a plain-text label on page
// 5 of the single-family-house and the condominium form, in the form's
// default font, that a double click in layout mode does not hand on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "contract/field_model/feld_fixture.h"
#include "contract/field_model/felder_laden.h"
#include "contract/form/form_ansicht.h"
#include "contract/types/form_def.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::contract {
namespace {

void doppelklick(QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(PlainLabelView, FootnoteShownOnPageFive) {
    for (const FormDef* def : {&formEFH(), &formEW()}) {
        SCOPED_TRACE(std::string(def->typeCode));
        FormModel m(*def);
        kopiervorlagenAnpassen(m, true);  // layout mode
        QWidget fenster;
        FormAnsicht a(m, &fenster);
        fenster.resize(a.seite(0)->size());
        fenster.show();
        for (int s = 0; s < a.seitenAnzahl(); ++s) a.seite(s)->setVisible(s == 5);

        std::vector<ElementId> gefunden;
        for (ElementId id = 0; id < m.anzahl(); ++id)
            if (m.element(id).art == ControlKind::PlainLabel) gefunden.push_back(id);
        ASSERT_EQ(gefunden.size(), 1u);
        const ElementId id = gefunden.front();
        const FormElement& e = m.element(id);

        auto* l = qobject_cast<QLabel*>(a.widget(id));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->objectName(), QStringLiteral("Label1"));
        EXPECT_EQ(l->parentWidget(), a.seite(5));
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
        EXPECT_EQ(l->text(), QString::fromStdString(e.text));
        EXPECT_TRUE(l->text().contains(QStringLiteral("Verbraucherpreisindex")));
        EXPECT_EQ(l->geometry(), platform::twipsRechteck(e.links, e.oben, e.breite, e.hoehe));
        EXPECT_TRUE(platform::twipsRechteck(0, 0, 11600, 7400).contains(l->geometry()));
        EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 8.25);
        EXPECT_FALSE(l->font().bold());
        EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(a.elementVon(l), id);

        // Layout mode opens the property dialog of a label on a double click;
        // the plain label has none.
        std::vector<ElementId> geklickt;
        a.rueckrufe.doppelklick = [&](ElementId i) { geklickt.push_back(i); };
        doppelklick(l);
        EXPECT_TRUE(geklickt.empty());
        const auto klausel = m.finden(ControlKind::Label, def->typeCode == "EFH" ? 141 : 84);
        ASSERT_TRUE(klausel);
        doppelklick(a.widget(*klausel));
        EXPECT_EQ(geklickt, std::vector<ElementId>{*klausel});
    }
}

}  // namespace
}  // namespace dorvala::contract
