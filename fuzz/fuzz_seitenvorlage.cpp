// Page templates on disk: a shipped template (base64 text) is decoded into a
// work file, encoded again and decoded once more; the two decoded files must
// be the same bytes. Failures are run-time errors, never faults.

#include "core/base64.h"
#include "core/fehler.h"
#include "core/file_io.h"
#include "fuzz_eingabe.h"

using namespace dorvala;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const auto& ordner = fuzz::arbeitsOrdner();
    const auto quelle = ordner / "WRseite001.crq";
    const auto seite = ordner / "seite001.mvq";
    const auto neu = ordner / "neu.crq";
    const auto nochmal = ordner / "nochmal.mvq";
    fuzz::dateiSetzen(quelle, text);
    try {
        dateiDekodieren(quelle, seite);
    } catch (const LaufzeitFehler&) {
        fuzz::pruefen(text.empty(), "Dekodieren einer lesbaren Vorlage misslang");
        return 0;
    }
    const auto bytes = dateiLesen(seite);
    fuzz::pruefen(bytes.ok(), "Seite nicht geschrieben");
    fuzz::pruefen(*bytes == bytesDekodieren(text), "Seite anders als dekodierter Text");
    if (bytes->empty()) return 0;
    dateiKodieren(seite, neu);
    dateiDekodieren(neu, nochmal);
    const auto zurueck = dateiLesen(nochmal);
    fuzz::pruefen(zurueck.ok() && *zurueck == *bytes, "Kodieren und Dekodieren nicht umkehrbar");
    return 0;
}
