#pragma once
// Twip rectangles as Qt pixel geometry (15 twips per pixel).

#include <QRect>
#include <QSize>

#include "platform/ports/einheiten.h"

namespace dorvala::platform {

// left, top, width, height in twips. The right and bottom edges are
// rounded themselves, so neighbours that touch in twips touch in pixels.
inline QRect twipsRechteck(double links, double oben, double breite, double hoehe) {
    const int l = twipsZuPixel(links);
    const int o = twipsZuPixel(oben);
    return QRect(l, o, twipsZuPixel(links + breite) - l, twipsZuPixel(oben + hoehe) - o);
}

inline QSize twipsGroesse(double breite, double hoehe) { return QSize(twipsZuPixel(breite), twipsZuPixel(hoehe)); }

}  // namespace dorvala::platform
