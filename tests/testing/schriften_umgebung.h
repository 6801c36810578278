#pragma once
// The fonts a Qt test runs with. ctest gives every test the build's private
// font configuration (FONTCONFIG_FILE, see cmake/Schriften.cmake): just the
// faces the install step installs, whatever else the machine has. A test
// binary started by hand takes the same one, unless its caller named
// another. Call before the QApplication exists.

#include <QtGlobal>

namespace dorvala::testing {

inline void schriftenDesBaus() {
#ifdef DORVALA_SCHRIFTEN
    if (!qEnvironmentVariableIsSet("FONTCONFIG_FILE") && DORVALA_SCHRIFTEN[0] != '\0')
        qputenv("FONTCONFIG_FILE", DORVALA_SCHRIFTEN);
#endif
}

}  // namespace dorvala::testing
