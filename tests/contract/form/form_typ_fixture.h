#pragma once
// One contract form of a real type as widgets: the model, a temporary
// program folder with the type's parameter file name, and a window the size
// the form's load opens.

#include <gtest/gtest.h>

#include <string_view>

#include <QWidget>

#include "contract/field_model/feld_fixture.h"
#include "contract/field_model/form_model.h"
#include "contract/form/form_ansicht.h"
#include "contract/types/form_def.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::contract::testfixture {

// The part of a page panel that the window opened at 11880 x 8610 twips
// shows without scrolling.
inline const QRect kErreichbar = platform::twipsRechteck(0, 0, 11600, 7400);

class TypAnsicht {
protected:
    explicit TypAnsicht(std::string_view art) : u(art), m(*formFuerTyp(art)) {
        fenster.resize(platform::twipsGroesse(11880, 8610));
    }

public:
    Umgebung u;
    FormModel m;
    QWidget fenster;

    template <class T>
    T* widget(FormAnsicht& a, ControlKind k, int i) {
        const auto id = m.finden(k, i);
        EXPECT_TRUE(id.has_value()) << arrayName(k) << i;
        auto* w = id ? qobject_cast<T*>(a.widget(*id)) : nullptr;
        EXPECT_NE(w, nullptr) << arrayName(k) << i;
        return w;
    }
};

}  // namespace dorvala::contract::testfixture
