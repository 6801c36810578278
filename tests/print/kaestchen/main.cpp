// Texts with characters that no font covers, among a known set of fonts:
// before Qt starts, fontconfig is given a configuration of its own that
// holds only the Liberation faces (the program's fonts), so that Devanagari
// and other scripts have no font here whatever else the machine has.

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/schriften.h"

namespace {

// The folder of the installed Liberation Sans, as fontconfig finds it.
std::string liberationOrdner() {
    FILE* aus = popen("fc-match -f '%{file}' 'Liberation Sans:style=Regular'", "r");
    if (!aus) return {};
    std::string datei;
    char puffer[512];
    while (std::fgets(puffer, sizeof puffer, aus)) datei += puffer;
    pclose(aus);
    const std::filesystem::path pfad(datei);
    if (pfad.filename().string().rfind("LiberationSans", 0) != 0) return {};
    return pfad.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string schriften = liberationOrdner();
    if (schriften.empty()) {
        std::fprintf(stderr, "Liberation Sans ist nicht installiert.\n");
        return 1;
    }
    std::string muster = (std::filesystem::temp_directory_path() / "dorvala-schriften-XXXXXX").string();
    if (!mkdtemp(muster.data())) return 1;
    const std::filesystem::path ordner(muster);
    {
        std::ofstream conf(ordner / "fonts.conf");
        conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
             << "  <dir>" << schriften << "</dir>\n"
             << "  <cachedir>" << (ordner / "cache").string() << "</cachedir>\n</fontconfig>\n";
    }
    setenv("FONTCONFIG_FILE", (ordner / "fonts.conf").c_str(), 1);
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    int ergebnis = 1;
    {
        QApplication app(argc, argv);
        dorvala::platform::installiereSchriftErsetzungen();
        ::testing::InitGoogleTest(&argc, argv);
        ergebnis = RUN_ALL_TESTS();
    }
    std::error_code fc;
    std::filesystem::remove_all(ordner, fc);
    return ergebnis;
}
