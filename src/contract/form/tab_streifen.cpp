#include "contract/form/tab_streifen.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace dorvala::contract {

namespace {
constexpr int kRahmen = 2;  // pixels of the frame around the client area
}

TabStreifen::TabStreifen(QWidget* eltern) : QWidget(eltern), leiste_(new QTabBar(this)) {
    setObjectName(QStringLiteral("TabFeld"));
    leiste_->setObjectName(QStringLiteral("TabFeldReiter"));
    leiste_->setFocusPolicy(Qt::NoFocus);
    leiste_->setExpanding(false);
    leiste_->setUsesScrollButtons(true);
    leiste_->setElideMode(Qt::ElideNone);
    leiste_->setDrawBase(false);
    leiste_->installEventFilter(this);
}

int TabStreifen::gewaehlt() const { return leiste_->count() > 0 ? leiste_->currentIndex() + 1 : 0; }

QRect TabStreifen::clientRechteck() const {
    const int oben = leiste_->sizeHint().height();
    return QRect(kRahmen, oben + kRahmen, std::max(0, width() - 2 * kRahmen),
                 std::max(0, height() - oben - 2 * kRahmen));
}

void TabStreifen::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    leiste_->setGeometry(0, 0, width(), leiste_->sizeHint().height());
}

void TabStreifen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionTabWidgetFrame rahmen;
    rahmen.initFrom(this);
    const int oben = leiste_->sizeHint().height();
    rahmen.rect = QRect(0, oben, width(), std::max(0, height() - oben));
    rahmen.shape = QTabBar::RoundedNorth;
    rahmen.tabBarSize = leiste_->sizeHint();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &rahmen, &p, this);
}

bool TabStreifen::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt != leiste_) return QWidget::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::Wheel:
        return true;  // no page switch without a click
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() != Qt::LeftButton) return true;
        const int index = leiste_->tabAt(maus->position().toPoint());
        if (index < 0) return false;  // the scroll buttons
        if (klickErlaubt && !klickErlaubt(index)) return true;
        leiste_->setCurrentIndex(index);
        if (klick) klick();
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        // Presses on tabs never reach the bar: no drag, no second selection.
        return leiste_->tabAt(maus->position().toPoint()) >= 0 && (maus->buttons() & Qt::LeftButton ||
                                                                   ereignis->type() == QEvent::MouseButtonRelease);
    }
    default:
        return QWidget::eventFilter(objekt, ereignis);
    }
}

}  // namespace dorvala::contract
