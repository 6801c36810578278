// libFuzzer target for the .vs8 archive reader: any input must give a
// document or an error text, never a crash, a leak or a huge allocation.
// Every input is tried as it is and once more with a correct checksum
// appended, so that the fuzzer also reaches the checks behind the checksum.
// A document that was read is saved to a file and loaded again unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_eingabe.h"
#include "print/core/archiv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace dorvala::druck;
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    if (const auto gelesen = archivDekodieren(bytes); !gelesen && gelesen.fehler().text.empty()) __builtin_trap();

    std::string mitSumme(bytes);
    const std::uint32_t summe = crc32(mitSumme);
    for (int i = 0; i < 4; ++i) mitSumme.push_back(static_cast<char>((summe >> (8 * i)) & 0xFFu));
    if (const auto dok = archivDekodieren(mitSumme)) {
        // What was read is written and read back unchanged.
        const std::string neu = archivKodieren(*dok);
        const auto zurueck = archivDekodieren(neu);
        if (!zurueck || !(*zurueck == *dok)) __builtin_trap();
        const auto datei = dorvala::fuzz::arbeitsOrdner() / "archiv.vs8";
        if (!archivSpeichern(*dok, datei)) dorvala::fuzz::fehlschlag("Speichern misslang");
        const auto geladen = archivLaden(datei);
        dorvala::fuzz::pruefen(geladen && *geladen == *dok, "geladenes Archiv anders als gespeichertes");
    }
    return 0;
}
