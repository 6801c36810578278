/*
 * A factory that opens no form: it names the chosen type in a message and returns false, so the
 * start-up form clears mvArt and shows itself again.
 */
#include "startup/core/platzhalter_fabrik.h"

#include <string>

#include "startup/core/ausgaben.h"
#include "startup/core/texte.h"

namespace dorvala::startup {

bool PlatzhalterFabrik::oeffnen(StartZustand&, std::string_view mvArt) {
    std::string name(mvArt);
    // For an unknown code, the code alone serves as the name.
    if (const VertragsTyp* typ = vertragsTypNachCode(mvArt))
        name = std::string(typ->beschriftung) + " (" + std::string(mvArt) + ")";
    plattform_.meldungen.melden(std::string(texte::kTypNichtVerfuegbarAnfang) + name +
                                 std::string(texte::kTypNichtVerfuegbarEnde));
    return false;
}

}  // namespace dorvala::startup
