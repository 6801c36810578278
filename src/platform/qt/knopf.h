#pragma once
// The command button of every form and dialog of the program:
//  - Enter (and the keypad's Enter) presses it while it has the focus, as
//    Space does. Inside a dialog the dialog's default-button rules stay as
//    Qt keeps them (a focused button that may be default is pressed; other
//    keys go to the dialog's default button).
//  - A caption wider than the button is broken onto further lines at blanks
//    instead of being cut.

#include <QPushButton>

namespace dorvala::platform {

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
