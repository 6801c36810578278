#pragma once
// Draws a page of a document with a QPainter: for the preview, the printer
// and the PDF writer alike. The painter's coordinates are taken as device
// pixels; the page is drawn in twips from the given origin at the given
// scale (device pixels per twip).

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <unordered_map>

#include "print/core/dokument.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {

class SeitenMaler {
public:
    // The metrics must outlive the painter object.
    explicit SeitenMaler(const QtMetrik& metrik) : metrik_(metrik) {}

    // Draws page `seite` (from 1) with its overlay. The painter's current
    // transformation maps twips to the device (see twipsTransformation);
    // geraeteDpi is the device's logical dpi (fonts are sized for it).
    void zeichnen(QPainter& p, const Dokument& dok, int seite, double geraeteDpi);

    // Scales the painter so that one unit is one twip on a device of the
    // given dpi (1440 dpi: no scaling).
    static void twipsTransformation(QPainter& p, double geraeteDpi);

private:
    void element(QPainter& p, const Dokument& dok, const Element& e, double dpi);
    const QImage& bild(const Dokument& dok, std::uint32_t index);
    // Draws a text with characters that no font covers, its baseline
    // starting at `grundlinie`, in the painter's font.
    static void textMitKaestchen(QPainter& p, QPointF grundlinie, const QString& text);

    const QtMetrik& metrik_;
    std::unordered_map<std::size_t, QImage> bilder_;  // by hash of the bytes
    // The font set last on the painter (fonts change rarely between elements).
    Schrift letzteSchrift_;
    double letzteDpi_ = -1;
    double letzteOberlaenge_ = 0;
    QFont letzterFont_;
};

}  // namespace dorvala::druck
