#pragma once
// How a command button lays out its caption: centred in the button less a
// small border, broken onto further lines at blanks where one line does not
// hold it, so that no caption is ever cut off at the button's edge. Shared by the
// button class and by the tools that check whether captions fit, so that a
// check measures what the button draws.

#include <QFontMetricsF>
#include <QRectF>
#include <QString>

namespace dorvala::platform {

// Border between the button's edge and its caption, in pixels.
inline constexpr double kKnopfTextRand = 3.0;

inline constexpr int kKnopfTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

// The room the caption has inside a button of this size.
inline QRectF knopfTextRaum(const QRectF& knopf) {
    return knopf.adjusted(kKnopfTextRand, kKnopfTextRand, -kKnopfTextRand, -kKnopfTextRand);
}

// The rectangle the caption takes when laid out in that room.
inline QRectF knopfTextRechteck(const QFontMetricsF& fm, const QRectF& knopf, const QString& text) {
    return fm.boundingRect(knopfTextRaum(knopf), kKnopfTextFlags, text);
}

// Whether the caption, broken into lines, fits the button (no line wider,
// no more lines than the height holds).
inline bool knopfTextPasst(const QFontMetricsF& fm, const QRectF& knopf, const QString& text) {
    const QRectF raum = knopfTextRaum(knopf);
    const QRectF r = fm.boundingRect(raum, kKnopfTextFlags, text);
    return r.width() <= raum.width() + 0.5 && r.height() <= raum.height() + 0.5;
}

}  // namespace dorvala::platform
