/*
 * Shows the refusal note in one label that is a child of the window; it is created on first use,
 * reused for every later note and placed at the refused field each time.
 */
#include "contract/form/feld_hinweis_qt.h"

#include <QLabel>

#include <algorithm>

#include "contract/form/form_ansicht.h"
#include "contract/form/vertragsformular.h"

namespace dorvala::contract {

// Deleting through the guarded pointer does nothing when the window has already destroyed its
// child label.
QtFeldHinweis::~QtFeldHinweis() { delete fahne_.data(); }

void QtFeldHinweis::zeigen(FeldRef feld, const std::string& text) {
    if (!form_) return;
    QWidget* w = form_->feldWidget(feld);
    if (!w) return;
    if (!fahne_) {
        fahne_ = new QLabel(form_);
        fahne_->setObjectName(QStringLiteral("feldHinweis"));
        fahne_->setFont(formSchrift());
        fahne_->setTextFormat(Qt::PlainText);
        fahne_->setFrameShape(QFrame::Box);
        fahne_->setMargin(2);
        fahne_->setForegroundRole(QPalette::ToolTipText);
        fahne_->setBackgroundRole(QPalette::ToolTipBase);
        fahne_->setAutoFillBackground(true);
        fahne_->setFocusPolicy(Qt::NoFocus);
        fahne_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    fahne_->setText(QString::fromStdString(text));
    // The label is sized before it is placed, because the placement uses its height and width.
    fahne_->adjustSize();
    // Below the field, inside the window; above it where there is no room.
    const QPoint feldOben = w->mapTo(form_.data(), QPoint(0, 0));
    int y = feldOben.y() + w->height() + 1;
    // Example: window height 400, field top 370 and height 20, label height 18: y = 391, and 391 +
    // 18 > 400, so y = 370 - 18 - 1 = 351.
    if (y + fahne_->height() > form_->height()) y = std::max(0, feldOben.y() - fahne_->height() - 1);
    // The upper bound is at least 0, so a label wider than the window goes to x = 0.
    const int x = std::clamp(feldOben.x(), 0, std::max(0, form_->width() - fahne_->width()));
    fahne_->move(x, y);
    fahne_->raise();
    fahne_->show();
}

void QtFeldHinweis::verbergen() {
    if (fahne_) fahne_->hide();
}

QLabel* QtFeldHinweis::fahne() const { return fahne_ && fahne_->isVisible() ? fahne_.data() : nullptr; }

}  // namespace dorvala::contract
