#pragma once
// The per-form settings the field model works with.

#include <filesystem>
#include <string>

#include "platform/ports/meldungen.h"

namespace dorvala::contract {

struct FormKontext {
    std::filesystem::path paramDatei;          // <type>/<type>prgparam.txt
    std::filesystem::path benutzerDatei;       // Benutzer.txt
    bool layoutModus = false;                  // command-line switch "/LM"
    std::string mvArt;                         // type code; empty: the model's own
    std::string waehrung = "EUR";              // currency code for the "?fc" labels
    std::string vtlStandard;                   // standard distribution key (set by verteilerListeLaden)
    platform::Meldungen* meldungen = nullptr;  // message boxes (not owned)
};

}  // namespace dorvala::contract
