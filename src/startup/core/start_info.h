#pragma once
// The start and info screen without its window: what it shows for an
// edition, a contract type and a mode.

#include <string>
#include <string_view>

#include "startup/core/ausgaben.h"

namespace dorvala::startup {

struct StartInfoInhalt {
    bool infoModus = false;            // info box (modal, "Schließen") or start screen
    const Ausgabe* ausgabe = nullptr;  // logo, name, telephone label, separator line
    std::string name;                  // lblFeld(5): association or publisher
    std::string vertragsTyp;           // lblFeld(2)
    std::string vertragsNr;            // lblFeld(3)
    std::string versionsZeile;         // lblFeld(4)
    int titelLinks = 3225;             // left of lblFeld(0..2), twips
    bool telefon = false;              // lblFeld(6) shown
    bool obereLinie = true;            // myLine shown
    int hoehe = 4095;                  // window height, twips
    bool sanduhr = true;               // the window's own pointer is the hourglass
};

// "V 2.6.2   Programm-" + programmStand + "    Mietvertrag-" + mvVersion.
std::string versionsZeile(std::string_view programmStand, std::string_view mvVersion);

// The screen for edition ovGruppe and contract type mvArt. infoModus: the
// info box of the contract command "Info" with the contract text's stand
// mvVersion (empty on the start screen); otherwise the start screen while a
// contract form loads.
StartInfoInhalt startInfoInhalt(std::string_view ovGruppe, std::string_view mvArt, std::string_view programmStand,
                                std::string_view vertragsNrText, bool infoModus, std::string_view mvVersion);

// Window size and place in twips; the info box is 4150 twips high.
inline constexpr Rechteck kStartInfoFenster{2060, 2450, 7260, 4095};
inline constexpr int kInfoHoehe = 4150;
// The telephone line of the publisher's support shown by the editions
// other than KLV.
inline constexpr std::string_view kTelefonText = "Service-Telefon 030 23125-456";

}  // namespace dorvala::startup
