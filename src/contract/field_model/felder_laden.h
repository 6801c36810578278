#pragma once
// The field loader: applies the form-field records of section [VBFELDER]
// of the parameter file to an open form, in two passes: first to the
// controls the form has, then it creates the controls that only records
// describe. It runs at every load and again in layout mode after each
// change of a field's properties, its tab position or a copy.

#include <string>

#include "contract/field_model/form_kontext.h"
#include "contract/field_model/form_model.h"

namespace dorvala::contract {

// True when the section was applied or the file has none; false after an
// error, whose message has been shown ("Fehler beim Laden des Programms
// (Prozedur: FelderLaden) Fehler:" + number + " " + text). `gezeigt`, when
// given, receives that message's text, so that the caller can say it again.
bool FelderLaden(FormModel& model, const FormKontext& kontext, std::string* gezeigt = nullptr);

// Outside layout mode the copy-template check boxes chkM(0), chkM(100), …
// of every page are hidden; in layout mode they keep their design state.
void kopiervorlagenAnpassen(FormModel& model, bool layoutModus);

// A copy-template check box: index d00 of chkM.
inline bool istKopiervorlage(ControlKind art, int index) {
    return art == ControlKind::CheckBox && index >= 0 && index % 100 == 0;
}

}  // namespace dorvala::contract
