#pragma once
// Typesetting of the contract pages: a readable source form of one printed
// page is turned into the page-template language (the lines of a
// "seiteNNN.mvq" file), and the place of every blank that a contract field
// fills is reported.
//
// Every line is laid out by the program's own template reader on a document
// surface with the same text metrics that printing uses, so the positions
// reported here are the positions the printed page will have. Every emitted
// line carries an absolute vertical position; a page never depends on where
// the previous one ended.
//
// Source form (UTF-8, one file per page):
//
//   # comment                     ignored
//   (empty line)                  ends a paragraph
//   !titel TEXT                   centred title, 15 pt bold
//   !mitte TEXT                   centred line, body size
//   !mittefett TEXT               centred line, body size, bold
//   !h TEXT                       clause heading, bold, small gap above
//   !abstand MM                   vertical gap
//   !y MM                         continue at this height (from the top edge)
//   !linie                        thin rule across the text width
//   !schrift PT                   body size for the rest of the page
//   !zeile MM                     row step of form rows for the rest of the page
//   NR| TEXT                      numbered paragraph (number in the left
//                                 column, justified text beside it)
//   | TEXT                        paragraph in the text column, no number
//   TEXT                          paragraph over the whole width
//   (indented line)               continues the paragraph above
//   > ROW                         form row, see below
//
// A form row is laid out from left to right, starting at the text column
// ("> NR| ..." puts a number in the left column first):
//
//   plain text                    printed as it stands
//   {Feldname|B|r}                blank of B mm for a contract field; "r":
//                                 the value is right-aligned to the blank's end;
//                                 "f" (also "r|f"): the print-field record's
//                                 position is given and is not set from here
//   [Feldname]                    check box for a contract field ([Feldname|f]:
//                                 with a given record position)
//   []                            check box without a field
//   @MM                           continue at MM from the left page edge
//   _MM                           blank line of MM without a field
//
// Text behind the last blank or box of a row that does not fit the line is
// set as a paragraph that starts there and wraps under its own start.

#include <string>
#include <string_view>
#include <vector>

#include "print/core/text_metrics.h"

namespace dorvala::vertragstexte {

// Where a contract field's value goes on its page. Page twips from the
// top-left corner of the sheet (print offsets 0).
struct Feldplatz {
    std::string name;
    int seite = 0;
    bool kreuz = false;   // check box: x, y, breite, hoehe are the box
    bool rechts = false;  // text right-aligned to x + breite
    // Text: the line box of the value in the value font (top of the line,
    // its height), x where the text starts, breite the blank's usable width.
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;
    bool fest = false;  // the record's position is given; the place only follows it
};

struct SatzErgebnis {
    std::vector<std::string> zeilen;  // the template lines (UTF-8)
    std::vector<Feldplatz> felder;
    std::vector<std::string> fehler;  // empty when the page is sound
    double endeY = 0;                 // lowest text line reached (mm)
};

// The fixed look of the contract pages.
struct Satzspiegel {
    double links = 20.0;         // mm: left edge of the text (number column)
    double rechts = 192.0;       // mm: right edge of the text
    double einzug = 9.0;         // mm: text column behind the number column
    double unten = 272.0;        // mm: no text below
    double koerper = 9.0;        // pt: body text
    double wertGroesse = 9.75;   // pt: printed field values
    double zeile = 5.5;          // mm: step of form rows
    double zeilenAbstand = 4.0;  // mm: "ZEILEN_ABSTAND" of the parameter file
    std::string schrift = "Arial";
};

SatzErgebnis seiteSetzen(std::string_view quelle, int seite, const druck::TextMetrics& metrik,
                         const Satzspiegel& spiegel = {});

// The date of a type's wording (the one line of quellen/<T>/textfassung.txt,
// e.g. "12/2026") goes wherever a page source writes the mark below, so that
// every page naming the text's version names the same one.
inline constexpr std::string_view kTextfassungMarke = "%TEXTFASSUNG%";
std::string fassungEinsetzen(std::string_view quelle, std::string_view fassung);

// The template text of a page: lines joined by CR LF, in Windows-1252.
// Empty when a character cannot be stored in Windows-1252.
std::string vorlagenText(const std::vector<std::string>& zeilen);

}  // namespace dorvala::vertragstexte
