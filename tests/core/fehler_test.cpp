#include "core/fehler.h"

#include <gtest/gtest.h>

namespace dorvala {
namespace {

TEST(Fehler, ClassicTexts) {
    struct Fall {
        int nummer;
        const char* text;
    };
    const Fall faelle[] = {
        {5, "Unzulässiger Prozeduraufruf oder ungültiges Argument"},
        {6, "Überlauf"},
        {9, "Index außerhalb des gültigen Bereichs"},
        {13, "Typen unverträglich"},
        {53, "Datei nicht gefunden"},
        {70, "Zugriff verweigert"},
        {75, "Fehler beim Zugriff auf Pfad/Datei"},
        {76, "Pfad nicht gefunden"},
        {457, "Dieser Schlüssel ist bereits einem Element dieser Auflistung zugeordnet"},
        {12345, "Anwendungs- oder objektdefinierter Fehler"},
    };
    for (const auto& f : faelle) EXPECT_EQ(fehlerText(f.nummer), f.text) << f.nummer;
}

TEST(Fehler, MessageLayout) {
    const LaufzeitFehler f(53);
    EXPECT_EQ(f.nummer, 53);
    EXPECT_EQ(f.text(), "Datei nicht gefunden");
    EXPECT_EQ(fehlerMeldung("RixUndVersPruefen", f),
              "Fehler in der Prozedur RixUndVersPruefen. Fehler:53 Datei nicht gefunden");
    EXPECT_EQ(fehlerZeile("Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:",
                          LaufzeitFehler(5, "eigener Text")),
              "Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:5 eigener Text");
}

}  // namespace
}  // namespace dorvala
