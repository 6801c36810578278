/*
 * Walks every child widget of a window that belongs to that very window and is not clipped away by
 * its parents, and measures each text with the widget's own font against the room the widget or
 * its style gives it. Labels, buttons, group boxes, combo boxes and line edits each have their own
 * checker. Each checker appends one line, built by beschreibung, to a shared list when its text
 * does not fit or does not show its start. A tolerance of half a pixel absorbs rounding between
 * measuring and drawing.
 */
#include "platform/qt/text_sichtbarkeit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <algorithm>

#include "platform/qt/beschriftung_einpassen.h"
#include "platform/qt/knopf.h"
#include "platform/qt/knopf_text.h"

namespace dorvala::platform {

namespace {

// Tolerance for rounding between measuring and drawing.
constexpr double kSpiel = 0.5;

// Builds the report line from object name, class name, text and finding, e.g. "ok (QPushButton)
// "&Speichern": braucht 84 px, hat 80".
QString beschreibung(const QWidget* w, const QString& text, const QString& was) {
    return QStringLiteral("%1 (%2) \"%3\": %4")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), text, was);
}

// Example: "&Datei && Ordner" becomes "Datei & Ordner". The doubled ampersand is turned into \x01
// first, so that removing the single ones leaves it standing, and is then turned back into one
// "&".
QString ohneKuerzel(QString text) {
    // "&&" stands for "&", a single "&" marks the mnemonic and takes no room.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Whether the whole of w lies in the part of each parent that shows.
bool ganzSichtbar(const QWidget* w) {
    if (!w->isVisible()) return false;
    QRect r = w->rect();
    // Moves the rectangle into each parent's coordinates in turn, up to the window, and gives up
    // as soon as it does not overlap that parent at all. For example, a 50 px wide child at x 300
    // in a 200 px wide parent is passed over. A widget that is only partly clipped still counts.
    for (const QWidget* p = w; p->parentWidget() && !p->isWindow(); p = p->parentWidget()) {
        r.translate(p->pos());
        if (!p->parentWidget()->rect().intersects(r)) return false;
    }
    return true;
}

void labelPruefen(const QLabel* l, QStringList& fehler) {
    const QString text = l->text();
    // Rich text and pictures are not measured.
    if (text.isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull()) return;
    // The room is the contents rect cut down to what unverdeckterTeil returns, less the label's
    // margin on each side.
    const QRectF raum = QRectF(l->contentsRect().intersected(unverdeckterTeil(l)))
                            .adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetricsF fm(l->font());
    // Measured with the label's own alignment and wrapping. The mnemonic flag and the stripped
    // text are used only when a buddy is set, since only then does a single & mark a shortcut on a
    // QLabel.
    const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) |
                      (l->buddy() ? Qt::TextShowMnemonic : 0);
    const QString gezeigt = l->buddy() ? ohneKuerzel(text) : text;
    const QRectF noetig = fm.boundingRect(raum, flags, gezeigt);
    // Width is checked first, and height only when the width fits. E.g. 120.4 px needed against
    // 120 px of room still passes within kSpiel.
    if (noetig.width() > raum.width() + kSpiel)
        fehler << beschreibung(l, text,
                               QStringLiteral("braucht %1 px Breite, hat %2").arg(noetig.width()).arg(raum.width()));
    else if (noetig.height() > raum.height() + kSpiel)
        fehler << beschreibung(l, text,
                               QStringLiteral("braucht %1 px Höhe, hat %2").arg(noetig.height()).arg(raum.height()));
}

void knopfPruefen(const QAbstractButton* b, QStringList& fehler) {
    const QString text = b->text();
    if (text.isEmpty()) return;
    const QFontMetricsF fm(b->font());
    // Knopf is tested before QPushButton so that it is judged by its own layout rule rather than
    // the plain push-button one.
    if (const auto* k = qobject_cast<const Knopf*>(b)) {
        // On one line the style draws the caption centred in the whole
        // button; a caption that needs more lines is laid out by the button.
        const bool passt =
            k->textUmbrochen() ? knopfTextPasst(fm, QRectF(b->rect()), text) : fm.height() <= b->height() + kSpiel;
        if (!passt) fehler << beschreibung(b, text, QStringLiteral("passt nicht in den Knopf"));
        return;
    }
    if (qobject_cast<const QPushButton*>(b)) {
        // A plain push button needs the caption's width without the mnemonic, plus kKnopfTextRand
        // on both sides, within the widget's width.
        const double noetig = fm.horizontalAdvance(ohneKuerzel(text)) + 2 * kKnopfTextRand;
        if (noetig > b->width() + kSpiel)
            fehler << beschreibung(b, text, QStringLiteral("braucht %1 px, hat %2").arg(noetig).arg(b->width()));
        return;
    }
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = text;
        const bool haken = qobject_cast<const QCheckBox*>(b);
        // The room for the caption is what the style leaves for the contents beside the check or
        // radio indicator.
        const QRect raum =
            b->style()->subElementRect(haken ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
        // Several lines only when the caption holds line breaks.
        double breite = 0;
        for (const QString& zeile : ohneKuerzel(text).split(QLatin1Char('\n')))
            breite = std::max(breite, fm.horizontalAdvance(zeile));
        if (breite > raum.width() + kSpiel)
            fehler << beschreibung(b, text, QStringLiteral("braucht %1 px, hat %2").arg(breite).arg(raum.width()));
    }
}

void gruppePruefen(const QGroupBox* g, QStringList& fehler) {
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // The style places the title for this group box; the whole title rect must lie within the
    // box's own rect.
    const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    if (!g->rect().contains(titel)) fehler << beschreibung(g, g->title(), QStringLiteral("Titel ragt über den Rahmen"));
}

void zeilePruefen(const QWidget* w, const QLineEdit* zeile, QStringList& fehler) {
    // A field the user is in, or an empty one, is not checked.
    if (!zeile || zeile->hasFocus() || zeile->text().isEmpty()) return;
    const QFontMetricsF fm(zeile->font());
    // A text that fits shows whole anyway; a longer one shows its start.
    if (fm.horizontalAdvance(zeile->text()) <= zeile->width() - 6) return;
    // A longer text must have its caret at 0, as anfangZeigen keeps it. E.g. a 300 px text in a
    // 200 px field with the caret at 12 is reported.
    if (zeile->cursorPosition() != 0)
        fehler << beschreibung(w, zeile->text(), QStringLiteral("zeigt nicht den Anfang des Textes"));
}

}  // namespace

QStringList abgeschnitteneTexte(const QWidget* fenster) {
    QStringList fehler;
    if (!fenster) return fehler;
    const QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    for (const QWidget* w : alle) {
        // Controls of child windows are left to their own window's check.
        if (w->window() != fenster || !ganzSichtbar(w)) continue;
        // The branch order matters for line edits: a combo's own edit line is skipped in the last
        // branch because the combo branch has already checked it under the combo's name.
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            labelPruefen(l, fehler);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            knopfPruefen(b, fehler);
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            gruppePruefen(g, fehler);
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            zeilePruefen(c, c->lineEdit(), fehler);
        } else if (const auto* z = qobject_cast<const QLineEdit*>(w)) {
            if (!qobject_cast<const QComboBox*>(z->parentWidget())) zeilePruefen(z, z, fehler);
        }
    }
    return fehler;
}

}  // namespace dorvala::platform
