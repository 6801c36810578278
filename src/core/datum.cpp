/*
 * Parses, validates, formats and calculates with dates in the German day.month.year form. The
 * arithmetic goes through a day number counted from 01.01.1970: tageAusDatum and ausTagesNummer
 * convert in both directions, and plusTage, tageZwischen and wochentag build on them. lesen is the
 * lenient parser behind datumLesen and the final step of datumPruefen, while Datum::ausText
 * accepts only the strict DD.MM.YYYY layout. The parsers check each result with gueltig, which
 * limits years to 100..9999.
 */
#include "core/datum.h"

#include <algorithm>
#include <cstdio>

#include "core/text.h"

namespace dorvala {

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }
bool istTrenner(char c) { return c == '.' || c == '/' || c == '-'; }

// Day number of a date in the proleptic Gregorian calendar, 0 = 01.01.1970.
long tageAusDatum(int j, int m, int t) {
    // The year is shifted to start in March, so the leap day falls at its end and the day-of-year
    // formula needs no leap test. Eras of 400 years (146097 days) keep the division correct for
    // negative years. Example: 01.01.1970 gives year 1969, era 4 and day of era 135080, and 584388
    // + 135080 − 719468 = 0.
    j -= m <= 2;
    const long era = (j >= 0 ? j : j - 399) / 400;
    const long yoe = j - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The German date conversion; with jahrNoetig a text without a year fails.
std::optional<Datum> lesen(std::string_view text, int aktuellesJahr, bool jahrNoetig) {
    const std::string t = trimmen(text);
    std::size_t i = 0;
    auto leer = [&] {
        while (i < t.size() && t[i] == ' ') ++i;
    };
    auto zahl = [&](std::size_t maxStellen, int& wert, std::size_t& stellen) {
        stellen = 0;
        wert = 0;
        while (i < t.size() && istZiffer(t[i]) && stellen < maxStellen) {
            wert = wert * 10 + (t[i] - '0');
            ++i;
            ++stellen;
        }
        return stellen > 0;
    };
    auto trenner = [&] {
        leer();
        if (i < t.size() && istTrenner(t[i])) {
            ++i;
            leer();
            return true;
        }
        return false;
    };

    Datum d;
    std::size_t stellen = 0;
    // Day and month take one or two digits, and blanks around a separator are allowed, so "1 . 2"
    // reads as 1 February.
    if (!zahl(2, d.tag, stellen) || !trenner() || !zahl(2, d.monat, stellen)) return std::nullopt;
    const bool mitTrenner = trenner();
    // Text that ends after the month, with or without a trailing separator, takes the current year
    // unless jahrNoetig is set.
    if (i == t.size()) {
        if (jahrNoetig) return std::nullopt;
        d.jahr = aktuellesJahr;
    } else {
        if (!mitTrenner || !zahl(4, d.jahr, stellen) || i != t.size()) return std::nullopt;
        // A one- or two-digit year goes into the century of kZweistelligesJahrBis when it is not
        // above that bound's last two digits, otherwise into the century before. Three- and
        // four-digit years stay as typed.
        if (stellen <= 2)
            d.jahr += d.jahr <= kZweistelligesJahrBis % 100 ? kZweistelligesJahrBis / 100 * 100
                                                            : kZweistelligesJahrBis / 100 * 100 - 100;
    }
    if (!d.gueltig()) return std::nullopt;
    return d;
}

}  // namespace

bool istSchaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

int tageImMonat(int monat, int jahr) {
    static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12) return 0;
    return monat == 2 && istSchaltjahr(jahr) ? 29 : kTage[monat - 1];
}

bool Datum::gueltig() const {
    return jahr >= 100 && jahr <= 9999 && monat >= 1 && monat <= 12 && tag >= 1 && tag <= tageImMonat(monat, jahr);
}

std::optional<Datum> Datum::ausText(std::string_view text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!istZiffer(text[i])) return std::nullopt;
    auto z = [&](std::size_t a, std::size_t n) {
        int w = 0;
        for (std::size_t i = a; i < a + n; ++i) w = w * 10 + (text[i] - '0');
        return w;
    };
    const Datum d{z(0, 2), z(3, 2), z(6, 4)};
    if (!d.gueltig()) return std::nullopt;
    return d;
}

std::string Datum::alsText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", tag, monat, jahr);
    return buf;
}

long Datum::tagesNummer() const { return tageAusDatum(jahr, monat, tag); }

Datum Datum::ausTagesNummer(long nummer) {
    const long z = nummer + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int t = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int j = static_cast<int>(yoe + era * 400 + (m <= 2));
    return Datum{t, m, j};
}

Datum Datum::plusTage(long tage) const { return ausTagesNummer(tagesNummer() + tage); }

Datum Datum::plusMonate(int monate) const {
    // Counting in months from year 0 lets a negative offset borrow from the year. The day is then
    // clamped to the month's length, so 31.01.2024 plus one month gives 29.02.2024.
    long gesamt = static_cast<long>(jahr) * 12 + (monat - 1) + monate;
    long j = gesamt / 12;
    long m = gesamt % 12;
    if (m < 0) {
        m += 12;
        --j;
    }
    Datum d{tag, static_cast<int>(m) + 1, static_cast<int>(j)};
    d.tag = std::min(d.tag, tageImMonat(d.monat, d.jahr));
    return d;
}

int Datum::wochentag() const {
    const long n = tagesNummer();
    // The double modulo keeps days before 1970 non-negative. 01.01.1970 fell on a Thursday and
    // yields 4, so the result runs from 1 for Monday to 7 for Sunday.
    const long w = ((n % 7) + 7) % 7;  // 0 = Thursday
    return static_cast<int>((w + 3) % 7) + 1;
}

long tageZwischen(const Datum& a, const Datum& b) { return b.tagesNummer() - a.tagesNummer(); }

std::optional<Datum> datumLesen(std::string_view text, int aktuellesJahr) { return lesen(text, aktuellesJahr, false); }

bool datumPruefen(std::string_view text) {
    if (zeichenAnzahl(text) != 10) return false;
    // Day, month and year are digits: "2 " compares within "01".."31" and
    // the conversion would read it as the day 2, yet it is no date text.
    if (text.size() != 10) return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!istZiffer(text[i])) return false;
    const std::string tag = zeichenLinks(text, 2);
    if (tag < "01" || tag > "31") return false;
    const std::string monat = zeichenMitte(text, 4, 2);
    if (monat < "01" || monat > "12") return false;
    // A four-digit year is never expanded, so a year such as 0099 is refused by gueltig. A day of
    // 31 in a 30-day month, which passes the text checks above, is also refused here.
    return lesen(text, 0, true).has_value();
}

}  // namespace dorvala
