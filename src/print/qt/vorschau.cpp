/*
 * Shows a document's pages in a scroll area. The zoom mode, and in percent mode zoom_, give the
 * scale in pixels per twip (massstab). seitenRechteck and inhaltGroesse use that scale to place
 * pages in content pixels, and bereicheAnpassen uses it to size the scroll bars. paintEvent draws
 * each visible page through the SeitenMaler in twips. Mouse and key events go out as signals, and
 * page keys, overview clicks and the context menu change the page or the mode. Every change of
 * document, zoom, mode or size must be followed by bereicheAnpassen so the scroll ranges match the
 * content.
 */
#include "print/qt/vorschau.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace dorvala::druck {

namespace {

constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;
constexpr int kUebersichtSpalten = 4;
// The order of these labels must match the arten array in contextMenuEvent, index for index.
const char* const kZoomTexte = "Seitenansicht|Seitenbreite|2 Seiten|Übersicht";

}  // namespace

Vorschau::Vorschau(const QtMetrik& metrik, QWidget* eltern) : QAbstractScrollArea(eltern), maler_(metrik) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // With no document yet, the ranges are sized for an A4 page.
    bereicheAnpassen();
}

QStringList Vorschau::zoomAuswahl() { return QString::fromUtf8(kZoomTexte).split(QLatin1Char('|')); }

void Vorschau::setzeDokument(const Dokument* dok) {
    dok_ = dok;
    dokumentGeaendert();
}

void Vorschau::dokumentGeaendert() {
    const int n = seitenAnzahl();
    // Keeps the page within 1..n: a fresh document (seite_ 0) starts at 1, and a shorter one pulls
    // page 7 back to 5 if it has 5 pages. With no pages it is 0, and the signal fires only when
    // the number changed.
    const int neu = n == 0 ? 0 : std::clamp(seite_ == 0 ? 1 : seite_, 1, n);
    const bool anders = neu != seite_;
    seite_ = neu;
    bereicheAnpassen();
    viewport()->update();
    if (anders) emit seiteGewechselt(seite_);
}

int Vorschau::seitenAnzahl() const { return dok_ ? static_cast<int>(dok_->seiten.size()) : 0; }

void Vorschau::setzeSeite(int seite) {
    const int n = seitenAnzahl();
    if (n == 0) return;
    seite = std::clamp(seite, 1, n);
    if (seite == seite_) return;
    seite_ = seite;
    // In the overview all pages stay in place, so the chosen page is scrolled to the top margin.
    // The other modes draw the chosen page at the top-left slot, so scrolling back to 0 shows its
    // top.
    if (zoomArt_ == ZoomArt::Uebersicht) {
        verticalScrollBar()->setValue(static_cast<int>(seitenRechteck(seite_).top()) - kSeitenRandPixel);
    } else {
        verticalScrollBar()->setValue(0);
    }
    viewport()->update();
    emit seiteGewechselt(seite_);
}

double Vorschau::massstab() const {
    const double breite = dok_ ? dok_->breite : kA4BreiteTwips;
    const double hoehe = dok_ ? dok_->hoehe : kA4HoeheTwips;
    // Kept at least 1 so a viewport smaller than its margins gives no zero or negative scale.
    const double vw = std::max(1, viewport()->width() - 2 * kSeitenRandPixel);
    const double vh = std::max(1, viewport()->height() - 2 * kSeitenRandPixel);
    switch (zoomArt_) {
    case ZoomArt::Prozent:
        // At 100 per cent one pixel is kTwipsJePixel twips, e.g. 1/15 pixel per twip.
        return zoom_ / 100.0 / kTwipsJePixel;
    case ZoomArt::Seitenansicht:
        return std::min(vw / breite, vh / hoehe);
    case ZoomArt::Seitenbreite:
        return vw / breite;
    case ZoomArt::ZweiSeiten:
        // Two pages need one extra margin between them.
        return std::min((vw - kSeitenRandPixel) / (2 * breite), vh / hoehe);
    case ZoomArt::Uebersicht:
        // Four columns share the width less the three gaps between them.
        return (vw - (kUebersichtSpalten - 1) * kSeitenRandPixel) / (kUebersichtSpalten * breite);
    }
    return 1.0 / kTwipsJePixel;
}

double Vorschau::pixelJeTwip() const { return massstab(); }

// Derived from the scale in effect, so the fitting modes report their actual percent, which can
// lie outside 10..400.
int Vorschau::zoom() const { return static_cast<int>(std::lround(massstab() * kTwipsJePixel * 100.0)); }

void Vorschau::setzeZoom(int prozent) {
    zoomArt_ = ZoomArt::Prozent;
    zoom_ = std::clamp(prozent, kMinZoom, kMaxZoom);
    bereicheAnpassen();
    viewport()->update();
}

void Vorschau::setzeZoomArt(ZoomArt art) {
    zoomArt_ = art;
    bereicheAnpassen();
    viewport()->update();
}

int Vorschau::spalten() const {
    switch (zoomArt_) {
    case ZoomArt::ZweiSeiten:
        return 2;
    case ZoomArt::Uebersicht:
        return kUebersichtSpalten;
    default:
        return 1;
    }
}

QRectF Vorschau::seitenRechteck(int n) const {
    const double s = massstab();
    const double b = (dok_ ? dok_->breite : kA4BreiteTwips) * s;
    const double h = (dok_ ? dok_->hoehe : kA4HoeheTwips) * s;
    // In the single-page modes every page maps to slot 0, because only seite_ is drawn. In
    // two-page mode seite_ is slot 0 and seite_+1 is slot 1. In the overview page 6 is slot 5: row
    // 1, column 1.
    int index = 0;  // position in the row / grid
    if (zoomArt_ == ZoomArt::ZweiSeiten) {
        index = n - seite_;
    } else if (zoomArt_ == ZoomArt::Uebersicht) {
        index = n - 1;
    }
    const int sp = spalten();
    const int zeile = index / sp;
    const int spalte = index % sp;
    return {kSeitenRandPixel + spalte * (b + kSeitenRandPixel), kSeitenRandPixel + zeile * (h + kSeitenRandPixel), b,
            h};
}

QSizeF Vorschau::inhaltGroesse() const {
    const double s = massstab();
    const double b = (dok_ ? dok_->breite : kA4BreiteTwips) * s;
    const double h = (dok_ ? dok_->hoehe : kA4HoeheTwips) * s;
    const int sp = spalten();
    int zeilen = 1;
    // Rows are the page count rounded up to whole rows, e.g. 9 pages give 3 rows, and there is at
    // least one row.
    if (zoomArt_ == ZoomArt::Uebersicht) zeilen = std::max(1, (seitenAnzahl() + sp - 1) / sp);
    return {kSeitenRandPixel + sp * (b + kSeitenRandPixel), kSeitenRandPixel + zeilen * (h + kSeitenRandPixel)};
}

void Vorschau::bereicheAnpassen() {
    const QSizeF inhalt = inhaltGroesse();
    const QSize sicht = viewport()->size();
    // The range is content minus viewport, never below 0, so content smaller than the view does
    // not scroll.
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(inhalt.width())) - sicht.width()));
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(inhalt.height())) - sicht.height()));
    horizontalScrollBar()->setPageStep(std::max(1, sicht.width()));
    verticalScrollBar()->setPageStep(std::max(1, sicht.height()));
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

int Vorschau::scrollXTwips() const { return horizontalScrollBar()->value() * kTwipsJePixel; }
int Vorschau::scrollYTwips() const { return verticalScrollBar()->value() * kTwipsJePixel; }

void Vorschau::setzeScrollTwips(int x, int y) {
    // The inverse of scrollXTwips/scrollYTwips; the twips are converted back to scroll bar pixels.
    horizontalScrollBar()->setValue(platform::twipsZuPixel(x));
    verticalScrollBar()->setValue(platform::twipsZuPixel(y));
}

QPointF Vorschau::seitenUrsprung() const {
    // Page 1 stands in for no page so the rectangle is always defined.
    const QRectF r = seitenRechteck(seite_ == 0 ? 1 : seite_);
    return r.topLeft() - QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void Vorschau::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), QColor(128, 128, 128));
    const int n = seitenAnzahl();
    if (n == 0 || seite_ == 0) return;
    int erste = seite_;
    int letzte = seite_;
    // The second page is shown only if it exists.
    if (zoomArt_ == ZoomArt::ZweiSeiten) letzte = std::min(n, seite_ + 1);
    if (zoomArt_ == ZoomArt::Uebersicht) {
        erste = 1;
        letzte = n;
    }
    const QPointF versatz(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const double s = massstab();
    const double dpi = viewport()->logicalDpiY();
    const QRectF sicht(viewport()->rect());
    for (int k = erste; k <= letzte; ++k) {
        const QRectF r = seitenRechteck(k).translated(versatz);
        // Pages outside the viewport are skipped, which keeps the overview of a long document
        // cheap.
        if (!r.intersects(sicht)) continue;
        // The shadow is filled before the white page so the page covers all but its 3-pixel
        // offset.
        p.fillRect(r.translated(3, 3), QColor(64, 64, 64));
        p.fillRect(r, Qt::white);
        p.save();
        // The clip keeps elements inside the page. The translate and scale let the painter draw in
        // twips, while dpi sizes the fonts. save/restore keeps this transformation from reaching
        // the next page.
        p.setClipRect(r);
        p.translate(r.topLeft());
        p.scale(s, s);
        maler_.zeichnen(p, *dok_, k, dpi);
        p.restore();
        if (zoomArt_ == ZoomArt::Uebersicht && k == seite_) {
            p.setPen(QPen(Qt::blue, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        }
    }
}

void Vorschau::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    bereicheAnpassen();
}

// Repaints rather than shifting pixels, since paintEvent places pages from the current scroll
// values.
void Vorschau::scrollContentsBy(int, int) {
    viewport()->update();
    emit gescrollt();
}

void Vorschau::mousePressEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    // The coordinates are twips of the widget position; neither the scroll offsets nor the page
    // origin are subtracted.
    emit mausGedrueckt(e->button(), e->modifiers(), pos.x() * kTwipsJePixel, pos.y() * kTwipsJePixel);
    if (zoomArt_ == ZoomArt::Uebersicht && e->button() == Qt::LeftButton) {
        // Scroll offsets are added to turn widget pixels into content pixels, the space
        // seitenRechteck uses.
        const QPointF inhalt = pos + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
        for (int k = 1; k <= seitenAnzahl(); ++k) {
            if (seitenRechteck(k).contains(inhalt)) {
                setzeSeite(k);
                break;
            }
        }
    }
}

void Vorschau::mouseMoveEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    emit mausBewegt(e->buttons(), e->modifiers(), pos.x() * kTwipsJePixel, pos.y() * kTwipsJePixel);
}

void Vorschau::keyPressEvent(QKeyEvent* e) {
    emit tasteGedrueckt(e->key(), e->modifiers());
    switch (e->key()) {
    case Qt::Key_PageDown:
        // In two-page mode the step is a pair. setzeSeite clamps, so PageDown on the last page
        // does nothing.
        setzeSeite(seite_ + (zoomArt_ == ZoomArt::ZweiSeiten ? 2 : 1));
        break;
    case Qt::Key_PageUp:
        setzeSeite(seite_ - (zoomArt_ == ZoomArt::ZweiSeiten ? 2 : 1));
        break;
    case Qt::Key_Home:
        if (e->modifiers() & Qt::ControlModifier) {
            setzeSeite(1);
        } else {
            QAbstractScrollArea::keyPressEvent(e);
        }
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier) {
            setzeSeite(seitenAnzahl());
        } else {
            QAbstractScrollArea::keyPressEvent(e);
        }
        break;
    default:
        QAbstractScrollArea::keyPressEvent(e);
    }
}

void Vorschau::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    const QStringList texte = zoomAuswahl();
    const ZoomArt arten[] = {ZoomArt::Seitenansicht, ZoomArt::Seitenbreite, ZoomArt::ZweiSeiten, ZoomArt::Uebersicht};
    // Capped at 4 so the index never runs past arten.
    for (int i = 0; i < texte.size() && i < 4; ++i) {
        QAction* a = menu.addAction(texte[i]);
        const ZoomArt art = arten[i];
        connect(a, &QAction::triggered, this, [this, art] { setzeZoomArt(art); });
    }
    menu.exec(e->globalPos());
}

}  // namespace dorvala::druck
