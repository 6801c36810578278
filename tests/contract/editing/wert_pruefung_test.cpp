/*
 * Tests the value checks for typed field text: each check returns whether the text is accepted,
 * the text the field keeps, what is announced and, for some refusals, a reason. Most cases are
 * table rows fed through one helper. Date checks take a fixed "today", so short years, missing
 * month or year and dates after today give the same results on every run. pruefNachTyp picks a
 * check by value type, and ablehnungsGrund gives the sentence shown for a refused text.
 */
#include "contract/editing/wert_pruefung.h"

#include <gtest/gtest.h>

namespace dorvala::contract {
namespace {

// One table row: the input, whether it is accepted, the expected normal form if it is, and the
// expected announcement. On refusal the helper ignores danach, so refused rows leave it "".
struct Fall {
    const char* eingabe;
    bool angenommen;
    const char* danach;  // accepted: the normal form
    Ansage ansage;
};

// On refusal the check must hand the text back exactly as typed, so the field keeps what the user
// entered. The announcement is compared in both cases.
void pruefeTabelle(const std::vector<Fall>& faelle, const std::function<PruefErgebnis(std::string_view)>& pruefung) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const PruefErgebnis r = pruefung(f.eingabe);
        EXPECT_EQ(r.angenommen, f.angenommen);
        if (f.angenommen)
            EXPECT_EQ(r.text, f.danach);
        else
            EXPECT_EQ(r.text, f.eingabe);
        EXPECT_EQ(r.ansage, f.ansage);
    }
}

// Short aliases keep each table row on one line.
constexpr auto N = Ansage::Nichts;
constexpr auto B = Ansage::Piepen;
constexpr auto M = Ansage::NumerischeEingabe;

// Every accepted text here comes back unchanged, even ",,," and "". A refusal announces numeric
// entry rather than beeping.
TEST(WertPruefung, ZahlOhneKommaPrueftOhneZuAendern) {
    pruefeTabelle({{"", true, "", N},
                   {",,,", true, ",,,", N},
                   {"3,4,5", true, "3,4,5", N},
                   {"12", true, "12", N},
                   {"3 und 4", false, "", M},
                   {"zwei", false, "", M}},
                  pruefZahlOhneKomma);
}

// Points are dropped and a single comma is kept, so "1.250,5" becomes "1250,5". A second comma
// refuses. "..." and "" stay as typed.
TEST(WertPruefung, ZahlOhnePunkte) {
    pruefeTabelle({{"85,5", true, "85,5", N},
                   {"1.250", true, "1250", N},
                   {"1.250,5", true, "1250,5", N},
                   {"...", true, "...", N},
                   {"", true, "", N},
                   {"zwei", false, "", M},
                   {"1,2,3", false, "", M}},
                  pruefZahl);
}

TEST(WertPruefung, BetragFormatiertOderPiept) {
    pruefeTabelle({{"1234,5", true, "1.234,50", N},
                   {"1.234,5", true, "1.234,50", N},
                   {"1.2.3.4", true, "1.234,00", N},
                   {"0", true, "0,00", N},
                   {",5", true, "0,50", N},
                   {"-50", true, "-50,00", N},
                   {"-2.000.000,00", true, "-2.000.000,00", N},
                   {"999.999,00", true, "999.999,00", N},
                   {"", true, "", N},
                   {"12,345", false, "", B},
                   {"12,3,4", false, "", B},
                   {"50 €", false, "", B},
                   {"€€,5", false, "", B},
                   {"5,€", false, "", B},
                   {"abc", false, "", B},
                   // allowed characters only, but no number
                   {"-", false, "", B},
                   {",", false, "", B},
                   {"1-2", false, "", B},
                   {"12,3,", false, "", B},
                   {std::string(400, '9').c_str(), false, "", B}},
                  pruefBetrag);
}

TEST(WertPruefung, GanzzahlOhneDezimalen) {
    // The third argument is the number of decimals allowed: with 0, "12,0" is refused. The next
    // test shows that the second argument limits the digits before the comma.
    auto g = [](std::string_view t) { return pruefGanzzahl(t, -1, 0); };
    // Digits are grouped ("1234" becomes "1.234"). A trailing comma with nothing after it is
    // dropped ("12," becomes "12"). Refusals here announce nothing.
    pruefeTabelle({{"1234", true, "1.234", N},
                   {"1.234", true, "1.234", N},
                   {"12,", true, "12", N},
                   {"", true, "", N},
                   {"12,0", false, "", N},
                   {"abc", false, "", N},
                   {"-", false, "", N},
                   {"ä,", false, "", N}},
                  g);
}

TEST(WertPruefung, GanzzahlMitGrenzeVorDemKomma) {
    EXPECT_TRUE(pruefGanzzahl("123", 3, 0).angenommen);
    // With a limit of 3, four digits are refused, and a trailing comma does not change that.
    EXPECT_FALSE(pruefGanzzahl("1234", 3, 0).angenommen);
    EXPECT_FALSE(pruefGanzzahl("1234,", 3, 0).angenommen);
    // One allowed decimal keeps "12,5" as typed.
    EXPECT_EQ(pruefGanzzahl("12,5", 3, 1).text, "12,5");
}

TEST(WertPruefung, DatumAm20Mai2026) {
    // Fixed at 20 May 2026, so "7" fills in month and year (07.05.2026). "153" reads as day 15 of
    // month 3. All-zero texts and "abc" are accepted as "", while "15a" is refused. Six digits in
    // a general date give 2085 for "85". Year-month-day text is kept as typed. Five, seven and
    // nine digits are refused, and so is a day that does not exist, such as 31 February.
    const Datum heute{20, 5, 2026};
    auto d = [&](std::string_view t) { return pruefDatum(t, heute); };
    pruefeTabelle({{"", true, "", N},
                   {"0", true, "", N},
                   {"00", true, "", N},
                   {"abc", true, "", N},
                   {"00.00.0000", true, "", N},
                   {"0.0.2026", true, "", N},
                   {"7", true, "07.05.2026", N},
                   {"15", true, "15.05.2026", N},
                   {"35", false, "", N},
                   {"153", true, "15.03.2026", N},
                   {"1503", true, "15.03.2026", N},
                   {"150385", true, "15.03.2085", N},
                   {"15031985", true, "15.03.1985", N},
                   {"31022026", false, "", N},
                   {"15.3.1985", true, "15.03.1985", N},
                   {"15.3.85", true, "15.03.1985", N},
                   {"15.3", true, "15.03.2026", N},
                   {"15.03.2026", true, "15.03.2026", N},
                   {"2026-03-15", true, "2026-03-15", N},
                   {"2026-13-45", false, "", N},
                   {"15-03-2026", false, "", N},
                   {"12345", false, "", N},
                   {"1234567", false, "", N},
                   {"123456789", false, "", N},
                   {"31.02.2026", false, "", N},
                   {"15a", false, "", N}},
                  d);
}

TEST(WertPruefung, SechsstelligesJahrNimmtDasJahrhundertVonHeute) {
    // The century comes from today's year: today in 1999 turns "85" into 1985, and today in 2100
    // turns it into 2185.
    EXPECT_EQ(pruefDatum("150385", Datum{1, 1, 1999}).text, "15.03.1985");
    EXPECT_EQ(pruefDatum("150385", Datum{1, 1, 2100}).text, "15.03.2185");
}

// A date of birth never lies in the future: a short year takes the century
// that puts it on or before today.
TEST(WertPruefung, GeburtsdatumMitKurzemJahrLiegtNieInDerZukunft) {
    // Today is inclusive: "200526" stays in 2026, while "210526" moves back to 1926. "290228"
    // becomes 1928 because 1928 is a leap year, and "290200" keeps 2000.
    const Datum heute{20, 5, 2026};
    const struct {
        const char* text;
        const char* allgemein;
        const char* geburtsdatum;
    } faelle[] = {
        {"031182", "03.11.2082", "03.11.1982"},   {"150310", "15.03.2010", "15.03.2010"},
        {"200526", "20.05.2026", "20.05.2026"},   {"210526", "21.05.2026", "21.05.1926"},
        {"290228", "29.02.2028", "29.02.1928"},   {"290200", "29.02.2000", "29.02.2000"},
        {"03.11.82", "03.11.1982", "03.11.1982"}, {"03.11.29", "03.11.2029", "03.11.1929"},
        {"3.11.8", "03.11.2008", "03.11.2008"},   {"03111982", "03.11.1982", "03.11.1982"},
        {"15.3", "15.03.2026", "15.03.2026"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(pruefDatum(f.text, heute).text, f.allgemein) << f.text;
        const PruefErgebnis r = pruefDatum(f.text, heute, DatumArt::Geburtsdatum);
        EXPECT_TRUE(r.angenommen) << f.text;
        EXPECT_EQ(r.text, f.geburtsdatum) << f.text;
        // Going through the type dispatch must give the same text as calling the date check
        // directly.
        EXPECT_EQ(pruefNachTyp(WertTyp::Datum, f.text, heute, DatumArt::Geburtsdatum).text, f.geburtsdatum) << f.text;
    }
    // What no century makes a date stays refused.
    for (const char* text : {"310282", "321182", "31.02.82"})
        EXPECT_FALSE(pruefDatum(text, heute, DatumArt::Geburtsdatum).angenommen) << text;
}

// A date of birth that names a day after today is refused, in every form
// of input, with a beep and a reason of its own; any other date field takes
// the same text as before.
TEST(WertPruefung, GeburtsdatumNachHeuteWirdAbgelehnt) {
    // Mid-December lets day-only and day-month input land after today in the same year, while
    // "181" (18 January) stays before it. The May date shows a later month in the current year
    // refused as a birth date.
    const Datum dez17{17, 12, 2026};
    const Datum mai20{20, 5, 2026};
    const struct {
        Datum heute;
        const char* text;
        const char* allgemein;  // what another date field makes of it
        bool geburtsdatum;      // accepted as a date of birth, then as allgemein
    } faelle[] = {
        {dez17, "2512", "25.12.2026", false},       {dez17, "1812", "18.12.2026", false},
        {dez17, "1712", "17.12.2026", true},        {dez17, "25", "25.12.2026", false},
        {dez17, "17", "17.12.2026", true},          {dez17, "3", "03.12.2026", true},
        {dez17, "181", "18.01.2026", true},         {dez17, "25.12", "25.12.2026", false},
        {dez17, "01.01.2030", "01.01.2030", false}, {dez17, "01012030", "01.01.2030", false},
        {dez17, "18.12.2026", "18.12.2026", false}, {dez17, "17.12.2026", "17.12.2026", true},
        {dez17, "2030-01-01", "2030-01-01", false}, {dez17, "2026-12-18", "2026-12-18", false},
        {dez17, "2026-12-17", "2026-12-17", true},  {dez17, "1990-02-03", "1990-02-03", true},
        {mai20, "0311", "03.11.2026", false},       {mai20, "03.11.2082", "03.11.2082", false},
        {mai20, "7", "07.05.2026", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // The general check accepts every row and gives no reason.
        EXPECT_EQ(pruefDatum(f.text, f.heute), (PruefErgebnis{true, f.allgemein, Ansage::Nichts, {}}));
        // A refused birth date keeps the typed text, beeps and carries its own reason. The
        // dispatch by type must return the same result.
        const PruefErgebnis erwartet =
            f.geburtsdatum ? PruefErgebnis{true, f.allgemein, Ansage::Nichts, {}}
                           : PruefErgebnis{false, f.text, Ansage::Piepen, std::string(kGeburtsdatumInDerZukunft)};
        EXPECT_EQ(pruefDatum(f.text, f.heute, DatumArt::Geburtsdatum), erwartet);
        EXPECT_EQ(pruefNachTyp(WertTyp::Datum, f.text, f.heute, DatumArt::Geburtsdatum), erwartet);
    }
}

// No date field keeps a text that names no real date: a shorthand with a
// blank or another non-digit, a year-month-day text that is no calendar
// day. Refused silently with the text as typed, as a date of birth too.
TEST(WertPruefung, KeinDatumOhneEchtenKalendertag) {
    const Datum heute{17, 12, 2026};
    for (const char* text :
         {"2 1299", "2 122099", "2 5", "2 12", "1 2", "12 5", "2x1299", "2/1299", "15-3", "+5", "-5", "2099-99-99",
          "2099-12-3x", "1990-02-30", "2026-13-45", "2026-00-10", "2026-1-015", "2026 03-15", "2026-03-1５"}) {
        SCOPED_TRACE(text);
        // These refusals are silent (no beep, no reason) and keep the text as typed, the same for
        // both date kinds and through the dispatch.
        const PruefErgebnis abgelehnt{false, text, Ansage::Nichts, {}};
        EXPECT_EQ(pruefDatum(text, heute), abgelehnt);
        EXPECT_EQ(pruefDatum(text, heute, DatumArt::Geburtsdatum), abgelehnt);
        EXPECT_EQ(pruefNachTyp(WertTyp::Datum, text, heute, DatumArt::Geburtsdatum), abgelehnt);
    }
}

// What a date field keeps is a date again when it is checked anew (the
// field is left a second time, or the last field is checked before a save
// or a print): the same text, accepted.
TEST(WertPruefung, BehaltenerDatumstextBestehtJedePruefung) {
    const Datum heute{17, 12, 2026};
    for (const DatumArt art : {DatumArt::Allgemein, DatumArt::Geburtsdatum})
        for (const char* text : {"2 1299", "2 122099", "2 5", "3", "0311", "031182", "2.12.99", "2 .12.1999",
                                 "1990-02-03", "2099-12-03", "29.2.2028", "17.12.2026"}) {
            SCOPED_TRACE(text);
            // Texts the first check refuses are skipped. Some of them, such as "2 1299", are
            // refused in the test above.
            const PruefErgebnis erst = pruefDatum(text, heute, art);
            if (!erst.angenommen) continue;
            // Checking the kept text again must return an identical result, so leaving the field
            // twice or checking it before a save changes nothing.
            EXPECT_EQ(pruefDatum(erst.text, heute, art), erst);
        }
}

// In these cases a name counts as a birth date when, with outer blanks ignored, it ends in the
// word in either case. A name that only starts with it does not count.
TEST(WertPruefung, DatumArtNachFeldname) {
    EXPECT_EQ(datumArtVonName("0.0 Mieter 1 Geburtsdatum"), DatumArt::Geburtsdatum);
    EXPECT_EQ(datumArtVonName(" 0.0 Mieter 3 geburtsdatum "), DatumArt::Geburtsdatum);
    EXPECT_EQ(datumArtVonName("2.1 Mietvertrag Beginn"), DatumArt::Allgemein);
    EXPECT_EQ(datumArtVonName("Geburtsdatum Hinweis"), DatumArt::Allgemein);
    EXPECT_EQ(datumArtVonName(""), DatumArt::Allgemein);
}

TEST(WertPruefung, NachTyp) {
    const Datum heute{20, 5, 2026};
    // By the code as a tag's "TYP:" group holds it: 4 drops the points, 5
    // groups the digits.
    const struct {
        int code;
        const char* text;
        const char* ergebnis;
    } faelle[] = {
        {3, "5", "5,00"}, {2, "7", "07.05.2026"}, {4, "1.250", "1250"}, {5, "1234", "1.234"}, {6, "3,4", "3,4"},
    };
    // Code 3 formats an amount, 2 completes a date, 4 drops points, 5 groups digits, and 6 keeps
    // digits and commas as typed.
    for (const auto& f : faelle) EXPECT_EQ(pruefNachTyp(alsWertTyp(f.code), f.text, heute).text, f.ergebnis) << f.code;
    // For these codes any text is accepted unchanged, outer blanks included.
    for (int code : {0, 1, 7, 99, -1}) {
        const PruefErgebnis r = pruefNachTyp(alsWertTyp(code), " irgendwas ", heute);
        EXPECT_TRUE(r.angenommen);
        EXPECT_EQ(r.text, " irgendwas ");
    }
}

TEST(Ablehnungsgrund, OneSentenceByTypeAndWhatIsWrong) {
    struct Fall {
        WertTyp typ;
        const char* text;
        const char* grund;
    };
    // The sentence depends on the type and the fault: wrong characters, more than two decimals, or
    // any other invalid amount. The Text type gives an empty reason.
    const Fall faelle[] = {
        {WertTyp::Betrag, "12a", "Ein Betrag besteht nur aus Ziffern, Komma und Minus."},
        {WertTyp::Betrag, "1.000,5 €", "Ein Betrag besteht nur aus Ziffern, Komma und Minus."},
        {WertTyp::Betrag, "1,234", "Ein Betrag hat höchstens zwei Stellen nach dem Komma."},
        // Points are grouping and do not count as decimals.
        {WertTyp::Betrag, "1.234,567", "Ein Betrag hat höchstens zwei Stellen nach dem Komma."},
        {WertTyp::Betrag, "1-2", "Kein gültiger Betrag – bitte z. B. 1.250,50 eingeben."},
        {WertTyp::Datum, "31.02.2026", "Kein gültiges Datum – bitte als Tag.Monat.Jahr eingeben, z. B. 28.02.2026."},
        {WertTyp::Zahl, "zwei", "Hier ist eine Zahl einzugeben."},
        {WertTyp::ZiffernKomma, "3 und 4", "Hier ist eine Zahl einzugeben."},
        {WertTyp::Ganzzahl, "1,5", "Hier ist eine ganze Zahl ohne Nachkommastellen einzugeben."},
        {WertTyp::Text, "was auch immer", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ablehnungsGrund(f.typ, f.text), f.grund) << wertTypCode(f.typ) << " " << f.text;
    // Every refusal of the checks has its reason.
    for (const Fall& f : faelle) {
        if (f.typ == WertTyp::Text) continue;
        EXPECT_FALSE(pruefNachTyp(f.typ, f.text, Datum{20, 5, 2026}).angenommen) << f.text;
    }
}

}  // namespace
}  // namespace dorvala::contract
