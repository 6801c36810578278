#pragma once
// Helpers for driving modal Qt dialogs in tests without blocking.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace dorvala::platform::testhilfe {

// The first visible top-level widget of type T, or null.
template <typename T>
T* sichtbaresFenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// Runs aktion on the first visible T once it is shown (polled from the
// event loop of the modal dialog). After a few seconds without one, gibAuf
// runs, so a test fails instead of hanging.
template <typename T>
void wennSichtbar(std::function<void(T*)> aktion, std::function<void()> gibAuf, int versuche = 200) {
    QTimer::singleShot(10, [aktion, gibAuf, versuche] {
        if (T* t = sichtbaresFenster<T>()) {
            aktion(t);
        } else if (versuche > 0) {
            wennSichtbar<T>(aktion, gibAuf, versuche - 1);
        } else {
            gibAuf();
        }
    });
}

}  // namespace dorvala::platform::testhilfe
