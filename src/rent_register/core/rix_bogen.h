#pragma once
// The one-page survey sheet "MIETKATASTERBOGEN", drawn at fixed millimetre
// positions onto a drawing surface.

#include "print/core/surface.h"
#include "rent_register/core/rix_uebergabe.h"
#include "rent_register/core/rix_werte.h"

namespace dorvala::rix {

// Starts a document on the surface (font Arial, all margins 0), draws the
// sheet from the hand-over values and the sheet values and ends the
// document. Texts are drawn as they are (an "&" stays an "&").
void bogenZeichnen(druck::Druckflaeche& f, const RixUebergabe& u, const BogenWerte& w);

}  // namespace dorvala::rix
