/*
 * Watches every window's Show and Hide through an application-wide event filter and turns two
 * moments into one queued call of the activation callback: the form's first show, and the moment
 * the list of counted windows open over it becomes empty. offen_ holds guarded pointers to the
 * counted windows; Show adds one, and Hide or destruction removes it. vormerken merges triggers
 * that arrive before the event loop runs into a single call.
 */
#include "contract/form/aktivierungs_verfolger.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>

#include <algorithm>

namespace dorvala::contract {

AktivierungsVerfolger::AktivierungsVerfolger(QWidget* form, std::function<void()> aktivieren)
    : QObject(form), form_(form), aktivieren_(std::move(aktivieren)) {
    setObjectName(QStringLiteral("AktivierungsVerfolger"));
    // The filter sits on the application so it also sees top-level windows that are not children
    // of the form; the destructor takes it off again.
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
}

AktivierungsVerfolger::~AktivierungsVerfolger() {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool AktivierungsVerfolger::zaehlt(const QWidget* w) {
    if (!w || !w->isWindow()) return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        break;
    }
    if (w->testAttribute(Qt::WA_ShowWithoutActivating) || (w->windowFlags() & Qt::WindowDoesNotAcceptFocus))
        return false;
    // Message boxes and the system's standard dialogs.
    if (qobject_cast<const QMessageBox*>(w) || qobject_cast<const QFileDialog*>(w)) return false;
    // These dialogs are checked by class name through inherits.
    for (const char* klasse : {"QAbstractPrintDialog", "QPageSetupDialog", "QColorDialog", "QFontDialog"})
        if (w->inherits(klasse)) return false;
    return true;
}

int AktivierungsVerfolger::offeneFenster() const {
    // Counts only live pointers: the entry of a window already destroyed but not yet pruned is
    // left out.
    return static_cast<int>(std::count_if(offen_.begin(), offen_.end(), [](const auto& p) { return !p.isNull(); }));
}

bool AktivierungsVerfolger::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type typ = ereignis->type();
    if (typ != QEvent::Show && typ != QEvent::Hide) return false;
    if (!objekt->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(objekt);
    if (!w->isWindow() || !form_) return false;

    if (w == form_) {
        if (typ == QEvent::Show && ersteAnzeige_) {
            ersteAnzeige_ = false;
            vormerken();
        }
        return false;
    }
    // Until the form has been shown once, no other window is tracked.
    if (ersteAnzeige_ || !zaehlt(w)) return false;

    if (typ == QEvent::Show) {
        // Dead entries are pruned first; a second Show of a window already listed adds nothing.
        offen_.erase(std::remove(offen_.begin(), offen_.end(), nullptr), offen_.end());
        if (std::find(offen_.begin(), offen_.end(), w) == offen_.end()) {
            offen_.emplace_back(w);
            // Covers a window deleted without a Hide event.
            connect(w, &QObject::destroyed, this, [this, w] { geschlossen(w); });
        }
    } else {
        geschlossen(w);
    }
    return false;
}

void AktivierungsVerfolger::geschlossen(QWidget* fenster) {
    const auto vorher = offen_.size();
    offen_.erase(std::remove_if(offen_.begin(), offen_.end(),
                                [fenster](const QPointer<QWidget>& p) { return p.isNull() || p.data() == fenster; }),
                 offen_.end());
    // Schedules only when this call took an entry out and none is left, so a later Hide or
    // destroyed signal of a window already removed triggers nothing.
    if (offen_.size() != vorher && offen_.empty()) vormerken();
}

void AktivierungsVerfolger::vormerken() {
    // One pending call at a time: triggers while one is queued are dropped.
    if (vorgemerkt_) return;
    vorgemerkt_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            vorgemerkt_ = false;
            // Checked again when the call runs, since the form may have been hidden or another
            // window opened in the meantime.
            if (form_ && form_->isVisible() && offen_.empty() && aktivieren_) aktivieren_();
        },
        Qt::QueuedConnection);
}

}  // namespace dorvala::contract
