#pragma once
// Printed widths measured with the real font (Arial, drawn with its
// metric-compatible substitute, at 8 points and 1440 dots per inch).

#include <memory>

#include "contract/editing/breiten_mass.h"

namespace dorvala::druck {
class QtMetrik;
}

namespace dorvala::contract {

class QtBreitenMass : public BreitenMass {
public:
    QtBreitenMass();
    ~QtBreitenMass() override;
    double breite(std::string_view text) const override;

private:
    std::unique_ptr<druck::QtMetrik> metrik_;
};

}  // namespace dorvala::contract
