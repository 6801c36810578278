/*
 * Tests the Base64 encoder and decoder on strings and on files. For bytesKodieren the tests check
 * known values and a layout of 76-character lines joined by CRLF. For bytesDekodieren they check
 * round trips and tolerant input. The file tests use a fixture that creates a randomly named
 * folder in the temp directory for each test and removes it afterwards. They check that targets
 * are overwritten, what happens when source and target are the same path, and the error number and
 * message of the LaufzeitFehler thrown on failure.
 */
#include "core/base64.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/fehler.h"

namespace fs = std::filesystem;

namespace dorvala {
namespace {

// The same seed always gives the same bytes, so every case can be reproduced. Each byte is the low
// 8 bits of one mt19937 draw.
std::string zufallsBytes(std::size_t n, unsigned saat) {
    std::mt19937 gen(saat);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

// Splits text on CRLF and reports through endetMitUmbruch whether the text ended with a break.
// "ab\r\n" gives {"ab"} and true, "ab" gives {"ab"} and false, and empty text gives no lines and
// true.
std::vector<std::string> zeilen(const std::string& text, bool& endetMitUmbruch) {
    std::vector<std::string> z;
    std::size_t p = 0;
    while (p < text.size()) {
        const std::size_t q = text.find("\r\n", p);
        if (q == std::string::npos) {
            z.push_back(text.substr(p));
            endetMitUmbruch = false;
            return z;
        }
        z.push_back(text.substr(p, q - p));
        p = q + 2;
    }
    endetMitUmbruch = true;
    return z;
}

// Each non-empty result ends in CRLF, and padding fills the last group of four. An empty input
// gives an empty string with no line break.
TEST(Base64Kodieren, KnownValues) {
    EXPECT_EQ(bytesKodieren("M"), "TQ==\r\n");
    EXPECT_EQ(bytesKodieren("Ma"), "TWE=\r\n");
    EXPECT_EQ(bytesKodieren("Man"), "TWFu\r\n");
    EXPECT_EQ(bytesKodieren("foob"), "Zm9vYg==\r\n");
    EXPECT_EQ(bytesKodieren("foobar"), "Zm9vYmFy\r\n");
    // Built with an explicit length of 3 so that the trailing zero byte is kept.
    EXPECT_EQ(bytesKodieren(std::string("\xFF\xFE\x00", 3)), "//4A\r\n");
    EXPECT_EQ(bytesKodieren(""), "");
}

// Each row gives an input length, the expected line lengths and whether the text ends with CRLF. A
// line holds 76 characters (57 bytes), and a last line of exactly 76 characters gets no CRLF. For
// example, 58 bytes make 20 groups, which is 80 characters: one full line plus a 4-character line
// followed by CRLF.
TEST(Base64Kodieren, LineLayout) {
    struct Fall {
        std::size_t bytes;
        std::vector<std::size_t> zeilenLaengen;
        bool endetMitUmbruch;
    };
    const Fall faelle[] = {
        {1, {4}, true},         {56, {76}, false},        {57, {76}, false},
        {58, {76, 4}, true},    {60, {76, 4}, true},      {113, {76, 76}, false},
        {114, {76, 76}, false}, {115, {76, 76, 4}, true}, {171, {76, 76, 76}, false},
    };
    for (const auto& f : faelle) {
        const std::string text = bytesKodieren(zufallsBytes(f.bytes, 7));
        bool umbruch = false;
        const auto z = zeilen(text, umbruch);
        std::vector<std::size_t> laengen;
        for (const auto& l : z) laengen.push_back(l.size());
        EXPECT_EQ(laengen, f.zeilenLaengen) << f.bytes;
        EXPECT_EQ(umbruch, f.endetMitUmbruch) << f.bytes;
        // Number of '=' signs: a remainder of 1 byte gives 2, a remainder of 2 gives 1, and 0
        // gives none. For 58 bytes, 58 % 3 = 1, so fuell = 2.
        const std::size_t fuell = (3 - f.bytes % 3) % 3;
        // With padding, the first '=' must come right after the last data character, so all
        // padding sits at the very end. Without padding there must be no '=' at all.
        EXPECT_EQ(text.find('='), fuell ? text.find_last_not_of("=\r\n") + 1 : std::string::npos) << f.bytes;
    }
}

// For every length from 1 to 400, decoding must undo encoding. This holds for the plain output,
// for the output with all CR and LF removed, and with a blank and newline inserted after every
// tenth character. Seeding with the length gives each length different bytes.
TEST(Base64Dekodieren, RoundTripForManyLengths) {
    for (std::size_t n = 1; n <= 400; ++n) {
        const std::string bytes = zufallsBytes(n, static_cast<unsigned>(n));
        const std::string text = bytesKodieren(bytes);
        ASSERT_EQ(bytesDekodieren(text), bytes) << n;
        // Line breaks and blanks anywhere are skipped.
        std::string ohne;
        for (char c : text)
            if (c != '\r' && c != '\n') ohne += c;
        ASSERT_EQ(bytesDekodieren(ohne), bytes) << n;
        std::string anders;
        for (std::size_t i = 0; i < ohne.size(); ++i) {
            anders += ohne[i];
            if (i % 10 == 9) anders += " \n";
        }
        ASSERT_EQ(bytesDekodieren(anders), bytes) << n;
    }
}

// The first '=' ends decoding even when data follows it. A final group of 3 or 2 characters gives
// 2 or 1 bytes, while a single leftover character gives none. Characters outside the alphabet,
// such as blanks, tabs and non-ASCII bytes, are skipped.
TEST(Base64Dekodieren, LenientInput) {
    struct Fall {
        const char* text;
        const char* bytes;
    };
    const Fall faelle[] = {
        {"Zm9vYmE=Zm9v", "fooba"},  // "=" ends the data
        {"Zm9vYg==\r\nZm9v", "foob"},
        {"Zm9=Zm9v", "fo"},
        {"=Zm9v", ""},  // "=" at the start
        {"Z=m9v", ""},  // "=" in the second place
        {"\r\n\r\n", ""},
        {"", ""},
        {"Zm9", "fo"},     // three characters at the end
        {"Zm9vY", "foo"},  // one character left: no byte
        {"Z", ""},
        {"Zm 9v\tYm\xC3\xA4"
         "Fy",
         "foobar"},  // foreign characters skipped
    };
    for (const auto& f : faelle) EXPECT_EQ(bytesDekodieren(f.text), f.bytes) << f.text;
}

// Each test works in its own folder named from a random_device value, so tests do not see each
// other's files.
class Base64DateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device r;
        ordner_ = fs::temp_directory_path() / ("dorvala_b64_" + std::to_string(r()));
        fs::create_directories(ordner_);
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(ordner_, ec);
    }
    // Files are written and read in binary mode so that CRLF and random bytes pass through
    // unchanged, with no line-end translation.
    static void schreiben(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    static std::string lesen(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream o;
        o << f.rdbuf();
        return o.str();
    }
    fs::path ordner_;
};

// The encoded file must equal bytesKodieren of the source exactly, and decoding it must restore
// every original byte.
TEST_F(Base64DateiTest, EncodeThenDecode) {
    const std::string seite = "txt;10;20;Mietvertrag über Wohnraum\r\n" + zufallsBytes(500, 3);
    schreiben(ordner_ / "seite001.txt", seite);
    dateiKodieren(ordner_ / "seite001.txt", ordner_ / "WRseite001.crq");
    EXPECT_EQ(lesen(ordner_ / "WRseite001.crq"), bytesKodieren(seite));
    dateiDekodieren(ordner_ / "WRseite001.crq", ordner_ / "seite001.mvq");
    EXPECT_EQ(lesen(ordner_ / "seite001.mvq"), seite);
}

// A shorter result replaces the old target entirely: no tail of the 5000- or 300-byte earlier
// content may remain.
TEST_F(Base64DateiTest, LongerTargetIsReplacedWhole) {
    schreiben(ordner_ / "a.crq", bytesKodieren("kurz"));
    schreiben(ordner_ / "a.mvq", std::string(5000, 'x'));
    dateiDekodieren(ordner_ / "a.crq", ordner_ / "a.mvq");
    EXPECT_EQ(lesen(ordner_ / "a.mvq"), "kurz");

    schreiben(ordner_ / "b.txt", "ab");
    schreiben(ordner_ / "b.crq", std::string(300, 'Q'));
    dateiKodieren(ordner_ / "b.txt", ordner_ / "b.crq");
    EXPECT_EQ(lesen(ordner_ / "b.crq"), "YWI=\r\n");
}

// A target that names the source, even with different letter case or through a "." component,
// never overwrites the source. Encoding then writes to the target plus ".base64", and decoding
// writes to the target plus ".bin".
TEST_F(Base64DateiTest, SamePathGetsExtension) {
    schreiben(ordner_ / "Seite.txt", "Inhalt");
    dateiKodieren(ordner_ / "Seite.txt", ordner_ / "SEITE.TXT");
    EXPECT_EQ(lesen(ordner_ / "Seite.txt"), "Inhalt");
    EXPECT_EQ(lesen(ordner_ / "SEITE.TXT.base64"), bytesKodieren("Inhalt"));

    dateiKodieren(ordner_ / "Seite.txt", ordner_ / "Seite.txt");
    EXPECT_EQ(lesen(ordner_ / "Seite.txt"), "Inhalt");
    EXPECT_TRUE(fs::exists(ordner_ / "Seite.txt.base64"));

    schreiben(ordner_ / "x.crq", bytesKodieren("roh"));
    dateiDekodieren(ordner_ / "x.crq", ordner_ / "X.Crq");
    EXPECT_EQ(lesen(ordner_ / "x.crq"), bytesKodieren("roh"));
    EXPECT_EQ(lesen(ordner_ / "X.Crq.bin"), "roh");

    // the same file under another spelling
    dateiDekodieren(ordner_ / "x.crq", ordner_ / "." / "x.crq");
    EXPECT_EQ(lesen(ordner_ / "x.crq"), bytesKodieren("roh"));
}

TEST_F(Base64DateiTest, Failures) {
    // Returns the number carried by the LaufzeitFehler that the call throws, or 0 when the call
    // does not throw.
    auto nummer = [](auto&& f) {
        try {
            f();
        } catch (const LaufzeitFehler& e) {
            return e.nummer;
        }
        return 0;
    };
    // A missing source gives 53 and leaves no target file behind. An empty source gives 62, and a
    // missing target folder gives 75.
    EXPECT_EQ(nummer([&] { dateiDekodieren(ordner_ / "fehlt.crq", ordner_ / "z.mvq"); }), 53);
    EXPECT_FALSE(fs::exists(ordner_ / "z.mvq"));
    schreiben(ordner_ / "leer.txt", "");
    EXPECT_EQ(nummer([&] { dateiKodieren(ordner_ / "leer.txt", ordner_ / "z.crq"); }), 62);
    schreiben(ordner_ / "q.txt", "q");
    EXPECT_EQ(nummer([&] { dateiKodieren(ordner_ / "q.txt", ordner_ / "fehlt" / "z.crq"); }), 75);

    // An empty target writes nothing.
    EXPECT_EQ(nummer([&] { dateiKodieren(ordner_ / "q.txt", fs::path()); }), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 2);
}

// Each message must contain the full path of the file or folder concerned and a reason. For the
// missing folder, the path named is the folder, not the target file.
TEST_F(Base64DateiTest, FailuresNameTheFileAndTheReason) {
    auto text = [](auto&& f) {
        try {
            f();
        } catch (const LaufzeitFehler& e) {
            return e.text();
        }
        return std::string();
    };
    schreiben(ordner_ / "leer.txt", "");
    schreiben(ordner_ / "q.txt", "q");
    struct Fall {
        std::string meldung;
        std::string datei;
        std::string grund;
    };
    const Fall faelle[] = {
        {text([&] { dateiDekodieren(ordner_ / "fehlt.crq", ordner_ / "z.mvq"); }), "fehlt.crq", "nicht vorhanden"},
        {text([&] { dateiKodieren(ordner_ / "leer.txt", ordner_ / "z.crq"); }), "leer.txt", "leer"},
        {text([&] { dateiKodieren(ordner_ / "q.txt", ordner_ / "fehlt" / "z.crq"); }), "fehlt", "existiert nicht"},
    };
    for (const Fall& f : faelle) {
        EXPECT_NE(f.meldung.find((ordner_ / f.datei).string()), std::string::npos) << f.meldung;
        EXPECT_NE(f.meldung.find(f.grund), std::string::npos) << f.meldung;
    }
}

}  // namespace
}  // namespace dorvala
