/*
 * Measures text widths with the print module's Qt metric, always in the font kBreitenSchrift at
 * size kBreitenSchriftGrad.
 */
#include "contract/form/breiten_mass_qt.h"

#include <string>

#include "contract/form_logic/formular_logik.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::contract {

QtBreitenMass::QtBreitenMass() : metrik_(std::make_unique<druck::QtMetrik>()) {}

QtBreitenMass::~QtBreitenMass() = default;

double QtBreitenMass::breite(std::string_view text) const {
    // The font is built anew for each measurement.
    druck::Schrift schrift;
    schrift.name = std::string(kBreitenSchrift);
    schrift.groesse = kBreitenSchriftGrad;
    return metrik_->breite(text, schrift);
}

}  // namespace dorvala::contract
