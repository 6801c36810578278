#include "contract/form/kalender_qt.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QLocale>

#include "contract/editing/combo_felder.h"
#include "contract/form/form_ansicht.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::contract {

QtKalender::QtKalender(FormAnsicht& ansicht, std::function<void(const Datum&)> datumGeklickt, QObject* eltern)
    : QObject(eltern), ansicht_(ansicht), datumGeklickt_(std::move(datumGeklickt)) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        if (!kalender_ || !kalender_->isVisible()) return;
        if (jetzt && (jetzt == kalender_ || kalender_->isAncestorOf(jetzt))) return;
        kalender_->hide();
    });
}

QtKalender::~QtKalender() = default;

bool QtKalender::zeigen(int seite, int links, int oben, const Datum& heute) {
    if (seite < 0 || seite >= ansicht_.seitenAnzahl()) return false;
    QWidget* panel = ansicht_.seite(seite);
    if (!kalender_) {
        kalender_ = new QCalendarWidget(panel);
        kalender_->setObjectName(QStringLiteral("MonthView1"));
        kalender_->setLocale(QLocale(QLocale::German, QLocale::Germany));
        kalender_->setFirstDayOfWeek(Qt::Monday);
        kalender_->setGridVisible(true);
        kalender_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // Six weeks of seven days in the fixed size: a compact font.
        QFont schrift = kalender_->font();
        schrift.setPointSizeF(7);
        kalender_->setFont(schrift);
        connect(kalender_, &QCalendarWidget::clicked, this, [this](QDate d) {
            if (datumGeklickt_) datumGeklickt_(Datum{d.day(), d.month(), d.year()});
        });
    } else if (kalender_->parentWidget() != panel) {
        kalender_->setParent(panel);
    }
    kalender_->setGeometry(platform::twipsRechteck(links, oben, kKalenderBreite, kKalenderHoehe));
    const QDate d(heute.jahr, heute.monat, heute.tag);
    kalender_->setSelectedDate(d);
    kalender_->show();
    kalender_->raise();
    kalender_->setFocus(Qt::PopupFocusReason);
    return true;
}

void QtKalender::verbergen() {
    if (kalender_) kalender_->hide();
}

}  // namespace dorvala::contract
