#pragma once
// The preview of the printer control: shows the pages of a document at a
// zoom, one page at a time (or two side by side, or an overview of all),
// with the page shown, scroll offsets and the mouse and key events over it
// reported in twips (15 twips per pixel of the widget), as the layout
// editor needs them. Widget positions are those of the widget itself (it
// has no frame): x, y of a mouse event are twips from its top-left corner.
// In the percent zoom the page shown lies at kSeitenRandPixel from the top
// and left edge, moved by the scroll offsets.

#include <QAbstractScrollArea>
#include <QStringList>

#include "platform/ports/einheiten.h"
#include "print/core/dokument.h"
#include "print/qt/qt_metrik.h"
#include "print/qt/seiten_maler.h"

namespace dorvala::druck {

class Vorschau : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class ZoomArt { Prozent, Seitenansicht, Seitenbreite, ZweiSeiten, Uebersicht };

    static constexpr int kSeitenRandPixel = 6;
    static constexpr int kTwipsJePixel = platform::kTwipsProPixel;

    // The metrics must outlive the preview.
    explicit Vorschau(const QtMetrik& metrik, QWidget* eltern = nullptr);

    // The document shown (not owned; nullptr: none). Call dokumentGeaendert()
    // after the document was rebuilt or changed (an overlay drawn).
    void setzeDokument(const Dokument* dok);
    void dokumentGeaendert();
    const Dokument* dokument() const { return dok_; }

    // Zoom in per cent (10 to 400); in the fitting modes the zoom in effect.
    int zoom() const;
    void setzeZoom(int prozent);
    ZoomArt zoomArt() const { return zoomArt_; }
    void setzeZoomArt(ZoomArt art);
    // The zoom choices offered in the context menu, in this order.
    static QStringList zoomAuswahl();

    // The page shown, from 1 (0 without pages).
    int seite() const { return seite_; }
    void setzeSeite(int seite);
    int seitenAnzahl() const;

    // Scroll offsets in twips.
    int scrollXTwips() const;
    int scrollYTwips() const;
    void setzeScrollTwips(int x, int y);

    // Top-left corner of the page shown in widget pixels (scroll included),
    // and the pixels per twip of the page as drawn.
    QPointF seitenUrsprung() const;
    double pixelJeTwip() const;

signals:
    void seiteGewechselt(int seite);
    void gescrollt();
    void mausGedrueckt(Qt::MouseButton knopf, Qt::KeyboardModifiers umschalt, double xTwips, double yTwips);
    void mausBewegt(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers umschalt, double xTwips, double yTwips);
    void tasteGedrueckt(int taste, Qt::KeyboardModifiers umschalt);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // Where page n (from 1) lies in content pixels, for the current mode.
    QRectF seitenRechteck(int n) const;
    QSizeF inhaltGroesse() const;
    double massstab() const;  // pixels per twip
    int spalten() const;
    void bereicheAnpassen();

    SeitenMaler maler_;
    const Dokument* dok_ = nullptr;
    ZoomArt zoomArt_ = ZoomArt::Prozent;
    int zoom_ = 100;
    int seite_ = 0;
};

}  // namespace dorvala::druck
