/*
 * Runs the spooler tests headless unless a Qt platform is already set, with the build's fonts
 * registered before the QApplication starts and font substitutions installed after it.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/schriften.h"
#include "testing/schriften_umgebung.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    dorvala::testing::schriftenDesBaus();
    QApplication app(argc, argv);
    dorvala::platform::installiereSchriftErsetzungen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
