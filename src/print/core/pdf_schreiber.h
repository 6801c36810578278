#pragma once
// The PDF writer of the document model: every page as a compressed content
// stream (lines and outlines with the pen rules of the page painter,
// pictures as image objects, text as glyphs of embedded TrueType subsets
// with a map back to the characters), A4 or the document's own size.
// What only the drawing side knows comes through PdfPort: the glyphs and
// positions of a text as it is drawn on the page, the font tables, and the
// decoded pictures.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ergebnis.h"
#include "print/core/dokument.h"
#include "print/core/pdf_truetype.h"

namespace dorvala::druck {

// Glyphs of one font, each at its own baseline point.
struct PdfGlyphenLauf {
    int schrift = 0;     // the port's number of the font (PdfPort::schrift)
    double groesse = 0;  // em size in twips
    std::vector<std::uint16_t> glyphen;
    std::vector<Punkt> positionen;  // one per glyph
};

// A straight line with flat ends (an underline).
struct PdfStrich {
    Punkt von;
    Punkt bis;
    double breite = 0;
};

struct PdfText {
    std::vector<PdfGlyphenLauf> laeufe;
    std::vector<PdfStrich> striche;
};

// A decoded picture: 8 bits per sample, rows from the top.
struct PdfBild {
    int breite = 0;
    int hoehe = 0;
    bool grau = false;  // one sample per pixel, else three (RGB)
    std::string pixel;
    std::string alpha;  // one sample per pixel, empty when opaque
};

class PdfPort {
public:
    virtual ~PdfPort() = default;
    // The ascent of the font: a text's top edge lies this far above its
    // baseline.
    virtual double oberlaenge(const Schrift& schrift) = 0;
    // The glyphs of the text as drawn with its baseline starting at
    // `ursprung`, positions in the same coordinates. false: the text cannot
    // be written exactly (then the whole document is not written here).
    virtual bool text(const TextElement& text, Punkt ursprung, PdfText& aus) = 0;
    // Why the last text() gave false, in a few German words (empty when the
    // port does not say).
    virtual std::string ablehnung() const { return {}; }
    // The font of a glyph run; nullptr when its tables cannot be read.
    virtual const pdf::TrueType* schrift(int nummer) = 0;
    // The picture's pixels; false when the bytes do not decode (nothing is
    // drawn for it, as on the screen).
    virtual bool bild(const std::string& bytes, PdfBild& aus) = 0;
};

struct PdfEinstellungen {
    int stufe = 3;  // zlib level of the streams
    std::string ersteller = "Dorvala";
    std::string titel = "Mietvertrag";
    // Creation time in the file's date notation ("D:20261217134500Z");
    // empty: none is written.
    std::string erstellt;
    bool hinting = false;  // keep the fonts' hinting programs
};

// The PDF of the document; an error saying why when a part of it cannot be
// written exactly (a text the port refuses, a font without readable tables,
// zlib failing, memory running out). An empty document gives an error as
// well.
Ergebnis<std::string> pdfErzeugen(const Dokument& dok, PdfPort& port, const PdfEinstellungen& e = {});

}  // namespace dorvala::druck
