#pragma once
// The check before printing: after the print hand-over and before the
// preview opens (every print, PDF and archive copy of a contract comes from
// the preview), the values that would print badly are named in one message,
// which takes the user back to the form or lets the print go on. Values
// reach a field in many ways (typed, pasted, prefilled from the landlord
// data, loaded from a contract data file, computed); the check looks at the
// values as they stand at the print, so it sees them all.
//
// The message lists findings of several kinds, each kind under its own
// heading: values above the limit the form now sets for their field (a
// contract data file saved before the limit), values wider than their room
// in print, and values with characters that no installed font can show
// (they print as empty boxes). Each finding names the field, the caption of
// the form tab that holds it, and what is wrong.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contract/field_model/form_model.h"
#include "contract/state/vertrag_zustand.h"
#include "contract/types/typ_daten.h"
#include "platform/ports/meldungen.h"
#include "print/core/text_metrics.h"

namespace dorvala::contract {

inline constexpr std::string_view kUeberlaufTitel = "Werte vor dem Druck prüfen";
inline constexpr std::string_view kZurueckZumFormular = "Zurück zum Formular";
inline constexpr std::string_view kTrotzdemDrucken = "Trotzdem drucken";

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

// What the check finds, in the order the message lists the kinds.
enum class BefundArt {
    UeberGrenze,  // above the limit the form sets for the field
    ZuBreit,      // wider than its room in print
    OhneSchrift,  // holds characters no installed font can show
};

// One value the message names.
struct DruckBefund {
    BefundArt art = BefundArt::ZuBreit;
    std::string feldname;
    std::string formularSeite;    // caption of the form tab with the field; empty when the form has none
    std::string angabe;           // after the name: where or what ("Seite 2 der Druckvorschau")
    std::string grund;            // after the tab: why (empty: the kind's heading says it)
    std::optional<FeldRef> feld;  // the form's field of that name (text box or combo box)
    bool operator==(const DruckBefund&) const = default;
};

// Every finding of the check: first the text fields of the type's limits
// (typ.folgen.hoechstwerte) whose value in the form is above the limit,
// then the fields that ueberlaufFelder names, then those that
// ohneSchriftFelder names.
std::vector<DruckBefund> druckBefunde(const FormModel& model, const TypDaten& typ, const DruckWerte& werte,
                                      bool duplexDruck, const druck::TextMetrics& metrik);

// At most this many findings of one kind are named, and this many in all
// (but every kind found at least once); the rest of a kind are counted
// ("und 12 weitere"), so the box stays readable and fits the screen with
// its buttons.
inline constexpr std::size_t kHoechstGenanntJeArt = 8;
inline constexpr std::size_t kHoechstGenannt = 12;

// The message naming the findings, kind by kind, each kind under its
// heading: buttons "Trotzdem drucken" (answer OK) and "Zurück zum
// Formular" (answer Abbrechen, the default and the answer of Escape).
platform::Meldung befundMeldung(const std::vector<DruckBefund>& befunde);

// The field that "Zurück zum Formular" gives the focus: the first finding,
// in the order of the message, whose field is visible and enabled in the
// form; nullopt when none is.
std::optional<FeldRef> ersteFeldZumZeigen(const FormModel& model, const std::vector<DruckBefund>& befunde);

}  // namespace dorvala::contract
