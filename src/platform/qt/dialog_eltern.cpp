/*
 * Picks a dialog's parent: the active modal window, else vorgabe.
 */
#include "platform/qt/dialog_eltern.h"

#include <QApplication>
#include <QWidget>

namespace dorvala::platform {

QWidget* dialogEltern(QWidget* vorgabe) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return vorgabe;
}

}  // namespace dorvala::platform
