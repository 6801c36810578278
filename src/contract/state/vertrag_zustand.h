#pragma once
// What an open contract form leaves for the rest of the program: the paths
// and print settings its load reads, the printer names, the layout-mode
// switch, the print values, the changed/loading flags and the printed-width
// factor. The application owns one instance next to the start state and
// hands it to the contract form and to whoever prints from it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contract/field_model/schalter.h"
#include "rent_register/core/rix_uebergabe.h"

namespace dorvala::contract {

// The values of one contract for printing: field name -> value. Names are
// compared without regard to letter case; the order of first setting is kept.
class DruckWerte {
public:
    // Sets (or replaces) the value of a name.
    void setzen(std::string_view name, std::string_view wert);
    // Appends a name the caller knows to be new (no look-up).
    void anhaengen(std::string name, std::string wert) { eintraege_.emplace_back(std::move(name), std::move(wert)); }
    // The value of a name; nullopt when it has none.
    std::optional<std::string> wert(std::string_view name) const;
    bool enthaelt(std::string_view name) const { return wert(name).has_value(); }
    std::size_t anzahl() const { return eintraege_.size(); }
    void leeren() { eintraege_.clear(); }
    const std::vector<std::pair<std::string, std::string>>& eintraege() const { return eintraege_; }

private:
    std::vector<std::pair<std::string, std::string>> eintraege_;
};

// A main window of the program (a contract form, the preview, the archive
// viewer, the layout editor) as the commands see it.
class ProgrammFenster {
public:
    virtual ~ProgrammFenster() = default;
    // Closes the window by program (no question of its own).
    virtual void entladen() = 0;
};

struct VertragsZustand {
    // <program>/<type>/<type>prgparam.txt and <program>/<type>/Archiv.txt.
    std::filesystem::path paramDatei;
    std::filesystem::path archivDatei;
    // [PARAM] VTRNR of the parameter file (shown on the start screen).
    std::string vertragsNrText;
    // Print offsets and template line spacing in millimetres.
    float obererRand = 0.0f;
    float linkerRand = 0.0f;
    float zeilenAbstand = 0.0f;
    // Template pages of the type (WR 16, EFH 15, EW 15, GEW 14, GAR 4).
    std::int16_t seitenAnzahl = 0;
    // The program folder until the page templates are prepared, then the
    // work folder holding seite001.mvq ...
    std::filesystem::path vorlagenPfad;
    // Currency code shown in the "?fc" labels.
    std::string waehrung;
    // Printer chosen for printing, and the default printer (empty without
    // any printer).
    std::string aktDrucker;
    std::string stdDrucker;
    // Command-line switch "/LM".
    bool layoutModus = false;
    // The print values; only after a complete load, released at close.
    std::optional<DruckWerte> druckWerte;
    // What the last print hand-over of a residential, house or condominium
    // contract left for the rent-register survey sheet (the landlord lines
    // of every type), and whether the sheet is offered after a real print.
    rix::RixUebergabe mietkataster;
    bool mkAnbieten = false;
    // The contract has unsaved changes (a change sets it for good, a save
    // or a complete load clears it).
    Schalter datenGeaendert;
    // Printed for real and not yet archived (printing only).
    bool archivierungOffen = false;
    // The program itself fills contract fields (change handling muted); held
    // by Schalter::Bereich scopes.
    Schalter ladenLaeuft;
    // The contract has been printed for real (the preview opens for a
    // reprint); a new contract and every load of contract data clear it.
    Schalter echtDruck;
    // Printed width per LEN unit, in twips (set at every activation).
    double lenFaktor = 0.0;
    // The main window activated last; null when none.
    ProgrammFenster* aktivesFenster = nullptr;
};

}  // namespace dorvala::contract
