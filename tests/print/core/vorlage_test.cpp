// The page-template reader on the recording surface.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "core/fehler.h"
#include "print/core/bild_leser.h"
#include "print/core/vorlage.h"
#include "vorlage_testhilfe.h"

namespace dorvala::druck {
namespace {

using testhilfe::Umgebung;
using testhilfe::zahlIm;

constexpr double kTw = 56.7;

// Same construction as in the document tests: the page reader's message for run-time error nr.
std::string seitenFehler(int nr) {
    return "Fehler in basMVEdit beim Laden des MV (Prozedur: ladeSeite) Fehler:" + std::to_string(nr) + " " +
           fehlerText(nr) + ". Bitte Meldung an die Brisvane GmbH.";
}

// Feeds single template lines through u.zeilen into an open document, with a left margin of 2 mm,
// a top margin of 3 mm and a line spacing of 4 mm. Absolute positions therefore gain the margins,
// e.g. x 10 becomes 12 mm.
class VorlageZeile : public ::testing::Test {
protected:
    void SetUp() override {
        u.einstellungen.linkerRand = 2.0f;
        u.einstellungen.obererRand = 3.0f;
        u.einstellungen.zeilenAbstand = 4.0f;
        u.dokumentOeffnen();
    }
    // The reader reports through its results, never through the message port.
    void TearDown() override { EXPECT_TRUE(u.tp.meldungen.gezeigt().empty()); }
    // The surface's log of every call the reader made, in call order.
    const std::vector<std::string>& log() const { return u.flaeche.protokoll(); }
    Umgebung u;
};

// --- "txt" ------------------------------------------------------------------

TEST_F(VorlageZeile, TxtSetztSchriftPositionUndText) {
    // x 10 plus margin 2 gives 12 mm, or 680.4 twips; y 20 plus margin 3 gives 23 mm. Italic and
    // underline are off, the same as the surface's default, so they are not written.
    u.zeilen({"txt;10;20;Arial;10;1;0;0;;Hallo Welt"});
    EXPECT_EQ(log(), (std::vector<std::string>{"schriftName \"Arial\"", "schriftGroesse 10", "schriftFett 1",
                                               "aktX 680.4",   // 12 mm
                                               "aktY 1304.1",  // 23 mm
                                               "text 680.4 1304.1 \"Hallo Welt\""}));
    // aktY is kept in mm with the top margin included.
    EXPECT_FLOAT_EQ(u.zustand.aktY, 23.0f);
    EXPECT_TRUE(u.zeilenMeldungen.empty());
}

TEST_F(VorlageZeile, SchriftCacheSchreibtNurGeaenderteWerte) {
    // The bold field accepts "1", "TRUE" and "WAHR", and italic and underline accept "-1". Each is
    // written only when it changes, so bold appears once although lines three and four both set
    // it.
    u.zeilen({"txt;10;20;Arial;10;0;0;0;;a", "txt;10;30;Arial;10;0;0;0;;b", "txt;10;40;Arial;10;TRUE;0;0;;c",
              "txt;10;50;Arial;12;WAHR;1;-1;;d"});
    EXPECT_EQ(u.flaeche.zeilenMit("schriftName").size(), 1u);
    EXPECT_EQ(u.flaeche.zeilenMit("schriftGroesse"),
              (std::vector<std::string>{"schriftGroesse 10", "schriftGroesse 12"}));
    EXPECT_EQ(u.flaeche.zeilenMit("schriftFett"), (std::vector<std::string>{"schriftFett 1"}));
    EXPECT_EQ(u.flaeche.zeilenMit("schriftKursiv"), (std::vector<std::string>{"schriftKursiv 1"}));
    EXPECT_EQ(u.flaeche.zeilenMit("schriftUnterstrichen"), (std::vector<std::string>{"schriftUnterstrichen 1"}));
    EXPECT_EQ(u.zustand.schrift.name, "Arial");
    EXPECT_FLOAT_EQ(u.zustand.schrift.groesse, 12.0f);
}

TEST_F(VorlageZeile, TxtOhneTextBewegtNichts) {
    // Empty, blank or missing text draws nothing. "+" does not advance aktY either, so the empty
    // check comes before the vertical rule.
    u.zustand.aktY = 50.0f;
    u.zeilen({"txt;10;+;Arial;10;0;0;0;;", "txt;10;+;Arial;10;0;0;0;;   ", "txt;10;+;Arial;10;0;0;0"});
    EXPECT_TRUE(log().empty());
    EXPECT_FLOAT_EQ(u.zustand.aktY, 50.0f);
}

TEST_F(VorlageZeile, TxtMitSemikolaUndDatum) {
    u.tp.uhr.datum = {5, 3, 2024};
    // Everything after the ninth field is the text, semicolons and inner spaces included. Only a
    // text that is exactly "$DATE" after trimming becomes the clock's date as day.month.year.
    // "$date" and "am $DATE" stay literal.
    u.zeilen({"txt;10;20;Arial;10;0;0;0;;a; b ;c", "txt;10;+;Arial;10;0;0;0;;$DATE", "txt;10;+;Arial;10;0;0;0;;$date",
              "txt;10;+;Arial;10;0;0;0;;am $DATE", "txt;10;+;Arial;10;0;0;0;; $DATE "});
    std::vector<std::string> texte;
    for (const auto& z : u.flaeche.zeilenMit("text")) texte.push_back(z.substr(z.find('"')));
    EXPECT_EQ(texte, (std::vector<std::string>{"\"a; b ;c\"", "\"05.03.2024\"", "\"$date\"", "\"am $DATE\"",
                                               "\"05.03.2024\""}));
}

TEST_F(VorlageZeile, TxtLeeresXFeldSetztBeiAktuellemXFort) {
    // The surface's current X is set directly, as if earlier drawing had left it there.
    u.flaeche.setzeAktX(20 * kTw);
    u.zeilen({"txt;;20;Arial;10;0;0;0;7;a",        // 20 + 7 + 2
              "txt; 30 ;20;Arial;10;0;0;0;7;b"});  // field 9 unused: 30 + 2
    EXPECT_NEAR(zahlIm(u.flaeche, "text", 0), 29 * kTw, 0.01);
    EXPECT_NEAR(zahlIm(u.flaeche, "text", 1), 32 * kTw, 0.01);
}

// --- The vertical field rule --------------------------------------------------

struct YFall {
    // Field 3 as written, aktY before the line, and the expected aktY and drawn y in mm.
    const char* feld;
    float vorher;
    float y;  // position and aktY afterwards
};

// Parameterised over YFall, with VorlageZeile's margins and line spacing.
class VertikaleRegel : public VorlageZeile, public ::testing::WithParamInterface<YFall> {};

TEST_P(VertikaleRegel, TxtLinUndParendFolgenDerselbenRegel) {
    const YFall& f = GetParam();
    // The same y field is given to a text line and to a line with no end y.
    const std::vector<std::string> zeilen = {
        std::string("txt;10;") + f.feld + ";Arial;10;0;0;0;;x",
        std::string("lin;10;") + f.feld + ";20;;1",
    };
    for (const auto& zeile : zeilen) {
        // Each line starts from the same aktY and an empty log, so the two lines do not influence
        // each other.
        u.zustand.aktY = f.vorher;
        u.flaeche.protokollLeeren();
        u.zeilen({zeile});
        EXPECT_FLOAT_EQ(u.zustand.aktY, f.y) << zeile;
        // A text line logs its y as "aktY". For a drawn line the y is read from the "linie" entry.
        const double y = zeile[0] == 't' ? zahlIm(u.flaeche, "aktY") : zahlIm(u.flaeche, "linie", 0, 2);
        EXPECT_NEAR(y, f.y * kTw, 0.01) << zeile;
    }
}

// Empty or blank keeps aktY, and "+" adds the 4 mm spacing. A number is mm plus the 3 mm margin,
// with a decimal comma ("12,5" gives 15.5). Anything else, "++" included, counts as 0 and gives
// just the margin, 3.
INSTANTIATE_TEST_SUITE_P(Faelle, VertikaleRegel,
                         ::testing::Values(YFall{"", 50.0f, 50.0f}, YFall{"  ", 50.0f, 50.0f}, YFall{"+", 50.0f, 54.0f},
                                           YFall{" + ", 50.0f, 54.0f}, YFall{"20", 50.0f, 23.0f},
                                           YFall{"12,5", 50.0f, 15.5f}, YFall{"abc", 50.0f, 3.0f},
                                           YFall{"++", 50.0f, 3.0f}));

// "frei" moves aktY by the given mm without adding line spacing: 50 + 7.5 − 10 = 47.5. "x" changes
// nothing, and nothing is drawn.
TEST_F(VorlageZeile, FreiVerschiebtOhneZeilenabstand) {
    u.zustand.aktY = 50.0f;
    u.zeilen({"frei;7,5", "frei;-10", "frei;x"});
    EXPECT_FLOAT_EQ(u.zustand.aktY, 47.5f);
    EXPECT_TRUE(log().empty());
}

// --- "parstart", "par", "parend" ---------------------------------------------

TEST_F(VorlageZeile, AbsatztextWirdGesammeltUndNichtGeleert) {
    // "par" appends a space and its trimmed text even without a preceding "parstart".
    u.zeilen({"par;ohne Anfang"});
    EXPECT_EQ(u.zustand.absatzText, " ohne Anfang");
    // A bare "parstart" empties the text. "par;" then adds a lone space, and the next "par" adds a
    // space plus "eins; zwei", which gives two leading spaces.
    u.zeilen({"parstart", "par;", "par;eins; zwei "});
    EXPECT_EQ(u.zustand.absatzText, "  eins; zwei");
    // "parstart" with text replaces the buffer with that trimmed text. "parend" draws the
    // paragraph but leaves the buffer filled, so two "parend" lines draw it twice.
    u.zeilen({"parstart; Text ; mit ; Semikolon ", "parend;20;30;Arial;10;0;0;0", "parend;20;+;Arial;10;0;0;0"});
    EXPECT_EQ(u.flaeche.zeilenMit("absatz").size(), 2u);
    EXPECT_EQ(u.zustand.absatzText, "Text ; mit ; Semikolon");
    // The kept text grows, since "parend" never clears it.
    u.zeilen({"par;mehr"});
    EXPECT_EQ(u.zustand.absatzText, "Text ; mit ; Semikolon mehr");
}

TEST_F(VorlageZeile, ParendStandardwerteUndWiederherstellung) {
    // Without fields 10 to 12, "parend" writes the default alignment, indents and spacing, draws,
    // and then writes the surface's neutral values back. The left indent is 1360 twips plus the 2
    // mm margin (113.4), which gives 1473.4.
    u.zeilen({"parstart;Hallo Welt", "parend;20;30;Arial;10;0;0;0"});
    EXPECT_EQ(log(), (std::vector<std::string>{"schriftName \"Arial\"", "schriftGroesse 10",
                                               "aktX 1247.4",  // 22 mm
                                               "aktY 1871.1",  // 33 mm
                                               "textAusrichtung 9",
                                               "linkerEinzug 1473.4",  // 1360 + 2 mm
                                               "rechterEinzug 1200", "zeilenAbstand 90",
                                               "absatz 1247.4 1871.1 \"Hallo Welt\"", "textAusrichtung 0",
                                               "linkerEinzug 0", "rechterEinzug 0", "zeilenAbstand 100"}));
    // One line of the test metrics at 10 pt and 90 %: 216 twips.
    EXPECT_FLOAT_EQ(u.zustand.aktY, static_cast<float>(33.0 + 216 / kTw - 4.0));
}

TEST_F(VorlageZeile, ParendEigeneEinzuegeUndAbstand) {
    // Fields 10, 11 and 12 replace the left indent, right indent and spacing. The margin is still
    // added to the left indent only.
    u.zeilen({"parstart;x", "parend;20;30;Arial;10;0;0;0;;500;800;120"});
    EXPECT_NEAR(zahlIm(u.flaeche, "linkerEinzug"), 500 + 2 * kTw, 0.01);
    EXPECT_EQ(u.flaeche.zeilenMit("rechterEinzug")[0], "rechterEinzug 800");
    EXPECT_EQ(u.flaeche.zeilenMit("zeilenAbstand")[0], "zeilenAbstand 120");
}

// Field 2 of a "parend" line, the expected current X in mm, and the expected left indent in twips.
struct XFall {
    const char* feld;
    double x;       // mm, current X written (left offset 2 included)
    double einzug;  // twips, left indent written
};

class ParendX : public VorlageZeile, public ::testing::WithParamInterface<XFall> {};

// X field ranges: empty means current X plus field 9 plus margin. 0 to 1000 (rounded) is an
// absolute mm position plus margin. Above 1000, the excess mm widens the left indent and X starts
// at the indent plus field 9. A negative value keeps the current X and narrows the indent. A
// non-number is absolute 0.
TEST_P(ParendX, BereichDesXFelds) {
    const XFall& f = GetParam();
    u.flaeche.setzeAktX(20 * kTw);  // the control's current X before: 20 mm
    u.flaeche.protokollLeeren();
    u.zeilen({"parstart;x", std::string("parend;") + f.feld + ";30;Arial;10;0;0;0;7"});
    EXPECT_NEAR(zahlIm(u.flaeche, "aktX"), f.x * kTw, 0.01);
    EXPECT_NEAR(zahlIm(u.flaeche, "linkerEinzug"), f.einzug, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ParendX,
                         ::testing::Values(XFall{"", 20 + 7 + 2, 1360 + 2 * kTw},        // continue at the current X
                                           XFall{"20", 20 + 2, 1360 + 2 * kTw},          // absolute; field 9 unused
                                           XFall{"0", 0 + 2, 1360 + 2 * kTw},            // absolute range starts at 0
                                           XFall{"1000", 1000 + 2, 1360 + 2 * kTw},      // still absolute
                                           XFall{"1000,4", 1000.4 + 2, 1360 + 2 * kTw},  // rounds to 1000
                                           XFall{"1001", 1 + 1360 / kTw + 7 + 2,
                                                 1 * kTw + 1360 + 2 * kTw},  // indent range
                                           XFall{"1005", 5 + 1360 / kTw + 7 + 2, 5 * kTw + 1360 + 2 * kTw},
                                           XFall{"-5", 20 + 7 + 2, -5 * kTw + 1360 + 2 * kTw},  // narrows the indent
                                           XFall{"abc", 0 + 2, 1360 + 2 * kTw}));  // not a number: absolute 0

// A paragraph of four lines followed by a "+" text, so the text's y shows how far the paragraph
// moved aktY.
TEST_F(VorlageZeile, PlusNachParendBeginntUnterDemAbsatz) {
    // 300 characters at 100 twips each over a 9346 twips wide line: 4 lines.
    std::string text;
    for (int i = 0; i < 30; ++i) text += "wort12345 ";
    u.zeilen({"parstart;" + text, "parend;20;+;Arial;10;0;0;0"});
    const double hoehe = 4 * 216.0;
    // "+" put the paragraph top at 0 + 4 mm. aktY then adds the four lines (864 twips) less the 4
    // mm spacing.
    EXPECT_FLOAT_EQ(u.zustand.aktY, static_cast<float>(0 + 4 + hoehe / kTw - 4));
    u.zeilen({"txt;10;+;Arial;10;0;0;0;;danach"});
    // Top of the paragraph (4 mm) plus its measured height.
    EXPECT_NEAR(zahlIm(u.flaeche, "text", 0, 2), 4 * kTw + hoehe, 0.05);
}

// --- "lin", "rec", "bmp" -------------------------------------------------------

TEST_F(VorlageZeile, LinieWaagrechtOderMitAbsolutemEnde) {
    // Field 5 empty: a horizontal line at the "+" position of 24 mm. The end X 30 is absolute,
    // with the margin giving 32 mm (1814.4).
    u.zustand.aktY = 20.0f;
    u.zeilen({"lin;10;+;30;;5"});
    EXPECT_EQ(log(), (std::vector<std::string>{"stiftBreite 5", "linie 680.4 1360.8 1814.4 1360.8"}));
    u.flaeche.protokollLeeren();
    // "50" ends the line at 53 mm (3005.1), and the second line starts at 28 mm after "+". A blank
    // or "+" end field counts as 0 and gives only the 3 mm margin, 170.1. The pen width is written
    // before every line, even when unchanged.
    u.zeilen({"lin;10;+;30;50;2", "lin;10;;30; ;0", "lin;10;;30;+;0"});
    EXPECT_EQ(log(), (std::vector<std::string>{"stiftBreite 2", "linie 680.4 1587.6 1814.4 3005.1", "stiftBreite 0",
                                               "linie 680.4 1587.6 1814.4 170.1", "stiftBreite 0",
                                               "linie 680.4 1587.6 1814.4 170.1"}));
    // Empty y fields keep aktY, so the last "+" left it at 28.
    EXPECT_FLOAT_EQ(u.zustand.aktY, 28.0f);
}

// "rec" adds no margins and rounds to whole twips. Field 4 is the width, so x runs from 10 to 40
// mm (567 to 2268). Field 5 is the height, so y runs from 20 to 26 mm (1134 to 1474).
TEST_F(VorlageZeile, RechteckOhneLinkenRand) {
    u.zustand.aktY = 20.0f;
    u.zeilen({"rec;10;;30;6"});
    EXPECT_EQ(log().back(), "polygon \"567 1134,2268 1134,2268 1474,567 1474,567 1134\"");
    EXPECT_FLOAT_EQ(u.zustand.aktY, 20.0f);
    // "+": aktY 24, the outline is h + one line spacing tall.
    u.zeilen({"rec;10;+;30;6"});
    // With "+", aktY becomes 24, and the outline is 6 + 4 mm tall: 1361 to 1928.
    EXPECT_EQ(log().back(), "polygon \"567 1361,2268 1361,2268 1928,567 1928,567 1361\"");
    EXPECT_FLOAT_EQ(u.zustand.aktY, 24.0f);
    // An absolute y gains the top margin (53 mm, 3005) and the outline is just 6 mm tall. No pen
    // width is ever written for rectangles.
    u.zeilen({"rec;10;50;30;6"});
    EXPECT_EQ(log().back(), "polygon \"567 3005,2268 3005,2268 3345,567 3345,567 3005\"");
    EXPECT_FLOAT_EQ(u.zustand.aktY, 53.0f);
    EXPECT_TRUE(u.flaeche.zeilenMit("stiftBreite").empty());
    // "lin" and "txt" at x 10 start 2 mm further right.
    u.zeilen({"lin;10;50;20;;1"});
    EXPECT_NEAR(zahlIm(u.flaeche, "linie"), 12 * kTw, 0.01);
}

TEST_F(VorlageZeile, BildAusDemVorlagenordner) {
    // The picture lies in the template folder; the name in the line has a trailing space that must
    // be trimmed.
    testhilfe::dateiSchreiben(u.ordner.pfad() / "logo.jpg", testhilfe::jpegBytes());
    u.zustand.aktY = 20.0f;
    u.zeilen({"bmp;10;+;30;;logo.jpg "});
    const auto bilder = u.flaeche.zeilenMit("bildDatei");
    ASSERT_EQ(bilder.size(), 1u);
    // For a picture, "+" is not the line step: y becomes 0 plus the 3 mm margin (170.1), and an
    // empty end y is the same. X 10 and 30 gain the 2 mm margin.
    EXPECT_EQ(bilder[0], "bildDatei \"" + (u.ordner.pfad() / "logo.jpg").string() + "\" 680.4 170.1 1814.4 170.1");
    // A picture does not move aktY.
    EXPECT_FLOAT_EQ(u.zustand.aktY, 20.0f);
}

// --- Pages: messages, run-time errors, encodings ----------------------------------

class VorlageSeite : public ::testing::Test {
protected:
    void SetUp() override { u.dokumentOeffnen(); }
    void TearDown() override { EXPECT_TRUE(u.tp.meldungen.gezeigt().empty()); }
    void seite(const std::vector<std::string>& zeilen, std::string_view name = "seite001.mvq") {
        testhilfe::dateiSchreiben(u.ordner.pfad() / name, testhilfe::seitenText(zeilen));
        // Each call replaces erg, so a test that loads several pages sees only the last result.
        erg = ladeSeite(u.ordner.pfad() / name, u.flaeche, u.kx);
    }
    std::vector<std::string> texte() const {
        std::vector<std::string> t;
        // Keeps only the quoted part of each text entry, so positions do not enter the comparison.
        for (const auto& z : u.flaeche.zeilenMit("text")) t.push_back(z.substr(z.find('"')));
        return t;
    }
    std::vector<std::string> meldungsTexte() const { return testhilfe::texte(erg.meldungen); }
    Umgebung u;
    VorlagenErgebnis erg;
};

TEST_F(VorlageSeite, LeerzeilenZeichnenNichts) {
    // Blank and space-only lines are skipped without a message.
    seite({"", "   ", "", "  "});
    EXPECT_TRUE(u.flaeche.protokoll().empty());
    EXPECT_TRUE(erg.ok);
    EXPECT_TRUE(erg.meldungen.empty());
}

TEST_F(VorlageSeite, UnbekannteWoerterMeldenUndDieSeiteGehtWeiter) {
    // Unknown words, case variants and comment lines are each reported with their trimmed line.
    // The page goes on after each one, so "zwei" is still drawn.
    seite({"  Parstart;x  ", "txt;10;10;Arial;10;0;0;0;;eins", "", "TXT;10;10;Arial;10;0;0;0;;nein", "' Kommentar",
           "txt;10;20;Arial;10;0;0;0;;zwei"});
    const std::filesystem::path datei = u.ordner.pfad() / "seite001.mvq";
    // Number 0, no title, the file and its line (blank lines count).
    EXPECT_EQ(erg.meldungen, (std::vector<VorlagenMeldung>{
                                 {0, "Parameter-Fehler in der Zeile: Parstart;x", "", datei, 1},
                                 {0, "Parameter-Fehler in der Zeile: TXT;10;10;Arial;10;0;0;0;;nein", "", datei, 4},
                                 {0, "Parameter-Fehler in der Zeile: ' Kommentar", "", datei, 5}}));
    // Parameter errors do not make the page fail, and each is also appended to kx's log.
    EXPECT_TRUE(erg.ok);
    EXPECT_EQ(u.kx.protokoll.alle(), erg.meldungen);
    EXPECT_EQ(texte(), (std::vector<std::string>{"\"eins\"", "\"zwei\""}));
}

TEST_F(VorlageSeite, LaufzeitfehlerBeendetDenRestDerSeite) {
    struct Fall {
        const char* zeile;
        int fehler;
    };
    const Fall faelle[] = {
        {"lin;1;2;3;4;40000", kFehlerUeberlauf},               // pen width beyond 16 bits
        {"parend;40000;10;Arial;10;0;0;0", kFehlerUeberlauf},  // X range test
        {"txt;10;;Arial;10;99999;0;0;;x", kFehlerUeberlauf},   // bold switch
        {"bmp;1;1;2;2;fehlt.jpg", kFehlerDateiNichtGefunden},
    };
    // The fixture is reused, so the log and reader state are reset before each case.
    for (const Fall& f : faelle) {
        u.flaeche.protokollLeeren();
        u.zustand = {};
        // The failing line is always the third line of the file.
        seite({"txt;10;10;Arial;10;0;0;0;;vorher", "frei;5", f.zeile, "txt;10;20;Arial;10;0;0;0;;nachher", "frei;100"});
        EXPECT_FALSE(erg.ok) << f.zeile;
        EXPECT_EQ(
            erg.meldungen,
            (std::vector<VorlagenMeldung>{{f.fehler, seitenFehler(f.fehler), "", u.ordner.pfad() / "seite001.mvq", 3}}))
            << f.zeile;
        EXPECT_EQ(texte(), std::vector<std::string>{"\"vorher\""}) << f.zeile;
        // What the lines before the error left stays.
        EXPECT_FLOAT_EQ(u.zustand.aktY, 15.0f) << f.zeile;
    }
}

TEST_F(VorlageSeite, BildNurMitBlossemDateinamen) {
    testhilfe::dateiSchreiben(u.ordner.pfad() / "a.jpg", testhilfe::jpegBytes());
    std::filesystem::create_directories(u.ordner.pfad() / "unter");
    testhilfe::dateiSchreiben(u.ordner.pfad() / "unter" / "a.jpg", testhilfe::jpegBytes());
    // Subfolders with either slash, a parent reference, a drive-relative name and an absolute path
    // are all refused with run-time error 52, although a file exists under some of them.
    for (const char* name : {"unter/a.jpg", "unter\\a.jpg", "../a.jpg", "..", "C:a.jpg", "/tmp/a.jpg"}) {
        seite({std::string("bmp;1;1;2;2;") + name});
        EXPECT_EQ(meldungsTexte(), std::vector<std::string>{seitenFehler(52)}) << name;
    }
    // None of the refused names drew a picture.
    EXPECT_TRUE(u.flaeche.zeilenMit("bildDatei").empty());
    // The same file given by its bare name loads without a message.
    seite({"bmp;1;1;2;2;a.jpg"});
    EXPECT_TRUE(erg.meldungen.empty());
    EXPECT_EQ(u.flaeche.zeilenMit("bildDatei").size(), 1u);
}

TEST_F(VorlageSeite, KeinBildIstEinLaufzeitfehler) {
    // A file that exists but is not a picture gives run-time error 481 at the picture's line. This
    // is a different error from a missing file.
    testhilfe::dateiSchreiben(u.ordner.pfad() / "kaputt.jpg", "kein Bild");
    seite({"txt;10;10;Arial;10;0;0;0;;a", "bmp;1;1;2;2;kaputt.jpg"});
    ASSERT_EQ(erg.meldungen.size(), 1u);
    EXPECT_EQ(erg.meldungen[0].nummer, 481);
    EXPECT_EQ(erg.meldungen[0].text, seitenFehler(481));
    EXPECT_EQ(erg.meldungen[0].zeile, 2);
}

TEST_F(VorlageSeite, FehlendeSeitendateiWirdGemeldet) {
    const std::filesystem::path datei = u.ordner.pfad() / "seite099.mvq";
    // ladeSeite is called directly on a path that was never written.
    erg = ladeSeite(datei, u.flaeche, u.kx);
    EXPECT_FALSE(erg.ok);
    // The file as a whole: line 0.
    EXPECT_EQ(erg.meldungen,
              (std::vector<VorlagenMeldung>{{kFehlerDateiNichtGefunden,
                                             seitenFehler(kFehlerDateiNichtGefunden) + "\nDie Seitenvorlage " +
                                                 datei.string() + " ist nicht vorhanden.",
                                             "", datei, 0}}));
}

TEST_F(VorlageSeite, UnlesbareSeitendateiWirdMitNamenUndGrundGemeldet) {
    // Too large, a pipe (read without waiting for a writer), a folder.
    const std::filesystem::path gross = u.ordner.pfad() / "gross.mvq";
    // One valid line, then the file is grown to one byte over 16 MiB.
    testhilfe::dateiSchreiben(gross, "txt;1;1;Arial;10;0;0;0;;x\r\n");
    std::filesystem::resize_file(gross, (std::uintmax_t{16} << 20) + 1);
    const std::filesystem::path pipe = u.ordner.pfad() / "pipe.mvq";
    // Reading the pipe must not wait for a writer, or the test would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path ordner = u.ordner.pfad() / "ordner.mvq";
    std::filesystem::create_directories(ordner);
    struct Fall {
        std::filesystem::path datei;
        const char* grund;
    };
    // Each kind of unreadable file gives one message. It starts with the file-path error text and
    // names both the file and the reason.
    for (const Fall& f : {Fall{gross, "zu groß"}, Fall{pipe, "Pipe"}, Fall{ordner, "Ordner"}}) {
        erg = ladeSeite(f.datei, u.flaeche, u.kx);
        EXPECT_FALSE(erg.ok);
        ASSERT_EQ(erg.meldungen.size(), 1u) << f.datei;
        EXPECT_EQ(erg.meldungen[0].text.rfind(seitenFehler(kFehlerPfadDatei), 0), 0u) << erg.meldungen[0].text;
        EXPECT_NE(erg.meldungen[0].text.find(f.datei.string()), std::string::npos) << erg.meldungen[0].text;
        EXPECT_NE(erg.meldungen[0].text.find(f.grund), std::string::npos) << erg.meldungen[0].text;
    }
}

TEST_F(VorlageSeite, EineBeschaedigteSeiteGibtEineMeldung) {
    // Random bytes make hundreds of bad lines: one message for the page,
    // naming it, with the count and the first bad lines.
    std::string zufall;
    // A fixed byte sequence with values from 1 to 251, never zero, that is the same on every run.
    for (int i = 0; i < 20000; ++i) zufall.push_back(static_cast<char>((i * 7919 + 17) % 251 + 1));
    const std::filesystem::path datei = u.ordner.pfad() / "seite004.mvq";
    testhilfe::dateiSchreiben(datei, zufall);
    erg = ladeSeite(datei, u.flaeche, u.kx);
    ASSERT_EQ(erg.meldungen.size(), 1u);
    const VorlagenMeldung& m = erg.meldungen[0];
    EXPECT_EQ(m.datei, datei);
    // The message points to a line of the page, not to the whole file.
    EXPECT_GT(m.zeile, 0);
    EXPECT_NE(m.text.find(datei.string()), std::string::npos) << m.text;
    EXPECT_NE(m.text.find("fehlerhafte Zeilen"), std::string::npos) << m.text;
    // Exactly three line breaks in the text: the count and the first bad lines rather than one
    // entry per bad line.
    EXPECT_EQ(std::count(m.text.begin(), m.text.end(), '\n'), 3);
    EXPECT_EQ(u.kx.protokoll.alle(), erg.meldungen);
}

TEST_F(VorlageSeite, Windows1252UndUtf8) {
    // A file without a byte-order mark is read as Windows-1252.
    testhilfe::dateiSchreiben(u.ordner.pfad() / "ansi.mvq",
                              "txt;10;10;Arial;10;0;0;0;;\xA7 5 Gr\xF6\xDF"
                              "e\n");
    erg = ladeSeite(u.ordner.pfad() / "ansi.mvq", u.flaeche, u.kx);
    EXPECT_TRUE(erg.meldungen.empty());
    testhilfe::dateiSchreiben(u.ordner.pfad() / "utf8.mvq",
                              "\xEF\xBB\xBFtxt;10;10;Arial;10;0;0;0;;\xC2\xA7 6\rtxt;10;+;Arial;10;0;0;0;;\xC3\xBC");
    erg = ladeSeite(u.ordner.pfad() / "utf8.mvq", u.flaeche, u.kx);
    EXPECT_TRUE(erg.meldungen.empty());
    // Both encodings give the same UTF-8 texts on the surface.
    EXPECT_EQ(texte(), (std::vector<std::string>{"\"§ 5 Größe\"", "\"§ 6\"", "\"ü\""}));
}

// A picture reader that fails in ways that are not run-time errors.
class StoerLeser final : public BildLeser {
public:
    // One case for each kind of exception the page reader must handle.
    enum class Art { Speicher, Dateisystem, Fremd, Unbekannt };
    explicit StoerLeser(Art art) : art_(art) {}
    bool lesbar(std::string_view) const override {
        switch (art_) {
        case Art::Speicher:
            throw std::bad_alloc();
        case Art::Dateisystem:
            throw std::filesystem::filesystem_error("kaputt", std::make_error_code(std::errc::io_error));
        case Art::Fremd:
            throw std::logic_error("Zustand verloren");
        case Art::Unbekannt:
            throw 42;
        }
        // Reached only for a value outside the listed cases.
        return true;
    }

private:
    Art art_;
};

TEST(VorlageSeiteUnerwartet, FremdeAusnahmenWerdenAlsDasGemeldetWasSieSind) {
    struct Fall {
        StoerLeser::Art art;
        int nummer;
        std::string text;
    };
    const Fall faelle[] = {
        // A lack of memory and a file system fault are the run-time errors they always were.
        {StoerLeser::Art::Speicher, 7, seitenFehler(7)},
        {StoerLeser::Art::Dateisystem, kFehlerPfadDatei, seitenFehler(kFehlerPfadDatei)},
        // Anything else is not disguised as a run-time error.
        {StoerLeser::Art::Fremd, 0, "Unerwarteter Fehler beim Aufbau der Vorlage: Zustand verloren"},
        {StoerLeser::Art::Unbekannt, 0, "Unerwarteter Fehler beim Aufbau der Vorlage: unbekannte Ausnahme"},
    };
    for (const Fall& f : faelle) {
        // A new environment per case. The failing reader is installed before the document is
        // opened.
        Umgebung u;
        const StoerLeser leser(f.art);
        u.flaeche.setzeBildLeser(&leser);
        u.dokumentOeffnen();
        testhilfe::dateiSchreiben(u.ordner.pfad() / "a.jpg", testhilfe::jpegBytes());
        const auto datei = u.ordner.pfad() / "seite001.mvq";
        testhilfe::dateiSchreiben(datei, testhilfe::seitenText({"frei;1", "bmp;1;1;2;2;a.jpg", "frei;5"}));
        VorlagenErgebnis erg;
        // ladeSeite catches every exception itself, including a thrown int, and returns it as a
        // message.
        ASSERT_NO_THROW(erg = ladeSeite(datei, u.flaeche, u.kx));
        EXPECT_FALSE(erg.ok);
        EXPECT_EQ(erg.meldungen, (std::vector<VorlagenMeldung>{{f.nummer, f.text, "", datei, 2}})) << f.text;
        // The rest of the page is skipped.
        EXPECT_FLOAT_EQ(u.zustand.aktY, 1.0f);
        EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
    }
}

// abholen returns only the messages added since its previous call. anzahl still counts all of
// them, and leeren removes all of them.
TEST(VorlagenProtokoll, AbholenGibtNurNeueMeldungen) {
    VorlagenProtokoll p;
    p.anhaengen({0, "a", "", {}, 0});
    p.anhaengen({0, "b", "", {}, 0});
    EXPECT_EQ(testhilfe::texte(p.abholen()), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(p.abholen().empty());
    p.anhaengen({0, "c", "", {}, 0});
    EXPECT_EQ(testhilfe::texte(p.abholen()), (std::vector<std::string>{"c"}));
    EXPECT_EQ(p.anzahl(), 3u);
    p.leeren();
    EXPECT_EQ(p.anzahl(), 0u);
    EXPECT_TRUE(p.abholen().empty());
}

TEST(VorlagenMeldungenZeigen, InDerReihenfolgeMitTitel) {
    platform::testing::TestPlattform tp;
    // Each message is shown in the given order with an OK button, and its title is passed through.
    vorlagenMeldungenZeigen({{0, "eins", "", {}, 0}, {53, "zwei", "Druckvorschau", "x", 3}}, tp.meldungen);
    ASSERT_EQ(tp.meldungen.gezeigt().size(), 2u);
    EXPECT_EQ(tp.meldungen.gezeigt()[0].text, "eins");
    EXPECT_EQ(tp.meldungen.gezeigt()[0].titel, "");
    EXPECT_EQ(tp.meldungen.gezeigt()[0].knoepfe, platform::Knoepfe::OK);
    EXPECT_EQ(tp.meldungen.gezeigt()[1].text, "zwei");
    EXPECT_EQ(tp.meldungen.gezeigt()[1].titel, "Druckvorschau");
}

TEST(VorlageMmText, WieDieLaufzeitEineEinfacheZahlSchreibt) {
    // A decimal comma, no trailing zeros, and an "mm" suffix.
    EXPECT_EQ(mmText(12.5f), "12,5mm");
    EXPECT_EQ(mmText(0.0f), "0mm");
    EXPECT_EQ(mmText(-3.25f), "-3,25mm");
    EXPECT_EQ(mmText(33.98589f), "33,98589mm");
    // Never in exponent form: the surface must be able to read it.
    EXPECT_EQ(mmText(0.0000038f), "0,0000038mm");
    // Even a very large value is written so that the surface can parse it back.
    EXPECT_EQ(twipsAusMassangabe(mmText(123456789.0f)).has_value(), true);
    DruckEinstellungen e;
    e.linkerRand = 1.5f;
    e.obererRand = 2.0f;
    // Fields are counted from 1. Field 2 ("10") plus the 1.5 mm left margin gives 11,5mm. Field 3
    // ("+") is not a number and gives only the top margin, 2mm.
    EXPECT_EQ(xKoordinateMM("lin;10;+;3", 2, e), "11,5mm");
    EXPECT_EQ(yKoordinateMM("lin;10;+;3", 3, e), "2mm");
    // A missing field counts as 0, which leaves just the left margin.
    EXPECT_EQ(xKoordinateMM("lin", 7, e), "1,5mm");
}

}  // namespace
}  // namespace dorvala::druck
