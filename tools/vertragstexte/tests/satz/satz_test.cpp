// The typesetting of page sources, without Qt (fixed text metrics).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platz_datei.h"
#include "satz.h"

namespace dorvala::vertragstexte {
namespace {

// One fixed metric serves every test, so text widths and the positions derived from them are the
// same on each run and need no Qt.
const druck::FesteMetrik kMetrik;

// Reports whether any output line starts with the given prefix; rfind with start 0 only matches at
// the beginning of the line.
bool enthaeltZeile(const SatzErgebnis& e, std::string_view anfang) {
    for (const auto& z : e.zeilen)
        if (z.rfind(anfang, 0) == 0) return true;
    return false;
}

TEST(Satz, ARowWithABlankReportsThePlaceOfItsField) {
    const SatzErgebnis e = seiteSetzen("!y 30\n> Name: {0.0 Mieter 1 Name|60} Ende\n", 2, kMetrik);
    ASSERT_TRUE(e.fehler.empty()) << e.fehler.front();
    ASSERT_EQ(e.felder.size(), 1u);
    const Feldplatz& p = e.felder[0];
    EXPECT_EQ(p.name, "0.0 Mieter 1 Name");
    EXPECT_EQ(p.seite, 2);
    EXPECT_FALSE(p.kreuz);
    EXPECT_FALSE(p.rechts);
    // The blank starts behind "Name: " in the text column and is 60 mm long;
    // the value keeps a small distance from both ends.
    const double spalte = (20.0 + 9.0) * 56.7;
    const double text = kMetrik.breite("Name: ", druck::Schrift{"Arial", 9.0});
    // The place starts after the printed label plus a 0.8 mm gap.
    EXPECT_NEAR(p.x, spalte + text + 0.8 * 56.7, 0.5);
    // A 60 mm blank loses 0.8 mm at each end, leaving 58.4 mm, about 3311 units.
    EXPECT_NEAR(p.breite, (60.0 - 1.6) * 56.7, 0.5);
    EXPECT_TRUE(enthaeltZeile(e, "lin;"));
    EXPECT_TRUE(enthaeltZeile(e, "txt;29;30;Arial;9;0;0;0;;Name:"));
}

TEST(Satz, RightAlignedBlanksAndCheckBoxes) {
    const SatzErgebnis e = seiteSetzen("> {4.1 Kaltmiete|30|r} EUR [4.2.0 Pauschale] Pauschale []\n", 4, kMetrik);
    ASSERT_TRUE(e.fehler.empty()) << e.fehler.front();
    ASSERT_EQ(e.felder.size(), 2u);  // the box without a field has no place
    EXPECT_TRUE(e.felder[0].rechts);
    EXPECT_TRUE(e.felder[1].kreuz);
    // A check box place is 3.2 mm wide, about 181 units, the same width the place records below
    // use for boxes.
    EXPECT_NEAR(e.felder[1].breite, 3.2 * 56.7, 0.01);
    int kaesten = 0;
    // The empty box [] is still drawn, so there are two rec lines even though only one place is
    // reported.
    for (const auto& z : e.zeilen) kaesten += z.rfind("rec;", 0) == 0 ? 1 : 0;
    EXPECT_EQ(kaesten, 2);
}

TEST(Satz, ParagraphsCarryAbsolutePositionsAndTheirNumber) {
    const SatzErgebnis e = seiteSetzen("!y 40\n1.1| Ein Absatz,\n  der weitergeht.\n", 3, kMetrik);
    ASSERT_TRUE(e.fehler.empty());
    // The paragraph number sits at the left edge (20 mm) while its text starts in the 29 mm column
    // shown in the parend line.
    EXPECT_TRUE(enthaeltZeile(e, "txt;20;40;Arial;9;0;0;0;;1.1"));
    // The continuation line is joined to the first with a single space.
    EXPECT_TRUE(enthaeltZeile(e, "parstart;Ein Absatz, der weitergeht."));
    EXPECT_TRUE(enthaeltZeile(e, "parend;29;40;Arial;9;0;0;0;0;1644;1021;100"));
    EXPECT_GT(e.endeY, 40.0);
}

// Each case holds the test-name suffix, the page source and a fragment that the first error
// message must contain.
struct Fehlerfall {
    const char* name;
    const char* quelle;
    const char* meldungTeil;
};

class SatzFehler : public ::testing::TestWithParam<Fehlerfall> {};

// Every error must name the page it was set for, here 7, as well as its own cause.
TEST_P(SatzFehler, IsReportedWithItsPageAndLine) {
    const SatzErgebnis e = seiteSetzen(GetParam().quelle, 7, kMetrik);
    ASSERT_FALSE(e.fehler.empty());
    EXPECT_NE(e.fehler.front().find("Seite 7"), std::string::npos);
    EXPECT_NE(e.fehler.front().find(GetParam().meldungTeil), std::string::npos) << e.fehler.front();
}

INSTANTIATE_TEST_SUITE_P(Quellen, SatzFehler,
                         ::testing::Values(Fehlerfall{"Befehl", "!farbe rot\n", "unbekannter Befehl !farbe"},
                                           Fehlerfall{"BreitesFeld", "> {x|200}\n", "ragt über den rechten Rand"},
                                           Fehlerfall{"BreiteLeerzeile", "> _190\n", "ragt über den rechten Rand"},
                                           Fehlerfall{"OffeneKlammer", "> {x|20\n", "fehlendes }"},
                                           Fehlerfall{"TabNachLinks", "> Ein langer Text @30 weiter\n", "Tabulator"},
                                           Fehlerfall{"UnterDieGrenze", "!y 280\n> Text\n", "unter die Grenze"},
                                           Fehlerfall{"BreiteOhneZahl", "> {x|breit}\n", "Breite fehlt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Satz, TheTemplateTextIsWindows1252WithCrLf) {
    // Here §, ü and ä become the single bytes A7, FC and E4, and every line ends in CRLF, the last
    // one included.
    EXPECT_EQ(vorlagenText({"txt;1;2;Arial;9;0;0;0;;§ Miete für Räume", "frei;2"}),
              "txt;1;2;Arial;9;0;0;0;;\xA7 Miete f\xFCr R\xE4ume\r\nfrei;2\r\n");
    // A character that Windows-1252 cannot hold makes the page unusable.
    EXPECT_EQ(vorlagenText({"txt;1;2;Arial;9;0;0;0;;\xE2\x89\xA4"}), "");
}

// Two places differing in every flag must survive writing and reading, including the page and the
// width.
TEST(Platz, TheFileOfPlacesReadsBackWhatWasWritten) {
    std::vector<Feldplatz> p(2);
    p[0] = {"4.1 Kaltmiete", 4, false, true, 100, 200, 300, 240};
    p[1] = {"1.4 Einzel", 2, true, false, 10, 20, 181, 181};
    const std::vector<Feldplatz> q = plaetzeLesen(plaetzeText(p));
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].name, "4.1 Kaltmiete");
    EXPECT_TRUE(q[0].rechts);
    EXPECT_TRUE(q[1].kreuz);
    EXPECT_EQ(q[1].seite, 2);
    EXPECT_EQ(q[1].breite, 181);
}

// The record positions must bring the renderer's drawing back to the place.
TEST(Platz, RecordPositionsLeadTheRendererBackToThePlace) {
    const Feldplatz text{"x", 3, false, false, 5000, 8000, 2000, 240};
    const Lage l = lageAusPlatz(text, kMetrik);
    EXPECT_EQ(l.hoehe, kTextHoehe);
    // At 9.75 points the renderer's drawing point must come back to the place's own corner within
    // about one unit.
    const Ziel z = textZiel(l, 9.75);
    EXPECT_NEAR(z.x, text.x, 1.1);
    EXPECT_NEAR(z.y, text.y, 1.1);
    // Right-aligned: the end of the text lies at the end of the place.
    const Feldplatz rechts{"y", 3, false, true, 5000, 8000, 2000, 240};
    const Lage lr = lageAusPlatz(rechts, kMetrik);
    // With a width of 2000 from x 5000, the right-aligned text must end at 7000.
    EXPECT_NEAR(textZiel(lr, 9.75).x + static_cast<double>(lr.breite), rechts.x + rechts.breite, 1.1);
    // Above 11 points the renderer lifts the text.
    EXPECT_NEAR(textZiel(l, 14.25).y, z.y - 52.0, 0.01);

    const Feldplatz kasten{"k", 2, true, false, 3000, 6000, 181, 181};
    const Lage lk = lageAusPlatz(kasten, kMetrik);
    const Ziel zk = kreuzZiel(lk);
    druck::Schrift s{kKreuzSchrift, kKreuzGroesse, true};
    // The drawn X is centred when its midpoint lands at 3000 + 181/2 = 3090.5, within 1.5 units.
    const double mitte = zk.x + kMetrik.breite("X", s) / 2.0;
    EXPECT_NEAR(mitte, kasten.x + kasten.breite / 2.0, 1.5);
}

TEST(Platz, PositionsAreSetInTheRecordsOfTheirFieldAndPage) {
    // The third place has no record in the text, so it must be reported rather than set.
    const std::vector<Feldplatz> p = {
        {"4.1 Kaltmiete", 4, false, true, 5000, 8000, 1500, 240},
        {"1.4 Einzel", 2, true, false, 3000, 6000, 181, 181},
        {"9.9 Ohne Datensatz", 3, false, false, 1, 2, 3, 4},
    };
    // Only txtMain052 (field 4.1, page 4) and chkMain003 (field 1.4, page 2) in RTFFELDER match a
    // place; the other lines differ in page, field or section, or are empty.
    const std::string text =
        "[PARAM]\r\nx=1\r\n[RTFFELDER]\r\n"
        "txtMain052=txtMain052;0;0;379;240;Arial;9,75;0;0;0;-1;4.1 Kaltmiete;4;3;-1;1\r\n"
        "txtMain099=txtMain099;0;0;379;240;Arial;9,75;0;0;0;-1;4.1 Kaltmiete;5;3;-1;1\r\n"
        "chkMain003=chkMain003;1;1;195;195;;0;0;0;0;-1;1.4 Einzel;2;0;-1;0\r\n"
        "txtMain142=txtMain142;345;15030;211;240;Arial;6,75;0;0;0;-1;0.0 Text MV-Copyright;2;1;-1;0\r\n"
        "txtMain079=\r\n"
        "[VBFELDER]\r\nchkMain777=chkMain777;0;0;0;0;;0;0;0;0;-1;1.4 Einzel;2;0;-1;0\r\n";
    int gesetzt = 0;
    std::vector<std::string> ohne;
    const std::string neu = positionenEinsetzen(text, p, kMetrik, gesetzt, ohne);
    // The two set records are txtMain052 and chkMain003.
    EXPECT_EQ(gesetzt, 2);
    ASSERT_EQ(ohne.size(), 1u);
    // Places without a record are listed by name and page.
    EXPECT_EQ(ohne[0], "9.9 Ohne Datensatz (Seite 3)");
    const Lage miete = lageAusPlatz(p[0], kMetrik);
    // The left and top positions come from lageAusPlatz, the width becomes the place's 1500, and
    // the rest of the record is kept.
    EXPECT_NE(neu.find("txtMain052=txtMain052;" + std::to_string(miete.links) + ";" + std::to_string(miete.oben) +
                       ";1500;240;Arial;9,75;0;0;0;-1;4.1 Kaltmiete;4;3;-1;1\r\n"),
              std::string::npos);
    // Another page, the footer line, a deleted key and other sections stay.
    EXPECT_NE(neu.find("txtMain099=txtMain099;0;0;379;240;"), std::string::npos);
    EXPECT_NE(neu.find("txtMain142=txtMain142;345;15030;211;240;"), std::string::npos);
    EXPECT_NE(neu.find("txtMain079=\r\n"), std::string::npos);
    EXPECT_NE(neu.find("chkMain777=chkMain777;0;0;0;0;"), std::string::npos);
    // The old 1;1 position of the matched box must be gone.
    EXPECT_EQ(neu.find("chkMain003=chkMain003;1;1;"), std::string::npos);
    // Text before the first changed record, section headers included, stays byte for byte.
    EXPECT_EQ(neu.substr(0, 17), "[PARAM]\r\nx=1\r\n[RT");
}

}  // namespace
}  // namespace dorvala::vertragstexte
