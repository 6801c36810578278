/*
 * Checks the low-level PDF writing helpers. zahl appends numbers with a decimal point in any
 * locale, drops trailing zeros and writes 0 for values that are not finite. textString writes
 * UTF-16 hex strings behind a FEFF mark and replaces bad UTF-8 with FFFD, while hexText writes raw
 * bytes as hex. Datei hands out object numbers with neu, accepts objects and Flate streams in any
 * order, and fertig then builds the header, cross-reference table and trailer; fertig throws when
 * a reserved number was never written.
 */
#include "print/core/pdf_datei.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <regex>

#include "print/core/pdf_entpacken.h"

namespace dorvala::druck::pdf {
namespace {

using test::entpacken;

// The cases show rounding to the given number of places and that -0 and tiny negatives print as
// "0". Magnitudes beyond 100000000 are cut to that bound with their sign.
TEST(PdfDatei, ZahlenOhneGebietsschema) {
    // A locale with a decimal comma, where the machine has one, changes nothing.
    const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string it returned.
    const std::string alt = vorher ? vorher : "C";
    // Where this locale is not installed the call fails and the test simply runs in the current
    // one.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    struct Fall {
        double wert;
        int stellen;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double unendlich = std::numeric_limits<double>::infinity();
    const Fall faelle[] = {
        {0, 4, "0"},
        {-0.0, 4, "0"},
        {3, 4, "3"},
        {-17, 4, "-17"},
        {1.5, 4, "1.5"},
        {2.50000001, 4, "2.5"},
        {0.015625, 6, "0.015625"},
        {-0.00001, 4, "0"},
        {1234567.125, 6, "1234567.125"},
        {0.05, 4, "0.05"},
        {841.89, 2, "841.89"},
        {1e-7, 9, "0.0000001"},
        {nan, 4, "0"},
        {unendlich, 4, "0"},
        {-unendlich, 4, "0"},
        {1e300, 4, "100000000"},
        {-1e12, 4, "-100000000"},
    };
    for (const auto& f : faelle) {
        std::string s = "x";
        zahl(s, f.wert, f.stellen);
        EXPECT_EQ(s, std::string("x") + f.text) << f.wert;
    }
    // EXPECT failures do not leave the test, so this restore always runs.
    std::setlocale(LC_NUMERIC, alt.c_str());
}

TEST(PdfDatei, TexteAlsUtf16) {
    struct Fall {
        const char* utf8;
        const char* hex;
    };
    const Fall faelle[] = {
        {"", "<FEFF>"},
        {"Dorvala", "<FEFF0044006F007200760061006C0061>"},
        {"Ä€§", "<FEFF00C420AC00A7>"},
        {"\xF0\x9D\x84\x9E", "<FEFFD834DD1E>"},  // beyond the basic plane: a surrogate pair
        {"a\xFF"
         "b",
         "<FEFF0061FFFD0062>"},  // a stray byte
        {"\xC3", "<FEFFFFFD>"},  // cut sequence
    };
    for (const auto& f : faelle) {
        std::string s;
        textString(s, f.utf8);
        EXPECT_EQ(s, f.hex) << f.utf8;
    }
    std::string h;
    // The length is given explicitly so the leading zero byte is kept; no FEFF mark is written
    // here.
    hexText(h, std::string("\x00\xAB\xFF", 3));
    EXPECT_EQ(h, "<00ABFF>");
}

TEST(PdfDatei, ObjekteStreamsUndQuerverweise) {
    Datei d;
    // Objects 1, 2 and 3 are reserved first and written in the order 2, 3, 1, so the offsets
    // cannot depend on numbering order.
    const int a = d.neu();
    const int b = d.neu();
    const int c = d.neu();
    d.objekt(b, "<</Type/Pages/Kids[]/Count 0>>");
    const std::string inhalt(5000, 'x');
    d.stream(c, "/Sub 1", inhalt, 3);
    d.objekt(a, "<</Type/Catalog/Pages 2 0 R>>");
    const std::string pdf = d.fertig(a, b);
    EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");

    // Every offset of the table points at its object.
    const auto xref = std::stoul(pdf.substr(pdf.rfind("startxref\n") + 10));
    // "0 4" announces four entries: object 0 plus the three reserved ones.
    ASSERT_EQ(pdf.compare(xref, 9, "xref\n0 4\n"), 0);
    for (int n = 1; n <= 3; ++n) {
        // Each entry is 20 bytes and follows the 9-byte heading and entry 0; object 1's entry thus
        // starts at xref + 29, with a 10-digit offset followed by " 00000 n \n".
        const std::size_t zeile = xref + 9 + 20 * static_cast<std::size_t>(n);
        const auto stelle = std::stoul(pdf.substr(zeile, 10));
        EXPECT_EQ(pdf.compare(stelle, 8, std::to_string(n) + " 0 obj\n"), 0) << n;
        EXPECT_EQ(pdf.substr(zeile + 10, 10), " 00000 n \n");
    }
    // The two arguments of fertig become /Root and /Info.
    EXPECT_NE(pdf.find("trailer\n<</Size 4/Root 1 0 R/Info 2 0 R>>"), std::string::npos);

    // The stream: compressed, its length stated, the bytes come back.
    const std::regex re(R"(3 0 obj\n<</Sub 1/Filter/FlateDecode/Length (\d+)>>\nstream\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(pdf, m, re));
    const std::size_t laenge = std::stoul(m[1]);
    const std::size_t anfang = static_cast<std::size_t>(m.position(0) + m.length(0));
    // 5000 identical bytes must shrink below 500.
    EXPECT_LT(laenge, inhalt.size() / 10);
    // /Length counts exactly the stream bytes, which are followed directly by "\nendstream\n".
    EXPECT_EQ(pdf.compare(anfang + laenge, 11, "\nendstream\n"), 0);
    EXPECT_EQ(entpacken(std::string_view(pdf).substr(anfang, laenge)), inhalt);
}

TEST(PdfDatei, UngeschriebenesObjektIstEinFehler) {
    Datei d;
    const int a = d.neu();
    d.neu();
    d.objekt(a, "<<>>");
    // Object 2 was reserved but never written.
    EXPECT_THROW(d.fertig(a, a), std::logic_error);
}

}  // namespace
}  // namespace dorvala::druck::pdf
