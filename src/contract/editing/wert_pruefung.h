#pragma once
// The checks of a field's text by its value type (the TYP group of its tag):
// each tells whether the text is accepted, gives the text in its normal form
// and says what the caller is to announce on a refusal. The checks show
// nothing themselves and read no clock: pruefDatum takes today's date.

#include <string>
#include <string_view>

#include "contract/field_model/feld_tags.h"
#include "core/datum.h"

namespace dorvala::contract {

inline constexpr std::string_view kNumerischErforderlich = "Numerische Eingabe erforderlich";
inline constexpr std::string_view kGeburtsdatumInDerZukunft = "Ein Geburtsdatum kann nicht in der Zukunft liegen.";

// What the caller announces on a refusal.
enum class Ansage {
    Nichts,
    Piepen,             // the system beep
    NumerischeEingabe,  // the box kNumerischErforderlich (OK only, no icon, no title)
};

struct PruefErgebnis {
    bool angenommen = false;
    // Accepted: the text in its normal form. Refused: the text as given.
    std::string text;
    Ansage ansage = Ansage::Nichts;
    // Refused: a reason of its own for the note at the field; empty when
    // ablehnungsGrund of the value type says it.
    std::string grund;

    friend bool operator==(const PruefErgebnis&, const PruefErgebnis&) = default;
};

// TYP 6: commas are ignored for the test; the text is never rewritten.
PruefErgebnis pruefZahlOhneKomma(std::string_view text);
// TYP 4: points dropped ("1.250,5" -> "1250,5"); decimals kept as typed.
PruefErgebnis pruefZahl(std::string_view text);
// TYP 3: at most two places after the first comma, only "0123456789,-",
// and a number; written "#,##0.00". Refusals beep.
PruefErgebnis pruefBetrag(std::string_view text);
// TYP 5: at most maxVorKomma characters before the comma (-1: no limit) and
// maxDezimalen after it; a number, written with grouping. Refusals are
// silent.
PruefErgebnis pruefGanzzahl(std::string_view text, int maxVorKomma, int maxDezimalen);
// What a date field holds. A date of birth never lies in the future: a
// year typed with one or two digits takes the century that puts the date on
// or before today (every other date field completes it as below), and a
// date of birth that still names a day after today is refused.
enum class DatumArt { Allgemein, Geburtsdatum };

// The kind of date a field holds, by its field name: a name ending in
// "Geburtsdatum" ("0.0 Mieter 1 Geburtsdatum") is a date of birth.
DatumArt datumArtVonName(std::string_view feldname);

// TYP 2: empty for a text whose leading number is 0; the dotted form; the
// shorthands D, DD, DDM, DDMM, DDMMYY, DDMMYYYY of digits only (completed
// from today); "YYYY-MM-DD" of a real date passes unchanged. Result
// "dd.mm.yyyy". Whatever is kept names a real date. Refusals are silent,
// except a date of birth after today, in any of these forms: a beep and
// kGeburtsdatumInDerZukunft.
PruefErgebnis pruefDatum(std::string_view text, const Datum& heute, DatumArt art = DatumArt::Allgemein);

// Why a check of the value type refused the text, in one short German
// sentence for the note at the field (the refusal itself stays as the
// check announces it). Empty for a type that refuses nothing.
std::string ablehnungsGrund(WertTyp typ, std::string_view text);

// The check of a value type as a text field's validation runs it (TYP 5
// without limit before the comma and without decimals); any other type is
// accepted with its text unchanged.
PruefErgebnis pruefNachTyp(WertTyp typ, std::string_view text, const Datum& heute, DatumArt art = DatumArt::Allgemein);

}  // namespace dorvala::contract
