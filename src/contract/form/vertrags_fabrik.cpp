#include "contract/form/vertrags_fabrik.h"

#include "contract/form/vertragsformular.h"
#include "contract/types/typ_daten.h"

namespace dorvala::contract {

VertragsFabrik::VertragsFabrik(VertragsZustand& vertrag, const platform::Plattform& plattform,
                               std::string kommandozeile)
    : vertrag_(vertrag), plattform_(plattform), kommandozeile_(std::move(kommandozeile)) {}

bool VertragsFabrik::oeffnen(startup::StartZustand& zustand, std::string_view mvArt) {
    // The start-up form offers only the five types; any other code opens nothing.
    if (!typDaten(mvArt)) return false;
    auto* form = new Vertragsformular(zustand, vertrag_, plattform_, mvArt, kommandozeile_);
    form->setAttribute(Qt::WA_DeleteOnClose);
    formular_ = form;
    form->laden();
    // A failed load shows the form all the same: its first activation closes it.
    form->show();
    form->raise();
    form->activateWindow();
    return true;
}

}  // namespace dorvala::contract
