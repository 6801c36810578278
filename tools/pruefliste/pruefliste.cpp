// Writes the check lists of the page templates into a program folder:
// "<ordner>/<T>/<T>seiten.sha256" for every given type (the build runs it
// on build/dorvala after copying dist/ there).
//
//   dorvala_pruefliste <programmordner> WR EW EFH GEW GAR

#include <cstdio>
#include <filesystem>

#include "core/vorlagen_pruefliste.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: dorvala_pruefliste <programmordner> <typ>...\n");
        return 2;
    }
    const std::filesystem::path ordner = argv[1];
    int ergebnis = 0;
    for (int i = 2; i < argc; ++i) {
        if (const auto geschrieben = dorvala::prueflisteSchreiben(ordner / argv[i], argv[i]); !geschrieben) {
            std::fprintf(stderr, "%s\n", geschrieben.fehler().text.c_str());
            ergebnis = 1;
        }
    }
    return ergebnis;
}
