/*
 * Writes PDF syntax into a growing byte string: locale-free number formatters, hex and UTF-16 text
 * strings, and Datei, which hands out object numbers, records each object's byte offset as it is
 * written, compresses streams with one reused zlib deflater and, in fertig, builds the
 * cross-reference table from those offsets. Numbers come from neu before objekt or stream writes
 * them, and every reserved number must be written before fertig or it throws.
 */
#include "print/core/pdf_datei.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace dorvala::druck::pdf {

void zahl(std::string& aus, double wert, int stellen) {
    if (!std::isfinite(wert)) wert = 0;
    if (wert > kHoechsteZahl) wert = kHoechsteZahl;
    if (wert < -kHoechsteZahl) wert = -kHoechsteZahl;
    stellen = std::clamp(stellen, 0, 9);
    // In units of the last decimal; |wert| <= 1e8 and 9 decimals stay
    // within 64 bits.
    static constexpr long long kZehner[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    const long long skala = kZehner[stellen];
    // Example: 1.25 at 4 decimals gives skala 10000 and n 12500; the whole part is 1 and the rest
    // 2500 loses its two trailing zeros, so "1.25" is appended.
    long long n = std::llround(wert * static_cast<double>(skala));
    // Values that round to nothing, such as -0.00004 at 4 decimals, land here and are written as
    // "0", never "-0".
    if (n == 0) {
        aus += '0';
        return;
    }
    if (n < 0) {
        aus += '-';
        n = -n;
    }
    ganzzahl(aus, n / skala);
    long long rest = n % skala;
    if (rest == 0) return;
    // Nine digits at most, since stellen is clamped to 9.
    char ziffern[10];
    int anzahl = stellen;
    // rest is not zero here, so this stops with anzahl at 1 or more.
    while (rest % 10 == 0) {  // trailing zeros dropped
        rest /= 10;
        --anzahl;
    }
    // Fills from the right and keeps leading zeros: 0.005 at 4 decimals gives n 50, rest 5 with
    // anzahl 3, written as "005".
    for (int i = anzahl - 1; i >= 0; --i) {
        ziffern[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    aus += '.';
    aus.append(ziffern, static_cast<std::size_t>(anzahl));
}

void matrix(std::string& aus, const Matrix& m, int stellen, int stellenVerschiebung) {
    for (const double teil : {m.a, m.b, m.c, m.d}) {
        zahl(aus, teil, stellen);
        aus += ' ';
    }
    zahl(aus, m.e, stellenVerschiebung);
    aus += ' ';
    zahl(aus, m.f, stellenVerschiebung);
    aus += " cm";
}

void ganzzahl(std::string& aus, long long wert) {
    char puffer[24];
    auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    // 24 bytes hold any long long; if to_chars fails, nothing is appended.
    aus.append(puffer, ec == std::errc() ? static_cast<std::size_t>(ende - puffer) : 0);
}

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void hexByte(std::string& aus, unsigned char b) {
    aus += kHex[b >> 4];
    aus += kHex[b & 15];
}

// Decodes one UTF-8 sequence; invalid bytes become U+FFFD.
char32_t naechstesZeichen(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int laenge = 1;
    char32_t c = 0xFFFD;
    if (b < 0x80) {
        c = b;
    } else if ((b & 0xE0) == 0xC0) {
        laenge = 2;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        laenge = 3;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        laenge = 4;
        c = b & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(laenge) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < laenge; ++k) {
        const auto f = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((f & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (f & 0x3F);
    }
    i += static_cast<std::size_t>(laenge);
    // A surrogate or a value beyond U+10FFFF uses up its whole sequence but becomes U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
    return c;
}

void utf16(std::string& aus, char32_t c) {
    auto einheit = [&](std::uint32_t u) {
        hexByte(aus, static_cast<unsigned char>(u >> 8));
        hexByte(aus, static_cast<unsigned char>(u & 0xFF));
    };
    // Example: U+1F600 gives v 0xF600, a high unit 0xD83D and a low unit 0xDE00.
    if (c >= 0x10000) {
        const std::uint32_t v = static_cast<std::uint32_t>(c) - 0x10000;
        einheit(0xD800 + (v >> 10));
        einheit(0xDC00 + (v & 0x3FF));
    } else {
        einheit(static_cast<std::uint32_t>(c));
    }
}

}  // namespace

void hexText(std::string& aus, std::string_view bytes) {
    aus += '<';
    for (const char c : bytes) hexByte(aus, static_cast<unsigned char>(c));
    aus += '>';
}

void textString(std::string& aus, std::string_view utf8) {
    // FEFF is the byte order mark, written as hex digits.
    aus += "<FEFF";
    for (std::size_t i = 0; i < utf8.size();) utf16(aus, naechstesZeichen(utf8, i));
    aus += '>';
}

Datei::Datei() {
    bytes_.reserve(256 * 1024);
    // The binary comment tells transfer programs that the file is binary.
    bytes_ += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
}

int Datei::neu() {
    // Offset 0 marks a reserved object that is not written yet; fertig refuses it. The header
    // fills byte 0, so no written object can sit there.
    stellen_.push_back(0);
    return static_cast<int>(stellen_.size());
}

void Datei::beginnen(int nummer) {
    // at() throws for a number neu never handed out.
    stellen_.at(static_cast<std::size_t>(nummer - 1)) = bytes_.size();
    ganzzahl(bytes_, nummer);
    bytes_ += " 0 obj\n";
}

void Datei::objekt(int nummer, std::string_view inhalt) {
    beginnen(nummer);
    bytes_ += inhalt;
    bytes_ += "\nendobj\n";
}

Datei::~Datei() {
    if (zStufe_ >= 0) deflateEnd(&z_);
}

void Datei::stream(int nummer, std::string_view eintraege, std::string_view daten, int stufe) {
    std::string_view inhalt = daten;
    if (stufe >= 0) {
        // A new level needs a fresh setup; the same level only resets, keeping the compressor's
        // tables.
        if (zStufe_ != stufe) {
            if (zStufe_ >= 0) deflateEnd(&z_);
            zStufe_ = -1;
            z_ = z_stream{};
            if (deflateInit2(&z_, stufe, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
                throw std::runtime_error("zlib");
            }
            zStufe_ = stufe;
        } else if (deflateReset(&z_) != Z_OK) {
            throw std::runtime_error("zlib");
        }
        // A buffer of deflateBound's size lets the single Z_FINISH call below finish; the buffer
        // only grows.
        const std::size_t grenze = deflateBound(&z_, static_cast<uLong>(daten.size()));
        if (komprimiert_.size() < grenze) komprimiert_.resize(grenze);
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(daten.data()));
        z_.avail_in = static_cast<uInt>(daten.size());
        z_.next_out = reinterpret_cast<Bytef*>(komprimiert_.data());
        z_.avail_out = static_cast<uInt>(komprimiert_.size());
        if (deflate(&z_, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("zlib");
        // total_out starts again from zero after init or reset, so it is this stream's length
        // alone.
        inhalt = std::string_view(komprimiert_.data(), z_.total_out);
    }
    beginnen(nummer);
    bytes_ += "<<";
    bytes_ += eintraege;
    if (stufe >= 0) bytes_ += "/Filter/FlateDecode";
    bytes_ += "/Length ";
    ganzzahl(bytes_, static_cast<long long>(inhalt.size()));
    bytes_ += ">>\nstream\n";
    bytes_ += inhalt;
    bytes_ += "\nendstream\nendobj\n";
}

std::string Datei::fertig(int katalog, int info) {
    // The table's own offset, which startxref names at the end.
    const std::size_t xref = bytes_.size();
    bytes_ += "xref\n0 ";
    // The count includes object 0, the head of the free list written next.
    ganzzahl(bytes_, static_cast<long long>(stellen_.size() + 1));
    bytes_ += "\n0000000000 65535 f \n";
    for (const std::size_t s : stellen_) {
        if (s == 0) throw std::logic_error("PDF-Objekt nicht geschrieben");
        char zeile[48];
        std::snprintf(zeile, sizeof zeile, "%010zu 00000 n \n", s);
        // Each entry is exactly 20 bytes; the terminating zero that snprintf adds is left out.
        bytes_.append(zeile, 20);
    }
    bytes_ += "trailer\n<</Size ";
    ganzzahl(bytes_, static_cast<long long>(stellen_.size() + 1));
    bytes_ += "/Root ";
    ganzzahl(bytes_, katalog);
    bytes_ += " 0 R/Info ";
    ganzzahl(bytes_, info);
    bytes_ += " 0 R>>\nstartxref\n";
    ganzzahl(bytes_, static_cast<long long>(xref));
    bytes_ += "\n%%EOF\n";
    return std::move(bytes_);
}

}  // namespace dorvala::druck::pdf
