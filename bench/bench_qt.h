#pragma once
// One application object for every measurement that needs Qt. Widgets need a
// QApplication (which also serves fonts and painting), so whichever
// measurement asks first creates that one — offscreen unless a platform was
// chosen — with the font substitutions of the program.

#include <QApplication>

#include "platform/qt/schriften.h"

namespace dorvala::bench {

inline QApplication* qtAnwendung() {
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "dorvala_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        platform::installiereSchriftErsetzungen();
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace dorvala::bench
