/*
 * Tests date checking, parsing and arithmetic. datumPruefen checks text against the fixed
 * two-digit day, two-digit month and four-digit year layout. datumLesen parses looser input
 * relative to a given year. Datum covers formatting, steps by days and months, day numbers,
 * weekdays and ordering.
 */
#include "core/datum.h"

#include <gtest/gtest.h>

namespace dorvala {
namespace {

// Leap years follow the Gregorian rule: 2000 is one, 1900 is not. One-digit parts, two-digit
// years, trailing blanks and any blank or non-digit where a digit belongs are refused, even when
// the part reads as a number in range. "/" is accepted as a separator.
TEST(DatumPruefen, TextForm) {
    struct Fall {
        const char* text;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"29.02.2016", true},
        {"29.02.2015", false},
        {"31.02.2016", false},
        {"00.01.2016", false},
        {"01.13.2016", false},
        {"1.2.2016", false},
        {"01.01.16", false},
        {"31.04.2020", false},
        {"30.04.2020", true},
        {"29.02.2000", true},
        {"29.02.1900", false},
        {"31.12.9999", true},
        {"01/02/2016", true},
        {"01.01.2016 ", false},
        {"ab.cd.efgh", false},
        {"", false},
        {"32.01.2016", false},
        {"15.3.19855", false},
        {"01.00.2016", false},
        {"ä1.01.2016", false},
        // Within "01".."31" and "01".."12" as text, read as a date by the
        // conversion, yet blanks or signs stand where digits belong.
        {"2 .12.2099", false},
        {"1 .1 .2016", false},
        {"3 .03.2026", false},
        {"02.1 .2099", false},
        {"02.12.2099", true},
    };
    for (const auto& f : faelle) EXPECT_EQ(datumPruefen(f.text), f.gueltig) << f.text;
}

// The second argument supplies the year when it is missing and steers two-digit years: with 2026,
// 29 becomes 2029 and 30 becomes 1930. Surrounding blanks are trimmed and "/" is accepted, but a
// blank between parts is refused.
TEST(DatumLesen, GermanConversion) {
    struct Fall {
        const char* text;
        const char* erwartet;  // nullptr: refused
    };
    const Fall faelle[] = {
        {"15.3.1985", "15.03.1985"},
        {"15.3", "15.03.2026"},
        {"15.3.", "15.03.2026"},
        {"15.03.2026", "15.03.2026"},
        {"15.3.85", "15.03.1985"},
        {"15.3.29", "15.03.2029"},
        {"15.3.30", "15.03.1930"},
        {"1.1.5", "01.01.2005"},
        {" 7.5.2026 ", "07.05.2026"},
        {"15/3/2026", "15.03.2026"},
        {"29.2", nullptr},
        {"31.4", nullptr},
        {"abc", nullptr},
        {"1.2.3.4", nullptr},
        {"15.3.20266", nullptr},
        {"15..3", nullptr},
        {"15", nullptr},
        {"", nullptr},
        {"15.3 2026", nullptr},
        {"00.00.0000", nullptr},
    };
    for (const auto& f : faelle) {
        const auto d = datumLesen(f.text, 2026);
        if (f.erwartet) {
            ASSERT_TRUE(d.has_value()) << f.text;
            EXPECT_EQ(d->alsText(), f.erwartet) << f.text;
        } else {
            EXPECT_FALSE(d.has_value()) << f.text;
        }
    }
    // "29.2" fails for 2026, which has no 29 February, but parses for the leap year 2028.
    EXPECT_TRUE(datumLesen("29.2", 2028).has_value());
}

// Datum is built as {day, month, year}. plusMonate clamps the day to the target month's length, so
// 31 January plus one month is 29 February in 2020.
TEST(DatumRechnen, TextFormAndArithmetic) {
    EXPECT_EQ((Datum{7, 5, 2026}.alsText()), "07.05.2026");
    EXPECT_EQ(Datum::ausText("29.02.2016"), (Datum{29, 2, 2016}));
    // ausText is stricter than datumPruefen and accepts only the two-digit form with dots; "/" is
    // refused here.
    EXPECT_FALSE(Datum::ausText("29.02.2015"));
    EXPECT_FALSE(Datum::ausText("1.2.2016"));
    EXPECT_FALSE(Datum::ausText("01/02/2016"));

    EXPECT_EQ((Datum{31, 12, 2015}).plusTage(1), (Datum{1, 1, 2016}));
    EXPECT_EQ((Datum{28, 2, 2016}).plusTage(1), (Datum{29, 2, 2016}));
    EXPECT_EQ((Datum{1, 3, 2016}).plusTage(-1), (Datum{29, 2, 2016}));
    EXPECT_EQ((Datum{31, 1, 2020}).plusMonate(1), (Datum{29, 2, 2020}));
    EXPECT_EQ((Datum{31, 3, 2021}).plusMonate(-1), (Datum{28, 2, 2021}));
    EXPECT_EQ((Datum{15, 11, 2025}).plusMonate(14), (Datum{15, 1, 2027}));
    EXPECT_EQ((Datum{15, 1, 2025}).plusMonate(-13), (Datum{15, 12, 2023}));

    // tagesNummer counts days from 1 January 1970, which is day 0.
    EXPECT_EQ((Datum{1, 1, 1970}).tagesNummer(), 0);
    EXPECT_EQ(Datum::ausTagesNummer(Datum{29, 2, 2000}.tagesNummer()), (Datum{29, 2, 2000}));
    EXPECT_EQ(tageZwischen(Datum{18, 5, 2026}, Datum{20, 5, 2026}), 2L);
    // tageZwischen returns the second date minus the first: 1 day into January, then 31 for
    // January and 28 for February, which makes 60.
    EXPECT_EQ(tageZwischen(Datum{31, 12, 2025}, Datum{1, 3, 2026}), 60);
    // Weekdays are numbered 1 for Monday through 7 for Sunday.
    EXPECT_EQ((Datum{20, 5, 2026}).wochentag(), 3);   // Wednesday
    EXPECT_EQ((Datum{1, 1, 1970}).wochentag(), 4);    // Thursday
    EXPECT_EQ((Datum{24, 12, 2023}).wochentag(), 7);  // Sunday

    EXPECT_LT((Datum{31, 12, 2025}), (Datum{1, 1, 2026}));
    EXPECT_LT((Datum{30, 4, 2026}), (Datum{1, 5, 2026}));
    EXPECT_FALSE((Datum{31, 4, 2020}).gueltig());
    EXPECT_EQ(tageImMonat(2, 2024), 29);
    // An invalid month gives 0 days rather than an error.
    EXPECT_EQ(tageImMonat(13, 2024), 0);
}

}  // namespace
}  // namespace dorvala
