#pragma once
// The garage form's time-unit lists: the two combo boxes of the fixed-term
// clause (length of the term and notice period) offer "Monat(e)" and
// "Jahr(e)". Only the garage form has them.

#include <array>
#include <string_view>

#include "contract/field_model/form_model.h"
#include "contract/field_model/schalter.h"

namespace dorvala::contract {

inline constexpr std::array<std::string_view, 2> kGarZeiteinheiten{"Monat(e)", "Jahr(e)"};

// Appends "Monat(e)" and then "Jahr(e)" to the lists of both combo boxes,
// with klicksIgnorieren held set meanwhile (its earlier value comes back on
// every way out). The lists are not emptied first and the combos' text stays
// as it is. Runs once per load, right after the field records were applied.
// Traps no errors: a missing combo raises LaufzeitFehler 340 for the load to
// report.
void zeiteinheitenLaden(FormModel& model, Schalter& klicksIgnorieren);

}  // namespace dorvala::contract
