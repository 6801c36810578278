#pragma once
// The drawing surface of the printer control: everything the template
// interpreter, the document builders, the end-of-page renderer and the
// survey sheet draw through. Plain C++, no Qt.
//
// Units: plain numbers are twips (56.7 twips per millimetre, as everywhere in
// this program); a measure given as text may end in "mm" and is then
// millimetres (see twipsAusMassangabe). Font sizes are points, the text angle
// is in tenths of a degree, the line spacing in per cent.
//
// Fixed behaviour of every surface (the real one and the recording fake):
// - Every document is A4 portrait (11906 x 16838 twips). The four page margins
//   start at 0; callers set them explicitly when they need others.
// - dokumentBeginnen() replaces the document held and opens page 1, so the
//   page count is 1 right after it; the font (and the text angle) go back to
//   their defaults. neueSeite() finishes the current page and
//   opens the next one; dokumentBeenden() finishes the last page.
// - End of page: the callback set with setzeSeitenEnde() is raised
//   synchronously, exactly once per page, while the page count still names the
//   finished page: at neueSeite(), at the automatic page break inside a
//   paragraph and at dokumentBeenden(). The callback may draw onto that page
//   and change fonts; it must not start or end pages.
// - A text is placed with the top of its line at the current Y; its left end
//   at the current X. Output advances the current X by the text's width (at
//   the angle 900 the text reads from bottom to top and the current Y moves up
//   by its width instead). Text output itself is never wrapped or aligned.
// - Paragraph: the first line starts at the current X, later lines at the left
//   margin plus the left indent; every line ends at the latest at the page
//   width minus the right margin minus the right indent. Words are broken at
//   blanks; a word longer than a whole line is broken between characters.
//   Alignment 0 = left, 1 = right, 2 = centred, 9 = justified with a
//   left-aligned last line. The line height is the font's line height times
//   the line spacing per cent / 100. When a line would run past the page end
//   (page height minus bottom margin) and it is not the first line at the top
//   of a page, the surface finishes the page itself (raising end-of-page),
//   opens a new page and goes on at the top margin. Afterwards the current Y
//   lies right below the last line and the current X at the left margin.
// - absatzHoehe(text) returns exactly the height (number of lines times line
//   height) that absatzAusgeben(text) then takes with the same settings; an
//   empty paragraph takes one line and draws nothing.
// - Pictures: x, y is one corner, x2, y2 the opposite corner; the picture is
//   stretched over that box. Polygons are outlines (not filled). Pen width in
//   twips; 0 draws the thinnest visible line.
// - Overlay: overlayBeginnen(n) directs drawing onto page n of the finished
//   document until overlayBeenden(). A new overlay on a page replaces that
//   page's earlier overlay, so each printed copy shows only its own label.
//   No page break and no end-of-page happens inside an overlay (nor inside
//   the end-of-page handler).
// - Failures (a picture that is missing or not a picture, a polygon text that
//   is not a point list, a measure that is not a number, drawing with no open
//   document, an overlay on a page that does not exist) throw
//   dorvala::LaufzeitFehler (core/fehler.h) with the usual error numbers
//   (5 invalid call, 13 type mismatch, 53 file not found, 481 invalid picture).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dorvala::druck {

inline constexpr double kTwipsJeMillimeter = 56.7;

// A4 portrait in twips.
inline constexpr double kA4BreiteTwips = 11906.0;
inline constexpr double kA4HoeheTwips = 16838.0;

// "12,5mm" -> 708.75 twips, "12.5 mm" -> 708.75, "708" -> 708, " -3 " -> -3.
// Accepts the German decimal comma (and a point), optional blanks and a sign;
// a trailing "mm" (any letter case) means millimetres, otherwise twips.
// Thousands separators are not accepted. nullopt for anything else (empty
// text included).
std::optional<double> twipsAusMassangabe(std::string_view text);

// Twips as a millimetre text with decimal comma, e.g. 708.75 -> "12,5mm"
// (at most four decimals, no trailing zeros).
std::string massangabeMm(double twips);

struct Schrift {
    std::string name = "Arial";
    double groesse = 10.0;  // points
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;

    bool operator==(const Schrift&) const = default;
};

struct Raender {
    double links = 0;
    double oben = 0;
    double rechts = 0;
    double unten = 0;

    bool operator==(const Raender&) const = default;
};

class Druckflaeche {
public:
    using SeitenEnde = std::function<void()>;

    virtual ~Druckflaeche() = default;

    // --- Document -----------------------------------------------------------
    virtual void dokumentBeginnen() = 0;
    virtual void neueSeite() = 0;
    virtual void dokumentBeenden() = 0;
    // Pages so far (the page being drawn included); 0 before the first
    // dokumentBeginnen().
    virtual int seitenAnzahl() const = 0;
    // True between dokumentBeginnen() and dokumentBeenden().
    virtual bool dokumentOffen() const = 0;
    virtual double seitenBreite() const = 0;
    virtual double seitenHoehe() const = 0;
    virtual Raender raender() const = 0;
    virtual void setzeRaender(const Raender& r) = 0;

    // The owner's end-of-page handler (empty function: none).
    virtual void setzeSeitenEnde(SeitenEnde handler) = 0;

    // --- Font ---------------------------------------------------------------
    virtual Schrift schrift() const = 0;
    virtual void setzeSchrift(const Schrift& s) = 0;
    // Single properties, for callers that set them one by one.
    std::string schriftName() const { return schrift().name; }
    double schriftGroesse() const { return schrift().groesse; }
    bool schriftFett() const { return schrift().fett; }
    bool schriftKursiv() const { return schrift().kursiv; }
    bool schriftUnterstrichen() const { return schrift().unterstrichen; }
    // Each changes one property and keeps the others (default: through
    // setzeSchrift).
    virtual void setzeSchriftName(std::string name);
    virtual void setzeSchriftGroesse(double punkte);
    virtual void setzeSchriftFett(bool an);
    virtual void setzeSchriftKursiv(bool an);
    virtual void setzeSchriftUnterstrichen(bool an);

    // --- Position (twips from the page's top-left corner) ------------------
    virtual double aktX() const = 0;
    virtual double aktY() const = 0;
    virtual void setzeAktX(double twips) = 0;
    virtual void setzeAktY(double twips) = 0;
    // The same from a measure text ("25,4mm" or "1440"); throws
    // LaufzeitFehler(13) when the text is not a measure.
    void setzeAktXMass(std::string_view mass);
    void setzeAktYMass(std::string_view mass);
    std::string aktXMm() const { return massangabeMm(aktX()); }
    std::string aktYMm() const { return massangabeMm(aktY()); }

    // --- Text ---------------------------------------------------------------
    virtual void textAusgeben(std::string_view text) = 0;
    virtual double textBreite(std::string_view text) const = 0;
    // The most by which a text can be narrower than one of its own
    // beginnings in the current font (twips); infinity when not known
    // (the default).
    virtual double textBreiteRueckgang() const;
    virtual int textWinkel() const = 0;  // tenths of a degree: 0 or 900
    virtual void setzeTextWinkel(int zehntelGrad) = 0;
    virtual int textAusrichtung() const = 0;  // 0 left, 1 right, 2 centred, 9 justified
    virtual void setzeTextAusrichtung(int code) = 0;

    // --- Paragraph ----------------------------------------------------------
    virtual double linkerEinzug() const = 0;  // twips
    virtual void setzeLinkerEinzug(double twips) = 0;
    virtual double rechterEinzug() const = 0;  // twips
    virtual void setzeRechterEinzug(double twips) = 0;
    virtual int zeilenAbstandProzent() const = 0;  // 100 normal
    virtual void setzeZeilenAbstandProzent(int prozent) = 0;
    virtual double absatzHoehe(std::string_view text) const = 0;
    virtual void absatzAusgeben(std::string_view text) = 0;

    // --- Drawing ------------------------------------------------------------
    virtual double stiftBreite() const = 0;  // twips
    virtual void setzeStiftBreite(double twips) = 0;
    virtual void linie(double x1, double y1, double x2, double y2) = 0;
    // Outline through the points of "x y,x y,..." (whole or decimal twips).
    virtual void polygon(std::string_view punkte) = 0;
    // A picture file (JPEG, PNG, BMP or GIF) or the bytes of one.
    virtual void bildDatei(const std::filesystem::path& pfad, double x, double y, double x2, double y2) = 0;
    virtual void bildDaten(std::string_view bytes, double x, double y, double x2, double y2) = 0;

    // --- Overlay on a finished page ----------------------------------------
    virtual void overlayBeginnen(int seite) = 0;  // page from 1
    virtual void overlayBeenden() = 0;
};

}  // namespace dorvala::druck
