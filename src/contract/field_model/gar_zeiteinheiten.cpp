/*
 * Appends the garage time units to the item lists of the time-unit combos, one combo after the
 * other, through the model's setter.
 */
#include "contract/field_model/gar_zeiteinheiten.h"

#include <string>
#include <vector>

#include "contract/field_model/modell_fehler.h"
#include "contract/types/feld_nummern.h"

namespace dorvala::contract {

void zeiteinheitenLaden(FormModel& model, Schalter& klicksIgnorieren) {
    auto klicksAus = klicksIgnorieren.halten();
    for (int index : feld::gar::kZeiteinheitCombos) {
        const auto id = model.finden(ControlKind::ComboBox, index);
        if (!id) throw modellFehler(kFehlerKeinArrayElement);
        // The current list is copied, extended and written back whole, so the setter sees a single
        // change per combo.
        std::vector<std::string> liste = model.element(*id).eintraege;
        for (std::string_view einheit : kGarZeiteinheiten) liste.emplace_back(einheit);
        model.setzeEintraege(*id, std::move(liste));
    }
}

}  // namespace dorvala::contract
