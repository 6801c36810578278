#pragma once
// The commercial-premises form's priced operating-cost lines: 25 lines
// 401 to 425, each a selection box chkM(n), a key combo cboM(n) and a
// monthly amount txtM(n); the lines 421 to 423 carry their cost kind in
// txtM(n + 50). The standard key `vtlStandard` (VtlSTN of [FRMMAIN_GEW],
// read by verteilerListeLaden) goes into the key combo of a line that is
// ticked while its combo is empty.

#include <string_view>

#include "contract/field_model/form_model.h"
#include "contract/types/feld_nummern.h"

namespace dorvala::contract {

inline constexpr bool istGewKostenzeile(int index) {
    return index >= feld::gew::kKostenzeileErste && index <= feld::gew::kKostenzeileLetzte;
}

// Index of the cost-kind text box of a line (471 to 473), 0 for the others.
inline constexpr int gewKostenartIndex(int zeile) {
    using namespace feld::gew;
    return zeile >= kKostenartZeileErste && zeile <= kKostenartZeileLetzte ? zeile + kKostenartVersatz : 0;
}

// The step of a ticked cost line: when the line's key combo shows no text,
// it gets vtlStandard (which may be empty); a key already shown stays.
// Returns true when the combo's text was written. Lines outside 401 to 425
// and missing combos are left alone.
bool gewStandardschluesselEintragen(FormModel& model, int zeile, std::string_view vtlStandard);

}  // namespace dorvala::contract
