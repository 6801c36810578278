#pragma once
// The command button of every form and dialog of the program:
//  - Enter (and the keypad's Enter) presses it while it has the focus, as
//    Space does, in forms and dialogs alike; it acts at once, as a click. Where the focus is on no
//    button, a dialog's default button (if it has one) takes Enter.
//  - A caption wider than the button is broken onto further lines at blanks
//    instead of being cut.
//  - alsAbbruchKnopf() makes a button the cancelling button of its window:
//    Escape anywhere in that window presses it.

#include <QPushButton>

class QAbstractButton;

namespace dorvala::platform {

// Makes `knopf` the cancelling button of the window it stands in: Escape,
// pressed anywhere in that window, presses the button while it is visible
// and enabled (and does what the button does, not merely close the window).
// One cancelling button per window.
void alsAbbruchKnopf(QAbstractButton* knopf);

class Knopf : public QPushButton {
    Q_OBJECT
public:
    explicit Knopf(QWidget* eltern = nullptr);
    explicit Knopf(const QString& text, QWidget* eltern = nullptr);

    // Whether the caption needs more than one line in the button's size.
    bool textUmbrochen() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
};

}  // namespace dorvala::platform
