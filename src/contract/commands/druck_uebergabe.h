#pragma once
// The print hand-over of a contract form: the values of every named field
// and the landlord's letterhead for the preview, the bank, payee and
// landlord lines for the next new contract, the rent-register values for the
// survey sheet, and the proposed archive name in "0.0 Dateiname Archiv".
//
// The hand-over either completes or changes nothing of the print values:
// they are built aside and take the place of the old ones only when
// complete, so a preview never shows the values of an earlier contract.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contract/field_model/form_model.h"
#include "contract/state/vertrag_zustand.h"
#include "contract/types/typ_daten.h"
#include "core/ergebnis.h"
#include "startup/core/start_zustand.h"

namespace dorvala::contract {

// The landlord items of the print values and their keys in [BENUTZER].
struct BenutzerDruckPosten {
    std::string_view druckName;
    std::string_view schluessel;
};
inline constexpr BenutzerDruckPosten kBenutzerDruckPosten[] = {
    {"Benutzer Überschrift", "Überschrift"}, {"Benutzer Bezeichnung", "Bezeichnung"},
    {"Benutzer Anschrift 1", "Anschrift 1"}, {"Benutzer Anschrift 2", "Anschrift 2"},
    {"Benutzer Anschrift 3", "Anschrift 3"}, {"Benutzer Telefon", "Telefon"},
    {"Benutzer Telefax", "Telefax"},         {"Benutzer E-Mail", "E-Mail"},
    {"Benutzer Internet", "Internet"},       {"Benutzer Zusatzinfo", "Zusatzinfo"},
};

// Field names that stand more than once among the named fields of the form
// or that equal a landlord item (trimmed, letter case not counting), each
// once, in the form's order of its second occurrence.
std::vector<std::string> doppelteFeldnamen(const FormModel& model);

// The message for such names.
std::string doppelteFeldnamenText(const std::vector<std::string>& namen);

// werteSpeichernDruck: fills vertrag.druckWerte (a fresh set: one item per
// named field, trimmed text or "0"/"1", plus the ten landlord items read from
// [BENUTZER] of Benutzer.txt now), writes the bank data, payee and landlord
// lines into `start`, the rent-register values (WR, EFH, EW) and the offer
// flag into `vertrag`, and the proposed archive name into "0.0 Dateiname Archiv" (a change
// of it marks the contract as changed). On failure (no print values, field
// names that are not unique) the error holds the message to show, and
// neither the print values nor the shared values have changed.
Erfolg werteSpeichernDruck(FormModel& model, const TypDaten& typ, startup::StartZustand& start,
                           VertragsZustand& vertrag);

}  // namespace dorvala::contract
