#pragma once
// The width check before printing: after the print hand-over and before the
// preview opens (every print, PDF and archive copy of a contract comes from
// the preview), the values that are wider than their room in print are named
// in one message, which takes the user back to the form or lets the print go
// on. Values reach a field in many ways (typed, pasted, prefilled from the
// landlord data, loaded from a contract data file, computed); the check looks
// at the print values themselves, so it sees them all.

#include <string>
#include <string_view>
#include <vector>

#include "contract/field_model/form_model.h"
#include "contract/state/vertrag_zustand.h"
#include "platform/ports/meldungen.h"
#include "print/core/text_metrics.h"

namespace dorvala::contract {

inline constexpr std::string_view kUeberlaufTitel = "Werte zu breit für den Druck";
inline constexpr std::string_view kZurueckZumFormular = "Zurück zum Formular";
inline constexpr std::string_view kTrotzdemDrucken = "Trotzdem drucken";
// Title of the message when it names only characters without a font.
inline constexpr std::string_view kOhneSchriftTitel = "Zeichen ohne Schrift im Druck";
// Heading of the message's part that names them.
inline constexpr std::string_view kOhneSchriftUeberschrift = "Zeichen, die keine Schrift darstellen kann";

// A field whose value does not fit its room on one or more pages.
struct UeberlaufFeld {
    std::string feldname;
    std::vector<int> seiten;    // pages of the preview, ascending, each once
    std::string formularSeite;  // caption of the form page with the field; empty when the form has none
    bool operator==(const UeberlaufFeld&) const = default;
};

// The fields of the type's print-field table whose print value is wider
// than the room of its record (druck::ueberlaeufeFinden), one entry per
// field name in the order of their first record. Pages are counted as the
// preview shows them: with double-sided printing an empty page follows
// page 1.
std::vector<UeberlaufFeld> ueberlaufFelder(const FormModel& model, std::string_view typCode, const DruckWerte& werte,
                                           bool duplexDruck, const druck::TextMetrics& metrik);

// The fields of the type's print-field table whose print value holds
// characters that no installed font can show (druck::ohneSchriftFinden);
// they print as empty boxes. Entries as ueberlaufFelder gives them.
std::vector<UeberlaufFeld> ohneSchriftFelder(const FormModel& model, std::string_view typCode, const DruckWerte& werte,
                                             bool duplexDruck, const druck::TextMetrics& metrik);

// The message naming the fields too wide (felder) and those with characters
// no font can show (ohneSchrift), each list in its own part: buttons
// "Trotzdem drucken" (answer OK) and "Zurück zum Formular" (answer
// Abbrechen, the default and the answer of Escape).
platform::Meldung ueberlaufMeldung(const std::vector<UeberlaufFeld>& felder,
                                   const std::vector<UeberlaufFeld>& ohneSchrift = {});

}  // namespace dorvala::contract
