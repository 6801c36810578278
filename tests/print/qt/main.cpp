/*
 * Runs the Qt print tests: sets QT_QPA_PLATFORM to offscreen unless it is already set, creates the
 * QApplication, installs the font substitutions, then runs every test.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/schriften.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    dorvala::platform::installiereSchriftErsetzungen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
