#include "contract/form/vertrags_fabrik.h"

#include "contract/form/vertragsformular.h"
#include "contract/form_logic/typ_daten.h"
#include "contract/types/form_def.h"

namespace dorvala::contract {

VertragsFabrik::VertragsFabrik(VertragsZustand& vertrag, const platform::Plattform& plattform,
                               std::string kommandozeile, startup::VertragsformularFabrik* ersatz)
    : vertrag_(vertrag), plattform_(plattform), kommandozeile_(std::move(kommandozeile)), ersatz_(ersatz) {}

bool VertragsFabrik::oeffnen(startup::StartZustand& zustand, std::string_view mvArt) {
    if (!formFuerTyp(mvArt) || !typDaten(mvArt)) return ersatz_ ? ersatz_->oeffnen(zustand, mvArt) : false;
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
