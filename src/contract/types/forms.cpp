// Contract form of a type code.

#include "contract/types/form_def.h"
#include "contract/types/typ_daten.h"

namespace dorvala::contract {

const FormDef* formFuerTyp(std::string_view typeCode) {
    const TypDaten* typ = typDaten(typeCode);
    return typ && typ->form ? &typ->form() : nullptr;
}

}  // namespace dorvala::contract
