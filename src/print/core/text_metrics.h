#pragma once
// Text measuring for the document-building surface, without Qt: the width of
// a text in a font and the line metrics of a font, all in twips. The Qt side
// measures with real fonts (print/qt/qt_metrik.h); FesteMetrik is a simple
// deterministic stand-in for Qt-free tests.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "print/core/surface.h"

namespace dorvala::druck {

struct ZeilenMass {
    double oberlaenge = 0;   // ascent: top of the line to the baseline
    double unterlaenge = 0;  // descent: baseline to the bottom
    double zeilenHoehe = 0;  // distance from one line to the next at 100 %
};

// One line of a broken paragraph.
struct UmbruchZeile {
    std::vector<std::string> woerter;
    std::vector<double> breiten;  // width of each word
    double breite = 0;            // natural width: words joined by one blank
    bool hartesEnde = false;      // last line of the paragraph or before a line break
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // Width of a UTF-8 text in the font (twips at 1440 dpi).
    virtual double breite(std::string_view text, const Schrift& schrift) const = 0;
    virtual ZeilenMass zeilenMass(const Schrift& schrift) const = 0;
    // True when the text holds a character that no font at hand can show
    // (printed as an empty box). No font is known here: false.
    virtual bool ohneSchrift(std::string_view text, const Schrift& schrift) const {
        (void)text;
        (void)schrift;
        return false;
    }

    // The most by which a text can be narrower than one of its own
    // beginnings in the font (twips): 0 when appending never makes a text
    // narrower. Shaping can: a joining character turns the letter before it
    // into a narrower form. Infinity (the default) says nothing is known;
    // fitting a text then measures every beginning.
    virtual double hoechsterRueckgang(const Schrift& schrift) const;

    // Breaks a paragraph into lines: the first line may be ersteBreite wide,
    // every later one weitereBreite. Words are separated by blanks (several
    // count as one; leading and trailing blanks are dropped); "\n" forces a
    // line break ("\r" is ignored). Every line takes at least one word; a
    // word wider than a whole line is broken between characters, at least
    // one character per line. An empty text gives one empty line.
    virtual std::vector<UmbruchZeile> umbrechen(std::string_view text, const Schrift& schrift, double ersteBreite,
                                                double weitereBreite) const;
};

// Deterministic fake: every character (UTF-8 code point) is groesse x 10
// twips wide (half the em of groesse x 20 twips); ascent 0.8 em, descent
// 0.2 em, line height 1.2 em.
class FesteMetrik final : public TextMetrics {
public:
    double breite(std::string_view text, const Schrift& schrift) const override;
    ZeilenMass zeilenMass(const Schrift& schrift) const override;
    double hoechsterRueckgang(const Schrift&) const override { return 0; }
};

inline constexpr double kRueckgangUnbekannt = std::numeric_limits<double>::infinity();

// Length in bytes of the longest beginning of a UTF-8 text that fits from x
// up to grenze: the text shortened from the right, one character (a whole
// UTF-8 sequence) at a time, until x + breite(beginning) > grenze no longer
// holds; 0 when no character fits. The result is that of the plain loop,
// but found by doubling and bisection over measured widths, so a long text
// costs a few measurements of the part that fits instead of one measurement
// per dropped character.
//
// rueckgang is the most by which a text can be narrower than one of its
// beginnings (TextMetrics::hoechsterRueckgang): a beginning wider than grenze
// by more than that rules out every longer one. The few beginnings within
// rueckgang of the edge are measured one by one from the right, as the loop
// does; only where more than kHoechstEinzelnGemessen of them lie there in a
// row (a run of zero-width characters at the edge) is the rest bisected.
using BreitenMessung = std::function<double(std::string_view)>;
std::size_t passendeLaenge(std::string_view text, double x, double grenze, const BreitenMessung& breite,
                           double rueckgang);
inline constexpr std::size_t kHoechstEinzelnGemessen = 256;

// Number of UTF-8 code points (continuation bytes are not counted).
std::size_t zeichenAnzahl(std::string_view utf8);

}  // namespace dorvala::druck
