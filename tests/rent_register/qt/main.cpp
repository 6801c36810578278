/*
 * Runs the tests headless on Qt's offscreen platform unless another platform is set, preparing
 * fonts before QApplication and installing font substitutions after it.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/qt/schriften.h"
#include "testing/schriften_umgebung.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    dorvala::testing::schriftenDesBaus();
    QApplication app(argc, argv);
    dorvala::platform::installiereSchriftErsetzungen();
    return RUN_ALL_TESTS();
}
