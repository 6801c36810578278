#include "platform/qt/text_anfang.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace dorvala::platform {

namespace {

void zumAnfang(QLineEdit* zeile) {
    if (zeile->cursorPosition() != 0) zeile->setCursorPosition(0);
}

// Watches the focus of the widget that takes it (the line itself, or the
// combo box its edit line belongs to).
class AnfangWaechter : public QObject {
public:
    AnfangWaechter(QWidget* fokusTraeger, QLineEdit* zeile) : QObject(fokusTraeger), zeile_(zeile) {
        fokusTraeger->installEventFilter(this);
        QObject::connect(zeile, &QLineEdit::cursorPositionChanged, this, [this] { anfangOhneFokus(); });
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(ereignis)->reason() != Qt::ActiveWindowFocusReason) {
            // Whatever the leaving sets off afterwards (a key taken from the
            // list, the field's check writing the normal form) moves the
            // caret through the signal above, which puts it back at once.
            anfangOhneFokus();
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    // The line, while it is one: a line being destroyed loses its focus
    // as a plain widget, and is then left alone.
    void anfangOhneFokus() {
        auto* zeile = qobject_cast<QLineEdit*>(zeile_.data());
        if (zeile && !zeile->hasFocus()) zumAnfang(zeile);
    }

    QPointer<QWidget> zeile_;
};

}  // namespace

void anfangZeigen(QLineEdit* zeile) {
    if (!zeile) return;
    new AnfangWaechter(zeile, zeile);
    if (!zeile->hasFocus()) zumAnfang(zeile);
}

void anfangZeigen(QComboBox* box) {
    if (!box || !box->lineEdit()) return;
    new AnfangWaechter(box, box->lineEdit());
    if (!box->hasFocus()) zumAnfang(box->lineEdit());
}

}  // namespace dorvala::platform
