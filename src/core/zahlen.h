#pragma once

// Numbers under the fixed German rules: "," is the decimal comma, "." groups
// thousands. Never the machine's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorvala {

// The numeric grammar: blanks around, optional sign ("+"/"-"), digits with
// "." as group separator anywhere in the integer part, optionally "," and
// digits; at least one digit; nothing else. "1.5" is 15, "12," is 12, ",5" is
// 0.5; "1,2,3", "1e3", "5-", "12 €" are not numbers.
bool istNumerisch(std::string_view v);

// The value of a numeric text, nullopt when it is not numeric.
// Throws LaufzeitFehler(6) when the value lies beyond the double range.
std::optional<double> zahlLesen(std::string_view v);

// 0 for a non-numeric text (empty, letters, two commas); otherwise the value.
// Throws LaufzeitFehler(6) outside the range of the target type.
float zuSingle(std::string_view v);
double zuDouble(std::string_view v);

// Numeric text: rounded to a whole number, halves to the even neighbour;
// LaufzeitFehler(6) outside -32768..32767. Otherwise "TRUE"/"WAHR" (any
// letter case) give -1, everything else 0.
std::int16_t zuInteger(std::string_view v);
std::int16_t zuInteger(double v);  // rounding and overflow as above
// As zuInteger with the 32-bit range (overflow outside -2147483648..2147483647).
std::int32_t zuLong(std::string_view v);

// true unless the text is exactly "0".
bool nichtNull(std::string_view text);

// The leading number of a text, independent of any locale: blanks, TABs and
// line feeds anywhere are skipped, then an optional sign, digits and at most
// one "." as decimal point; reading stops at any other character. 0 when no
// digit is read.
double fuehrendeZahl(std::string_view v);

// Fixed-point formatting with the decimal comma; gruppieren puts "." between
// thousands. Halves are rounded away from zero on the decimal text of the
// value with 15 significant digits, the text the number shows (8.645 ->
// "8,65"; the computed 2.5 * 1.19 -> "2,98" like the typed "2,975"); "-0,00"
// is never written. Non-finite values give "".
std::string formatZahl(double wert, int dezimalen, bool gruppieren);

// "0.00": 1234.5 -> "1234,50".
std::string format2Dez(double wert);
// "#,##0.00": 1234.5 -> "1.234,50".
std::string formatBetrag(double wert);
// "#,##0": 1234 -> "1.234".
std::string formatGanzzahl(double wert);
// The same for a text: a numeric text is converted first ("1.234,50" ->
// "1234,50"); a text that is no number comes back unchanged.
std::string format2Dez(std::string_view text);
std::string formatBetrag(std::string_view text);
std::string formatGanzzahl(std::string_view text);

// A number as the runtime writes it in text (German): up to 15 significant
// digits, decimal comma, no grouping, trailing zeros dropped; very large or
// small values in exponent form ("1E+15", "1,5E-05"). 9.75 -> "9,75".
std::string zahlZuText(double wert);
// The same for single precision (7 significant digits): 35.4f -> "35,4".
std::string singleZuText(float wert);

}  // namespace dorvala
