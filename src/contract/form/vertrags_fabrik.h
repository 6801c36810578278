#pragma once
// The type choice of the start-up form opens the contract window of the
// chosen type: it is created, loaded, shown and activated.

#include <QPointer>

#include <string>

#include "contract/form/vertragsformular.h"
#include "contract/state/vertrag_zustand.h"
#include "platform/ports/plattform.h"
#include "startup/core/dienste.h"

namespace dorvala::contract {

class VertragsFabrik : public startup::VertragsformularFabrik {
public:
    // `kommandozeile`: the program's arguments joined by blanks.
    VertragsFabrik(VertragsZustand& vertrag, const platform::Plattform& plattform, std::string kommandozeile);

    bool oeffnen(startup::StartZustand& zustand, std::string_view mvArt) override;

    // The form opened last, while it lives.
    Vertragsformular* formular() const { return formular_.data(); }

private:
    VertragsZustand& vertrag_;
    const platform::Plattform& plattform_;
    std::string kommandozeile_;
    QPointer<Vertragsformular> formular_;
};

}  // namespace dorvala::contract
