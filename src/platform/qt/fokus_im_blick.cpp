#include "platform/qt/fokus_im_blick.h"

#include <QApplication>
#include <QScrollArea>

#include <algorithm>

namespace dorvala::platform {

void fokusImBlickHalten(QScrollArea* bereich) {
    if (!bereich) return;
    QObject::connect(qApp, &QApplication::focusChanged, bereich, [bereich](QWidget*, QWidget* jetzt) {
        QWidget* inhalt = bereich->widget();
        if (!jetzt || !inhalt || !bereich->isVisible() || !inhalt->isAncestorOf(jetzt)) return;
        // The whole widget, not only its caret; one wider (or taller) than
        // the visible part shows its start. The far corner first, then the
        // near one, each with a small margin.
        constexpr int kRand = 10;
        const QRect r(jetzt->mapTo(inhalt, QPoint(0, 0)), jetzt->size());
        const QSize sicht = bereich->viewport()->size();
        const int rechts = r.left() + std::min(r.width(), std::max(0, sicht.width() - 2 * kRand));
        const int unten = r.top() + std::min(r.height(), std::max(0, sicht.height() - 2 * kRand));
        bereich->ensureVisible(rechts, unten, kRand, kRand);
        bereich->ensureVisible(r.left(), r.top(), kRand, kRand);
    });
}

}  // namespace dorvala::platform
