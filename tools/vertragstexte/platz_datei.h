#pragma once
// The places of the fields as a plain text file (one line per place), and
// the print-field record positions that put a value on its place.

#include <string>
#include <string_view>
#include <vector>

#include "print/core/text_metrics.h"
#include "satz.h"

namespace dorvala::vertragstexte {

// "name;seite;art;x;y;breite;hoehe" per line; art "txt", "txtr" (right-
// aligned) or "chk"; positions in whole twips of the page; ";fest" at the end
// of a place whose record position is given.
std::string plaetzeText(const std::vector<Feldplatz>& plaetze);
std::vector<Feldplatz> plaetzeLesen(std::string_view text);

// Position fields of a print-field record (twips, print offsets 0).
struct Lage {
    long links = 0;
    long oben = 0;
    long breite = 0;
    long hoehe = 0;
};

// Font of the check marks ("StdFontName", "StdFontSize" of the parameter
// files).
inline constexpr const char* kKreuzSchrift = "Arial";
inline constexpr double kKreuzGroesse = 10.0;
// Height stored in the text records.
inline constexpr long kTextHoehe = 240;

// The record position that the end-of-page renderer turns back into the
// place: a text starts at (x, y) top-left (right-aligned: ends at x + breite);
// a check mark "X" is centred in its box.
Lage lageAusPlatz(const Feldplatz& p, const druck::TextMetrics& metrik);

// Where the renderer draws a record's value: the top-left corner in page
// twips (for right-aligned text before the shift by the text's width).
struct Ziel {
    double x = 0;
    double y = 0;
};
Ziel textZiel(const Lage& l, double schriftGroesse);
Ziel kreuzZiel(const Lage& l);

}  // namespace dorvala::vertragstexte

namespace dorvala::vertragstexte {

// Sets the positions (Links, Oben, Breite, Hoehe) of the print-field records
// in the text of a settings file's [RTFFELDER] section ("key=record" lines;
// the section header may be missing) from the places of the fields: a record
// whose field name and page have a place takes that place's position. Other
// lines, other sections and the records without a place (copy label, stand,
// footer line, deleted keys) and the records of places marked `fest` stay
// as they are. `gesetzt` counts the records
// changed; the names of places that no record took go to `ohneSatz`.
std::string positionenEinsetzen(std::string_view text, const std::vector<Feldplatz>& plaetze,
                                const druck::TextMetrics& metrik, int& gesetzt, std::vector<std::string>& ohneSatz);

}  // namespace dorvala::vertragstexte
