#include <gtest/gtest.h>

#include <QApplication>

#include "testing/schriften_umgebung.h"

int main(int argc, char** argv) {
    // Runs without a display unless the caller chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    dorvala::testing::schriftenDesBaus();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
