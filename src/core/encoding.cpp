/*
 * Converts text between UTF-8 in memory and the byte forms on disk, and compares texts without
 * regard to letter case. Every routine walks its text with utf8SequenzLaenge, which checks one
 * sequence at a time, so detection, decoding, encoding, repair and comparison all agree on what
 * counts as valid UTF-8. The Windows-1252 mapping is the table below for bytes 0x80-0x9F and the
 * same code point for every other byte. textDekodieren lets kodierungErkennen choose the path, and
 * textKodieren runs that same detection on its own Windows-1252 output before it keeps it.
 */
#include "core/encoding.h"

#include <array>

namespace dorvala {

namespace {

// Characters of the bytes 0x80-0x9F. The five undefined bytes stand for the
// C1 control of the same number.
constexpr std::array<char16_t, 32> kObereSteuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Prefix checks use substr(0, size), which yields a shorter view for texts under three bytes, so
// the comparison is simply false there.
constexpr std::string_view kBom = kUtf8Bom;

// Bytes 0x80-0x9F are looked up at index b - 0x80; all other bytes keep their value as code point,
// e.g. 0x41 gives U+0041 and 0xE4 gives U+00E4.
char32_t cp1252Zeichen(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) return kObereSteuerzeichen[b - 0x80];
    return b;
}

// Valid UTF-8 is taken as it is; a byte that starts no valid sequence is read
// as a Windows-1252 byte.
std::string utf8MitErsatz(std::string_view s) {
    std::string out;
    // The extra eighth is only a guess: each replaced byte of 0x80 or more grows to two or three
    // bytes, and the string grows further when needed.
    out.reserve(s.size() + s.size() / 8);
    std::size_t i = 0;
    while (i < s.size()) {
        // Only the one offending byte is replaced, so a valid sequence right after it is still
        // kept: "\xE4x" fails as a three-byte lead because 'x' is no continuation byte, so 0xE4
        // becomes U+00E4 (C3 A4) and 'x' follows unchanged.
        const std::size_t n = utf8SequenzLaenge(s, i);
        if (n == 0) {
            utf8Anhaengen(out, cp1252Zeichen(static_cast<unsigned char>(s[i])));
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace

// The code point's range picks the length; for U+00E4 the two bytes are 0xC0 | (0xE4 >> 6) = 0xC3
// and 0x80 | (0xE4 & 0x3F) = 0xA4.
void utf8Anhaengen(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The caller must make sure that i < s.size(), since s[i] is read unchecked. The lead byte fixes
// the length and the smallest code point allowed for it; 0xC0, 0xC1, 0xF5-0xFF and the
// continuation bytes 0x80-0xBF start no sequence and give 0.
std::size_t utf8SequenzLaenge(std::string_view s, std::size_t i, char32_t* zeichen) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        if (zeichen) *zeichen = b0;
        return 1;
    }
    std::size_t n;
    char32_t c;
    char32_t min;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        c = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        c = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text fails here instead of reading past it.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800, and gives 0; F4 90
    // 80 80 decodes to 0x110000, above the limit.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    if (zeichen) *zeichen = c;
    return n;
}

// ASCII bytes are copied directly; every other byte is widened through cp1252Zeichen, which is why
// a quarter more room is reserved.
void cp1252ZuUtf8(std::string_view bytes, std::string& out) {
    out.clear();
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out.push_back(ch);
        else
            utf8Anhaengen(out, cp1252Zeichen(b));
    }
}

std::string cp1252ZuUtf8(std::string_view bytes) {
    std::string out;
    cp1252ZuUtf8(bytes, out);
    return out;
}

// A code point in U+00A0-U+00FF becomes the byte of the same value; any other non-ASCII one must
// appear in the table and becomes 0x80 + its index, so U+0081 goes back to byte 0x81. Invalid
// UTF-8 or a code point found nowhere, such as U+0100, ends with false and a partly filled out.
bool utf8ZuCp1252(std::string_view utf8, std::string& out) {
    out.clear();
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 < 0x80) {
            out.push_back(static_cast<char>(b0));
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t n = utf8SequenzLaenge(utf8, i, &c);
        if (n == 0) return false;
        i += n;
        if (c >= 0xA0 && c <= 0xFF) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        bool gefunden = false;
        for (std::size_t k = 0; k < kObereSteuerzeichen.size(); ++k) {
            if (kObereSteuerzeichen[k] == c) {
                out.push_back(static_cast<char>(0x80 + k));
                gefunden = true;
                break;
            }
        }
        if (!gefunden) return false;
    }
    return true;
}

std::optional<std::string> utf8ZuCp1252(std::string_view utf8) {
    std::string out;
    if (!utf8ZuCp1252(utf8, out)) return std::nullopt;
    return out;
}

// An empty text counts as valid.
bool istGueltigesUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t n = utf8SequenzLaenge(bytes, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// The mark is checked first; after that the first invalid sequence decides Cp1252 at once, and a
// text of ASCII only, empty included, also gives Cp1252 because nichtAscii stays false.
Kodierung kodierungErkennen(std::string_view bytes) {
    if (bytes.substr(0, kBom.size()) == kBom) return Kodierung::Utf8Bom;
    bool nichtAscii = false;
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = utf8SequenzLaenge(bytes, i);
        if (n == 0) return Kodierung::Cp1252;
        nichtAscii = true;
        i += n;
    }
    return nichtAscii ? Kodierung::Utf8 : Kodierung::Cp1252;
}

// After a mark the rest was never checked, so it is repaired by utf8MitErsatz; in the Utf8 case
// detection has already validated every byte, so the text is copied unchanged.
DekodierterText textDekodieren(std::string_view bytes) {
    switch (kodierungErkennen(bytes)) {
    case Kodierung::Utf8Bom:
        return {utf8MitErsatz(bytes.substr(kBom.size())), Kodierung::Utf8Bom};
    case Kodierung::Utf8:
        return {std::string(bytes), Kodierung::Utf8};
    case Kodierung::Cp1252:
        break;
    }
    return {cp1252ZuUtf8(bytes), Kodierung::Cp1252};
}

// The Cp1252 branch converts first and keeps the bytes only when detection reads them back as
// Cp1252; a failed conversion or bytes that would be taken for UTF-8 fall through to Utf8Bom. Both
// UTF-8 branches repair invalid input, so the result of those branches is valid UTF-8.
std::string textKodieren(std::string_view utf8, Kodierung k) {
    switch (k) {
    case Kodierung::Cp1252:
        // Bytes that a reader would take for UTF-8 are not written as
        // Windows-1252 either: the text would read back differently.
        if (auto ansi = utf8ZuCp1252(utf8); ansi && kodierungErkennen(*ansi) == Kodierung::Cp1252)
            return std::move(*ansi);
        [[fallthrough]];
    case Kodierung::Utf8Bom: {
        std::string out;
        out.reserve(kBom.size() + utf8.size());
        out.append(kBom);
        out.append(istGueltigesUtf8(utf8) ? std::string(utf8) : utf8MitErsatz(utf8));
        return out;
    }
    case Kodierung::Utf8:
        // A text that begins with U+FEFF would lose it as a byte-order
        // mark on reading: it gets a real one in front.
        if (utf8.substr(0, kBom.size()) == kBom) return textKodieren(utf8, Kodierung::Utf8Bom);
        break;
    }
    return istGueltigesUtf8(utf8) ? std::string(utf8) : utf8MitErsatz(utf8);
}

std::string utf8Bereinigen(std::string_view bytes) {
    return istGueltigesUtf8(bytes) ? std::string(bytes) : utf8MitErsatz(bytes);
}

// Folding only maps capitals to small letters, e.g. U+00C4 to U+00E4, and leaves small letters as
// they are, so callers fold both sides before comparing.
char32_t zeichenFalten(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    switch (c) {
    case 0x0160:
        return 0x0161;  // Š
    case 0x0152:
        return 0x0153;  // Œ
    case 0x017D:
        return 0x017E;  // Ž
    case 0x0178:
        return 0x00FF;  // Ÿ
    default:
        return c;
    }
}

// Both texts are stepped through at the same offset i, which works because each folded pair has
// the same UTF-8 length: A-Z one byte, and U+00C4/U+00E4 or U+0178/U+00FF two bytes each.
bool gleichOhneGross(std::string_view a, std::string_view b) {
    // Folding keeps the length of every sequence, so different lengths never match.
    if (a.size() != b.size()) return false;
    std::size_t i = 0;
    while (i < a.size()) {
        const auto ba = static_cast<unsigned char>(a[i]);
        const auto bb = static_cast<unsigned char>(b[i]);
        if (ba < 0x80 && bb < 0x80) {
            if (ba != bb && zeichenFalten(ba) != zeichenFalten(bb)) return false;
            ++i;
            continue;
        }
        char32_t ca = 0;
        char32_t cb = 0;
        std::size_t na = utf8SequenzLaenge(a, i, &ca);
        std::size_t nb = utf8SequenzLaenge(b, i, &cb);
        // A stray byte becomes 0xDC00 + byte, a surrogate that utf8SequenzLaenge never yields for
        // valid text and zeichenFalten leaves unchanged; so a stray 0xE4 (0xDCE4) matches only
        // another stray 0xE4, never a valid U+00E4.
        if (na == 0) {
            na = 1;
            ca = 0xDC00 + ba;
        }  // a stray byte matches only itself
        if (nb == 0) {
            nb = 1;
            cb = 0xDC00 + bb;
        }
        // Different sequence lengths at the same offset, e.g. 'a' against a two-byte letter, are a
        // mismatch.
        if (na != nb || zeichenFalten(ca) != zeichenFalten(cb)) return false;
        i += na;
    }
    return true;
}

}  // namespace dorvala
