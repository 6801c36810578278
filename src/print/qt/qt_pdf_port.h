#pragma once
// What the PDF writer (print/core/pdf_schreiber.h) needs from Qt: a text's
// glyphs and positions exactly as the page painter draws it on a 1440-dpi
// device (Qt's own shaping of the same font, word spacing, fallback fonts
// and the underline included), the fonts' TrueType tables, and decoded
// pictures. One object serves one document; it keeps the fonts the document
// uses.

#include <QImage>
#include <QRawFont>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "print/core/pdf_schreiber.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {

class QtPdfPort final : public PdfPort {
public:
    explicit QtPdfPort(const QtMetrik& metrik);
    ~QtPdfPort() override;

    double oberlaenge(const Schrift& schrift) override;
    bool text(const TextElement& text, Punkt ursprung, PdfText& aus) override;
    std::string ablehnung() const override { return ablehnung_; }
    const pdf::TrueType* schrift(int nummer) override;
    bool bild(const std::string& bytes, PdfBild& aus) override;

private:
    struct Geformt;
    Geformt formen(const TextElement& text);
    // The face of a glyph run; -1 when the font has no tables to embed.
    int schriftNummer(const QRawFont& roh);

    // Texts laid out in this document, at most this many.
    static constexpr std::size_t kHoechstGeformt = 20000;

    const QtMetrik& metrik_;
    QImage geraet_;                                    // a 1440-dpi device: fonts resolve as on the PDF page
    std::vector<std::pair<QRawFont, int>> roh_;        // Qt's font objects and their face
    std::map<std::string, int> gesichter_;             // faces by names and head table
    std::vector<std::unique_ptr<pdf::TrueType>> ttf_;  // null: tables not readable
    // The font of the last text (fonts change rarely between texts).
    Schrift letzteSchrift_;
    std::optional<QFont> letzterFont_;
    std::unordered_map<std::string, Geformt> geformt_;
    std::string ablehnung_;  // why the last refused text was refused
};

}  // namespace dorvala::druck
