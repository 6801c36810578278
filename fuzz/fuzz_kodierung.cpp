// Windows-1252 / UTF-8: any bytes decode to valid UTF-8, and what a writer
// encodes reads back as the same text.

#include "core/encoding.h"
#include "fuzz_eingabe.h"

using namespace dorvala;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);

    const DekodierterText d = textDekodieren(bytes);
    fuzz::pruefen(istGueltigesUtf8(d.text), "dekodierter Text ist kein UTF-8");
    fuzz::pruefen(d.kodierung == kodierungErkennen(bytes), "Erkennung und Dekodierung uneins");

    for (const Kodierung k : {Kodierung::Cp1252, Kodierung::Utf8, Kodierung::Utf8Bom}) {
        const std::string kodiert = textKodieren(d.text, k);
        fuzz::pruefen(textDekodieren(kodiert).text == d.text, "geschriebener Text liest sich anders");
    }

    // Every byte survives the way through UTF-8.
    const std::string utf8 = cp1252ZuUtf8(bytes);
    const auto zurueck = utf8ZuCp1252(utf8);
    fuzz::pruefen(zurueck && *zurueck == bytes, "Windows-1252 nicht umkehrbar");

    const std::string sauber = utf8Bereinigen(bytes);
    fuzz::pruefen(istGueltigesUtf8(sauber), "bereinigt ist kein UTF-8");
    if (istGueltigesUtf8(bytes)) fuzz::pruefen(sauber == bytes, "gueltiges UTF-8 veraendert");
    fuzz::pruefen(gleichOhneGross(sauber, sauber), "Text ungleich sich selbst");
    return 0;
}
