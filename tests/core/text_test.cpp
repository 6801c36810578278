/*
 * Checks the German text helpers by their exact output. The areas covered are trimming and number
 * text, cutting UTF-8 strings by character, letter case, fields in delimited records, values in
 * bracketed tags, search-and-replace and the "||" line-break coding. Most tests loop over tables
 * of cases and print the failing case. The tag and field setters are read back with their getters,
 * so each pair is held to one rule.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include "core/fehler.h"

namespace dorvala {
namespace {

TEST(TextZuText, TrimsBlanksOnlyAndWritesNumbersGerman) {
    EXPECT_EQ(zuText(""), "");
    EXPECT_EQ(zuText("   "), "");
    EXPECT_EQ(zuText("  Mieter 1  "), "Mieter 1");
    EXPECT_EQ(zuText("\tx\r\n"), "\tx\r\n");  // TAB, CR and LF are no blanks
    EXPECT_EQ(zuText(9.75), "9,75");
    EXPECT_EQ(zuText(-3.0), "-3");
}

TEST(TextZeichen, CountsAndCutsByCharacters) {
    // "Müller" has more bytes than letters in UTF-8; counting and cutting work on decoded
    // characters, so no cut splits the ü.
    EXPECT_EQ(zeichenAnzahl("Müller"), 6u);
    EXPECT_EQ(zeichenLinks("Müller", 2), "Mü");
    EXPECT_EQ(zeichenRechts("Größe", 2), "ße");
    // Asking for more characters than exist returns the whole text.
    EXPECT_EQ(zeichenRechts("ab", 5), "ab");
    // zeichenMitte counts from 1: start 2 with length 3 on "Äpfel" gives "pfe". Without a length
    // it runs to the end, and a start past the end gives "".
    EXPECT_EQ(zeichenMitte("Äpfel", 2, 3), "pfe");
    EXPECT_EQ(zeichenMitte("Äpfel", 4), "el");
    EXPECT_EQ(zeichenMitte("ab", 9, 2), "");
    EXPECT_EQ(utf8Kodieren(utf8Dekodieren("Straße €")), "Straße €");
    // An invalid byte decodes to one replacement code point, and the characters around it survive.
    EXPECT_EQ(utf8Dekodieren("a\xFF"
                             "b"),
              (std::u32string{U'a', 0xFFFD, U'b'}));
}

TEST(TextZeichen, LetterCaseOfWindows1252Letters) {
    // ß stays as it is in upper case, while ä, é and œ get their capitals.
    EXPECT_EQ(grossbuchstaben("wahr äöü é œ ß"), "WAHR ÄÖÜ É Œ ß");
    EXPECT_EQ(kleinbuchstaben("C:/TEMP/ÄRGER.TXT"), "c:/temp/ärger.txt");
    // Plain ASCII: only the letters change, not their neighbours in the table.
    EXPECT_EQ(grossbuchstaben("@az[`AZ{ 09_~"), "@AZ[`AZ{ 09_~");
    EXPECT_EQ(kleinbuchstaben("@AZ[`az{ 09_~"), "@az[`az{ 09_~");
    EXPECT_EQ(kleinbuchstaben("NAME:Miete"), "name:miete");
    // An invalid byte stays as it is.
    EXPECT_EQ(kleinbuchstaben("A\xFF"
                              "B"),
              "a\xFF"
              "b");
    // Only letter case is ignored; a different digit still makes the names unequal.
    EXPECT_TRUE(gleichOhneGrossKlein("Seite001.CRQ", "seite001.crq"));
    EXPECT_FALSE(gleichOhneGrossKlein("seite001.crq", "seite002.crq"));
}

// One case: the 1-based field number n, the record and the expected field.
struct FeldFall {
    int n;
    const char* text;
    const char* erwartet;
};

TEST(TextFelder, FeldHolen) {
    // Numbers 0 and below read the first field, numbers past the end give "", and blanks inside a
    // field are kept.
    const FeldFall faelle[] = {
        {3, "a;b;c;d", "c"},   {4, "a;b;c;d", "d"}, {5, "a;b;c;d", ""}, {0, "a;b;c;d", "a"},
        {1, "a;b;c;d", "a"},   {-7, "a;b", "a"},    {2, "a;;c", ""},    {3, "a;b;", ""},
        {2, "x; b ;y", " b "}, {1, "", ""},         {2, "", ""},        {1, ";x", ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(feldHolen(f.n, ";", f.text), f.erwartet) << f.n << " " << f.text;
    // The delimiter may be longer than one character.
    EXPECT_EQ(feldHolen(2, "||", "a||b||c"), "b");
}

TEST(TextFelder, RestAbFeld) {
    // restAbFeld returns field n and all after it, trimmed: n = 2 on "x; a;b " gives "a;b", and n
    // past the last field gives "".
    const FeldFall faelle[] = {
        {2, "x; a;b ", "a;b"}, {3, "x", ""}, {1, " a;b ", "a;b"}, {0, " a ", "a"}, {2, "x;", ""}, {3, "a;b;c;d", "c;d"},
    };
    for (const auto& f : faelle) EXPECT_EQ(restAbFeld(f.n, ";", f.text), f.erwartet) << f.n << " " << f.text;
}

TEST(TextFelder, FeldErsetzen) {
    struct Fall {
        int n;
        const char* text;
        const char* neu;
        const char* erwartet;
    };
    // n of 0 or 1 replaces the first field. A value holding the delimiter is put in as it stands
    // and so adds fields.
    const Fall faelle[] = {
        {2, "a;b;c", "X", "a;X;c"},
        {2, "a;;c", "X", "a;X;c"},
        {3, "a;b;c", "", "a;b;"},
        {1, "a;b", "X", "X;b"},
        {0, "a;b", "X", "X;b"},
        {3, "a;b;", "X", "a;b;X"},
        {3, "a;b;c", "Z;Z", "a;b;Z;Z"},
        // too few fields: the record is kept and lengthened
        {4, "a;b", "X", "a;b;;X"},
        {2, "", "X", ";X"},
        {1, "", "X", "X"},
    };
    for (const auto& f : faelle) EXPECT_EQ(feldErsetzen(f.n, ";", f.text, f.neu), f.erwartet) << f.n << " " << f.text;

    // A full record: field 13, "12", becomes "44" with every other field unchanged, and the getter
    // reads the new value back.
    const std::string satz = "txtM705;100;200;3000;285;Arial;8;0;0;0;-1;7.1 Name;12;1;0;0";
    const std::string neu = feldErsetzen(13, ";", satz, "44");
    EXPECT_EQ(neu, "txtM705;100;200;3000;285;Arial;8;0;0;0;-1;7.1 Name;44;1;0;0");
    EXPECT_EQ(feldHolen(13, ";", neu), "44");
}

TEST(TextTags, TagWertHolen) {
    const std::string tag = "[NAME:0.0 Mieter 2 Name][TYP:1][LEN:75][SPR:0]";
    struct Fall {
        const char* schluessel;
        const char* tag;
        const char* erwartet;
    };
    // The key includes its colon, and the value runs from the key to the next closing bracket.
    // Square-bracket groups are searched before curly ones, the first match wins, and an empty key
    // finds nothing.
    const Fall faelle[] = {
        {"LEN:", tag.c_str(), "75"},
        {"NAME:", tag.c_str(), "0.0 Mieter 2 Name"},
        {"LOE:", tag.c_str(), ""},
        {"", tag.c_str(), ""},
        {"NAME:", "{NAME:geschweift}[TYP:2]", "geschweift"},
        {"NAME:", "{NAME:b}[NAME:e]", "e"},  // square brackets first
        {"NAME:", "[NAME:offen", ""},        // closing bracket missing
        {"NAME:", "[NAME:erster][NAME:zweiter]", "erster"},
        {"NAME:", "[name:klein]", ""},  // letter case counts
        {"NAME:", "[NAME: mit Blanks ]", " mit Blanks "},
        {"TYP:", "[TYP:]", ""},
        {"NAME:", "", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(tagWertHolen(f.schluessel, f.tag), f.erwartet) << f.schluessel << " " << f.tag;
}

TEST(TextTags, TagWertSetzen) {
    struct Fall {
        const char* schluessel;
        const char* tag;
        const char* wert;
        const char* erwartet;
    };
    // tagWertSetzen changes the first square-bracket group of the key. Without one it appends a
    // new group, even when a curly group holds the key.
    const Fall faelle[] = {
        {"TYP:", "[NAME:30 Vertragskosten][TYP:3]", "1", "[NAME:30 Vertragskosten][TYP:1]"},
        {"LEN:", "[NAME:30 Vertragskosten][TYP:3]", "75", "[NAME:30 Vertragskosten][TYP:3][LEN:75]"},
        {"NAME:", "[NAME:a][TYP:3][NAME:b]", "c", "[NAME:c][TYP:3][NAME:b]"},
        {"NAME:", "{NAME:alt}", "neu", "{NAME:alt}[NAME:neu]"},
        {"LOE:", "", "-1", "[LOE:-1]"},
        {"TYP:", "[TYP:3]", "", "[TYP:]"},
        {"TYP:", "[NAME:x][TYP:3", "1", "[NAME:x][TYP:1]"},  // an open group is closed
        {"", "[TYP:3]", "1", "[TYP:3]"},
    };
    for (const auto& f : faelle) {
        const std::string neu = tagWertSetzen(f.schluessel, f.tag, f.wert);
        EXPECT_EQ(neu, f.erwartet) << f.schluessel << " " << f.tag;
        // An empty key writes nothing, so there is no value to read back.
        if (*f.schluessel) {
            EXPECT_EQ(tagWertHolen(f.schluessel, neu), f.wert);
        }
    }
}

TEST(TextErsetzen, ErsetzenErstesUndAlle) {
    // Only the first occurrence changes; an empty or absent search text leaves the text as it was.
    EXPECT_EQ(ersetzenErstes("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(ersetzenErstes("a-b-c", "", "+"), "a-b-c");
    EXPECT_EQ(ersetzenErstes("a-b-c", "x", "+"), "a-b-c");
    EXPECT_EQ(ersetzenErstes("-a", "-", ""), "a");
    EXPECT_EQ(ersetzenErstes("a-", "-", "xy"), "axy");

    EXPECT_EQ(ersetzenAlle("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(ersetzenAlle("1.234.567", ".", ""), "1234567");
    EXPECT_EQ(ersetzenAlle("a\r\nb\r\nc", "\r\n", ";"), "a;b;c");
    EXPECT_EQ(ersetzenAlle("x", "", "y"), "x");
    // the search text formed anew by a replacement is replaced as well
    EXPECT_EQ(ersetzenAlle("aab", "ab", "b"), "b");
    EXPECT_EQ(ersetzenAlle("1..2", "..", "."), "1.2");
    // "1...2" becomes "1..2", then "1.2".
    EXPECT_EQ(ersetzenAlle("1...2", "..", "."), "1.2");
}

TEST(TextErsetzen, ErsetzenAlleEndsAlways) {
    // A replacement holding the search text replaces each original occurrence once.
    EXPECT_EQ(ersetzenAlle("a;b;c", ";", "; "), "a; b; c");
    EXPECT_EQ(ersetzenAlle("a.b", ".", ".."), "a..b");
    // A replacement that keeps forming the search text anew is stopped.
    EXPECT_THROW(ersetzenAlle("aab", "ab", "bbaa"), LaufzeitFehler);
}

TEST(TextErsetzen, ZeichenErsetzen) {
    // zeichenErsetzen trims the text and swaps each occurrence of a character, counted as a
    // character and not as a byte.
    EXPECT_EQ(zeichenErsetzen("  a;b;c  ", ";", ","), "a,b,c");
    EXPECT_EQ(zeichenErsetzen("Müller;Söhne", ";", ","), "Müller,Söhne");
    EXPECT_EQ(zeichenErsetzen("äbä", "ä", "o"), "obo");
    EXPECT_EQ(zeichenErsetzen(" a;b ", ";", ";"), "a;b");
    // An empty replacement changes no character; the text is only trimmed.
    EXPECT_EQ(zeichenErsetzen(" a;b ", ";", ""), "a;b");
    EXPECT_EQ(zeichenErsetzen("a;b", ";x", ",y"), "a,b");  // first characters count
}

TEST(TextUmbruch, KodierenUndDekodieren) {
    // Coding trims and turns each CR LF into "||"; decoding trims too (" | " gives "|").
    EXPECT_EQ(umbruchKodieren("  Zeile 1\r\nZeile 2  "), "Zeile 1||Zeile 2");
    EXPECT_EQ(umbruchDekodieren("Zeile 1||Zeile 2"), "Zeile 1\r\nZeile 2");
    EXPECT_EQ(umbruchKodieren("a\rb\nc"), "a\rb\nc");  // lone CR and LF stay
    EXPECT_EQ(umbruchKodieren("a\r\n\r\nb"), "a||||b");
    // Pairs are taken from the left, so "|||" decodes to CR LF followed by one "|".
    EXPECT_EQ(umbruchDekodieren("a|||b"), "a\r\n|b");
    EXPECT_EQ(umbruchDekodieren("||||"), "\r\n\r\n");
    EXPECT_EQ(umbruchDekodieren(" | "), "|");
    EXPECT_EQ(umbruchKodieren(""), "");
    // Each CR LF becomes two blanks, without trimming; lone CR and LF stay, as in "\r\r\n\n"
    // giving "\r  \n".
    EXPECT_EQ(umbruchZuLeerzeichen(" a\r\nb "), " a  b ");
    EXPECT_EQ(umbruchZuLeerzeichen("\r\r\n\n"), "\r  \n");
}

}  // namespace
}  // namespace dorvala
