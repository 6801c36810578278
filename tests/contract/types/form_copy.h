#pragma once
// A layout-mode copy of one control of a real contract form, made on a
// fresh model with an empty parameter file.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "contract/field_model/feld_fixture.h"
#include "contract/field_model/feld_prop.h"
#include "contract/field_model/form_model.h"
#include "contract/field_model/layout_modus.h"
#include "contract/types/form_def.h"

namespace dorvala::contract::testfixture {

struct CopyResult {
    std::string key;  // control key of the copy ("txtM014"); empty if none was made
    int page = -1;
    bool visible = false;
    std::string caption;
};

inline CopyResult copyOnFreshForm(const FormDef& form, ControlKind kind, int source) {
    Umgebung u(form.typeCode);
    u.kontext.layoutModus = true;
    paramDateiMit(u.kontext.paramDatei, {});
    FormModel m(form);
    FeldProp fp;
    fp.Art = kind == ControlKind::TextBox ? "txt" : kind == ControlKind::CheckBox ? "chk" : "lbl";
    const auto id = m.finden(kind, source);
    if (!id) return {};
    feldEigenschaften(m, *id, fp, u.kontext, [&](FeldProp& f) { f.KopierQuelle = static_cast<std::int16_t>(source); });
    EXPECT_EQ(u.meldungen.unerwartet(), 0);
    CopyResult r;
    r.key = fp.Steuerelement;
    const auto made = m.finden(kind, std::stoi(fp.Steuerelement.substr(4)));
    if (!made) return r;
    const FormElement& e = m.element(*made);
    r.page = e.seite;
    r.visible = e.sichtbar;
    r.caption = e.text;
    return r;
}

}  // namespace dorvala::contract::testfixture
