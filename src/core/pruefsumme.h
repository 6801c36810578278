#pragma once
// SHA-256 of a byte string (FIPS 180-4), as 64 lower-case hex digits.

#include <string>
#include <string_view>

namespace dorvala {

std::string sha256Hex(std::string_view bytes);

}  // namespace dorvala
