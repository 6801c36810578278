#include "contract/form/kalender_qt.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <optional>

#include "contract/editing/combo_felder.h"
#include "contract/form/form_ansicht.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::contract {

namespace {

// Points of the calendar's face.
constexpr double kKalenderSchriftgrad = 7;

// Whether w is the calendar or belongs to it, its month menu (a window of
// its own) included.
bool teilVon(const QWidget* w, const QWidget* kalender) {
    for (; w; w = w->parentWidget())
        if (w == kalender) return true;
    return false;
}

// The part of a widget that its parents and the screen leave in sight, in
// its own coordinates.
QRect sichtbarerTeil(const QWidget* w) {
    QRect r = w->rect();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        r = r.intersected(QRect(w->mapFrom(p, QPoint(0, 0)), p->size()));
    if (const QScreen* s = w->screen()) {
        const QRect bildschirm = s->availableGeometry();
        r = r.intersected(QRect(w->mapFromGlobal(bildschirm.topLeft()), bildschirm.size()));
    }
    return r;
}

}  // namespace

QtKalender::QtKalender(FormAnsicht& ansicht, std::function<void(const Datum&)> datumGeklickt, QObject* eltern)
    : QObject(eltern), ansicht_(ansicht), datumGeklickt_(std::move(datumGeklickt)) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* jetzt) {
        if (!kalender_ || !kalender_->isVisible()) return;
        // Its own month menu and year field keep it open; so does a focus
        // that goes to no widget (a menu opening, another program): it hides
        // once a widget of the form outside it takes the focus.
        if (!jetzt || teilVon(jetzt, kalender_) || teilVon(QApplication::activePopupWidget(), kalender_)) return;
        if (alt && teilVon(alt, kalender_) && !alt->isVisible()) {
            // Its year field closed (Return) and handed the focus on: it
            // belongs back to the days.
            kalender_->setFocus(Qt::OtherFocusReason);
            return;
        }
        kalender_->hide();
    });
}

QtKalender::~QtKalender() = default;

bool QtKalender::zeigen(int seite, int links, int oben, const Datum& heute) {
    if (seite < 0 || seite >= ansicht_.seitenAnzahl()) return false;
    QWidget* panel = ansicht_.seite(seite);
    seite_ = seite;
    links_ = links;
    oben_ = oben;
    if (!kalender_) {
        kalender_ = new QCalendarWidget(panel);
        kalender_->setObjectName(QStringLiteral("MonthView1"));
        kalender_->setLocale(QLocale(QLocale::German, QLocale::Germany));
        kalender_->setFirstDayOfWeek(Qt::Monday);
        kalender_->setGridVisible(true);
        kalender_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // The form's face, small: six weeks of seven days in its room on the
        // form, whatever the desktop's face.
        kalender_->setFont(formSchrift(kKalenderSchriftgrad));
        const auto nehmen = [this](QDate d) {
            if (kalender_ && kalender_->isVisible() && datumGeklickt_)
                datumGeklickt_(Datum{d.day(), d.month(), d.year()});
        };
        connect(kalender_, &QCalendarWidget::clicked, this, nehmen);
        // Return (or Enter) takes the highlighted day.
        connect(kalender_, &QCalendarWidget::activated, this, nehmen);
        // Another month or year from the menu or the year field: the same day
        // there is the highlighted one (Return takes it).
        connect(kalender_, &QCalendarWidget::currentPageChanged, this, [this](int jahr, int monat) {
            const QDate alt = kalender_->selectedDate();
            if (alt.year() == jahr && alt.month() == monat) return;
            const QDate erster(jahr, monat, 1);
            kalender_->setSelectedDate(QDate(jahr, monat, std::min(alt.day(), erster.daysInMonth())));
        });
        kalender_->installEventFilter(this);
        if (auto* tage = kalender_->findChild<QTableView*>()) tage->installEventFilter(this);
    }
    platzieren(true);
    // A page that scrolls while it stands outside the page takes it along.
    for (QWidget* w = panel->parentWidget(); w; w = w->parentWidget()) {
        if (auto* bereich = qobject_cast<QAbstractScrollArea*>(w)) {
            for (QScrollBar* leiste : {bereich->verticalScrollBar(), bereich->horizontalScrollBar()})
                connect(leiste, &QScrollBar::valueChanged, this, &QtKalender::verschoben, Qt::UniqueConnection);
            break;
        }
    }
    const QDate d(heute.jahr, heute.monat, heute.tag);
    kalender_->setSelectedDate(d);
    vorher_ = QApplication::focusWidget();
    kalender_->show();
    kalender_->raise();
    kalender_->setFocus(Qt::PopupFocusReason);
    return true;
}

void QtKalender::platzieren(bool seiteErlaubt) {
    QWidget* panel = ansicht_.seite(seite_);
    QWidget* fenster = panel->window();
    const QPoint versatz = panel->mapTo(fenster, QPoint(0, 0));
    // Below the field as asked, and above it, in the window's coordinates;
    // its room on the form, or what its face and the style need where that
    // is more (it never cuts its own days).
    QRect unten = platform::twipsRechteck(links_, oben_, kKalenderBreite, kKalenderHoehe).translated(versatz);
    unten.setSize(unten.size().expandedTo(kalender_->minimumSizeHint()));
    QRect oberhalb = unten;
    oberhalb.moveBottom(platform::twipsZuPixel(oben_ - kKalenderAbstand) + versatz.y() - 1);

    // The page as it shows: the visible part of its scrolling frame (the
    // blank below a short page included), and the window around it.
    QWidget* rahmen = panel;
    for (QWidget* w = panel->parentWidget(); w && w != fenster; w = w->parentWidget()) {
        if (auto* bereich = qobject_cast<QAbstractScrollArea*>(w)) {
            rahmen = bereich->viewport();
            break;
        }
    }
    const QRect seite = sichtbarerTeil(rahmen).translated(rahmen->mapTo(fenster, QPoint(0, 0)));
    const QRect ganzesFenster = sichtbarerTeil(fenster);
    const auto eingerueckt = [](QRect r, const QRect& in) {
        r.moveLeft(std::clamp(r.left(), in.left(), std::max(in.left(), in.right() + 1 - r.width())));
        return r;
    };
    std::optional<QRect> ort;
    for (const QRect& bereich : {seite, ganzesFenster}) {
        for (const QRect& r : {unten, oberhalb}) {
            if (!ort && bereich.contains(eingerueckt(r, bereich))) ort = eingerueckt(r, bereich);
        }
    }
    if (!ort) {
        // A window too low for it either way: as much of it as fits.
        QRect r = eingerueckt(unten, ganzesFenster);
        r.moveTop(std::clamp(r.top(), ganzesFenster.top(),
                             std::max(ganzesFenster.top(), ganzesFenster.bottom() + 1 - r.height())));
        ort = r;
    }
    // On the page itself where it shows whole there (it scrolls with the
    // page then), else over the window.
    const bool aufSeite = seiteErlaubt && sichtbarerTeil(panel).translated(versatz).contains(*ort);
    QWidget* ziel = aufSeite ? panel : fenster;
    if (kalender_->parentWidget() != ziel) kalender_->setParent(ziel);
    kalender_->setGeometry(aufSeite ? ort->translated(-versatz) : *ort);
}

void QtKalender::verschoben() {
    // Only while it stands outside the page: on the page it scrolls along.
    if (!kalender_ || !kalender_->isVisible() || seite_ < 0 || seite_ >= ansicht_.seitenAnzahl() ||
        kalender_->parentWidget() == ansicht_.seite(seite_))
        return;
    platzieren(false);
}

void QtKalender::verbergen() {
    if (kalender_) kalender_->hide();
}

bool QtKalender::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress && kalender_ && kalender_->isVisible() &&
        static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(ereignis)->modifiers() == Qt::NoModifier) {
        // Closes without a date: back to the field it opened for.
        if (vorher_ && vorher_->isVisible() && !teilVon(vorher_, kalender_)) vorher_->setFocus(Qt::OtherFocusReason);
        kalender_->hide();
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace dorvala::contract
