/*
 * Tests betragInWorten, which spells an amount character by character with words from a table. In
 * letter mode each digit, point, comma and minus becomes its word, joined by dashes, and other
 * characters are dropped. The other modes give nothing, except digit mode with the last flag set,
 * which gives the digits without points.
 */
#include "contract/editing/betrag_worte.h"

#include <gtest/gtest.h>

namespace dorvala::contract {
namespace {

// The first four entries are words for signs, the last ten the digits 0 to 9 in order.
WortTabelle worte() {
    return {"Komma", "Minus", "Punkt", "Strich", "null",   "eins", "zwei",
            "drei",  "vier",  "fünf",  "sechs",  "sieben", "acht", "neun"};
}

TEST(BetragWorte, Buchstaben) {
    struct {
        const char* betrag;
        const char* worte;
    } faelle[] = {
        {"1.234,50", "eins-Punkt-zwei-drei-vier-Komma-fünf-null"},
        {"-12,00", "Minus-eins-zwei-Komma-null-null"},
        {"0,00", "null-Komma-null-null"},
        {"", ""},
        {"7", "sieben"},
    };
    for (const auto& f : faelle) EXPECT_EQ(betragInWorten(f.betrag, kWorteBuchstaben, worte(), false), f.worte);
}

TEST(BetragWorte, LeereWorteGebenNurStriche) {
    // With no words, only the joining dashes remain: eight characters give seven.
    EXPECT_EQ(betragInWorten("1.234,50", kWorteBuchstaben, WortTabelle{}, false), "-------");
}

TEST(BetragWorte, Modi) {
    EXPECT_EQ(betragInWorten("1.234,50", kWorteAus, worte(), false), "");
    EXPECT_EQ(betragInWorten("1.234,50", kWorteZiffern, worte(), false), "");
    // Digit mode writes only when the last argument is true, and it drops the thousands point.
    EXPECT_EQ(betragInWorten("1.234,50", kWorteZiffern, worte(), true), "1234,50");
    EXPECT_EQ(betragInWorten("", kWorteZiffern, worte(), true), "");
    EXPECT_EQ(betragInWorten("1,00", 7, worte(), true), "");
}

TEST(BetragWorte, FremdeZeichenWerdenUebersprungen) {
    // Skipped characters leave no dash either.
    EXPECT_EQ(betragInWorten("1 €a2", kWorteBuchstaben, worte(), false), "eins-zwei");
    EXPECT_EQ(betragInWorten("abc", kWorteBuchstaben, worte(), false), "");
}

}  // namespace
}  // namespace dorvala::contract
