#pragma once
// Layout mode of a contract form: handing a control's properties to the
// property dialog and applying what it returns, copies of controls, the
// stored tab order and the list of field names.

#include <functional>

#include "contract/field_model/feld_prop.h"
#include "contract/field_model/form_kontext.h"
#include "contract/field_model/form_model.h"

namespace dorvala::contract {

// Shows the property dialog modally on the block and returns when it has
// closed.
using FeldPropDialog = std::function<void(FeldProp&)>;

// Fills the block from the control (`Art` set by the caller: "txt", "chk"
// or "lbl"), shows the dialog, then applies its result: a new tab position
// (stored with tabIndizesSpeich) and a reload of the records after a save,
// or a copy of the control after "Feld kopieren".
void feldEigenschaften(FormModel& model, ElementId element, FeldProp& fp, const FormKontext& kontext,
                       const FeldPropDialog& dialog);

// Writes the current tab index of every control that has a non-empty
// record into field 13 of that record (one write for all of them).
void tabIndizesSpeich(FormModel& model, const FormKontext& kontext);

// `NamensListe` := the trimmed name of every text field, combo box and
// check box in the form's order, each followed by ";".
void getAlleNamen(const FormModel& model, FeldProp& fp, const FormKontext& kontext);

// Copies of the control `KopierQuelle` (text field, label, check box): a new
// element at the smallest free index of the source's page hundred, 200
// twips right of and 100 twips below the source, its record written to
// [VBFELDER]. When the hundred is full a message is shown and nothing is
// made. Return the new element, if one was made.
std::optional<ElementId> neuesEingFeld(FormModel& model, FeldProp& fp, const FormKontext& kontext);
std::optional<ElementId> neueCaption(FormModel& model, FeldProp& fp, const FormKontext& kontext);
std::optional<ElementId> neueChkBox(FormModel& model, FeldProp& fp, const FormKontext& kontext);

// The entries of a name list (split at ";", the empty trailing entry left out).
std::vector<std::string> namensListeEintraege(std::string_view liste);

}  // namespace dorvala::contract
