#include "platform/qt/knopf.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/qt/knopf_text.h"

namespace dorvala::platform {

void alsAbbruchKnopf(QAbstractButton* knopf) {
    // A window shortcut owned by the button: it answers only while the
    // button's window is the active one and the button is visible and
    // enabled, and it ends with the button.
    auto* kuerzel = new QShortcut(QKeySequence(Qt::Key_Escape), knopf);
    kuerzel->setContext(Qt::WindowShortcut);
    kuerzel->setObjectName(QStringLiteral("abbruchKuerzel"));
    QObject::connect(kuerzel, &QShortcut::activated, knopf, [knopf] {
        if (knopf->isVisible() && knopf->isEnabled()) knopf->click();
    });
}

Knopf::Knopf(QWidget* eltern) : QPushButton(eltern) {}

Knopf::Knopf(const QString& text, QWidget* eltern) : QPushButton(text, eltern) {}

bool Knopf::textUmbrochen() const {
    const QFontMetricsF fm(font());
    return fm.horizontalAdvance(text()) > knopfTextRaum(QRectF(rect())).width() + 0.5;
}

void Knopf::keyPressEvent(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = ereignis->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::NoModifier && isEnabled()) {
        // At once, as a mouse click acts: no pressed look held for a while.
        click();
        ereignis->accept();
        return;
    }
    QPushButton::keyPressEvent(ereignis);
}

void Knopf::paintEvent(QPaintEvent* ereignis) {
    if (!textUmbrochen() || !icon().isNull()) {
        QPushButton::paintEvent(ereignis);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString text = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    QRectF raum = knopfTextRaum(QRectF(rect()));
    if (isDown() || isChecked()) {
        raum.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    }
    style()->drawItemText(&p, raum.toAlignedRect(), kKnopfTextFlags, palette(), isEnabled(), text,
                          QPalette::ButtonText);
}

}  // namespace dorvala::platform
