#pragma once

// Base64 in the MIME form: alphabet A-Z a-z 0-9 + /, "=" as padding, lines of
// 76 characters separated by CR LF.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace dorvala {

inline constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
inline constexpr std::uint8_t kBase64Fremd = 127;  // not a base64 character
inline constexpr std::uint8_t kBase64Fuell = 254;  // "="
inline constexpr std::size_t kBase64Zeilenlaenge = 76;

// Decode table: 6-bit value of each alphabet character, kBase64Fuell for "=",
// kBase64Fremd for every other byte.
inline constexpr std::array<std::uint8_t, 256> kBase64Dekodiertabelle = [] {
    std::array<std::uint8_t, 256> t{};
    for (auto& v : t) v = kBase64Fremd;
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i)
        t[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<std::uint8_t>(i);
    t[static_cast<unsigned char>('=')] = kBase64Fuell;
    return t;
}();

// Bytes to base64 text: groups of four characters, "=" filling an incomplete
// last group, CR LF after every 76 characters when more follows, and CR LF
// after a shorter last line. An empty input gives the empty text.
std::string bytesKodieren(std::string_view bytes);

// Base64 text to bytes. Lenient: every byte outside the alphabet (line
// breaks, blanks, …) is skipped; a group cut short at the end counts as
// padded; the group holding "=" ends the data, whatever follows.
std::string bytesDekodieren(std::string_view text);

// Read the whole source, encode/decode it and replace the target with exactly
// the result (atomically: the target never keeps a stale tail). When the
// target names the source (letter case ignored, or the same file),
// ".base64" (encode) / ".bin" (decode) is appended to the target. An empty
// target writes nothing.
// Failures throw LaufzeitFehler with its classic text: 53 source missing,
// 62 source empty, 75 source unreadable or target not writable.
void dateiKodieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel);
void dateiDekodieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel);

}  // namespace dorvala
