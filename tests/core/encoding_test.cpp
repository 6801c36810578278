/*
 * Tests conversion between Windows-1252 and UTF-8, detection of a file's encoding, encoding for
 * writing, and case-insensitive comparison. cp1252ZuUtf8 maps each byte on its own. utf8ZuCp1252
 * gives no value when any character has no single byte. textDekodieren picks an encoding and
 * returns UTF-8 text. textKodieren switches to UTF-8 with BOM whenever Windows-1252 cannot hold
 * the text or would read back differently.
 */
#include "core/encoding.h"

#include <gtest/gtest.h>

namespace dorvala {
namespace {

// All 256 bytes must survive the round trip, including undefined ones such as 0x81, which map to
// the C1 control of the same value.
TEST(Cp1252, JedesByteKommtUnveraendertZurueck) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
    const std::string utf8 = cp1252ZuUtf8(alle);
    EXPECT_TRUE(istGueltigesUtf8(utf8));
    const auto zurueck = utf8ZuCp1252(utf8);
    ASSERT_TRUE(zurueck.has_value());
    EXPECT_EQ(*zurueck, alle);
}

TEST(Cp1252, ZeichenDerOberenHaelfte) {
    struct Fall {
        unsigned char byte;
        std::string_view utf8;
    };
    const Fall faelle[] = {
        {0x80, "\xE2\x82\xAC"},                                          // €
        {0x84, "\xE2\x80\x9E"},                                          // „
        {0x93, "\xE2\x80\x9C"},                                          // “
        {0x96, "\xE2\x80\x93"},                                          // –
        {0x8A, "\xC5\xA0"},                                              // Š
        {0x9F, "\xC5\xB8"},                                              // Ÿ
        {0x81, "\xC2\x81"},                                              // undefined: C1 control
        {0x9D, "\xC2\x9D"},     {0xA0, "\xC2\xA0"}, {0xC4, "\xC3\x84"},  // Ä
        {0xDF, "\xC3\x9F"},                                              // ß
        {0xFF, "\xC3\xBF"},                                              // ÿ
    };
    for (const auto& f : faelle) {
        const std::string byte(1, static_cast<char>(f.byte));
        EXPECT_EQ(cp1252ZuUtf8(byte), f.utf8) << int(f.byte);
        EXPECT_EQ(utf8ZuCp1252(f.utf8), byte) << int(f.byte);
    }
}

// Unmappable input gives no value, never a partial result. This covers characters without a byte,
// U+0080 (whose byte is taken by another sign), four-byte sequences, cut sequences and overlong
// sequences.
TEST(Cp1252, NichtDarstellbaresGibtNichts) {
    for (std::string_view text :
         {"\xCE\xA9" /* Ω */, "a\xE2\x86\x92" /* → */, "\xC2\x80" /* U+0080: 0x80 is the euro sign */,
          "\xF0\x9F\x98\x80", "\xC3" /* cut sequence */, "\xC0\xAF" /* overlong */})
        EXPECT_FALSE(utf8ZuCp1252(text).has_value()) << text;
}

// Without a BOM, input that is valid UTF-8 is taken as UTF-8; otherwise every byte is read as
// Windows-1252, and empty input counts as Windows-1252. With a BOM, the BOM is dropped, and a byte
// that is not valid UTF-8 is still read as Windows-1252.
TEST(TextDekodieren, ErkenntDieKodierung) {
    struct Fall {
        std::string_view bytes;
        std::string_view text;
        Kodierung kodierung;
    };
    const Fall faelle[] = {
        {"abc=1\r\n", "abc=1\r\n", Kodierung::Cp1252},
        {"", "", Kodierung::Cp1252},
        {"\xDC"
         "berschrift",
         "\xC3\x9C"
         "berschrift",
         Kodierung::Cp1252},
        {"\xC3\x9C"
         "berschrift",
         "\xC3\x9C"
         "berschrift",
         Kodierung::Utf8},
        {"\xEF\xBB\xBF"
         "a=\xC3\xA4",
         "a=\xC3\xA4", Kodierung::Utf8Bom},
        {"\xEF\xBB\xBF", "", Kodierung::Utf8Bom},
        // A stray byte in a file with byte-order mark is read as Windows-1252.
        {"\xEF\xBB\xBF"
         "\xE4",
         "\xC3\xA4", Kodierung::Utf8Bom},
        // Valid UTF-8 mixed with a Windows-1252 byte: the whole file is Windows-1252.
        {"\xC3\xA4\xE4", "\xC3\x83\xC2\xA4\xC3\xA4", Kodierung::Cp1252},
    };
    for (const auto& f : faelle) {
        const auto d = textDekodieren(f.bytes);
        EXPECT_EQ(d.text, f.text) << f.bytes;
        EXPECT_EQ(d.kodierung, f.kodierung) << f.bytes;
    }
}

// If any character lacks a Windows-1252 byte, the whole text is written as UTF-8 with BOM instead
// of mixing encodings. In Utf8 mode, an invalid byte is treated as Windows-1252 and converted.
TEST(TextKodieren, Windows1252FaelltFuerDenGanzenTextAufUtf8MitBomZurueck) {
    EXPECT_EQ(textKodieren("Stra\xC3\x9F"
                           "e",
                           Kodierung::Cp1252),
              "Stra\xDF"
              "e");
    EXPECT_EQ(textKodieren("\xC3\xA4 \xCE\xA9", Kodierung::Cp1252), "\xEF\xBB\xBF\xC3\xA4 \xCE\xA9");
    EXPECT_EQ(textKodieren("\xC3\xA4", Kodierung::Utf8), "\xC3\xA4");
    EXPECT_EQ(textKodieren("\xC3\xA4", Kodierung::Utf8Bom), "\xEF\xBB\xBF\xC3\xA4");
    EXPECT_EQ(textKodieren("a\xFF", Kodierung::Utf8), "a\xC3\xBF");  // never writes invalid UTF-8
}

// Folding covers Windows-1252 letters, including accented ones and pairs split across the byte
// table. Signs such as × and ÷ stay apart, and ß is never expanded, so it cannot match a longer
// capital spelling.
TEST(GleichOhneGross, FaltetDieBuchstabenVonWindows1252) {
    struct Fall {
        std::string_view a;
        std::string_view b;
        bool gleich;
    };
    const Fall faelle[] = {
        {"\xC3\x9C"
         "berschrift",
         "\xC3\x9C"
         "BERSCHRIFT",
         true},  // Überschrift
        {"\xC3\xBC"
         "berschrift",
         "\xC3\x9C"
         "berschrift",
         true},                                                          // ü / Ü
        {"\xC3\xA0\xC3\xA9\xC3\xBE", "\xC3\x80\xC3\x89\xC3\x9E", true},  // àéþ / ÀÉÞ
        {"\xC3\xBF", "\xC5\xB8", true},                                  // ÿ / Ÿ
        {"\xC5\xA1\xC5\x93\xC5\xBE", "\xC5\xA0\xC5\x92\xC5\xBD", true},  // šœž / ŠŒŽ
        {"\xC3\x97", "\xC3\xB7", false},                                 // × and ÷ are no letters
        {"stra\xC3\x9F"
         "e",
         "STRASSE", false},  // ß has no simple capital
        {"Anschrift 1", "anschrift 1", true},
        {"Anschrift 1", "Anschrift 2", false},
        {"ab", "abc", false},
        {"", "", true},
    };
    for (const auto& f : faelle) EXPECT_EQ(gleichOhneGross(f.a, f.b), f.gleich) << f.a << " / " << f.b;
}

}  // namespace
// When the Windows-1252 bytes of a text would themselves form valid UTF-8, textDekodieren would
// read them back as other text. Such text is therefore written as UTF-8 with BOM, and every case
// must round-trip unchanged.
TEST(TextKodieren, Windows1252DasWieUtf8AussiehtWirdUtf8MitBom) {
    struct Fall {
        std::string_view text;
        bool bom;
    };
    const Fall faelle[] = {
        {"\xC3\x84\xE2\x82\xAC", true},      // "Ä€" would read back as "Ā"
        {"\xC3\x83\xC2\xA9", true},          // "Ã©"
        {"\xC3\xAF\xC2\xBB\xC2\xBF", true},  // "ï»¿": the BOM's bytes
        {"\xC3\x84", false},                 // "Ä" alone is no UTF-8
        {"abc", false},
        {"", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.text));
        const std::string bytes = textKodieren(f.text, Kodierung::Cp1252);
        EXPECT_EQ(bytes.starts_with(kUtf8Bom), f.bom);
        EXPECT_EQ(textDekodieren(bytes).text, f.text);
    }
    // A text that begins with U+FEFF keeps it in every encoding.
    const std::string_view mitBomZeichen =
        "\xEF\xBB\xBF"
        "a";
    // A leading U+FEFF that belongs to the text must come back after encoding and decoding in each
    // of the three encodings.
    for (const Kodierung k : {Kodierung::Cp1252, Kodierung::Utf8, Kodierung::Utf8Bom})
        EXPECT_EQ(textDekodieren(textKodieren(mitBomZeichen, k)).text, mitBomZeichen);
}

}  // namespace dorvala
