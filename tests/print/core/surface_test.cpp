/*
 * Tests for converting between measurement strings and twips, parsing point lists, and
 * `DokumentFlaeche`: its page lifecycle, text placement, paragraph layout, overlays, lines,
 * polygons and pictures, plus line breaking in `FesteMetrik`. The fixture builds a surface over
 * fixed metrics, records the page count each time a page ends and sets a 10-point font. Every
 * drawing test must call `dokumentBeginnen` first, because drawing on a surface with no open
 * document throws. Expected positions follow from 100 twips per character and 240 per line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/text_metrics.h"
#include "testing/ohne_vorrechte.h"

namespace dorvala::druck {
namespace {

// Commas and points both act as the decimal mark, and surrounding blanks and unit case are
// ignored. A value in "mm" is multiplied by 56.7, so "12,5mm" gives 708.75, while a bare number is
// taken as twips. Thousands separators, other units, inner blanks and a lone sign give no value.
TEST(Massangabe, Lesen) {
    struct Fall {
        const char* text;
        std::optional<double> twips;
    };
    const Fall faelle[] = {
        {"12,5mm", 12.5 * 56.7},
        {"12.5mm", 12.5 * 56.7},
        {" 12,5 MM ", 12.5 * 56.7},
        {"-3mm", -3 * 56.7},
        {"0mm", 0.0},
        {"708", 708.0},
        {"-15,25", -15.25},
        {"+7", 7.0},
        {",5mm", 0.5 * 56.7},
        {"", std::nullopt},
        {"mm", std::nullopt},
        {"1.000,5mm", std::nullopt},
        {"12cm", std::nullopt},
        {"abc", std::nullopt},
        {"1 2mm", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto t = twipsAusMassangabe(f.text);
        // Checking presence first means `*f.twips` is only dereferenced when both sides hold a
        // value.
        ASSERT_EQ(t.has_value(), f.twips.has_value());
        if (t) {
            EXPECT_NEAR(*t, *f.twips, 1e-9);
        }
    }
}

// Twips go back to millimetres with a decimal comma, trailing zeros dropped and up to four
// decimals. One twip is 1 / 56.7 = 0.017636… mm and prints as "0,0176mm".
TEST(Massangabe, Schreiben) {
    EXPECT_EQ(massangabeMm(12.5 * 56.7), "12,5mm");
    EXPECT_EQ(massangabeMm(0), "0mm");
    EXPECT_EQ(massangabeMm(-56.7), "-1mm");
    EXPECT_EQ(massangabeMm(1), "0,0176mm");
}

// Points are separated by commas and coordinates by blanks, and blanks around a comma are
// tolerated. A single point, an incomplete pair, a non-number and an empty segment between commas
// are all rejected.
TEST(Massangabe, PunktListe) {
    const auto p = punkteLesen("0 0,10 0, 10 20 ,0 20");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->size(), 4u);
    EXPECT_EQ((*p)[2], (Punkt{10, 20}));
    EXPECT_FALSE(punkteLesen(""));
    EXPECT_FALSE(punkteLesen("1 2"));
    EXPECT_FALSE(punkteLesen("1 2,3"));
    EXPECT_FALSE(punkteLesen("1 2,a b"));
    EXPECT_FALSE(punkteLesen("1 2,,3 4"));
}

// The fake metrics: a character is size x 10 twips wide, a line 1.2 em.
class FlaecheTest : public ::testing::Test {
protected:
    FesteMetrik metrik;
    // Declared after `metrik`, so the metrics object is already constructed when the surface
    // receives it.
    DokumentFlaeche f{metrik};
    // Holds the page count seen at each end-of-page call, which names the page that just ended.
    std::vector<int> seitenEnden;

    void SetUp() override {
        f.setzeSeitenEnde([this] { seitenEnden.push_back(f.seitenAnzahl()); });
        f.setzeSchrift({"Arial", 10, false, false, false});  // 100 twips per character, 240 per line
    }

    // Pages are numbered from 1; `at` throws for a page that does not exist. Only text elements
    // are kept, in drawing order.
    std::vector<TextElement> texte(int seite) const {
        std::vector<TextElement> t;
        for (const auto& e : f.dokument().seiten.at(static_cast<std::size_t>(seite - 1)).elemente) {
            if (const auto* te = std::get_if<TextElement>(&e)) t.push_back(*te);
        }
        return t;
    }
};

TEST_F(FlaecheTest, SeitenUndSeitenEnde) {
    EXPECT_EQ(f.seitenAnzahl(), 0);
    f.dokumentBeginnen();
    EXPECT_EQ(f.seitenAnzahl(), 1);
    EXPECT_TRUE(f.dokumentOffen());
    EXPECT_DOUBLE_EQ(f.seitenBreite(), 11906);
    EXPECT_DOUBLE_EQ(f.seitenHoehe(), 16838);
    f.neueSeite();
    f.neueSeite();
    f.dokumentBeenden();
    // End-of-page fires once per page in order, including for the last page when the document is
    // ended.
    EXPECT_EQ(seitenEnden, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f.seitenAnzahl(), 3);
    EXPECT_FALSE(f.dokumentOffen());
    EXPECT_TRUE(f.dokument().abgeschlossen);

    // A new document replaces the old one.
    f.dokumentBeginnen();
    EXPECT_EQ(f.seitenAnzahl(), 1);
    EXPECT_FALSE(f.dokument().abgeschlossen);
}

// The handler runs before the next page opens, so its text lands on the page that is ending.
// `neueSeite` writes "1" on page 1, and `dokumentBeenden` writes "2" on page 2.
TEST_F(FlaecheTest, SeitenEndeZeichnetAufDieBeendeteSeite) {
    f.setzeSeitenEnde([this] {
        f.setzeAktX(0);
        f.setzeAktY(0);
        f.textAusgeben(std::to_string(f.seitenAnzahl()));
    });
    f.dokumentBeginnen();
    f.neueSeite();
    f.dokumentBeenden();
    ASSERT_EQ(texte(1).size(), 1u);
    EXPECT_EQ(texte(1)[0].text, "1");
    ASSERT_EQ(texte(2).size(), 1u);
    EXPECT_EQ(texte(2)[0].text, "2");
}

// Drawing, paging and ending all throw before a document is begun. Once it is open, the overlay
// calls, a one-point polygon (which `punkteLesen` rejects) and an unparseable measure also throw.
TEST_F(FlaecheTest, FehlbedienungenWerfen) {
    EXPECT_THROW(f.neueSeite(), LaufzeitFehler);
    EXPECT_THROW(f.textAusgeben("x"), LaufzeitFehler);
    EXPECT_THROW(f.dokumentBeenden(), LaufzeitFehler);
    f.dokumentBeginnen();
    EXPECT_THROW(f.overlayBeginnen(2), LaufzeitFehler);
    EXPECT_THROW(f.overlayBeenden(), LaufzeitFehler);
    EXPECT_THROW(f.polygon("1 2"), LaufzeitFehler);
    EXPECT_THROW(f.setzeAktXMass("zwölf"), LaufzeitFehler);
    // Starting a page from inside the end-of-page handler is refused.
    f.setzeSeitenEnde([this] { f.neueSeite(); });
    EXPECT_THROW(f.neueSeite(), LaufzeitFehler);
}

// "10mm" is 567 twips and "20mm" is 1134. Five characters advance X by 500 and leave Y unchanged,
// and 1067 / 56.7 = 18.8183 mm. `textBreite` counts characters rather than bytes, so "Grüße" is
// 500 wide.
TEST_F(FlaecheTest, TextRuecktXVor) {
    f.dokumentBeginnen();
    f.setzeAktXMass("10mm");
    f.setzeAktYMass("20mm");
    f.textAusgeben("Hallo");
    EXPECT_NEAR(f.aktX(), 567 + 500, 1e-9);
    EXPECT_NEAR(f.aktY(), 1134, 1e-9);
    EXPECT_EQ(f.aktXMm(), "18,8183mm");
    f.textAusgeben("");  // nothing, no move
    EXPECT_EQ(texte(1).size(), 1u);
    EXPECT_DOUBLE_EQ(f.textBreite("Grüße"), 500);

    // Turned by 90 degrees the text goes upwards.
    f.setzeTextWinkel(900);
    f.textAusgeben("abc");
    // The angle is given in tenths of a degree: at 900, X stays at 1067 while Y drops by the
    // 300-twip width of "abc".
    EXPECT_NEAR(f.aktX(), 1067, 1e-6);
    EXPECT_NEAR(f.aktY(), 1134 - 300, 1e-6);
    EXPECT_EQ(texte(1).back().winkel, 900);
}

// The single-property setters work without an open document and combine into one `Schrift` value.
TEST_F(FlaecheTest, SchriftEinzeln) {
    f.setzeSchriftName("Courier New");
    f.setzeSchriftGroesse(12);
    f.setzeSchriftFett(true);
    f.setzeSchriftKursiv(true);
    f.setzeSchriftUnterstrichen(true);
    EXPECT_EQ(f.schrift(), (Schrift{"Courier New", 12, true, true, true}));
    f.setzeSchriftFett(false);
    EXPECT_FALSE(f.schriftFett());
    EXPECT_EQ(f.schriftName(), "Courier New");
}

// Paragraph geometry: first line from current X, later ones from the left
// indent, right edge at page width - right indent.
TEST_F(FlaecheTest, AbsatzZeilen) {
    f.dokumentBeginnen();
    f.setzeLinkerEinzug(1000);
    f.setzeRechterEinzug(906);  // right edge at 11000 -> 10000 wide from the indent
    f.setzeAktX(3000);          // first line 8000 wide: 80 characters
    f.setzeAktY(500);
    // 30 words of 9 characters: 10 characters with the blank.
    std::string text;
    // Each word ends in the letter 'A' + i % 26, and a blank is placed before every word except
    // the first.
    for (int i = 0; i < 30; ++i) text += (i ? " " : "") + std::string("abcdefgh") + static_cast<char>('A' + i % 26);
    const double h = f.absatzHoehe(text);
    f.absatzAusgeben(text);
    const auto t = texte(1);
    // 8 words fit into 8000 (8 x 900 + 7 x 100 = 7900), 10 into 10000 (9900).
    ASSERT_EQ(t.size(), 4u);
    EXPECT_DOUBLE_EQ(t[0].x, 3000);
    EXPECT_DOUBLE_EQ(t[0].y, 500);
    EXPECT_DOUBLE_EQ(t[1].x, 1000);
    EXPECT_DOUBLE_EQ(t[1].y, 740);
    // Ten 9-character words joined by nine blanks make 99 characters.
    EXPECT_EQ(t[1].text.size(), 10u * 9 + 9);
    EXPECT_DOUBLE_EQ(h, 4 * 240);
    EXPECT_DOUBLE_EQ(f.aktY(), 500 + h);
    // After the paragraph, Y sits just below it and X returns to 0, not to the left indent.
    EXPECT_DOUBLE_EQ(f.aktX(), 0);
}

// The cases are codes 0, 1, 2 and 9. The last word "Ende" starts at the left edge for 0, at 11000
// - 400 = 10600 for 1, and at 1000 + 9600 / 2 = 5800 for 2. The first line is 10 × 900 + 9 × 100 =
// 9900 wide, leaving 100 twips free.
TEST_F(FlaecheTest, AbsatzBlocksatzUndAusrichtungen) {
    struct Fall {
        int ausrichtung;
        double xZweiteZeile;  // start of the single word of the last line
    };
    // Right edge 11906 - 906 = 11000, left 1000; lines hold 10 words
    // except the last with one ("Ende" = 400 wide).
    const Fall faelle[] = {{0, 1000}, {1, 11000 - 400}, {2, 1000 + (10000 - 400) / 2.0}, {9, 1000}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.ausrichtung);
        // Beginning again replaces the previous document, so page 1 holds only this case's lines.
        f.dokumentBeginnen();
        f.setzeLinkerEinzug(1000);
        f.setzeRechterEinzug(906);
        f.setzeAktX(1000);
        f.setzeAktY(0);
        f.setzeTextAusrichtung(fall.ausrichtung);
        std::string text;
        for (int i = 0; i < 10; ++i) text += "abcdefgh" + std::to_string(i) + " ";  // 9 characters each
        text += "Ende";
        f.absatzAusgeben(text);
        const auto t = texte(1);
        ASSERT_FALSE(t.empty());
        EXPECT_DOUBLE_EQ(t.back().x, fall.xZweiteZeile);
        EXPECT_EQ(t.back().text, "Ende");
        ASSERT_EQ(t.size(), 2u);
        // Justified: the nine blanks of the first line share the free 100
        // twips, so that it ends at the right edge; the last line is left-aligned.
        EXPECT_DOUBLE_EQ(t[0].wortAbstand, fall.ausrichtung == 9 ? 100 / 9.0 : 0.0);
        EXPECT_DOUBLE_EQ(t[1].wortAbstand, 0);
    }
}

// The painter widens every space character of a justified line; a no-break
// space inside a word takes its share like a blank.
TEST_F(FlaecheTest, AbsatzBlocksatzVerteiltAuchAufGeschuetzteLeerzeichen) {
    f.dokumentBeginnen();
    f.setzeLinkerEinzug(1000);
    f.setzeRechterEinzug(906);
    f.setzeAktX(1000);
    f.setzeAktY(0);
    f.setzeTextAusrichtung(9);
    std::string text;
    // Word 3 keeps nine characters because the two-byte sequence counts as one. That gives nine
    // blanks plus one protected space, so the 100 free twips split ten ways.
    for (int i = 0; i < 10; ++i)
        text += (i == 3 ? std::string("abcd\xC2\xA0"
                                      "fgh3")
                        : "abcdefgh" + std::to_string(i)) +
                " ";
    text += "Ende";
    f.absatzAusgeben(text);
    const auto t = texte(1);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[0].wortAbstand, 100 / 10.0);
}

// At 90 %, a line is 240 × 0.9 = 216 twips, and even an empty text measures one line. Text made
// only of blanks prints nothing but still advances Y by 216.
TEST_F(FlaecheTest, AbsatzZeilenAbstandUndLeererText) {
    f.dokumentBeginnen();
    f.setzeZeilenAbstandProzent(90);
    EXPECT_DOUBLE_EQ(f.absatzHoehe("kurz"), 240 * 0.9);
    EXPECT_DOUBLE_EQ(f.absatzHoehe(""), 240 * 0.9);
    f.absatzAusgeben("   ");
    EXPECT_TRUE(texte(1).empty());
    EXPECT_DOUBLE_EQ(f.aktY(), 216);
    // A word longer than a line is broken between characters.
    f.setzeLinkerEinzug(0);
    f.setzeRechterEinzug(11906 - 1000);  // 10 characters per line
    f.setzeAktX(0);
    // A 25-character word at 10 characters per line splits into lines of 10, 10 and 5.
    f.absatzAusgeben("abcdefghijklmnopqrstuvwxy");
    const auto t = texte(1);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "abcdefghij");
    EXPECT_EQ(t[2].text, "uvwxy");
}

// A paragraph running past the page end continues on a new page at the
// top margin, raising end-of-page; the measured height is the printed one.
TEST_F(FlaecheTest, AbsatzSeitenumbruch) {
    // The second margin becomes the starting Y after `dokumentBeginnen`, and the fourth is taken
    // off the page height: 16838 - 1838 = 15000.
    f.setzeRaender({0, 1000, 0, 1838});  // page end at 15000
    f.dokumentBeginnen();
    EXPECT_DOUBLE_EQ(f.aktY(), 1000);
    f.setzeLinkerEinzug(0);
    f.setzeRechterEinzug(11906 - 1000);  // one 10-character word per line
    f.setzeAktX(0);
    f.setzeAktY(14000);
    // Each word fills a 1000-wide line on its own, giving six lines and 6 × 240 = 1440 of height
    // however the page break falls. Page 2 starts at 1000 with two lines, so Y ends at 1480.
    const std::string text = "aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee ffffffffff";
    const double h = f.absatzHoehe(text);
    EXPECT_DOUBLE_EQ(h, 6 * 240);
    f.absatzAusgeben(text);
    EXPECT_EQ(seitenEnden, (std::vector<int>{1}));
    EXPECT_EQ(f.seitenAnzahl(), 2);
    // 14000, 14240, 14480, 14720 fit (14720 + 240 = 14960), then the break.
    ASSERT_EQ(texte(1).size(), 4u);
    ASSERT_EQ(texte(2).size(), 2u);
    EXPECT_DOUBLE_EQ(texte(2)[0].y, 1000);
    EXPECT_DOUBLE_EQ(f.aktY(), 1000 + 2 * 240);
}

// The starting Y lies below the page end, so a new page opens before anything is printed. With
// default margins, the text lands at Y 0.
TEST_F(FlaecheTest, AbsatzUnterDemSeitenendeBeginntNeueSeite) {
    f.dokumentBeginnen();
    f.setzeAktY(20000);
    f.absatzAusgeben("Text");
    EXPECT_EQ(f.seitenAnzahl(), 2);
    EXPECT_TRUE(texte(1).empty());
    ASSERT_EQ(texte(2).size(), 1u);
    EXPECT_DOUBLE_EQ(texte(2)[0].y, 0);
}

// The measured height must match the actual advance for an empty text, one word, a word longer
// than a line, and justified text with umlauts and "§".
TEST_F(FlaecheTest, MessenUndDruckenStimmenUeberein) {
    f.dokumentBeginnen();
    f.setzeLinkerEinzug(1360);
    f.setzeRechterEinzug(1200);
    f.setzeZeilenAbstandProzent(90);
    f.setzeTextAusrichtung(9);
    const std::string texte[] = {"", "ein Wort", std::string(300, 'x'),
                                 "Der Mieter ist verpflichtet, die Mietsache pfleglich zu behandeln und "
                                 "Schäden unverzüglich anzuzeigen. § 535 BGB gilt."};
    double y = 0;
    for (const auto& t : texte) {
        f.setzeAktX(2000);
        f.setzeAktY(y);
        const double h = f.absatzHoehe(t);
        f.absatzAusgeben(t);
        EXPECT_DOUBLE_EQ(f.aktY() - y, h) << t;
        y = f.aktY();
    }
}

// Overlays are drawn on a page of an ended document; each pass replaces the earlier overlay
// content, so only the second label remains. The paragraph inside the overlay breaks no page, so
// the count stays 2. Its line plus the label make the two overlay elements, and the page's own
// elements stay empty.
TEST_F(FlaecheTest, OverlayErsetztFruehereBeschriftung) {
    f.dokumentBeginnen();
    f.neueSeite();
    f.dokumentBeenden();
    for (const char* label : {"Vermieter", "  Mieter"}) {
        f.overlayBeginnen(1);
        f.setzeAktX(100);
        f.setzeAktY(100);
        f.textAusgeben(label);
        f.absatzAusgeben("kein Umbruch im Overlay");
        f.overlayBeenden();
    }
    const auto& s = f.dokument().seiten[0];
    ASSERT_EQ(s.overlay.size(), 2u);
    EXPECT_EQ(std::get<TextElement>(s.overlay[0]).text, "  Mieter");
    EXPECT_TRUE(s.elemente.empty());
    EXPECT_EQ(f.seitenAnzahl(), 2);
    EXPECT_TRUE(f.dokument().seiten[1].overlay.empty());
    // No drawing outside an overlay once the document is ended.
    EXPECT_THROW(f.textAusgeben("x"), LaufzeitFehler);
}

TEST_F(FlaecheTest, LinienPolygoneBilder) {
    const auto ordner = std::filesystem::temp_directory_path() / "dorvala_flaeche_test";
    std::filesystem::create_directories(ordner);
    // The nine bytes are accepted by the picture reader, while "kein_bild.jpg" holds plain text
    // and must be refused with number 481.
    const std::string jpeg("\xFF\xD8\xFF\xE0 jpeg", 9);
    std::ofstream(ordner / "bild.jpg", std::ios::binary) << jpeg;
    std::ofstream(ordner / "kein_bild.jpg", std::ios::binary) << "Text";

    f.dokumentBeginnen();
    f.setzeStiftBreite(15);
    f.linie(1, 2, 3, 4);
    f.polygon("0 0,100 0,100 100,0 100,0 0");
    f.bildDatei(ordner / "bild.jpg", 0, 0, 11906, 16838);
    f.bildDaten(jpeg, 10, 10, 20, 20);  // the same bytes: one picture in the pool
    try {
        f.bildDatei(ordner / "fehlt.jpg", 0, 0, 1, 1);
        FAIL();
    } catch (const LaufzeitFehler& e) {
        EXPECT_EQ(e.nummer, 53);
    }
    try {
        f.bildDatei(ordner / "kein_bild.jpg", 0, 0, 1, 1);
        FAIL();
    } catch (const LaufzeitFehler& e) {
        EXPECT_EQ(e.nummer, 481);
    }
    const auto& el = f.dokument().seiten[0].elemente;
    // The four elements are the line, the polygon and the two pictures; the failed reads add none.
    // Both pictures point to pool entry 0.
    ASSERT_EQ(el.size(), 4u);
    EXPECT_EQ(std::get<LinienElement>(el[0]), (LinienElement{1, 2, 3, 4, 15}));
    EXPECT_EQ(std::get<PolygonElement>(el[1]).punkte.size(), 5u);
    EXPECT_EQ(f.dokument().bilder.size(), 1u);
    EXPECT_EQ(std::get<BildElement>(el[3]).bild, 0u);
    std::filesystem::remove_all(ordner);
}

// A picture file that cannot be read is reported with the reader's own
// number and text: a picture without read permission is no missing one.
TEST_F(FlaecheTest, EinBildDasNichtGelesenWerdenKannNenntDenGrund) {
    // The process id in the folder name keeps concurrent runs from sharing files.
    const auto ordner = std::filesystem::temp_directory_path() / ("dorvala_bild_grund_" + std::to_string(::getpid()));
    std::filesystem::remove_all(ordner);
    // A folder given a picture's name must be refused with its own number, 75.
    std::filesystem::create_directories(ordner / "ordner.jpg");
    std::ofstream(ordner / "gesperrt.jpg", std::ios::binary) << std::string("\xFF\xD8\xFF\xE0 jpeg", 9);
    ::chmod((ordner / "gesperrt.jpg").c_str(), 0);
    dorvala::testing::demKindGeben(ordner);
    f.dokumentBeginnen();

    struct Fall {
        const char* datei;
        int nummer;
        const char* text;  // after "Das Bild <path>"
    } const faelle[] = {
        {"gesperrt.jpg", 70, " kann nicht gelesen werden."},
        {"fehlt.jpg", 53, " ist nicht vorhanden."},
        {"ordner.jpg", 75, " ist keine Datei, sondern ein Ordner und wird nicht gelesen."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        const auto pfad = ordner / fall.datei;
        // Only the message for number 75 lacks the "Das Bild " prefix.
        const std::string erwartet = (fall.nummer == 75 ? "" : "Das Bild ") + pfad.generic_string() + fall.text;
        // 0: as expected; 1: another number or text; 2: no error.
        const int ergebnis = dorvala::testing::ohneVorrechte([&] {
            try {
                f.bildDatei(pfad, 0, 0, 1, 1);
            } catch (const LaufzeitFehler& e) {
                if (e.nummer != fall.nummer || e.text() != erwartet) {
                    // On a mismatch, the actual number and text are printed so the failure can be
                    // read.
                    std::fprintf(stderr, "%d %s\n", e.nummer, e.text().c_str());
                    return 1;
                }
                return 0;
            }
            return 2;
        });
        EXPECT_EQ(ergebnis, 0) << erwartet;
    }
    // No failed read leaves a picture in the pool.
    EXPECT_TRUE(f.dokument().bilder.empty());
    std::filesystem::remove_all(ordner);
}

// The widths are so large that only hard breaks split lines. "\r\n" counts as one break, repeated
// blanks collapse, and the closing "\n\n" yields two empty lines. "zwei drei" is therefore 9 × 100
// = 900 wide.
TEST(Umbruch, HarteZeilenumbrueche) {
    FesteMetrik m;
    const Schrift s{"Arial", 10, false, false, false};
    const auto z = m.umbrechen("eins\r\nzwei  drei\n\n", s, 100000, 100000);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].woerter, (std::vector<std::string>{"eins"}));
    EXPECT_EQ(z[1].woerter, (std::vector<std::string>{"zwei", "drei"}));
    EXPECT_DOUBLE_EQ(z[1].breite, 900);
    EXPECT_TRUE(z[1].hartesEnde);
    EXPECT_TRUE(z[3].woerter.empty());
    // Characters are counted, not bytes, so "Grüße §" has seven.
    EXPECT_EQ(zeichenAnzahl("Grüße §"), 7u);
}

}  // namespace
}  // namespace dorvala::druck
