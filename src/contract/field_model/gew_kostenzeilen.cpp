/*
 * Writes the standard key into a cost line's combo only when the index is a cost line, the combo
 * exists and the combo's text is empty.
 */
#include "contract/field_model/gew_kostenzeilen.h"

#include <string>

namespace dorvala::contract {

bool gewStandardschluesselEintragen(FormModel& model, int zeile, std::string_view vtlStandard) {
    if (!istGewKostenzeile(zeile)) return false;
    const auto id = model.finden(ControlKind::ComboBox, zeile);
    if (!id || !model.element(*id).text.empty()) return false;
    model.setzeText(*id, std::string(vtlStandard));
    return true;
}

}  // namespace dorvala::contract
