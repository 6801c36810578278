#pragma once
// The pop-up calendar of a contract window's date combos: one calendar,
// moved onto the page panel of the combo it opens for; a click on a date
// reports it; it hides when it loses the focus.

#include <QObject>
#include <QPointer>

#include <functional>

#include "contract/editing/feld_steuerung.h"

#include <QCalendarWidget>

namespace dorvala::contract {

class FormAnsicht;

class QtKalender : public QObject, public KalenderAnzeige {
    Q_OBJECT
public:
    QtKalender(FormAnsicht& ansicht, std::function<void(const Datum&)> datumGeklickt, QObject* eltern = nullptr);
    ~QtKalender() override;

    bool zeigen(int seite, int links, int oben, const Datum& heute) override;
    void verbergen() override;

    // Null until it was first shown.
    QCalendarWidget* widget() const { return kalender_; }

private:
    FormAnsicht& ansicht_;
    std::function<void(const Datum&)> datumGeklickt_;
    QPointer<QCalendarWidget> kalender_;
};

}  // namespace dorvala::contract
