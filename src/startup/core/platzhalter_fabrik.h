#pragma once
// Stands in for the contract forms while they are not built: tells the user
// that the chosen contract type is not available yet.

#include "platform/ports/plattform.h"
#include "startup/core/dienste.h"

namespace dorvala::startup {

class PlatzhalterFabrik : public VertragsformularFabrik {
public:
    explicit PlatzhalterFabrik(platform::Plattform& plattform) : plattform_(plattform) {}
    // Shows "Der Vertragstyp <name> (<code>) ist noch nicht verfügbar." and
    // opens nothing.
    bool oeffnen(StartZustand& zustand, std::string_view mvArt) override;

private:
    platform::Plattform& plattform_;
};

}  // namespace dorvala::startup
