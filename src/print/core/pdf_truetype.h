#pragma once
// TrueType fonts for the PDF writer: reading the tables the writer needs,
// the subset of a font that holds only the glyphs a document uses (their
// outlines copied byte for byte, glyph numbers kept, the parts of composite
// glyphs included), and the map from glyphs back to characters that makes
// the text of a PDF extractable.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvala::druck::pdf {

// The tables of a font by their four-letter tag ("glyf", "OS/2", "cvt ").
using Tabellen = std::map<std::string, std::string, std::less<>>;

// The tags the writer reads; others are not needed.
inline constexpr const char* kTabellenNamen[] = {"head", "hhea", "hmtx", "maxp", "loca", "glyf", "cmap",
                                                 "post", "OS/2", "name", "cvt ", "fpgm", "prep"};

// The tables of a font file (a single TrueType font, not a collection);
// nothing when the bytes are not one.
std::optional<Tabellen> tabellenAusDatei(std::string_view datei);

class TrueType {
public:
    // Nothing when a table the writer needs (head, hhea, hmtx, maxp, loca,
    // glyf) is missing or does not hold together: an outline font of
    // another kind, or a damaged one.
    static std::optional<TrueType> lesen(Tabellen tabellen);

    int einheitenJeEm() const { return einheitenJeEm_; }
    int glyphenAnzahl() const { return glyphen_; }
    // Advance width of a glyph in font units (0 for a glyph outside the font).
    int vorschub(std::uint16_t glyph) const;

    // Measures for the font descriptor, in font units.
    struct Masse {
        int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        int oberlaenge = 0;
        int unterlaenge = 0;  // negative below the baseline
        int versalhoehe = 0;
        double neigung = 0;  // italic angle in degrees
        bool fett = false;
        bool kursiv = false;
        int gewicht = 400;  // weight class (400 regular, 700 bold)
    };
    const Masse& masse() const { return masse_; }

    // The PostScript name of the font (name table, entry 6), reduced to the
    // characters a PDF name may hold; "Schrift" when the font has none.
    std::string postscriptName() const;

    // The character of each of the given glyphs: the smallest code point
    // that the font's character map gives that glyph. Glyphs that no
    // character reaches are left out.
    std::map<std::uint16_t, char32_t> zeichenVon(const std::vector<bool>& benutzt) const;

    // A font file that holds the outlines of the used glyphs (benutzt[g]),
    // of glyph 0 and of every part of a used composite glyph, each copied
    // unchanged under its own number; every other glyph is empty. With
    // mitHinting the font's hinting programs are kept.
    std::string teilmenge(const std::vector<bool>& benutzt, bool mitHinting) const;

    // The glyphs that a glyph is built from (itself and, for a composite
    // glyph, its parts and their parts).
    std::vector<std::uint16_t> bestandteile(std::uint16_t glyph) const;

private:
    std::string_view glyphDaten(std::uint16_t glyph) const;

    Tabellen t_;
    int einheitenJeEm_ = 1000;
    int glyphen_ = 0;
    int hMetriken_ = 0;
    bool langeLoca_ = false;
    Masse masse_;
};

// The ToUnicode CMap of a font written with two-byte glyph codes.
std::string toUnicodeCMap(const std::map<std::uint16_t, char32_t>& zeichen);

}  // namespace dorvala::druck::pdf
