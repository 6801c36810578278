/*
 * Guards the focus leaving one area of a window: before the focus moves away from a widget inside
 * bereich, the pruefung callback is asked, and a refusal keeps the focus where it was or puts it
 * back. An application-wide event filter catches Tab, Backtab and mouse presses, while moves made
 * by the program go through fokusSetzen, weiter and pruefen. A mouse press is judged on the window
 * first where possible, and klickVorgeprueft_ marks that this was done. A press delivered straight
 * to a widget is checked after Qt has moved the focus, against the widget saved from the mouse
 * FocusAboutToChange event. laeuft_ blocks re-entry while the callback runs.
 */
#include "platform/qt/fokus_waechter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

namespace dorvala::platform {

namespace {

// Dynamic property; a widget with it set to true never triggers the check when it receives the
// focus.
constexpr const char* kOhnePruefung = "dorvalaOhneFokusPruefung";

// Follows focus proxies to the last one; returns w itself when it has none.
QWidget* tiefsterStellvertreter(QWidget* w) {
    while (w && w->focusProxy()) w = w->focusProxy();
    return w;
}

// True when w and, if it has proxies, its last proxy both carry every bit of art in their focus
// policy.
bool nimmtFokus(QWidget* w, Qt::FocusPolicy art) {
    QWidget* f = tiefsterStellvertreter(w);
    if ((w->focusPolicy() & art) != art) return false;
    return f == w || (f->focusPolicy() & art) == art;
}

// Widgets that keep Tab for themselves (text boxes that insert a tab).
bool behaeltTab(const QWidget* w) {
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->tabChangesFocus() && !t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->tabChangesFocus() && !t->isReadOnly();
    return false;
}

}  // namespace

FokusWaechter::FokusWaechter(QWidget* bereich, Pruefung pruefung)
    : QObject(bereich), bereich_(bereich), pruefung_(std::move(pruefung)) {
    // Filtering on the application shows it events for every object, windows included, before
    // their targets get them. Parenting the guard to bereich ties its lifetime to that widget.
    qApp->installEventFilter(this);
}

FokusWaechter::~FokusWaechter() {
    if (qApp) qApp->removeEventFilter(this);
}

void FokusWaechter::ohnePruefung(QWidget* widget, bool ohne) {
    if (widget) widget->setProperty(kOhnePruefung, ohne);
}

// A null target counts as triggering, so a move to no widget is still checked.
bool FokusWaechter::loestPruefungAus(const QWidget* widget) {
    return !widget || !widget->property(kOhnePruefung).toBool();
}

bool FokusWaechter::imBereich(const QObject* objekt) const {
    if (!bereich_ || !objekt || !objekt->isWidgetType()) return false;
    auto* w = static_cast<const QWidget*>(objekt);
    return w == bereich_ || bereich_->isAncestorOf(w);
}

bool FokusWaechter::wechselErlaubt(QWidget* ziel) {
    QWidget* verlassen = QApplication::focusWidget();
    // No check while inactive, while the callback is already running, without a callback, or when
    // the focus is not inside the area.
    if (!aktiv_ || laeuft_ || !pruefung_ || !imBereich(verlassen)) return true;
    ziel = tiefsterStellvertreter(ziel);
    if (ziel == verlassen) return true;
    if (ziel && !loestPruefungAus(ziel)) return true;
    laeuft_ = true;
    // The callback may delete the widget being left; the QPointer is then null and no focus is put
    // back.
    const QPointer<QWidget> verlassenBleibt(verlassen);
    const bool ok = pruefung_(verlassen, ziel);
    laeuft_ = false;
    // On refusal the focus returns to the left widget, but only if the callback moved it
    // elsewhere.
    if (!ok && verlassenBleibt && QApplication::focusWidget() != verlassenBleibt)
        verlassenBleibt->setFocus(Qt::OtherFocusReason);
    return ok;
}

bool FokusWaechter::pruefen(QWidget* ziel) { return wechselErlaubt(ziel); }

bool FokusWaechter::fokusSetzen(QWidget* ziel, Qt::FocusReason grund) {
    if (!ziel || !ziel->isEnabled()) return false;
    if (!wechselErlaubt(ziel)) return false;
    ziel->setFocus(grund);
    return true;
}

bool FokusWaechter::weiter(bool vorwaerts) {
    QWidget* von = QApplication::focusWidget();
    if (!von) return false;
    QWidget* ziel = tabZiel(von, vorwaerts);
    if (!ziel) return false;
    return fokusSetzen(ziel, vorwaerts ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

QWidget* FokusWaechter::tabZiel(QWidget* von, bool vorwaerts) {
    if (!von) return nullptr;
    QWidget* fenster = von->window();
    QWidget* w = von;
    for (;;) {
        w = vorwaerts ? w->nextInFocusChain() : w->previousInFocusChain();
        // End of the chain, or a full circle back to the start: there is no other candidate.
        if (!w || w == von) return nullptr;
        if (w->window() != fenster || w->focusProxy()) continue;
        // While the window is still hidden, visibility relative to the window decides; once it is
        // shown, the widget itself must be visible.
        if (w->isEnabled() && w->isVisibleTo(fenster) && (fenster->isVisible() ? w->isVisible() : true) &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return w;
    }
}

QWidget* FokusWaechter::klickZiel(QWidget* widget) {
    // Walks up from the clicked widget to the first enabled one that takes click focus. It stops
    // with null at the window, or at an ancestor whose focus target already holds the focus,
    // because then the click moves no focus.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isEnabled() && nimmtFokus(w, Qt::ClickFocus)) return tiefsterStellvertreter(w);
        if (w->isWindow()) return nullptr;
        if (tiefsterStellvertreter(w)->hasFocus()) return nullptr;
    }
    return nullptr;
}

bool FokusWaechter::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Nothing is consumed while inactive, during a callback, or after bereich is gone.
    if (!aktiv_ || laeuft_ || !bereich_) return false;
    const QEvent::Type typ = ereignis->type();

    switch (typ) {
    case QEvent::KeyPress: {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        const bool tab = taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab;
        // Ctrl+Tab and Alt+Tab are left alone.
        if (!tab || (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
        auto* w = qobject_cast<QWidget*>(objekt);
        if (!w || w != QApplication::focusWidget() || !imBereich(w) || behaeltTab(w)) return false;
        const bool vorwaerts = taste->key() == Qt::Key_Tab && !(taste->modifiers() & Qt::ShiftModifier);
        QWidget* ziel = tabZiel(w, vorwaerts);
        if (!ziel) return false;
        // Returning true swallows the key, so a refused Tab leaves the focus where it is.
        return !wechselErlaubt(ziel);
    }

    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (objekt->isWindowType()) {
            // The press reaches the window before any widget: decide here,
            // before Qt hands the focus to the widget under the pointer.
            klickVorgeprueft_ = false;
            // Only presses on the window that holds bereich are judged here.
            QWidget* oben = bereich_->window();
            if (static_cast<QWindow*>(objekt) != oben->windowHandle()) return false;
            if (!imBereich(QApplication::focusWidget())) return false;
            QWidget* unter = oben->childAt(maus->position().toPoint());
            QWidget* ziel = klickZiel(unter ? unter : oben);
            // Set before the check, so the press that reaches the widget next is not checked a
            // second time.
            klickVorgeprueft_ = true;
            if (!ziel) return false;
            if (wechselErlaubt(ziel)) return false;
            // A refused press is swallowed, and no widget press follows to clear the flag, so it
            // is cleared here.
            klickVorgeprueft_ = false;
            return true;
        }
        auto* w = qobject_cast<QWidget*>(objekt);
        if (!w || w->window() != bereich_->window()) return false;
        if (klickVorgeprueft_) {
            klickVorgeprueft_ = false;
            mausVerlassen_ = nullptr;
            return false;
        }
        // A press delivered straight to the widget: Qt has moved the focus
        // already. Check now and put the focus back when refused.
        QPointer<QWidget> verlassen = mausVerlassen_;
        mausVerlassen_ = nullptr;
        QWidget* jetzt = QApplication::focusWidget();
        // Nothing to check without a saved widget, when the focus did not actually move, or when
        // the new widget is marked to skip the check.
        if (!verlassen || verlassen == jetzt || !loestPruefungAus(jetzt)) return false;
        laeuft_ = true;
        const bool ok = pruefung_ ? pruefung_(verlassen, jetzt) : true;
        laeuft_ = false;
        if (ok) return false;
        if (verlassen) verlassen->setFocus(Qt::OtherFocusReason);
        return true;
    }

    case QEvent::MouseButtonRelease:
        // A release ends the click, so a leftover flag cannot make the next press skip its check.
        if (objekt->isWindowType()) klickVorgeprueft_ = false;
        return false;

    case QEvent::FocusAboutToChange: {
        auto* fokus = static_cast<QFocusEvent*>(ereignis);
        // Only focus losses inside the area caused by the mouse are remembered, and only when the
        // window-level check did not already cover that click.
        if (fokus->reason() == Qt::MouseFocusReason && !klickVorgeprueft_ && imBereich(objekt))
            mausVerlassen_ = static_cast<QWidget*>(objekt);
        return false;
    }

    default:
        return false;
    }
}

}  // namespace dorvala::platform
