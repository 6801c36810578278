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

#include <cstddef>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fehler.h"
#include "platform/ports/plattform.h"
#include "print/core/surface.h"
#include "print/core/vorlage_einstellungen.h"

namespace dorvala::druck {

// One message of the reader or a builder, as the user is to see it.
struct VorlagenMeldung {
    // Run-time error number; 0 where there is none (an unknown command word,
    // a missing template page, too many pages, an unexpected fault).
    int nummer = 0;
    // The text of the message box, complete.
    std::string text;
    // The title of the message box; empty for the program's own title.
    std::string titel;
    // The template file and its line (from 1) where the message arose; the
    // line is 0 when the file as a whole is meant (it cannot be read, or it
    // is missing), the file empty when no page is meant.
    std::filesystem::path datei;
    int zeile = 0;

    bool operator==(const VorlagenMeldung&) const = default;
};

// The messages of a build in the order they arose. The reader and the
// builders append to it; a caller whose end-of-page handler shows messages
// of its own takes the ones so far (abholen) before it does, so that the
// user sees every message in the order it arose.
class VorlagenProtokoll {
public:
    void anhaengen(VorlagenMeldung meldung) { meldungen_.push_back(std::move(meldung)); }
    // The messages not taken yet; they count as taken afterwards.
    std::vector<VorlagenMeldung> abholen();
    const std::vector<VorlagenMeldung>& alle() const { return meldungen_; }
    std::size_t anzahl() const { return meldungen_.size(); }
    // Forgets every message (a new build starts).
    void leeren();

private:
    std::vector<VorlagenMeldung> meldungen_;
    std::size_t abgeholt_ = 0;
};

// What a page read or a document build leaves: whether it succeeded and
// the messages for the user, in order. A page counts as read when no
// run-time error ended it (parameter errors do not); a document counts as
// built when it was ended.
struct VorlagenErgebnis {
    bool ok = false;
    std::vector<VorlagenMeldung> meldungen;
};

// What the reader works with: the print settings, its running state and the
// platform services it uses (the clock for "$DATE"; the busy pointer in the
// builders). The reader shows no message itself: every message goes into
// `protokoll` and into the result of the call. Nothing else is owned.
struct VorlagenKontext {
    const DruckEinstellungen& einstellungen;
    VorlagenZustand& zustand;
    const platform::Plattform& plattform;
    VorlagenProtokoll protokoll{};
};

// Shows the messages in their order through the message port (OK button,
// with each message's title); for the callers of the reader and builders.
void vorlagenMeldungenZeigen(const std::vector<VorlagenMeldung>& meldungen, platform::Meldungen& port);

// Reads one page-template file and interprets every non-empty line (blanks
// around a line are ignored). A command word that is not one of the eight
// gives a message ("Parameter-Fehler in der Zeile: " + line) and the page
// goes on. A run-time error (file unreadable, picture missing, a whole
// number beyond the 16-bit range, ...) ends the rest of the page with one
// message; what was drawn stays. Never throws: the builder always goes on.
[[nodiscard]] VorlagenErgebnis ladeSeite(const std::filesystem::path& pfad, Druckflaeche& flaeche, VorlagenKontext& kx);

// Interprets one trimmed, non-empty command line. Throws LaufzeitFehler on a
// run-time error; an unknown command word gives its message (without file
// and line) and draws nothing.
[[nodiscard]] std::optional<VorlagenMeldung> ladeZeile(std::string_view zeile, Druckflaeche& flaeche,
                                                       VorlagenKontext& kx);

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

// The message text of a fault that is neither a run-time error nor one that
// stands for one (alsLaufzeitFehler):
// "Unerwarteter Fehler beim Aufbau der Vorlage: " + what().
std::string unerwarteterVorlagenFehler(std::string_view was);

}  // namespace dorvala::druck
