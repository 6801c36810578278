#pragma once
// Whether the texts of a window show whole: every visible label, check box,
// option box, button, group box and tab strip caption fits the room its
// control gives it (measured with the control's own font, as it is drawn),
// and every text box or combo box the user is not in shows the start of its
// text. Used to check forms and dialogs at their opening size and
// maximised.

#include <QString>
#include <QStringList>

class QWidget;

namespace dorvala::platform {

// One line per control whose text does not show whole: object name, class,
// text and what is missing. Hidden controls and those outside the part of
// their parents that shows are passed over; so are controls without text.
QStringList abgeschnitteneTexte(const QWidget* fenster);

}  // namespace dorvala::platform
