// Form-field records: arbitrary lines after [VBFELDER] in the parameter file
// are applied to one of the five real contract forms. A bad record gives a
// message, never a fault.

#include "contract/field_model/felder_laden.h"
#include "contract/field_model/form_model.h"
#include "contract/types/form_def.h"
#include "fuzz_eingabe.h"
#include "platform/ports/testing/meldungen_double.h"

using namespace dorvala;
using namespace dorvala::contract;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::Eingabe ein(daten, groesse);
    const unsigned char wahl = ein.byte();
    using FormFn = const FormDef& (*)();
    static constexpr FormFn kFormen[] = {formWR, formEFH, formEW, formGEW, formGAR};
    const FormDef& def = kFormen[wahl % 5]();

    const auto datei = fuzz::arbeitsOrdner() / "prgparam.txt";
    std::string inhalt = "[PARAM]\r\nWAEHRUNG=EUR\r\n[VBFELDER]\r\n";
    inhalt.append(ein.rest());
    fuzz::dateiSetzen(datei, inhalt);

    platform::testing::MeldungenDouble meldungen;
    FormKontext kontext;
    kontext.paramDatei = datei;
    kontext.benutzerDatei = fuzz::arbeitsOrdner() / "Benutzer.txt";
    kontext.layoutModus = (wahl & 0x80) != 0;
    kontext.meldungen = &meldungen;
    FormModel model(def);
    (void)FelderLaden(model, kontext);
    return 0;
}
