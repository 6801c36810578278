#pragma once
// Values wider than their room in print. Every text record of the
// print-field table gives its value a room: from Links the record's Breite
// (a right-aligned value ends at Links + Breite). A value wider than that
// runs over the text beside it, past the page edge, or is cut there by the
// end-of-page renderer. The check measures each value as the renderer draws
// it: the value its field name finds, in the record's font, with the same
// text metrics.

#include <string>
#include <string_view>
#include <vector>

#include "print/core/druckfeld.h"
#include "print/core/seiten_abschluss.h"
#include "print/core/text_metrics.h"

namespace dorvala::druck {

// A value may be this much wider than its record (twips): the record widths
// are whole twips, rounded from the blanks of the page templates, so they
// are off by at most half a twip. A value one twip wider than its room is
// too wide.
inline constexpr double kUeberlaufSpiel = 0.5;

// Rooms wider than their record: a record given whole whose Breite is
// narrower than the blank the page template leaves for its value. Such a
// record is right-aligned and ends where its blank ends; the room is the
// blank's width.
struct BreitererPlatz {
    std::string_view mvArt;
    std::string_view feldname;
    double breite;
};
inline constexpr BreitererPlatz kBreiterePlaetze[] = {
    {"WR", "4.1 Kaltmiete", 1871},
};

// The room of a record of the type: its Breite, or the wider room above.
double platzBreite(std::string_view mvArt, const DruckFeld& feld);

// One record whose value does not fit.
struct Ueberlauf {
    std::string feldname;  // as the record names it
    int seite = 0;         // the contract page of the record, from 1
    // Printed width of the value (twips). A long value is measured only
    // until it is known to be too wide; for such a value this is a lower
    // bound, already wider than platz + kUeberlaufSpiel.
    double breite = 0;
    double platz = 0;  // the room of the record (platzBreite, twips)
    bool operator==(const Ueberlauf&) const = default;
};

// The visible text records of `felder`, the table of the type mvArt (in
// their order), whose value is wider than the record's room (platzBreite)
// plus kUeberlaufSpiel. Passed over: check-mark
// records, switched-off ones (Sichtbar 0), the copy-label record (it prints
// the copy's label, never its value), the footer line printed along the
// left edge, empty values and names without a value (the renderer reports
// those itself). Never throws for a malformed record: it reads as the
// renderer reads it. A value of more than 512 bytes is measured in growing
// beginnings, only until one of them is too wide, where the metric knows
// how much a text can lose by growing (TextMetrics::hoechsterRueckgang).
std::vector<Ueberlauf> ueberlaeufeFinden(std::string_view mvArt, const DruckFeldListe& felder,
                                         const DruckWertSuche& werte, const TextMetrics& metrik);

}  // namespace dorvala::druck
