#pragma once
// The pop-up calendar of a contract window's date combos: one calendar,
// moved onto the page panel of the combo it opens for; a click on a date or
// Return on the highlighted day reports it; its month menu and year field
// move it without closing it; Escape closes it without a date (the focus
// goes back to the field it opened for); it hides when the focus goes
// elsewhere. It always shows whole: below its field where the page shows
// it whole there, else above the field, else over the window outside the
// page (below or above the field, as far as the window and the screen hold
// it).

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

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Puts the calendar where it shows whole (see above); on the page only
    // when `seiteErlaubt`.
    void platzieren(bool seiteErlaubt);
    // Its page scrolled.
    void verschoben();

    FormAnsicht& ansicht_;
    int seite_ = 0;
    int links_ = 0;  // twips on the page, as asked for
    int oben_ = 0;
    std::function<void(const Datum&)> datumGeklickt_;
    QPointer<QCalendarWidget> kalender_;
    QPointer<QWidget> vorher_;  // had the focus when it opened
};

}  // namespace dorvala::contract
