// Contract form of a type code.

#include "contract/types/form_def.h"

namespace dorvala::contract {

const FormDef* formFuerTyp(std::string_view typeCode) {
  if (typeCode == "WR") return &formWR();
  if (typeCode == "EFH") return &formEFH();
  if (typeCode == "EW") return &formEW();
  if (typeCode == "GEW") return &formGEW();
  if (typeCode == "GAR") return &formGAR();
  return nullptr;
}

}  // namespace dorvala::contract
