#pragma once

// Text encodings of the files on disk.
//
// In memory all text is UTF-8. Settings and data files are stored in
// Windows-1252; readers also accept UTF-8 (with a byte-order mark, or valid
// UTF-8 that holds non-ASCII characters). The Windows-1252 table is our own.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorvala {

enum class Kodierung { Cp1252, Utf8, Utf8Bom };

// Every byte 0x00-0xFF maps to one character. The five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// controls U+0081, U+008D, U+008F, U+0090 and U+009D, so that any byte
// sequence survives a round trip through UTF-8.
std::string cp1252ZuUtf8(std::string_view bytes);
// The same into a given string (its content is replaced, its capacity reused).
void cp1252ZuUtf8(std::string_view bytes, std::string& ziel);

// nullopt when the text holds a character that Windows-1252 cannot store
// (or is not valid UTF-8).
std::optional<std::string> utf8ZuCp1252(std::string_view utf8);
// The same into a given string; false (ziel unspecified) when not encodable.
bool utf8ZuCp1252(std::string_view utf8, std::string& ziel);

struct DekodierterText {
    std::string text;     // UTF-8, without a byte-order mark
    Kodierung kodierung;  // the encoding found on disk
};

// A leading UTF-8 byte-order mark gives Utf8Bom; otherwise valid UTF-8 with at
// least one non-ASCII character gives Utf8; everything else is read as
// Windows-1252 (pure ASCII included).
DekodierterText textDekodieren(std::string_view bytes);

// Only the decision of textDekodieren, without converting anything.
Kodierung kodierungErkennen(std::string_view bytes);

// The UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Cp1252 falls back to Utf8Bom for the whole text when one character cannot
// be encoded (never writes "?"), and also when the Windows-1252 bytes would
// be detected as UTF-8 on reading ("Ä€" alone), so that the text always reads
// back as written. Utf8 puts a byte-order mark in front of a text that
// begins with U+FEFF (it would be taken for one on reading). Utf8Bom puts the byte-order mark in front.
std::string textKodieren(std::string_view utf8, Kodierung k);

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates,
// nothing above U+10FFFF).
bool istGueltigesUtf8(std::string_view bytes);

// Valid UTF-8 stays as it is; every byte that starts no valid sequence is
// read as a Windows-1252 byte. So the result is always valid UTF-8.
std::string utf8Bereinigen(std::string_view bytes);

// Length (1-4) of the well-formed UTF-8 sequence at text[pos], or 0 when no
// valid sequence starts there (overlong, surrogate, above U+10FFFF, cut off).
// The code point goes to *zeichen when the sequence is valid.
std::size_t utf8SequenzLaenge(std::string_view text, std::size_t pos, char32_t* zeichen = nullptr);

// Appends the UTF-8 form of one code point (no check of its range).
void utf8Anhaengen(std::string& ziel, char32_t zeichen);

// Simple case folding of one code point for the letters of Windows-1252:
// ASCII A-Z, the Latin-1 capitals U+00C0-U+00DE (except U+00D7), and
// Š, Œ, Ž, Ÿ. Everything else is returned unchanged.
char32_t zeichenFalten(char32_t c);

// Compares two UTF-8 texts without regard to letter case (folding as above).
bool gleichOhneGross(std::string_view a, std::string_view b);

}  // namespace dorvala
