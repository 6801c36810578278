#pragma once

// Calendar dates under the fixed German rules (dd.mm.yyyy). Today's date is
// not here: it comes from the clock port of the platform layer.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace dorvala {

// Two-digit years are completed into 1930..2029.
inline constexpr int kZweistelligesJahrBis = 2029;

bool istSchaltjahr(int jahr);
// Days of the month (1..12) in that year; 0 for a month outside 1..12.
int tageImMonat(int monat, int jahr);

struct Datum {
    int tag = 0;
    int monat = 0;
    int jahr = 0;

    // A real calendar date, years 100..9999.
    bool gueltig() const;

    // Strict "dd.mm.yyyy" (exactly ten characters, digits and points) naming a
    // real date; otherwise nullopt.
    static std::optional<Datum> ausText(std::string_view text);
    // "dd.mm.yyyy" (day and month two digits, year four digits).
    std::string alsText() const;

    // Consecutive day number (0 = 01.01.1970); serves for differences.
    long tagesNummer() const;
    static Datum ausTagesNummer(long nummer);

    Datum plusTage(long tage) const;
    // Calendar months; the day is cut to the last day of the target month
    // (31.01.2020 + 1 month = 29.02.2020).
    Datum plusMonate(int monate) const;
    // 1 = Monday .. 7 = Sunday.
    int wochentag() const;

    friend bool operator==(const Datum&, const Datum&) = default;
    friend std::strong_ordering operator<=>(const Datum& a, const Datum& b) {
        if (auto c = a.jahr <=> b.jahr; c != 0) return c;
        if (auto c = a.monat <=> b.monat; c != 0) return c;
        return a.tag <=> b.tag;
    }
};

// Days from a to b (positive when b is later).
long tageZwischen(const Datum& a, const Datum& b);

// The German date conversion: day, month and optional year separated by ".",
// "/" or "-" (blanks around the text are ignored; a separator after the month
// is allowed when the year is missing). A missing year is aktuellesJahr; a
// one- or two-digit year is completed into 1930..2029; three or four digits
// stand as written. nullopt when the text names no real date.
std::optional<Datum> datumLesen(std::string_view text, int aktuellesJahr);

// true when, in this order: the text has exactly 10 characters; characters
// 1-2, 4-5 and 7-10 are digits; characters 1-2, as text, lie in "01".."31";
// characters 4-5, as text, in "01".."12"; the whole text converts into a
// real date with day, month and year.
bool datumPruefen(std::string_view text);

}  // namespace dorvala
