// Text helpers: fields, tags, replacing, line-break coding and character
// counts on arbitrary (also invalid) UTF-8.

#include "core/fehler.h"
#include "core/text.h"
#include "fuzz_eingabe.h"

using namespace dorvala;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::Eingabe ein(daten, groesse);
    // byte() % 12 gives 0 to 11, so n runs from -1 to 10 and the field functions also get the edge
    // indices -1 and 0; an empty input gives byte() 0 and so n = -1.
    const int n = static_cast<int>(ein.byte() % 12) - 1;
    // start is 0 to 39; zeichenMitte gets start + 1 as its position, so 1 to 40.
    const std::size_t start = ein.byte() % 40;
    // The separator and the search text are the first two NUL-ended pieces; the rest, further NUL
    // bytes included, is the text.
    const std::string trenner(ein.stueck());
    const std::string such(ein.stueck());
    const std::string text(ein.rest());
    // A LaufzeitFehler counts as an accepted outcome; any other exception leaves the target and
    // fails the run.
    try {
        (void)trimmen(text);
        (void)zuText(text);
        const std::u32string z = utf8Dekodieren(text);
        // Even for invalid UTF-8, the character count must match the length of the decoded UTF-32
        // text.
        fuzz::pruefen(z.size() == zeichenAnzahl(text), "Zeichenzahl uneins");
        (void)utf8Kodieren(z);
        (void)zeichenLinks(text, start);
        (void)zeichenRechts(text, start);
        (void)zeichenMitte(text, start + 1, start);
        (void)grossbuchstaben(text);
        (void)kleinbuchstaben(text);
        (void)gleichOhneGrossKlein(text, such);
        // The field functions are only called with a non-empty separator.
        if (!trenner.empty()) {
            (void)feldHolen(n, trenner, text);
            (void)restAbFeld(n, trenner, text);
            (void)feldErsetzen(n, trenner, text, such);
        }
        (void)tagWertHolen(such, text);
        (void)tagWertSetzen(such, text, trenner);
        // The replace functions are only called with a non-empty search text.
        if (!such.empty()) {
            (void)ersetzenErstes(text, such, trenner);
            (void)ersetzenAlle(text, such, trenner);
        }
        (void)zeichenErsetzen(text, such, trenner);
        const std::string kodiert = umbruchKodieren(text);
        // However the text breaks its lines, the coded form must hold no CR LF pair.
        fuzz::pruefen(kodiert.find("\r\n") == std::string::npos, "CR LF im kodierten Text");
        (void)umbruchDekodieren(text);
        (void)umbruchZuLeerzeichen(text);
    } catch (const LaufzeitFehler&) {
    }
    return 0;
}
