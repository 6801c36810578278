// Texts with characters that no font covers, among a known set of fonts:
// ctest gives these tests the build's font configuration that holds only
// the Liberation faces (the program's fonts; build/schriften/liberation,
// see cmake/Schriften.cmake), so that Devanagari and other scripts have no
// font here whatever else the machine has. Started by hand, the binary
// takes the same one unless FONTCONFIG_FILE names another.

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
