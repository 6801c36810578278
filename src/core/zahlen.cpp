/*
 * Converts between numbers and their German text form with a decimal comma. zahlLesen is the
 * strict parser on which zuDouble, zuSingle, zuInteger, zuLong, istNumerisch and the text
 * overloads of the format functions build; fuehrendeZahl is a separate, lenient scanner of a
 * leading number with a decimal point. Output goes two ways: alsText writes significant digits and
 * switches to exponent form for zahlZuText and singleZuText, while formatZahl rounds a 15-digit
 * decimal text to a fixed count of decimals, with optional dot grouping. Along the strict path an
 * overflow throws LaufzeitFehler(kFehlerUeberlauf); fuehrendeZahl instead returns an infinity.
 */
#include "core/zahlen.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/fehler.h"
#include "core/text.h"

namespace dorvala {

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// A value rounded to a whole number, halves to the even neighbour.
double halbGeradeRunden(double v) {
    const double unten = std::floor(v);
    const double rest = v - unten;
    if (rest > 0.5) return unten + 1;
    if (rest < 0.5) return unten;
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5, floor is -3
    // and fmod(-3, 2) is -1, so the result is -2.
    return std::fmod(unten, 2.0) == 0.0 ? unten : unten + 1;
}

template <class T>
T ganzzahlPruefen(double v) {
    // NaN and infinities fail before rounding. The range test uses the rounded value, so for int16
    // 32767.4 passes, while 32767.5 rounds to 32768 and throws.
    if (!std::isfinite(v)) throw LaufzeitFehler(kFehlerUeberlauf);
    const double r = halbGeradeRunden(v);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        throw LaufzeitFehler(kFehlerUeberlauf);
    return static_cast<T>(r);
}

// "d.ddde±x" digits of |v| with the given count of significant digits:
// ziffern without trailing zeros, exponent of the first digit.
void signifikanteZiffern(double v, int stellen, std::string& ziffern, int& exponent) {
    char buf[64];
    // A precision of stellen - 1 in scientific form yields stellen significant digits. For 2.5
    // with 15 the text is "2.50000000000000e+00", which leaves the digits "25" and exponent 0.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, stellen - 1);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = s.find('e');
    ziffern.clear();
    for (char c : s.substr(0, e))
        if (istZiffer(c)) ziffern += c;
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
    exponent = 0;
    std::string_view exp = s.substr(e + 1);
    const bool negativ = !exp.empty() && exp[0] == '-';
    if (!exp.empty() && (exp[0] == '-' || exp[0] == '+')) exp.remove_prefix(1);
    // from_chars takes no leading '+', so the sign is stripped above and a minus is applied
    // afterwards.
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    if (negativ) exponent = -exponent;
}

// A number as the runtime writes it: `stellen` significant digits, decimal
// comma, exponent form outside 1E-4 .. 10^stellen.
std::string alsText(double v, int stellen) {
    if (!std::isfinite(v)) return {};
    if (v == 0) return "0";
    std::string ziffern;
    int e = 0;
    signifikanteZiffern(v, stellen, ziffern, e);
    std::string s = v < 0 ? "-" : "";
    // With 15 digits, 1e15 gives "1E+15" and 0.0001 gives "0,0001", while 0.00001 gives "1E-05"
    // because the exponent is padded to two digits.
    if (e >= stellen || e < -4) {
        s += ziffern[0];
        if (ziffern.size() > 1) {
            s += ',';
            s.append(ziffern, 1);
        }
        s += e < 0 ? "E-" : "E+";
        const int betrag = e < 0 ? -e : e;
        if (betrag < 10) s += '0';
        s += std::to_string(betrag);
        return s;
    }
    // For 0.05, e is -2 and the digits are "5", so the text is "0," plus one zero plus "5", which
    // is "0,05".
    if (e < 0) {
        s += "0,";
        s.append(static_cast<std::size_t>(-e - 1), '0');
        s += ziffern;
        return s;
    }
    const auto ganz = static_cast<std::size_t>(e) + 1;
    // For 1500 the digits are "15" and ganz is 4, which gives "1500". For 12.5 the digits are
    // "125" and ganz is 2, which gives "12,5".
    if (ziffern.size() <= ganz) {
        s += ziffern;
        s.append(ganz - ziffern.size(), '0');
    } else {
        s.append(ziffern, 0, ganz);
        s += ',';
        s.append(ziffern, ganz);
    }
    return s;
}

}  // namespace

std::optional<double> zahlLesen(std::string_view v) {
    const std::string t = trimmen(v);
    std::size_t i = 0;
    std::string c;  // the number in C form
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') c += '-';
        ++i;
    }
    bool ziffer = false;
    bool ganzNichtNull = false;
    std::string ganz;
    // A '.' anywhere before the comma is skipped as a thousands dot, so "1.234,5" reads 1234.5 and
    // "1..2" reads 12. Any other character, an 'E' included, rejects the text.
    for (; i < t.size() && t[i] != ','; ++i) {
        if (istZiffer(t[i])) {
            ganz += t[i];
            ziffer = true;
            if (t[i] != '0') ganzNichtNull = true;
        } else if (t[i] != '.') {
            return std::nullopt;
        }
    }
    std::string bruch;
    if (i < t.size()) {  // t[i] == ','
        // After the comma only digits may follow, so a second comma rejects the text. ",5" reads
        // 0.5 and "5," reads 5.
        for (++i; i < t.size(); ++i) {
            if (!istZiffer(t[i])) return std::nullopt;
            bruch += t[i];
            ziffer = true;
        }
    }
    // A text that is empty or holds only a sign is no number.
    if (!ziffer) return std::nullopt;
    c += ganz.empty() ? "0" : ganz;
    if (!bruch.empty()) c += '.' + bruch;
    double wert = 0;
    const auto r = std::from_chars(c.data(), c.data() + c.size(), wert);
    if (r.ec == std::errc::result_out_of_range) {
        // ganzNichtNull separates an overflow, which throws, from an underflow such as "0,000…1",
        // which reads as 0.
        if (ganzNichtNull) throw LaufzeitFehler(kFehlerUeberlauf);
        return 0.0;  // too small to tell from zero
    }
    if (r.ec != std::errc()) return std::nullopt;
    return wert;
}

bool istNumerisch(std::string_view v) {
    try {
        return zahlLesen(v).has_value();
    } catch (const LaufzeitFehler&) {
        return true;  // a number, only too large
    }
}

// Any text that zahlLesen cannot read gives 0, while a number that is too large still throws.
double zuDouble(std::string_view v) { return zahlLesen(v).value_or(0.0); }

float zuSingle(std::string_view v) {
    const double d = zuDouble(v);
    // The test before narrowing turns 1e39 into an overflow error instead of a float infinity.
    if (std::fabs(d) > static_cast<double>(FLT_MAX)) throw LaufzeitFehler(kFehlerUeberlauf);
    return static_cast<float>(d);
}

std::int16_t zuInteger(double v) { return ganzzahlPruefen<std::int16_t>(v); }

std::int16_t zuInteger(std::string_view v) {
    if (const auto z = zahlLesen(v)) return zuInteger(*z);
    const std::string g = grossbuchstaben(trimmen(v));
    // A text that is not a number gives -1 for "true" or "wahr" in any letter case, and 0 for
    // anything else.
    return (g == "TRUE" || g == "WAHR") ? std::int16_t{-1} : std::int16_t{0};
}

std::int32_t zuLong(std::string_view v) {
    if (const auto z = zahlLesen(v)) return ganzzahlPruefen<std::int32_t>(*z);
    const std::string g = grossbuchstaben(trimmen(v));
    return (g == "TRUE" || g == "WAHR") ? -1 : 0;
}

// Only the exact text "0" counts as zero; "0,0" and " 0" count as non-zero.
bool nichtNull(std::string_view text) { return text != "0"; }

double fuehrendeZahl(std::string_view v) {
    std::string c;
    std::string ziffern;
    bool vorzeichenErlaubt = true;
    bool punkt = false;
    for (char z : v) {
        // Blanks, TABs and LFs are skipped even inside the number, so "1 2" reads 12. A CR, a
        // comma or any other character ends the scan, so "3,5" reads 3.
        if (z == ' ' || z == '\t' || z == '\n') continue;
        if (vorzeichenErlaubt && (z == '+' || z == '-')) {
            if (z == '-') c = "-";
            vorzeichenErlaubt = false;
        } else if (istZiffer(z)) {
            ziffern += z;
            vorzeichenErlaubt = false;
        } else if (z == '.' && !punkt) {
            // A leading point gets a zero in front, so "-.5" reads -0.5. A lone "." becomes "0."
            // and gives 0.
            if (ziffern.empty()) ziffern = "0";
            ziffern += '.';
            punkt = true;
            vorzeichenErlaubt = false;
        } else {
            break;
        }
    }
    if (ziffern.empty() || ziffern == "0.") return 0.0;
    if (ziffern.back() == '.') ziffern.pop_back();
    c += ziffern;
    double wert = 0;
    const auto r = std::from_chars(c.data(), c.data() + c.size(), wert);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the double range: infinitely large, or too small to tell from 0.
        const bool gross = c.find_first_of("123456789") < c.find('.');
        if (!gross) return 0.0;
        return c[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return wert;
}

namespace {

// The value as the number shows it: 15 significant digits, in fixed
// notation without exponent ("2.97500000000000" for 2.5 * 1.19, whose
// binary value lies just below 2.975). Computed values thus round like the
// typed text they stand for.
std::string dezimalText15(double betrag) {
    if (betrag == 0) return "0";
    char buf[64];
    // Precision 14 gives 15 significant digits, and trailing zeros are kept. For 0.05 the text is
    // "5.00000000000000e-02", so punkt is -1 and the result is "0.0500000000000000".
    const auto r = std::to_chars(buf, buf + sizeof buf, betrag, std::chars_format::scientific, 14);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = s.find('e');
    std::string ziffern;
    for (const char c : s.substr(0, e))
        if (c != '.') ziffern += c;
    int exponent = 0;
    const std::string_view ex = s.substr(e + 1);
    // from_chars rejects a leading '+', so it is skipped, while a '-' is parsed with the number.
    std::from_chars(ex.data() + (ex[0] == '+' ? 1 : 0), ex.data() + ex.size(), exponent);
    // The decimal point stands after digit exponent + 1.
    const int stellen = static_cast<int>(ziffern.size());
    const int punkt = exponent + 1;
    if (punkt <= 0) return "0." + std::string(static_cast<std::size_t>(-punkt), '0') + ziffern;
    if (punkt >= stellen) return ziffern + std::string(static_cast<std::size_t>(punkt - stellen), '0');
    return ziffern.substr(0, static_cast<std::size_t>(punkt)) + "." + ziffern.substr(static_cast<std::size_t>(punkt));
}

}  // namespace

std::string formatZahl(double wert, int dezimalen, bool gruppieren) {
    if (!std::isfinite(wert)) return {};
    if (dezimalen < 0) dezimalen = 0;
    // The decimal text of the value (15 significant digits); halves of that
    // decimal value are rounded away from zero.
    const std::string text = dezimalText15(std::fabs(wert));
    const std::string_view s(text);
    const std::size_t punkt = s.find('.');
    std::string ganz(s.substr(0, punkt));
    std::string bruch = punkt == std::string_view::npos ? std::string() : std::string(s.substr(punkt + 1));
    const auto d = static_cast<std::size_t>(dezimalen);
    bool aufrunden = false;
    if (bruch.size() > d) {
        // The digit at position d decides the rounding, and a half rounds up in magnitude. For
        // 2.975 with d = 2, bruch is "975…", so "297" becomes "298" and the result is "2,98".
        aufrunden = bruch[d] >= '5';
        bruch.resize(d);
    } else {
        bruch.append(d - bruch.size(), '0');
    }
    std::string ziffern = ganz + bruch;
    if (aufrunden) {
        std::size_t i = ziffern.size();
        while (i > 0) {
            --i;
            if (ziffern[i] == '9') {
                ziffern[i] = '0';
            } else {
                ++ziffern[i];
                break;
            }
            // When the carry runs through every digit, a '1' is put in front. For 9.995 with d =
            // 2, "999" becomes "1000", which gives "10,00".
            if (i == 0) ziffern.insert(ziffern.begin(), '1');
        }
    }
    // The decimals are taken from the end, so the extra carry digit lands in the whole part.
    ganz = ziffern.substr(0, ziffern.size() - d);
    bruch = ziffern.substr(ziffern.size() - d);
    const bool nurNullen = ziffern.find_first_not_of('0') == std::string::npos;
    // A value that rounds to all zeros loses its sign, so -0.004 with 2 decimals gives "0,00".
    std::string aus = (wert < 0 && !nurNullen) ? "-" : "";
    if (gruppieren) {
        for (std::size_t i = 0; i < ganz.size(); ++i) {
            // A dot goes before each digit that has a multiple of three digits after it, so
            // "1234567" becomes "1.234.567".
            if (i > 0 && (ganz.size() - i) % 3 == 0) aus += '.';
            aus += ganz[i];
        }
    } else {
        aus += ganz;
    }
    if (d > 0) {
        aus += ',';
        aus += bruch;
    }
    return aus;
}

std::string format2Dez(double wert) { return formatZahl(wert, 2, false); }
std::string formatBetrag(double wert) { return formatZahl(wert, 2, true); }
std::string formatGanzzahl(double wert) { return formatZahl(wert, 0, true); }

std::string format2Dez(std::string_view text) {
    const auto z = zahlLesen(text);
    // A text that does not parse is returned unchanged, so a caller may pass any field through.
    return z ? format2Dez(*z) : std::string(text);
}

std::string formatBetrag(std::string_view text) {
    const auto z = zahlLesen(text);
    return z ? formatBetrag(*z) : std::string(text);
}

std::string formatGanzzahl(std::string_view text) {
    const auto z = zahlLesen(text);
    return z ? formatGanzzahl(*z) : std::string(text);
}

// 15 significant digits are used for a double and 7 for a float.
std::string zahlZuText(double wert) { return alsText(wert, 15); }
std::string singleZuText(float wert) { return alsText(static_cast<double>(wert), 7); }

}  // namespace dorvala
