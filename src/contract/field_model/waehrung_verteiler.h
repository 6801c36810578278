#pragma once
// Currency code in the "?fc" labels and the distribution-key lists of the
// key combo boxes.

#include <string_view>
#include <utility>

#include "contract/field_model/form_kontext.h"
#include "contract/field_model/form_model.h"

namespace dorvala::contract {

// Keeps every label caption holding "?fc" as its template in the label's
// tag, unless the tag already holds something.
void waehrungsVorlagenMerken(FormModel& model);

// Every label whose tag holds "?fc" shows the tag with its first "?fc"
// replaced by the currency code.
void waehrungSetzen(FormModel& model, std::string_view waehrung);

// Index range [von, bis] of the key combo boxes of a type (empty when
// von > bis): WR and EW 401 to 423, GEW 401 to 425, none otherwise.
std::pair<int, int> verteilerBereich(std::string_view typCode);

// Fills the key combos with the items of [FRMMAIN_<type>] VtlListe (the
// user's file first, else the parameter file; at most 99 items, up to the
// first empty one; the list is read whole: a control character in it, as a
// damaged file may hold, goes at an item's start or end and is a blank
// inside one) and sets kontext.vtlStandard from VtlSTN.
void verteilerListeLaden(FormModel& model, FormKontext& kontext);

}  // namespace dorvala::contract
