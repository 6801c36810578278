#pragma once
// The contract-data commands of a contract form: new contract, interim save
// and load, data backup save and open. Each entry point asks its own
// questions through the message port, changes the form's model and flags,
// and returns how it ended together with the closing message (a
// confirmation or an error) for the caller to show. The command dispatcher
// calls them; it neither sets the loading flag nor clears the changed flag
// around them: each entry point does that itself, and clears the changed
// flag only after a completed save or load.

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "contract/data/vertragsdaten.h"
#include "contract/field_model/form_model.h"
#include "contract/state/form_zustand.h"
#include "contract/state/vertrag_zustand.h"
#include "contract/types/typ_daten.h"
#include "platform/ports/datei_dialoge.h"
#include "platform/ports/plattform.h"
#include "startup/core/start_zustand.h"

namespace dorvala::contract {

// Texts of the commands.
inline constexpr std::string_view kSpeichernTitel = "Mietvertrag zwischenspeichern";
inline constexpr std::string_view kSpeichernFrage =
    "Wollen Sie die aktuellen Mietvertragsdaten zwischenspeichern?\n"
    "Achtung! die zuletzt zwischengespeicherten Daten werden dadurch überschrieben.";
inline constexpr std::string_view kSpeichernFrageLeer =
    "Die Grunddaten-Felder sind leer.\n"
    "Wollen Sie wirklich diese Mietvertragsdaten zwischenspeichern?\n"
    "Achtung! die zuletzt zwischengespeicherten Daten werden dadurch überschrieben.";
inline constexpr std::string_view kLadenTitel = "Mietvertrag laden";
inline constexpr std::string_view kLadenFrage = "Wollen Sie die gespeicherten Mietvertragsdaten laden ? ";
inline constexpr std::string_view kKeinZwischenspeicher =
    "Es sind keine zwischengespeicherten Mietvertragsdaten vorhanden.";
inline constexpr std::string_view kDialogTitel = "Mietvertragsdaten sichern/öffnen";
inline constexpr std::string_view kMieterFehltTitel = "Mietvertragsdaten archiviren";
inline constexpr std::string_view kMieterFehlt = "Bitte den Mieternamen eingeben";
inline constexpr std::string_view kArchivierenTitel = "Mietvertragsdaten archivieren";
inline constexpr std::string_view kLesenTitel = "Mietvertragsdaten lesen";
inline constexpr std::string_view kNeuTitel = "Neuer Vertrag";

// Longest stem of a proposed file name, in characters.
inline constexpr std::size_t kHoechstNamensLaenge = 100;

// A file-name stem from a tenant's name: every character other than blank,
// 0-9, A-Z, a-z, Ä Ö Ü ß ä ö ü becomes a blank, the result is trimmed and
// cut to kHoechstNamensLaenge characters; a stem that would be empty is
// "Mietvertrag_<type>".
std::string dateiStamm(std::string_view mieter, std::string_view typCode);
// "<type> <stem>.txt" (the stem fallback alone: "Mietvertrag_<type>.txt").
std::string sicherungsDateiName(std::string_view typCode, std::string_view mieter);
// "<stem>.vs8": the proposed archive name kept in "0.0 Dateiname Archiv".
std::string archivVorschlag(std::string_view typCode, std::string_view mieter);

// The folder a backup save remembers for a chosen file: its folder without
// a trailing separator; "/" for a file in the root folder.
std::string gemerkterOrdner(const std::filesystem::path& datei);

// How a command ended.
enum class DatenStatus {
    Erledigt,     // saved, loaded or emptied
    Abgebrochen,  // the user said no, cancelled, or a precondition failed
    Fehler,       // nothing or not everything could be done
};

struct DatenErgebnis {
    DatenStatus status = DatenStatus::Abgebrochen;
    // The box the caller shows at the end; none when nothing is to be said.
    std::optional<platform::Meldung> meldung;
};

// Shows the closing box of a result, if it has one.
void ergebnisZeigen(const DatenErgebnis& ergebnis, platform::Meldungen& meldungen);

// The contract-data commands of one open contract form. All references must
// outlive the object; the model's type must have a descriptor (typDaten).
class VertragsdatenBefehle {
public:
    VertragsdatenBefehle(FormModel& model, VertragsZustand& vertrag, FormZustand& form,
                         const startup::StartZustand& start, const platform::Plattform& plattform);

    // Interim save (SAVE) into the type's Archiv.txt.
    DatenErgebnis werteSpeichern();
    // Interim load (OPEN) from the type's Archiv.txt.
    DatenErgebnis werteLesen();
    // Data backup into a file chosen in the save dialog.
    DatenErgebnis MVDatenArchivieren();
    // Data backup opened from a file chosen in the open dialog.
    DatenErgebnis MVDatenOeffnen();
    // New contract (NEW): empties the form and prefills the landlord data;
    // the form has written no distribution-key note from then on.
    DatenErgebnis pMain_AddNew();

    // The read walk: fills the form from checked contract data. Clears the
    // printed-for-real flag, forgets the distribution-key notes the form
    // wrote (the lines now hold the file's text), enables the party fields,
    // clears every check
    // box, sets every named field (a name the data lack empties the field or
    // leaves the box clear; the footer field is never loaded), puts the
    // contract stand into txtM(91) and, in GEW, sets the enabled state of
    // the cost lines and manual totals. A distribution key longer than 22
    // characters is loaded with the warning "Der Text ist zu lang" (the
    // form's caption as title). Check boxes change with
    // klicksIgnorieren set, text fields with ladenLaeuft set. Recomputes
    // nothing and leaves the changed flag alone.
    void felderLesen(const Vertragsdaten& daten);

    // The archive folder of the type: ARCHIVPFAD of [FRMMAIN_<type>] in
    // Benutzer.txt, else in the parameter file, else <program>/<type>/Archiv;
    // the first "<APP>" stands for the program folder. A value that is no
    // absolute path on this system (a Windows drive or server path, a
    // relative path) gives the default folder.
    std::filesystem::path archivOrdner() const;

    // The form's file dialog; what one command sets stays for the next.
    platform::DateiDialog& dialog() { return dialog_; }
    const TypDaten& typ() const { return typ_; }

private:
    const FormElement* textFeld(int index) const;
    std::string feldText(int index) const;
    void aktivSetzen(ControlKind art, int index, bool aktiv);
    void parteifelderFreigeben();
    void gewKostenzeilenAnpassen();
    std::string stand() const;
    std::filesystem::path ordnerBereitstellen() const;

    FormModel& model_;
    VertragsZustand& vertrag_;
    FormZustand& form_;
    const startup::StartZustand& start_;
    const platform::Plattform& plattform_;
    const TypDaten& typ_;
    platform::DateiDialog dialog_;
};

}  // namespace dorvala::contract
