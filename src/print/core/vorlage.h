#pragma once
// The page-template reader: one text file per printed page in a small line
// language of eight commands ("parstart", "par", "parend", "frei", "bmp",
// "lin", "rec", "txt"), drawn onto a surface while a document is being built
// on it.
//
// Lines are ";"-separated fields; field 1 is the command word (exact letter
// case). Positions and sizes are millimetres from the page's top-left corner
// (the print offsets are added as each command says), indents are twips,
// font sizes points. A "+" in a vertical position field steps the running
// position by the line spacing, an empty one keeps it.
//
// A template file is Windows-1252 (UTF-8 is accepted too).

#include <filesystem>
#include <string>
#include <string_view>

#include "core/fehler.h"
#include "platform/ports/plattform.h"
#include "print/core/surface.h"
#include "print/core/vorlage_einstellungen.h"

namespace dorvala::druck {

// What the reader works with: the print settings, its running state and the
// platform services it uses (message boxes; the clock for "$DATE"; the busy
// pointer in the builders). Nothing is owned.
struct VorlagenKontext {
    const DruckEinstellungen& einstellungen;
    VorlagenZustand& zustand;
    const platform::Plattform& plattform;
};

// Reads one page-template file and interprets every non-empty line (blanks
// around a line are ignored). A command word that is not one of the eight is
// reported ("Parameter-Fehler in der Zeile: " + line) and the page goes on.
// A run-time error (file unreadable, picture missing, a whole number beyond
// the 16-bit range, ...) ends the rest of the page with one message; what
// was drawn stays. Never throws: the builder always goes on.
void ladeSeite(const std::filesystem::path& pfad, Druckflaeche& flaeche, VorlagenKontext& kx);

// Interprets one trimmed, non-empty command line. Throws LaufzeitFehler on a
// run-time error; reports an unknown command word itself.
void ladeZeile(std::string_view zeile, Druckflaeche& flaeche, VorlagenKontext& kx);

// Field n of the line as a number plus the left (x) or top (y) offset, as a
// millimetre text ("12,5mm"). Throws LaufzeitFehler(6) on overflow.
std::string xKoordinateMM(std::string_view zeile, int n, const DruckEinstellungen& e);
std::string yKoordinateMM(std::string_view zeile, int n, const DruckEinstellungen& e);

// A single-precision millimetre value as the position text handed to the
// surface: the number as the runtime writes it (decimal comma, at most seven
// significant digits) followed by "mm"; always in plain decimal notation.
std::string mmText(float millimeter);

// The message of a run-time error inside a page.
std::string seitenFehlerMeldung(const LaufzeitFehler& fehler);

}  // namespace dorvala::druck
