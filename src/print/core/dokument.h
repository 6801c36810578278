#pragma once
// The document model of the printer control: pages of drawing elements in
// twips, each page with an overlay layer drawn on top of it, and a pool of
// picture bytes shared by the pages. Built by DokumentFlaeche, drawn by the
// Qt side (preview, printer, PDF), saved and loaded as a .vs8 archive.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "print/core/surface.h"

namespace dorvala::druck {

struct Punkt {
    double x = 0;
    double y = 0;
    bool operator==(const Punkt&) const = default;
};

// A text; x, y is the top-left corner of its line (before rotation), the
// text turned counter-clockwise by winkel tenths of a degree around it.
// wortAbstand widens every blank by that many twips (a justified line).
struct TextElement {
    double x = 0;
    double y = 0;
    Schrift schrift;
    int winkel = 0;
    std::string text;
    double wortAbstand = 0;
    bool operator==(const TextElement&) const = default;
};

struct LinienElement {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double stift = 0;  // pen width in twips
    bool operator==(const LinienElement&) const = default;
};

// Outline through the points (not closed automatically).
struct PolygonElement {
    std::vector<Punkt> punkte;
    double stift = 0;
    bool operator==(const PolygonElement&) const = default;
};

// A picture stretched over the box between the two corners.
struct BildElement {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    std::uint32_t bild = 0;  // index into Dokument::bilder
    bool operator==(const BildElement&) const = default;
};

using Element = std::variant<TextElement, LinienElement, PolygonElement, BildElement>;

struct Seite {
    std::vector<Element> elemente;
    std::vector<Element> overlay;
    bool operator==(const Seite&) const = default;
};

struct Dokument {
    double breite = kA4BreiteTwips;
    double hoehe = kA4HoeheTwips;
    std::vector<Seite> seiten;
    std::vector<std::string> bilder;  // bytes of each picture file
    bool abgeschlossen = false;       // the document was ended
    bool operator==(const Dokument&) const = default;
};

}  // namespace dorvala::druck
