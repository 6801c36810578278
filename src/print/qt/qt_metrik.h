#pragma once
// Text measuring with real fonts: QFont at a 1440-dpi reference (one pixel
// = one twip), hinting off, so that widths do not depend on the screen and
// the preview, the printer and the PDF lay out the same lines. "Arial",
// "Times New Roman", "Courier New" and "MS Sans Serif" reach the Liberation
// fonts through the font substitutions installed at start-up.

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QRawFont>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "print/core/text_metrics.h"

namespace dorvala::druck {

class QtMetrik final : public TextMetrics {
public:
    QtMetrik();
    ~QtMetrik() override;

    double breite(std::string_view text, const Schrift& schrift) const override;

    // A text laid out on one line at the origin by QTextLayout: its glyph
    // runs (positions from the line's top left, every run with at least one
    // glyph), baseline and advance.
    struct Geformt {
        QList<QGlyphRun> laeufe;
        // Per run: for each glyph of a run in Qt's placeholder, true where it
        // stands for a blank (empty for other runs).
        QList<QList<bool>> leerzeichen;
        double grundlinie = 0;
        double breite = 0;
    };
    // The glyphs of this text in this font as the page painter draws it on
    // one line, for the PDF writer: the kept ones, else shaped now and kept
    // (within the cache's bound). A document build only measures (breite),
    // so a text is shaped when a PDF first needs it, and once. nullptr for a text longer than kHoechstLaengeImCache,
    // one the writer does not take (keineEinfacheZeile), or one Qt makes no line of. The pointer holds until the next
    // call.
    const Geformt* geformt(std::string_view text, const Schrift& schrift) const;
    // Texts whose glyphs are kept now.
    std::size_t geformteTexte() const;
    // Lays the text out on one line with the font on the device, as the
    // painter's drawText puts it on one line whatever it holds: where Qt
    // ends a line (a line or paragraph separator), the next one goes on
    // the same baseline after it. Runs of characters that draw nothing
    // are left out. False when Qt makes no line.
    static bool zeileFormen(const QString& text, const QFont& schrift, const QPaintDevice* geraet, Geformt& aus);
    // Qt's placeholder for characters that no installed font covers: a font
    // without tables, family or size, whose glyphs Qt's PDF output fills as
    // solid bars while the screen draws faint frames.
    static bool istPlatzhalter(const QRawFont& schrift);
    // Gives the runs in the placeholder the empty box of `schrift` on the
    // device instead (its glyph 0, as the font draws a character it lacks),
    // one per character, at the same positions; a blank among them stays a
    // blank (the font's space). False (the runs untouched) when no run is
    // in the placeholder.
    static bool kaestchenStattPlatzhalter(Geformt& form, const QFont& schrift, QPaintDevice* geraet);
    // The painter's underline of a text in this font on the device: its
    // offset below the baseline (rounded up to half past a whole unit, kept
    // within the descent) and its thickness; false when Qt makes no font.
    struct Unterstrich {
        double versatz = 0;
        double dicke = 0;
    };
    static bool unterstrich(const QFont& schrift, const QPaintDevice* geraet, Unterstrich& aus);
    // True when the text holds a character that no installed font covers:
    // in Qt's placeholder or as a font's empty box (glyph 0); it prints as
    // an empty box.
    bool ohneSchrift(std::string_view text, const Schrift& schrift) const override;
    // Characters that the painter's one-line text drawing treats in ways of
    // its own (tabs, line and paragraph separators, other controls) or lays
    // out from right to left: empty when there is none, else what was found.
    static std::string keineEinfacheZeile(const QString& text);
    ZeilenMass zeilenMass(const Schrift& schrift) const override;
    // Two em: joining forms make a text at most about two thirds of an em
    // narrower when a character is appended (an Arabic letter before a
    // zero-width joiner, measured); kerning far less.
    double hoechsterRueckgang(const Schrift& schrift) const override;

    // Widths are remembered for texts up to kHoechstLaengeImCache bytes,
    // in all fonts together at most kCacheBytes (texts plus a share for the
    // table); when full, the widths of the font at hand start afresh.
    static constexpr std::size_t kHoechstLaengeImCache = 256;
    static constexpr std::size_t kCacheBytes = 2 * 1024 * 1024;
    // Bytes the remembered widths take now (as counted against the bound).
    std::size_t cacheBytes() const { return cacheBytes_; }

    // The font at the reference (point size as given, at least 1 point).
    static QFont referenzSchrift(const Schrift& schrift);
    // The font for drawing in twip coordinates on a device with the given
    // logical dpi (the painter scaled by dpi / 1440): its point size is
    // chosen so that it covers as many twips as at the reference.
    static QFont zeichenSchrift(const Schrift& schrift, double geraeteDpi);

private:
    struct Eintrag;
    using Schluessel = std::tuple<std::string, double, bool, bool, bool>;

    Eintrag& eintrag(const Schrift& schrift) const;
    // Room for `kosten` more bytes in the cache (forgets widths and glyphs
    // of the font at hand first, then of all fonts).
    void platzMachen(Eintrag& e, std::size_t kosten) const;
    // Makes room as platzMachen and books the `kosten` bytes to the font.
    void platzNehmen(Eintrag& e, std::size_t kosten) const;
    // Shapes the text and keeps its glyphs; nullptr as geformt().
    const Geformt* formenUndBehalten(Eintrag& e, std::string_view text) const;

    QImage referenz_;
    mutable std::map<Schluessel, std::unique_ptr<Eintrag>> cache_;
    mutable std::size_t cacheBytes_ = 0;
};

}  // namespace dorvala::druck
