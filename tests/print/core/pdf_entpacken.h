#pragma once
// The bytes of a Flate stream of a written PDF, for tests that read what the
// writer put into its streams.

#include <zlib.h>

#include <string>
#include <string_view>

namespace dorvala::druck::pdf::test {

// "<kaputt>" when the bytes do not inflate (or to more than 1 MiB).
inline std::string entpacken(std::string_view daten) {
    std::string aus(1 << 20, '\0');
    uLongf laenge = static_cast<uLongf>(aus.size());
    if (uncompress(reinterpret_cast<Bytef*>(aus.data()), &laenge, reinterpret_cast<const Bytef*>(daten.data()),
                   static_cast<uLong>(daten.size())) != Z_OK) {
        return "<kaputt>";
    }
    aus.resize(laenge);
    return aus;
}

}  // namespace dorvala::druck::pdf::test
