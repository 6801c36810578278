#include "print/qt/seiten_maler.h"

#include <QGlyphRun>
#include <QPen>
#include <QPolygonF>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <functional>
#include <string_view>

namespace dorvala::druck {

namespace {

constexpr std::size_t kHoechstBilderImCache = 32;

QPen stift(double breite) {
    QPen pen(Qt::black);
    if (breite <= 0) {
        pen.setWidth(0);  // cosmetic: the thinnest line of the device
    } else {
        pen.setWidthF(breite);
    }
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

void SeitenMaler::twipsTransformation(QPainter& p, double geraeteDpi) {
    const double s = geraeteDpi / 1440.0;
    p.scale(s, s);
}

const QImage& SeitenMaler::bild(const Dokument& dok, std::uint32_t index) {
    static const QImage leer;
    if (index >= dok.bilder.size()) return leer;
    const std::string& bytes = dok.bilder[index];
    const std::size_t h = std::hash<std::string_view>{}(bytes) ^ bytes.size();
    auto it = bilder_.find(h);
    if (it == bilder_.end()) {
        if (bilder_.size() >= kHoechstBilderImCache) bilder_.clear();
        QImage img = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
        it = bilder_.emplace(h, std::move(img)).first;
    }
    return it->second;
}

void SeitenMaler::element(QPainter& p, const Dokument& dok, const Element& e, double dpi) {
    if (const auto* t = std::get_if<TextElement>(&e)) {
        if (letzteDpi_ != dpi || !(letzteSchrift_ == t->schrift)) {
            letzteSchrift_ = t->schrift;
            letzteDpi_ = dpi;
            letzterFont_ = QtMetrik::zeichenSchrift(t->schrift, dpi);
            letzteOberlaenge_ = metrik_.zeilenMass(t->schrift).oberlaenge;
        }
        if (t->wortAbstand != 0) {
            QFont breit = letzterFont_;
            breit.setWordSpacing(t->wortAbstand);
            p.setFont(breit);
        } else {
            p.setFont(letzterFont_);
        }
        p.setPen(Qt::black);
        const double oben = letzteOberlaenge_;
        const QString text = QString::fromStdString(t->text);
        const bool kaestchen = metrik_.ohneSchrift(t->text, t->schrift);
        if (t->winkel == 0) {
            kaestchen ? textMitKaestchen(p, QPointF(t->x, t->y + oben), text)
                      : p.drawText(QPointF(t->x, t->y + oben), text);
        } else {
            p.save();
            p.translate(t->x, t->y);
            p.rotate(-t->winkel / 10.0);
            kaestchen ? textMitKaestchen(p, QPointF(0, oben), text) : p.drawText(QPointF(0, oben), text);
            p.restore();
        }
    } else if (const auto* l = std::get_if<LinienElement>(&e)) {
        p.setPen(stift(l->stift));
        p.drawLine(QPointF(l->x1, l->y1), QPointF(l->x2, l->y2));
    } else if (const auto* poly = std::get_if<PolygonElement>(&e)) {
        p.setPen(stift(poly->stift));
        p.setBrush(Qt::NoBrush);
        QPolygonF punkte;
        punkte.reserve(static_cast<qsizetype>(poly->punkte.size()));
        for (const auto& pt : poly->punkte) punkte << QPointF(pt.x, pt.y);
        p.drawPolyline(punkte);
    } else if (const auto* b = std::get_if<BildElement>(&e)) {
        const QImage& img = bild(dok, b->bild);
        if (!img.isNull()) {
            p.drawImage(QRectF(QPointF(b->x1, b->y1), QPointF(b->x2, b->y2)).normalized(), img);
        }
    }
}

void SeitenMaler::textMitKaestchen(QPainter& p, QPointF grundlinie, const QString& text) {
    // Laid out as drawText lays it out, the characters in Qt's placeholder
    // drawn as the empty box of the text's font, as a character the font
    // itself lacks: the same on the screen, the printer and in the PDF.
    // The layout hands over only runs with glyphs; a run whose font did not
    // come about is not drawn. An underline goes under the whole text in
    // one line, as our own PDF writer draws it, also beneath the blanks and
    // characters that leave no run.
    const QFont f = p.font();
    QtMetrik::Geformt g;
    if (!QtMetrik::zeileFormen(text, f, p.device(), g)) return;
    QtMetrik::kaestchenStattPlatzhalter(g, f, p.device());
    const QPointF ecke(grundlinie.x(), grundlinie.y() - g.grundlinie);
    // Qt counts a control character without width in the line's advance
    // but moves the glyphs after it on: the underline reaches to the end of
    // the last glyph drawn.
    double ende = g.breite;
    for (QGlyphRun& lauf : g.laeufe) {
        const QRawFont schrift = lauf.rawFont();
        if (!schrift.isValid() || lauf.glyphIndexes().isEmpty()) continue;
        lauf.setUnderline(false);
        p.drawGlyphRun(ecke, lauf);
        const QList<QPointF> vorschub = schrift.advancesForGlyphIndexes(lauf.glyphIndexes());
        if (!vorschub.isEmpty()) ende = std::max(ende, lauf.positions().back().x() + vorschub.back().x());
    }
    QtMetrik::Unterstrich strich;
    if (f.underline() && ende > 0 && QtMetrik::unterstrich(f, p.device(), strich)) {
        p.save();
        p.setPen(QPen(p.pen().color(), strich.dicke, Qt::SolidLine, Qt::FlatCap));
        const double y = grundlinie.y() + strich.versatz;
        p.drawLine(QPointF(grundlinie.x(), y), QPointF(grundlinie.x() + ende, y));
        p.restore();
    }
}

void SeitenMaler::zeichnen(QPainter& p, const Dokument& dok, int seite, double geraeteDpi) {
    if (seite < 1 || seite > static_cast<int>(dok.seiten.size())) return;
    const Seite& s = dok.seiten[static_cast<std::size_t>(seite - 1)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const auto& e : s.elemente) element(p, dok, e, geraeteDpi);
    for (const auto& e : s.overlay) element(p, dok, e, geraeteDpi);
    p.restore();
}

}  // namespace dorvala::druck
