// Base64: any text decodes without fault; any bytes encode and decode back.

#include "core/base64.h"
#include "fuzz_eingabe.h"

using namespace dorvala;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const std::string dekodiert = bytesDekodieren(bytes);
    // Decoding may drop characters but must never give more bytes than the text has characters,
    // whatever the input.
    fuzz::pruefen(dekodiert.size() <= bytes.size(), "mehr Bytes als Text");
    const std::string kodiert = bytesKodieren(bytes);
    // Any byte string, the empty one and one with NUL bytes included, must come back unchanged
    // after encoding and decoding.
    fuzz::pruefen(bytesDekodieren(kodiert) == bytes, "Base64 nicht umkehrbar");
    for (std::size_t i = 0; i < kodiert.size(); ++i) {
        const char c = kodiert[i];
        // Besides CR and LF, the encoded text may only hold characters whose decode-table entry is
        // not kBase64Fremd.
        fuzz::pruefen(c == '\r' || c == '\n' || kBase64Dekodiertabelle[static_cast<unsigned char>(c)] != kBase64Fremd,
                      "fremdes Zeichen im Base64-Text");
    }
    return 0;
}
