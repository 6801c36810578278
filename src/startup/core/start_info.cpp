/*
 * Builds what the start and info screen shows for an edition code, a contract-type code and a
 * mode, including the version line. startInfoInhalt starts from the struct's defaults, fills the
 * edition fields only when ausgabeFuer finds the edition, and changes height and pointer only in
 * info mode.
 */
#include "startup/core/start_info.h"

#include "core/version.h"

namespace dorvala::startup {

// The major, minor and revision numbers from core/version.h come first, then both stands with
// fixed spacing; an empty mvVersion leaves the line ending in "Mietvertrag-".
std::string versionsZeile(std::string_view programmStand, std::string_view mvVersion) {
    std::string z = "V " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                    std::to_string(kVersionRevision);
    z += "   Programm-";
    z += programmStand;
    z += "    Mietvertrag-";
    z += mvVersion;
    return z;
}

StartInfoInhalt startInfoInhalt(std::string_view ovGruppe, std::string_view mvArt, std::string_view programmStand,
                                std::string_view vertragsNrText, bool infoModus, std::string_view mvVersion) {
    StartInfoInhalt inhalt;
    inhalt.infoModus = infoModus;
    inhalt.ausgabe = ausgabeFuer(ovGruppe);
    // For an unknown edition, name stays empty, telefon false, obereLinie true and titelLinks
    // 3225.
    if (inhalt.ausgabe) {
        inhalt.name = inhalt.ausgabe->name;
        inhalt.telefon = inhalt.ausgabe->telefonInfo;
        inhalt.obereLinie = inhalt.ausgabe->linieInfo;
        // Moves the left edge of the title labels from 3225 to 3700 twips.
        if (inhalt.ausgabe->titelRechts) inhalt.titelLinks = 3700;
    }
    // An unknown mvArt leaves vertragsTyp empty.
    if (const VertragsTyp* typ = vertragsTypNachCode(mvArt)) inhalt.vertragsTyp = typ->kurzName;
    inhalt.vertragsNr = vertragsNrText;
    inhalt.versionsZeile = versionsZeile(programmStand, mvVersion);
    // The start screen keeps its 4095 twips height and the hourglass.
    if (infoModus) {
        inhalt.hoehe = kInfoHoehe;
        inhalt.sanduhr = false;
    }
    return inhalt;
}

}  // namespace dorvala::startup
