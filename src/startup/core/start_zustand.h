#pragma once
// What the start of the program leaves for everybody else: the settings
// file, the edition, the landlord and bank data, the print switches and the
// chosen contract type. The application owns one instance and hands it to
// whoever needs it; nothing here is a global.

#include <cstdint>
#include <filesystem>
#include <string>

namespace dorvala::startup {

struct StartZustand {
    // Folder of the executable and of the shipped files.
    std::filesystem::path programmOrdner;
    // programmOrdner / "Benutzer.txt"; set by the start-up form's load.
    std::filesystem::path benutzerDatei;

    // Edition code in upper case (KLV, TOR, MIR, QEV, DUN, RAB).
    std::string ovGruppe;
    // "Stand 02/16".
    std::string programmStand;
    // "pdfhlp<edition>.pdf", opened from the folder WR of the program folder.
    std::string hilfePdf;

    // Landlord lines, payee and bank data for the prefill of new contracts.
    std::string mkVermieterZeile1;
    std::string mkVermieterZeile2;
    std::string zahlungAn;
    std::string vermieterKontoNr;
    std::string vermieterBLZ;
    std::string vermieterBankname;
    std::string vermieterBIC;
    std::string vermieterIBAN;

    // Member number and telephone of the landlord (set by the landlord-data
    // dialog's "Speichern"; read by the rent-register survey sheet).
    std::string mkMitgliedsNr;
    std::string mkTelefon;

    // Flags: -1 on, 0 off.
    std::int16_t duplexDruck = 0;
    std::int16_t archivierenErzwingen = 0;

    // The contract type chosen at start: "WR", "EFH", "EW", "GEW" or "GAR".
    std::string mvArt;

    // The current contract form is kept by the contract layer that the
    // type choice hands over to (see VertragsformularFabrik).
};

// The help file of the running edition below the program folder.
inline std::filesystem::path hilfeDateiPfad(const StartZustand& z) { return z.programmOrdner / "WR" / z.hilfePdf; }

}  // namespace dorvala::startup
