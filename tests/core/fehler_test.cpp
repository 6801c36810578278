#include "core/fehler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <variant>

#include "core/ergebnis.h"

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

// A step throws inside and its boundary turns the exception into the error it
// returns; the caller sees the number and text, or the value.
TEST(Ergebnis, CarriesTheValueOrTheErrorOfTheStep) {
    auto schritt = [](bool scheitern) -> Ergebnis<std::unique_ptr<int>> {
        try {
            if (scheitern) throw LaufzeitFehler(kFehlerDateiNichtGefunden);
            return std::make_unique<int>(42);
        } catch (const LaufzeitFehler& e) {
            return Fehler::aus(e);
        }
    };
    auto gut = schritt(false);
    ASSERT_TRUE(gut.ok());
    EXPECT_EQ(**gut, 42);
    std::unique_ptr<int> genommen = std::move(gut).wert();
    EXPECT_EQ(*genommen, 42);

    const auto schlecht = schritt(true);
    ASSERT_FALSE(schlecht);
    EXPECT_EQ(schlecht.fehler(), Fehler("Datei nicht gefunden", kFehlerDateiNichtGefunden));
    EXPECT_EQ(schlecht.fehlerOderNichts()->nummer, 53);

    const Erfolg erfolg;
    EXPECT_TRUE(erfolg.ok());
    const Erfolg misserfolg = Fehler("Der Datenträger ist voll");
    EXPECT_FALSE(misserfolg);
    EXPECT_EQ(misserfolg.fehler().text, "Der Datenträger ist voll");
    EXPECT_EQ(misserfolg.fehler().nummer, 0);
}

// Asking a success for its error is a fault of the caller: it throws, as
// asking a failure for its value does, instead of reading what is not there.
TEST(Ergebnis, TheErrorOfASuccessThrows) {
    const Erfolg erfolg;
    EXPECT_THROW((void)erfolg.fehler(), std::bad_optional_access);
    const Ergebnis<int> wert = 3;
    EXPECT_THROW((void)wert.fehler(), std::bad_variant_access);
    const Ergebnis<int> fehlschlag = Fehler("kaputt");
    EXPECT_THROW((void)fehlschlag.wert(), std::bad_variant_access);
}

}  // namespace
}  // namespace dorvala
