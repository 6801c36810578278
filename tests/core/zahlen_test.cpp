/*
 * Checks the German number helpers. These decide which texts count as numbers, convert text to
 * single, integer and long with overflow error 6, and read a leading number in point notation.
 * They also format money and whole numbers with halves rounded away from zero, and write numbers
 * as text. A small helper turns a thrown LaufzeitFehler into its number, so error cases compare as
 * plain values. Two sweeps check formatBetrag on many cent amounts against exact integer
 * arithmetic, to catch binary rounding slips.
 */
#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/fehler.h"

namespace dorvala {
namespace {

// Runs f and returns the number of a thrown LaufzeitFehler, or 0 when f returns normally; other
// exception types are not caught.
int fehlerNummer(auto&& f) {
    try {
        f();
    } catch (const LaufzeitFehler& e) {
        return e.nummer;
    }
    return 0;
}

TEST(ZahlenNumerisch, GermanGrammar) {
    struct Fall {
        const char* text;
        bool numerisch;
        double wert;
    };
    // A point is a thousands mark and is dropped wherever it stands: "1.5" reads 15 and "1..2"
    // reads 12. At most one comma is allowed, and outer spaces are trimmed but a TAB is not. A
    // sign must touch the digits, and exponents and inner blanks are refused; text that is not
    // numeric converts to 0.
    const Fall faelle[] = {
        {"9,75", true, 9.75},   {"1.234,56", true, 1234.56},
        {"1.000", true, 1000},  {"1.5", true, 15},
        {" 12,5 ", true, 12.5}, {"-3", true, -3},
        {"+3", true, 3},        {",5", true, 0.5},
        {"12,", true, 12},      {"-,5", true, -0.5},
        {"1..2", true, 12},     {"0", true, 0},
        {"", false, 0},         {"   ", false, 0},
        {"abc", false, 0},      {"zwei", false, 0},
        {"1,2,3", false, 0},    {"1e3", false, 0},
        {"5-", false, 0},       {"12 €", false, 0},
        {"-", false, 0},        {".", false, 0},
        {",", false, 0},        {"- 5", false, 0},
        {"1 000", false, 0},    {"\t5", false, 0},
        {"12,5,", false, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(istNumerisch(f.text), f.numerisch) << f.text;
        EXPECT_DOUBLE_EQ(zuDouble(f.text), f.wert) << f.text;
    }
}

TEST(ZahlenKonvertieren, SingleAndOverflow) {
    EXPECT_FLOAT_EQ(zuSingle(" 12,5 "), 12.5f);
    EXPECT_FLOAT_EQ(zuSingle("9,75"), 9.75f);
    EXPECT_FLOAT_EQ(zuSingle("Buchstaben"), 0.0f);
    EXPECT_FLOAT_EQ(zuSingle(""), 0.0f);
    // A 1 with 39 zeros is beyond the float range and a 1 with 400 zeros beyond the double range,
    // giving error 6; a value too small to show becomes 0 without error.
    EXPECT_EQ(fehlerNummer([] { zuSingle("1" + std::string(39, '0')); }), 6);
    EXPECT_EQ(fehlerNummer([] { zuDouble("1" + std::string(400, '0')); }), 6);
    EXPECT_DOUBLE_EQ(zuDouble("0," + std::string(400, '0') + "1"), 0.0);
}

TEST(ZahlenKonvertieren, ZuInteger) {
    struct Fall {
        const char* text;
        int wert;
    };
    // "wahr" and "true" in any case give -1 and other words give 0. Halves round to even (2,5
    // gives 2, 3,5 gives 4), and results must fit -32768..32767.
    const Fall faelle[] = {
        {"wahr", -1}, {"WAHR", -1}, {"True", -1},     {"Falsch", 0},      {"FALSE", 0},         {"ja", 0},
        {"", 0},      {"-1", -1},   {"2,5", 2},       {"3,5", 4},         {"-2,5", -2},         {"-3,5", -4},
        {"2,51", 3},  {"1.5", 15},  {"32767", 32767}, {"-32768", -32768}, {"-32768,5", -32768}, {" 7 ", 7},
    };
    for (const auto& f : faelle) EXPECT_EQ(zuInteger(f.text), f.wert) << f.text;
    // "32767,5" rounds to 32768 and so overflows, and "1.000.000" reads as a million.
    for (const char* t : {"32768", "32767,5", "-32769", "1.000.000"})
        EXPECT_EQ(fehlerNummer([t] { zuInteger(t); }), 6) << t;
    // The double overload rounds halves to even as well.
    EXPECT_EQ(zuInteger(0.5), 0);
    EXPECT_EQ(zuInteger(1.5), 2);
    EXPECT_EQ(zuLong("100.000"), 100000);
    EXPECT_EQ(zuLong("wahr"), -1);
    // The value is one above 2147483647 and overflows.
    EXPECT_EQ(fehlerNummer([] { zuLong("2.147.483.648"); }), 6);
}

TEST(ZahlenKonvertieren, NichtNull) {
    // Only the exact text "0" counts as zero; nothing is trimmed or read as a number, so "", " 0"
    // and "00" are not zero.
    EXPECT_TRUE(nichtNull(""));
    EXPECT_FALSE(nichtNull("0"));
    EXPECT_TRUE(nichtNull(" 0"));
    EXPECT_TRUE(nichtNull("00"));
    EXPECT_TRUE(nichtNull("-1"));
}

TEST(ZahlenFuehrendeZahl, ReadsLeadingNumberWithPoint) {
    struct Fall {
        const char* text;
        double wert;
    };
    // fuehrendeZahl skips blanks, TAB and LF even between digits (" 1 2" gives 12). It takes the
    // first point as the decimal point and stops at the first other character: "1,5" gives 1,
    // "1.2.3" gives 1.2, "5-3" gives 5, and "--5" gives 0.
    const Fall faelle[] = {
        {"12abc", 12}, {" 1 2", 12},          {"-3.5x", -3.5},   {"1,5", 1}, {"abc", 0}, {"", 0},    {"0.0.2026", 0},
        {"\t\n7", 7},  {"+.5", 0.5},          {"1.2.3", 1.2},    {"1e3", 1}, {"-1", -1}, {"--5", 0}, {"5-3", 5},
        {".", 0},      {"15.03.2026", 15.03}, {"00.00.0000", 0},
    };
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(fuehrendeZahl(f.text), f.wert) << f.text;
}

TEST(ZahlenFormat, BetragRoundsHalvesAwayFromZero) {
    struct Fall {
        double wert;
        const char* betrag;
        const char* zweiDez;
    };
    // Halves round away from zero even when the stored double lies just below the half (1.005,
    // 2.675). Negatives that round to zero print "0,00" without a sign, while -0.005 gives
    // "-0,01".
    const Fall faelle[] = {
        {1234.5, "1.234,50", "1234,50"},
        {-1234.5, "-1.234,50", "-1234,50"},
        {0, "0,00", "0,00"},
        {-3, "-3,00", "-3,00"},
        {1000000, "1.000.000,00", "1000000,00"},
        {8.645, "8,65", "8,65"},
        {1.005, "1,01", "1,01"},
        {2.675, "2,68", "2,68"},
        {-8.645, "-8,65", "-8,65"},
        {0.995, "1,00", "1,00"},
        {999.995, "1.000,00", "1000,00"},
        {-0.001, "0,00", "0,00"},
        {-0.0, "0,00", "0,00"},
        {-0.005, "-0,01", "-0,01"},
        {123, "123,00", "123,00"},
        {0.1 + 0.2, "0,30", "0,30"},
        {123456789.125, "123.456.789,13", "123456789,13"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(formatBetrag(f.wert), f.betrag) << f.wert;
        EXPECT_EQ(format2Dez(f.wert), f.zweiDez) << f.wert;
    }
    // formatGanzzahl groups thousands as well but writes no decimals.
    EXPECT_EQ(formatGanzzahl(1234.0), "1.234");
}

// Computed values round like the decimal text they show, not like their
// binary value (2.5 * 1.19 is stored just below 2.975).
TEST(ZahlenFormat, ComputedHalvesRoundLikeTheirText) {
    struct Fall {
        double wert;
        const char* betrag;
    };
    const Fall faelle[] = {
        {2.5 * 1.19, "2,98"},
        {1234.5 * 1.19, "1.469,06"},
        {-2.5 * 1.19, "-2,98"},
        {0.15 * 1.19, "0,18"},  // 0,1785
        {1.15 * 0.5, "0,58"},   // 0,575
        {1.005 * 1000 / 1000, "1,01"},
        {100.0 / 3, "33,33"},
        {200.0 / 3, "66,67"},
        {30.0 / 12, "2,50"},
        {0.3 / 12 * 1, "0,03"},  // 0,025
        {1e15 + 0.3, "1.000.000.000.000.000,00"},
        {1.0 / 3e9, "0,00"},
    };
    for (const auto& f : faelle) EXPECT_EQ(formatBetrag(f.wert), f.betrag) << f.wert;
    EXPECT_EQ(format2Dez(2.5 * 1.19), "2,98");
    EXPECT_EQ(format2Dez("2,975"), "2,98");
}

// Exact decimal rounding of cents, for the sweeps below.
std::string centText(long long cents) {
    // Builds the expected text from integer cents, for non-negative amounts only. 123456 gives
    // "1234,56", then a point six characters from the end gives "1.234,56". From 100000000 cents a
    // second point goes ten characters from the end.
    std::string s = std::to_string(cents / 100) + "," + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
    if (cents >= 100000) s.insert(s.size() - 6, ".");
    if (cents >= 100000000) s.insert(s.size() - 10, ".");
    return s;
}

TEST(ZahlenFormat, VatOnEveryAmountUpToAThousandIsExact) {
    int falsch = 0;
    // Every amount from one cent to 1000,00, stopping after five failures so a broken formatter
    // does not flood the output.
    for (long long c = 1; c <= 100000 && falsch < 5; ++c) {
        const double brutto = static_cast<double>(c) / 100.0 * 1.19;
        // Exact cents of c * 1.19 with halves up: c = 250 gives (29750 + 50) / 100 = 298, that is
        // "2,98".
        const long long erwartet = (c * 119 + 50) / 100;  // exact, halves up
        if (formatBetrag(brutto) != centText(erwartet)) {
            ADD_FAILURE() << c << ": " << formatBetrag(brutto) << " != " << centText(erwartet);
            ++falsch;
        }
    }
}

TEST(ZahlenFormat, TwelfthsOfYearlyAmountsAreExact) {
    int falsch = 0;
    for (long long c = 1; c <= 833300 && falsch < 5; c += 7) {
        const double monat = static_cast<double>(c) / 100.0 / 12.0;
        // Equals c / 12 rounded half up: c = 30 gives 72 / 24 = 3 cents, the 2.5 cents rounded up.
        const long long erwartet = (2 * c + 12) / 24;  // round(c / 12), halves up
        if (formatBetrag(monat) != centText(erwartet)) {
            ADD_FAILURE() << c << ": " << formatBetrag(monat) << " != " << centText(erwartet);
            ++falsch;
        }
    }
    EXPECT_EQ(formatGanzzahl(12.0), "12");
    // Halves round away from zero here too, and -0.4 prints "0" without a sign.
    EXPECT_EQ(formatGanzzahl(2.5), "3");
    EXPECT_EQ(formatGanzzahl(-0.4), "0");
    // Three decimals with thousands points.
    EXPECT_EQ(formatZahl(1234.5678, 3, true), "1.234,568");
}

TEST(ZahlenFormat, TextIsConvertedFirstOrKept) {
    EXPECT_EQ(format2Dez("1.234,50"), "1234,50");
    EXPECT_EQ(format2Dez(std::string("12,5")), "12,50");
    EXPECT_EQ(formatBetrag("1234,5"), "1.234,50");
    EXPECT_EQ(formatBetrag("1.2.3.4"), "1.234,00");
    EXPECT_EQ(formatBetrag(",5"), "0,50");
    EXPECT_EQ(formatBetrag("-50"), "-50,00");
    EXPECT_EQ(formatBetrag("abc"), "abc");
    EXPECT_EQ(formatBetrag("-"), "-");
    EXPECT_EQ(formatBetrag(""), "");
    EXPECT_EQ(formatGanzzahl("12,"), "12");
    EXPECT_EQ(formatGanzzahl("1234"), "1.234");
}

TEST(ZahlenText, WrittenAsTheRuntimeWritesThem) {
    struct Fall {
        double wert;
        const char* text;
    };
    // Decimal comma and shortest form, with exponent notation from 1E+15 up and below 0,0001. The
    // exponent is signed with at least two digits, and fifteen-digit integers stay plain.
    const Fall faelle[] = {
        {9.75, "9,75"},
        {0, "0"},
        {-3, "-3"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {0.1 + 0.2, "0,3"},
        {-1.5e-7, "-1,5E-07"},
        {1e100, "1E+100"},
        {1234.5, "1234,5"},
        {100, "100"},
    };
    for (const auto& f : faelle) EXPECT_EQ(zahlZuText(f.wert), f.text) << f.wert;
    EXPECT_EQ(singleZuText(35.4f), "35,4");
    EXPECT_EQ(singleZuText(0.1f), "0,1");
    // A float sum prints at float precision, so 25.4f + 10.0f shows "35,4" without binary noise,
    // and eight-digit values switch to exponent form.
    EXPECT_EQ(singleZuText(25.4f + 10.0f), "35,4");
    EXPECT_EQ(singleZuText(1234567.0f), "1234567");
    EXPECT_EQ(singleZuText(12345678.0f), "1,234568E+07");
}

}  // namespace
}  // namespace dorvala
