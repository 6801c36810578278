// Date parsing: any text gives a valid date or none.

#include "core/datum.h"
#include "fuzz_eingabe.h"

using namespace dorvala;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    (void)datumPruefen(text);
    // Each text is read with three year arguments, and every date that comes back must pass both
    // checks below.
    for (const int jahr : {1999, 2024, 2100}) {
        if (const auto d = datumLesen(text, jahr)) {
            fuzz::pruefen(d->monat >= 1 && d->monat <= 12, "Monat ausserhalb 1-12");
            // The last allowed day comes from tageImMonat for the date's own month and year, so it
            // depends on d->jahr.
            fuzz::pruefen(d->tag >= 1 && d->tag <= tageImMonat(d->monat, d->jahr), "Tag ausserhalb des Monats");
            (void)tageZwischen(*d, Datum{1, 1, 2000});
        }
    }
    return 0;
}
