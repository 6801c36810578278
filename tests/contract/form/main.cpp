/*
 * Runs all form tests inside one QApplication after installing the font substitutions.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/schriften.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    dorvala::platform::installiereSchriftErsetzungen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
