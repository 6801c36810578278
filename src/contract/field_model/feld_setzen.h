#pragma once
// Program writes of a text field's value straight into the model, without
// the field's change handling. Two rules, named by what they do with a
// field the form does not have. (Writes that run the change handling, as
// typing does, belong to the field controller: FeldSteuerung::
// textSchreibenMitFolgen.)

#include <string>

#include "contract/field_model/form_model.h"
#include "contract/field_model/modell_fehler.h"

namespace dorvala::contract {

// txtM(index) := text; a missing field is run-time error 340 (the load
// stops on it).
inline void textSetzenPflicht(FormModel& model, int index, std::string text) {
    const auto id = model.finden(ControlKind::TextBox, index);
    if (!id) throw modellFehler(kFehlerKeinArrayElement);
    model.setzeText(*id, std::move(text));
}

// txtM(index) := text when the form has the field; otherwise nothing.
inline void textSetzenFallsDa(FormModel& model, int index, std::string text) {
    if (const auto id = model.finden(ControlKind::TextBox, index)) model.setzeText(*id, std::move(text));
}

}  // namespace dorvala::contract
