#pragma once
// When a contract form counts as activated: once after its first show, and
// each time the last of the program's own dialogs or windows that opened
// over it closes again. Message boxes, the system's file and print dialogs,
// menus, tool tips and windows that show without taking the focus do not
// count, nor does a switch to or from another program (the window system's
// activation would also fire then, and would pull the focus away from a
// field whose value was refused).

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace dorvala::contract {

class AktivierungsVerfolger : public QObject {
    Q_OBJECT
public:
    // `form` is the watched window; `aktivieren` runs (queued, from the event
    // loop) at each activation. A child of `form`.
    AktivierungsVerfolger(QWidget* form, std::function<void()> aktivieren);
    ~AktivierungsVerfolger() override;

    // Whether a top-level window counts as one of the program's own dialogs
    // or windows.
    static bool zaehlt(const QWidget* fenster);

    // The windows open over the form right now.
    int offeneFenster() const;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void geschlossen(QWidget* fenster);
    void vormerken();

    QPointer<QWidget> form_;
    std::function<void()> aktivieren_;
    bool ersteAnzeige_ = true;
    bool vorgemerkt_ = false;
    std::vector<QPointer<QWidget>> offen_;
};

}  // namespace dorvala::contract
