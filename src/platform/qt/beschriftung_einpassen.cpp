#include "platform/qt/beschriftung_einpassen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include <algorithm>

namespace dorvala::platform {

namespace {

constexpr const char* kGrundGroesse = "dorvalaGrundSchriftgrad";
constexpr const char* kEingepasst = "dorvalaEingepassteSchrift";
constexpr double kSchritt = 0.25;
constexpr double kKleinsterAnteil = 0.8;
constexpr double kSpiel = 0.5;

// The size the caption's font is meant to have: the one found at the first
// fitting, unless the font was set anew since.
double grundGroesse(QWidget* w) {
    const double jetzt = w->font().pointSizeF();
    const QVariant grund = w->property(kGrundGroesse);
    const QVariant eingepasst = w->property(kEingepasst);
    if (grund.isValid() && eingepasst.isValid() && eingepasst.toDouble() == jetzt) return grund.toDouble();
    w->setProperty(kGrundGroesse, jetzt);
    return jetzt;
}

void groesseSetzen(QWidget* w, double punkte) {
    if (w->font().pointSizeF() != punkte) {
        QFont f = w->font();
        f.setPointSizeF(punkte);
        w->setFont(f);
    }
    w->setProperty(kEingepasst, punkte);
}

// Tries the sizes from the meant one downwards; `passt` measures with a font.
template <typename Passt>
bool einpassen(QWidget* w, Passt passt) {
    const double grund = grundGroesse(w);
    if (grund <= 0) return passt(w->font());  // a pixel-sized font stays
    QFont f = w->font();
    for (double punkte = grund; punkte >= grund * kKleinsterAnteil - 1e-9; punkte -= kSchritt) {
        f.setPointSizeF(punkte);
        if (passt(f)) {
            groesseSetzen(w, punkte);
            return true;
        }
    }
    groesseSetzen(w, grund);
    return false;
}

}  // namespace

QRect unverdeckterTeil(const QWidget* w) {
    QRect teil = w->rect();
    const QWidget* eltern = w->parentWidget();
    if (!eltern || w->isWindow()) return teil;
    const QObjectList& geschwister = eltern->children();
    const qsizetype eigen = geschwister.indexOf(const_cast<QWidget*>(w));
    // Later children stand in front of earlier ones.
    for (qsizetype i = eigen + 1; i < geschwister.size(); ++i) {
        const auto* s = qobject_cast<const QWidget*>(geschwister.at(i));
        if (!s || s->isWindow() || s->isHidden()) continue;
        const QRect r = s->geometry().translated(-w->pos());
        if (!r.intersects(teil) || r.left() <= 0) continue;
        // Covered over the whole height of the caption line: the caption
        // ends where the sibling begins.
        if (r.top() <= teil.top() + teil.height() / 2 && r.bottom() >= teil.top() + teil.height() / 2)
            teil.setRight(std::min(teil.right(), r.left() - 1));
    }
    return teil;
}

bool beschriftungEinpassen(QLabel* label) {
    if (!label || label->text().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
        return true;
    const int m = label->margin();
    const QRectF raum = QRectF(label->contentsRect().intersected(unverdeckterTeil(label))).adjusted(m, m, -m, -m);
    const QString text = label->text();
    const int flags = static_cast<int>(label->alignment()) | (label->buddy() ? Qt::TextShowMnemonic : 0);
    auto passtMit = [&](const QFont& f, bool umbrechen) {
        const QRectF r = QFontMetricsF(f).boundingRect(raum, flags | (umbrechen ? Qt::TextWordWrap : 0), text);
        return r.width() <= raum.width() + kSpiel && r.height() <= raum.height() + kSpiel;
    };
    // On one line (or with the breaks the caption has), else broken at
    // blanks where the height holds more lines.
    if (!label->wordWrap() && !passtMit(label->font(), false) && passtMit(label->font(), true))
        label->setWordWrap(true);
    return einpassen(label, [&](const QFont& f) { return passtMit(f, label->wordWrap()); });
}

bool beschriftungEinpassen(QAbstractButton* knopf) {
    if (!knopf || knopf->text().isEmpty()) return true;
    const bool haken = qobject_cast<QCheckBox*>(knopf) != nullptr;
    if (!haken && !qobject_cast<QRadioButton*>(knopf)) return true;
    QStyleOptionButton opt;
    opt.initFrom(knopf);
    opt.text = knopf->text();
    const QRect raum = knopf->style()->subElementRect(
        haken ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, knopf);
    QString text = knopf->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return einpassen(knopf, [&](const QFont& f) {
        const QFontMetricsF fm(f);
        double breite = 0;
        for (const QString& zeile : text.split(QLatin1Char('\n')))
            breite = std::max(breite, fm.horizontalAdvance(zeile));
        return breite <= raum.width() + kSpiel;
    });
}

}  // namespace dorvala::platform
