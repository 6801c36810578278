#pragma once
// Captions that show whole in the room their control has. A caption laid
// out for a narrower face than the one drawn may need more room than its
// control gives it; rather than cutting it off:
//  - a label breaks it at blanks onto further lines where its height holds
//    them,
//  - otherwise the caption's font is made smaller, in steps of a quarter
//    point and by at most a fifth of its size, until the caption fits.
// The control's own size and place stay as they are. Calling it again after
// a change of text, size or font fits the caption anew, from the size the
// font had before the first fitting (or the size set since).
//
//   label->setText(text);
//   platform::beschriftungEinpassen(label);

class QAbstractButton;
class QLabel;
class QRect;
class QWidget;

namespace dorvala::platform {

// The part of a control's own rectangle that shows: less what a sibling
// stacked in front of it covers on its right (an input box placed over the
// end of its label, say).
QRect unverdeckterTeil(const QWidget* w);

// True when the caption fits now (also when nothing had to be done).
bool beschriftungEinpassen(QLabel* label);
// Check boxes and option buttons: the caption beside the box.
bool beschriftungEinpassen(QAbstractButton* knopf);

}  // namespace dorvala::platform
