#pragma once
// A text box or editable combo box the user is not in shows the start of
// its text, however the text got there: written by the program, typed or
// picked from the list before the focus left, cut by a new length limit (Qt
// puts the caret, and with it the view, at the end then). While the box
// has the focus the caret stays where the user or the program puts it;
// when the focus leaves (not for a window switch) the caret goes to the
// start.

class QComboBox;
class QLineEdit;

namespace dorvala::platform {

void anfangZeigen(QLineEdit* zeile);
// The combo's edit line (the box must be editable already).
void anfangZeigen(QComboBox* box);

}  // namespace dorvala::platform
