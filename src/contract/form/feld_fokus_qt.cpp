/*
 * Passes the field controller's requests for focus, caret and Tab moves on to the contract window;
 * each method does nothing once the window is gone.
 */
#include "contract/form/feld_fokus_qt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>

#include "contract/form/vertragsformular.h"
#include "platform/qt/fokus_waechter.h"

namespace dorvala::contract {

void QtFeldFokus::fokusSetzen(FeldRef feld) {
    if (form_) form_->fokusSetzen(feld);
}

void QtFeldFokus::auswahlSetzen(FeldRef feld, int start, int laenge) {
    if (!form_) return;
    QLineEdit* zeile = qobject_cast<QLineEdit*>(form_->feldWidget(feld));
    // In an editable combo box the caret lives in its line edit; any other widget is left alone.
    if (!zeile)
        if (auto* combo = qobject_cast<QComboBox*>(form_->feldWidget(feld))) zeile = combo->lineEdit();
    if (!zeile) return;
    // A length of 0 or less clears the selection and puts the caret at `start`.
    if (laenge > 0) {
        zeile->setSelection(start, laenge);
    } else {
        zeile->deselect();
        zeile->setCursorPosition(start);
    }
}

void QtFeldFokus::weiterSchalten(bool vorwaerts) {
    if (!form_) return;
    // The queued call checks this guarded pointer, because the window may close before the call
    // runs.
    QPointer<Vertragsformular> form = form_;
    QMetaObject::invokeMethod(
        form.data(),
        [form, vorwaerts] {
            if (form && form->fokusWaechter()) form->fokusWaechter()->weiter(vorwaerts);
        },
        Qt::QueuedConnection);
}

}  // namespace dorvala::contract
