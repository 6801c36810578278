// The end-of-page renderer on the recording surface: positions, check marks,
// the rotated footer, page numbers, the copy-label overlay and failures.

#include "print/core/seiten_abschluss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "platform/ports/testing/meldungen_double.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/recording_surface.h"
#include "print/core/text_metrics.h"

namespace dorvala::druck {
namespace {

using platform::testing::MeldungenDouble;

// One drawn text, parsed back from its log line.
struct Ausgabe {
    double x = 0;
    double y = 0;
    std::string text;
};

// The "text x y "..."" lines of the log.
std::vector<Ausgabe> ausgaben(const ProtokollFlaeche& f) {
    std::vector<Ausgabe> r;
    for (const auto& z : f.zeilenMit("text")) {
        if (!z.starts_with("text ")) continue;
        std::istringstream in(z.substr(5));
        Ausgabe a;
        in >> a.x >> a.y;
        const auto q = z.find('"');
        // The text lies between the first quote and the closing quote at the line's end; a quote
        // inside the text stays in it.
        a.text = z.substr(q + 1, z.size() - q - 2);
        r.push_back(a);
    }
    return r;
}

std::vector<std::string> texte(const ProtokollFlaeche& f) {
    std::vector<std::string> r;
    for (const auto& a : ausgaben(f)) r.push_back(a.text);
    return r;
}

class SeitenAbschlussTest : public ::testing::Test {
protected:
    // The lookup answers from werte; a name missing from it gives nullopt, which the renderer
    // reports as a missing field.
    SeitenAbschlussTest()
        : abschluss(
              liste,
              [this](std::string_view n) -> std::optional<std::string> {
                  const auto it = werte.find(std::string(n));
                  if (it == werte.end()) return std::nullopt;
                  return it->second;
              },
              einstellungen, meldungen) {
        // Arial 9.75 is the default font, which check marks also take.
        abschluss.setzeStandardSchrift("Arial", 9.75f);
    }

    // Builds a document of n pages with the renderer as end-of-page handler.
    void dokument(int seiten) {
        // The handler runs at each neueSeite and at dokumentBeenden, so n pages make n calls.
        flaeche.setzeSeitenEnde([this] { abschluss.vp_EndPage(flaeche); });
        flaeche.dokumentBeginnen();
        for (int i = 1; i < seiten; ++i) flaeche.neueSeite();
        flaeche.dokumentBeenden();
    }

    // One page: the document is open at page `seite`; the handler is run by
    // hand and the log holds only what it drew.
    void seite(int nummer) {
        flaeche.dokumentBeginnen();
        // The fixture installs a page-end handler only in dokument(), so in tests that never call
        // it these calls only advance the page.
        for (int i = 1; i < nummer; ++i) flaeche.neueSeite();
        // Clearing also drops what earlier seite() calls logged in looping tests.
        flaeche.protokollLeeren();
        abschluss.vp_EndPage(flaeche);
    }

    // The list key is the record's first ten characters, the control name such as txtMain001.
    void satz(std::string_view s) { liste.hinzufuegen(s.substr(0, 10), s); }

    ProtokollFlaeche flaeche;
    DruckFeldListe liste;
    std::map<std::string, std::string> werte;
    DruckEinstellungen einstellungen;
    MeldungenDouble meldungen;
    // Declared last, so the list, map, settings and messages it is given are built before it.
    SeitenAbschluss abschluss;
};

// As the tests use them, the fields hold x, y, width and height in twips, font and size with a
// decimal comma, a visible flag (-1 drawn, 0 hidden), the name looked up in werte, the page and,
// last, 1 for right alignment.
constexpr std::string_view kBeruf = "txtMain001;8400;2820;247;240;Arial;9,75;0;0;0;-1;0.0 Mieter 1 Beruf;2;1;-1;0";
constexpr std::string_view kKaltmiete = "txtMain052;9870;1545;379;240;Arial;9,75;0;0;0;-1;4.1 Kaltmiete;2;3;-1;1";
constexpr std::string_view kEinzel = "chkMain003;4245;14435;195;195;;0;0;0;0;-1;1.4 Einzel;2;0;-1;0";
constexpr std::string_view kLabel =
    "txtMain140;5070;11490;600;420;Arial;14,25;0;0;0;-1;0.0 Text Vermieter/Mieter;1;1;-1;0";
constexpr std::string_view kFuss = "txtMain142;345;15030;211;240;Arial;6,75;0;0;0;-1;0.0 Text MV-Copyright;2;1;-1;0";

TEST_F(SeitenAbschlussTest, LinksbuendigerTextNachDenFormeln) {
    satz(kBeruf);
    werte["0.0 Mieter 1 Beruf"] = "Kaufmann";
    seite(2);
    // x 9022 = 8400 * 1.08 - 50; y 2635.2 = (2820 - 240 + 90 - 230) * 1.08, with 240 the record's
    // height. The font is set before the position and the text.
    const std::vector<std::string> erwartet = {
        "schriftName \"Arial\"",  "schriftGroesse 9.75", "schriftFett 0", "schriftKursiv 0",
        "schriftUnterstrichen 0", "aktX 9022",           "aktY 2635.2",   "text 9022 2635.2 \"Kaufmann\"",
    };
    ASSERT_GE(flaeche.protokoll().size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(flaeche.protokoll().begin(), flaeche.protokoll().begin() + 8), erwartet);
    EXPECT_TRUE(meldungen.gezeigt().empty());
}

TEST_F(SeitenAbschlussTest, DruckraenderVerschiebenJedesFeld) {
    satz(kBeruf);
    werte["0.0 Mieter 1 Beruf"] = "Kaufmann";
    einstellungen.linkerRand = 10;  // 567 twips
    einstellungen.obererRand = 5;   // 283.5 twips
    seite(2);
    const auto a = ausgaben(flaeche);
    ASSERT_FALSE(a.empty());
    // The margin is added to the record's position before the scale is applied.
    EXPECT_NEAR(a[0].x, (8400 + 567) * 1.08 - 50, 0.01);
    EXPECT_NEAR(a[0].y, (2820 - 240 + 90 + 283.5 - 230) * 1.08, 0.01);
}

TEST_F(SeitenAbschlussTest, RechtsbuendigerBetragEndetAnLinksPlusBreite) {
    satz(kKaltmiete);
    for (const char* betrag : {"850,00", "1.234,50", "9,99"}) {
        SCOPED_TRACE(betrag);
        werte["4.1 Kaltmiete"] = betrag;
        seite(2);
        const auto a = ausgaben(flaeche);
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a[0].text, betrag);
        const double ende = a[0].x + FesteMetrik().breite(betrag, Schrift{"Arial", 9.75});
        // The right edge is the scaled left plus the unscaled width 379: 9870 * 1.08 - 50 + 379 =
        // 10988.6.
        EXPECT_NEAR(ende, 9870 * 1.08 - 50 + 379, 0.01);
        // y: (1545 - 240 + 90 - 230) * 1.08 = 1258.2.
        EXPECT_NEAR(a[0].y, (1545 - 240 + 90 - 230) * 1.08, 0.01);
    }
}

TEST_F(SeitenAbschlussTest, GrosseSchriftStehtHoeher) {
    // The copy label's record (under another field name: the label itself is
    // drawn only with a copy) at 14,25 pt against 11 pt and 9,75 pt.
    const auto yBei = [&](std::string_view groesse) {
        DruckFeldListe l;
        std::string s(kLabel);
        s.replace(s.find("14,25"), 5, groesse);
        // With another name the record is drawn as a plain text field, so its y shows how the font
        // size shifts it.
        s.replace(s.find("0.0 Text Vermieter/Mieter"), 25, "0.0 Text Gross");
        l.hinzufuegen("txtMain140", s);
        std::map<std::string, std::string> w = {{"0.0 Text Gross", "Vermieter"}};
        ProtokollFlaeche f;
        MeldungenDouble m;
        SeitenAbschluss a(
            l, [&](std::string_view n) { return std::optional<std::string>(w.at(std::string(n))); }, einstellungen, m);
        f.dokumentBeginnen();
        f.protokollLeeren();
        a.vp_EndPage(f);
        const auto aus = ausgaben(f);
        EXPECT_EQ(aus.size(), 1u);
        return aus.empty() ? 0.0 : aus[0].y;
    };
    const double gross = yBei("14,25");
    const double elf = yBei("11");
    // 14.25 pt is drawn 52 twips higher than 11 pt, while 9.75 pt and 11 pt share one position.
    EXPECT_NEAR(elf - gross, 52, 0.01);
    EXPECT_NEAR(yBei("9,75"), elf, 0.01);
    // (11490 - 420 + 90 - 230) * 1.08 = 11804.4.
    EXPECT_NEAR(elf, (11490 - 420 + 90 - 230) * 1.08, 0.01);
}

TEST_F(SeitenAbschlussTest, HakenNurBeiWahrenWerten) {
    satz(kEinzel);
    struct Fall {
        const char* wert;
        bool haken;
    };
    // 1, -1, TRUE, true, WAHR, Wahr and "1,4" draw a check mark; 0, 2, -2, empty, x, FALSE and
    // FALSCH don't.
    for (const Fall& f : {Fall{"1", true}, Fall{"-1", true}, Fall{"TRUE", true}, Fall{"true", true}, Fall{"WAHR", true},
                          Fall{"Wahr", true}, Fall{"1,4", true}, Fall{"0", false}, Fall{"2", false}, Fall{"", false},
                          Fall{"x", false}, Fall{"FALSE", false}, Fall{"FALSCH", false}, Fall{"-2", false}}) {
        SCOPED_TRACE(std::string("Wert \"") + f.wert + "\"");
        werte["1.4 Einzel"] = f.wert;
        seite(2);
        std::vector<Ausgabe> haken;
        for (const auto& a : ausgaben(flaeche))
            if (a.text == "X") haken.push_back(a);
        ASSERT_EQ(haken.size(), f.haken ? 1u : 0u);
        if (f.haken) {
            EXPECT_NEAR(haken[0].x, 4245 * 1.08, 0.01);
            // x 4245 * 1.08 = 4584.6, y 14435 * 1.076 - 440 = 15092.06: check marks have their own
            // vertical factor and offset, not the text formula.
            EXPECT_NEAR(haken[0].y, 14435 * 1.076 - 440, 0.01);
        }
        // meldungen collects over all cases, so no value may report anything.
        EXPECT_TRUE(meldungen.gezeigt().empty());
    }
}

TEST_F(SeitenAbschlussTest, HakenInDerStandardschriftFett) {
    satz(kEinzel);
    werte["1.4 Einzel"] = "1";
    abschluss.setzeStandardSchrift("Courier New", 12);
    seite(2);
    const auto& p = flaeche.protokoll();
    // The check mark is set bold and positioned first, then takes the font name and size given to
    // setzeStandardSchrift.
    const std::vector<std::string> erwartet = {"schriftFett 1",     "aktX 4584.6",
                                               "aktY 15092.06",     "schriftName \"Courier New\"",
                                               "schriftGroesse 12", "text 4584.6 15092.06 \"X\""};
    ASSERT_GE(p.size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(p.begin(), p.begin() + 6), erwartet);
}

TEST_F(SeitenAbschlussTest, LeererWertZeichnetNichts) {
    satz(kBeruf);
    satz(kKaltmiete);
    werte["0.0 Mieter 1 Beruf"] = "";
    werte["4.1 Kaltmiete"] = "";
    seite(2);
    // Empty values draw nothing and report nothing; page 2 still carries its number, 1.
    EXPECT_EQ(texte(flaeche), std::vector<std::string>{"1"});  // only the page number
}

TEST_F(SeitenAbschlussTest, NurSaetzeDerSeiteSichtbareUndBekannteArten) {
    satz("txtMain001;1000;2000;500;240;Arial;9,75;0;0;0;-1;A;2;1;-1;0");
    satz("txtMain002;1000;2400;500;240;Arial;9,75;0;0;0;-1;B;3;1;-1;0");
    satz("txtMain003;1000;2800;500;240;Arial;9,75;0;0;0;0;C;2;1;-1;0");
    satz("lblMain004;1000;3200;500;240;Arial;9,75;0;0;0;-1;D;2;1;-1;0");
    liste.hinzufuegen("txtMain005", "");
    satz("txtMain006;1000;3600;500;240;Arial;9,75;0;0;0;-1;E;2;1;-1;0");
    werte = {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}};
    seite(2);
    // Page 2 draws A and E in list order, then its number. B belongs to page 3, C is hidden, the
    // lbl record is skipped and the empty record passed over.
    EXPECT_EQ(texte(flaeche), (std::vector<std::string>{"a", "e", "1"}));
    seite(3);
    // Page 3 draws B and the number 2.
    EXPECT_EQ(texte(flaeche), (std::vector<std::string>{"b", "2"}));
}

TEST_F(SeitenAbschlussTest, SeitenzahlenOhneUndMitDuplex) {
    struct Fall {
        bool duplex;
        std::vector<std::string> erwartet;
    };
    // Without duplex, pages 2 to 4 carry 1 to 3; with duplex, page 2 stays blank and only pages 3
    // and 4 carry 1 and 2.
    for (const Fall& f : {Fall{false, {"1", "2", "3"}}, Fall{true, {"1", "2"}}}) {
        SCOPED_TRACE(f.duplex ? "Duplex" : "einfach");
        einstellungen.duplexDruck = f.duplex;
        // dokument() reinstalls the handler and starts the document again for each case.
        flaeche.protokollLeeren();
        dokument(4);
        std::vector<std::string> nummern;
        for (const auto& a : ausgaben(flaeche)) {
            // The number sits 800 twips from the right and 1000 from the bottom of the 11906 by
            // 16838 page.
            EXPECT_EQ(a.x, 11906 - 800);
            EXPECT_EQ(a.y, 16838 - 1000);
            nummern.push_back(a.text);
        }
        EXPECT_EQ(nummern, f.erwartet);
    }
}

TEST_F(SeitenAbschlussTest, SeitenzahlInArialZehnFett) {
    seite(2);
    const std::vector<std::string> erwartet = {
        "schriftName \"Arial\"", "schriftGroesse 10", "schriftFett 1", "aktX 11106", "aktY 15838",
        "text 11106 15838 \"1\""};
    const auto& p = flaeche.protokoll();
    ASSERT_GE(p.size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(p.begin(), p.begin() + 6), erwartet);
}

TEST_F(SeitenAbschlussTest, DuplexLeereSeiteZweiOhneFelder) {
    einstellungen.duplexDruck = true;
    satz("txtMain001;1000;2000;500;240;Arial;9,75;0;0;0;-1;A;1;1;-1;0");
    satz("txtMain002;1000;2400;500;240;Arial;9,75;0;0;0;-1;B;2;1;-1;0");
    satz("txtMain003;1000;2800;500;240;Arial;9,75;0;0;0;-1;C;3;1;-1;0");
    werte = {{"A", "a"}, {"B", "b"}, {"C", "c"}};
    // With duplex, a record for page p ≥ 2 is drawn on page p + 1: B (page 2) on page 3, C (page
    // 3) on page 4, each numbered p - 1. Page 1 draws A without a number, and page 2 draws
    // nothing.
    const std::vector<std::vector<std::string>> erwartet = {{"a"}, {}, {"b", "1"}, {"c", "2"}};
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        seite(p);
        EXPECT_EQ(texte(flaeche), erwartet[p - 1]);
    }
}

TEST_F(SeitenAbschlussTest, LangerLinkerTextAnDerSeitenbreiteGekuerzt) {
    // x = 10000 * 1.08 - 50 = 10750; 1156 twips remain, 97.5 per character.
    satz("txtMain001;10000;2000;500;240;Arial;9,75;0;0;0;-1;A;2;1;-1;0");
    werte["A"] = std::string(40, 'w');
    seite(2);
    const auto t = texte(flaeche);
    ASSERT_EQ(t.size(), 2u);
    // At 97.5 twips per character, 11 characters (1072.5) fit in 1156 twips, 12 (1170) do not.
    EXPECT_EQ(t[0], std::string(11, 'w'));
}

TEST_F(SeitenAbschlussTest, KuerzenTrenntKeineUmlaute) {
    satz("txtMain001;10000;2000;500;240;Arial;9,75;0;0;0;-1;A;2;1;-1;0");
    std::string lang;
    for (int i = 0; i < 30; ++i) lang += "Ä";
    werte["A"] = lang;
    seite(2);
    const auto t = texte(flaeche);
    ASSERT_EQ(t.size(), 2u);
    std::string elf;
    for (int i = 0; i < 11; ++i) elf += "Ä";
    // Each Ä is two bytes in UTF-8; the cut counts whole characters, keeping 11 in 22 bytes and
    // never half an Ä.
    EXPECT_EQ(t[0], elf);
}

TEST_F(SeitenAbschlussTest, TextJenseitsDerSeitenbreiteZeichnetNichts) {
    // x = 12000 * 1.08 - 50 = 12910 lies past the page width 11906, so the field is dropped
    // without a report.
    satz("txtMain001;12000;2000;500;240;Arial;9,75;0;0;0;-1;A;2;1;-1;0");
    satz("txtMain002;1000;2400;500;240;Arial;9,75;0;0;0;-1;B;2;1;-1;0");
    werte = {{"A", "zu weit rechts"}, {"B", "b"}};
    seite(2);
    EXPECT_EQ(texte(flaeche), (std::vector<std::string>{"b", "1"}));
    EXPECT_TRUE(meldungen.gezeigt().empty());
}

TEST_F(SeitenAbschlussTest, TextAufSeitenbreite) {
    flaeche.dokumentBeginnen();
    flaeche.setzeSchrift(Schrift{"Arial", 10});  // 100 twips per character
    // 350 twips remain to the edge at 100 per character, so three characters fit.
    flaeche.setzeAktX(11906 - 350);
    EXPECT_EQ(abschluss.textAufSeitenbreite(flaeche, "abc"), "abc");
    EXPECT_EQ(abschluss.textAufSeitenbreite(flaeche, "abcd"), "abc");
    EXPECT_EQ(abschluss.textAufSeitenbreite(flaeche, ""), "");
    flaeche.setzeAktX(11906);
    // At the edge nothing fits, not even one character.
    EXPECT_EQ(abschluss.textAufSeitenbreite(flaeche, "a"), "");
}

TEST_F(SeitenAbschlussTest, RechtsbuendigUndFusszeileWerdenNieGekuerzt) {
    satz("txtMain001;10000;2000;500;240;Arial;9,75;0;0;0;-1;A;2;1;-1;1");
    satz(kFuss);
    const std::string lang(150, 'z');
    werte = {{"A", lang}, {"0.0 Text MV-Copyright", lang}};
    seite(2);
    const auto t = texte(flaeche);
    ASSERT_EQ(t.size(), 3u);
    // Right-aligned and footer values come out whole at 150 characters; the third text is the page
    // number.
    EXPECT_EQ(t[0], lang);
    EXPECT_EQ(t[1], lang);
}

TEST_F(SeitenAbschlussTest, FusszeileGedreht) {
    satz(kFuss);
    werte["0.0 Text MV-Copyright"] = "Muster";
    seite(2);
    const auto& p = flaeche.protokoll();
    // x 322.6 = 345 * 1.08 - 50.
    const auto text = std::find(p.begin(), p.end(), "text 322.6 15822 \"Muster\"");
    ASSERT_NE(text, p.end());
    ASSERT_NE(text, p.begin());
    // The footer is drawn at angle 900 and the angle is set back to 0 right after, both in the log
    // and in the surface's state.
    EXPECT_EQ(*(text - 1), "textWinkel 900");
    ASSERT_NE(text + 1, p.end());
    EXPECT_EQ(*(text + 1), "textWinkel 0");
    EXPECT_EQ(flaeche.textWinkel(), 0);
}

TEST_F(SeitenAbschlussTest, SchriftNachDerSeiteWiederhergestellt) {
    satz(kLabel);
    satz(kBeruf);
    satz(kEinzel);
    werte = {{"0.0 Text Vermieter/Mieter", "x"}, {"0.0 Mieter 1 Beruf", "y"}, {"1.4 Einzel", "1"}};
    flaeche.dokumentBeginnen();
    const Schrift vorher{"Times New Roman", 12, false, true, true};
    flaeche.setzeSchrift(vorher);
    flaeche.neueSeite();
    abschluss.vp_EndPage(flaeche);
    // Label, text and check mark change the font, yet the font set before the handler is back
    // afterwards.
    EXPECT_EQ(flaeche.schrift(), vorher);
    EXPECT_GE(texte(flaeche).size(), 3u);
}

TEST_F(SeitenAbschlussTest, FehlenderWertWirdGemeldetUndDieSeiteGehtWeiter) {
    satz(kBeruf);
    satz(kKaltmiete);
    werte["4.1 Kaltmiete"] = "850,00";
    flaeche.dokumentBeginnen();
    flaeche.neueSeite();
    const Schrift vorher{"Courier New", 11, true, false, false};
    flaeche.setzeSchrift(vorher);
    flaeche.protokollLeeren();
    abschluss.vp_EndPage(flaeche);
    // A missing value gives one report, error 5 with the field's name, and the rest of the page is
    // still drawn.
    EXPECT_EQ(meldungen.texte(),
              std::vector<std::string>{
                  "Fehler in frmDorvala (Prozedur: vp_EndPage) Fehler:5 Feld 0.0 Mieter 1 Beruf nicht gefunden"});
    EXPECT_EQ(texte(flaeche), (std::vector<std::string>{"850,00", "1"}));
    // The font is restored after a report as well.
    EXPECT_EQ(flaeche.schrift(), vorher);
}

TEST_F(SeitenAbschlussTest, FehlenderHakenWertWirdGemeldetUndDieSeiteGehtWeiter) {
    satz(kEinzel);
    satz(kBeruf);
    werte["0.0 Mieter 1 Beruf"] = "Kaufmann";
    seite(2);
    EXPECT_EQ(meldungen.texte(),
              std::vector<std::string>{"Fehler in frmDorvala (Prozedur: vp_EndPage) Fehler:5 " + fehlerText(5)});
    EXPECT_EQ(texte(flaeche), (std::vector<std::string>{"Kaufmann", "1"}));
}

TEST_F(SeitenAbschlussTest, AndererLaufzeitfehlerBeendetDieSeite) {
    // A page number beyond 16 bits: overflow while reading the record.
    satz("txtMain001;1000;2000;500;240;Arial;9,75;0;0;0;-1;A;40000;1;-1;0");
    satz("txtMain002;1000;2400;500;240;Arial;9,75;0;0;0;-1;B;2;1;-1;0");
    werte = {{"A", "a"}, {"B", "b"}};
    flaeche.dokumentBeginnen();
    flaeche.neueSeite();
    const Schrift vorher = flaeche.schrift();
    flaeche.protokollLeeren();
    abschluss.vp_EndPage(flaeche);
    EXPECT_EQ(meldungen.texte(),
              std::vector<std::string>{"Fehler in frmDorvala (Prozedur: vp_EndPage) Fehler:6 " + fehlerText(6)});
    // Unlike a missing value, error 6 ends the page: neither B nor the page number is drawn, but
    // the font is still restored.
    EXPECT_TRUE(texte(flaeche).empty());
    EXPECT_EQ(flaeche.schrift(), vorher);
}

TEST_F(SeitenAbschlussTest, FeldIndexSuchen) {
    liste.hinzufuegen("txtMain009", "");
    satz(kBeruf);
    satz(kLabel);
    satz("txtMain002;1;1;1;1;Arial;9,75;0;0;0;-1;0.0 Text Vermieter/Mieter;1;1;-1;0");
    // Indexes count from 1 over the list, slot 1 holding the empty record, and 0 means not found.
    // Record 4 carries the same name, but the first match, 3, wins.
    EXPECT_EQ(abschluss.feldIndexSuchen("0.0 Text Vermieter/Mieter"), 3);
    EXPECT_EQ(abschluss.feldIndexSuchen("0.0 Mieter 1 Beruf"), 2);
    // A leading part of a name finds nothing, and the match is case-sensitive.
    EXPECT_EQ(abschluss.feldIndexSuchen("0.0 Mieter 1"), 0);
    EXPECT_EQ(abschluss.feldIndexSuchen("0.0 text vermieter/mieter"), 0);
    EXPECT_EQ(abschluss.feldIndexSuchen(""), 0);
    // The search is a plain text search over the record, as the record's
    // other fields are numbers or a font name.
    EXPECT_EQ(abschluss.feldIndexSuchen("Arial"), 2);
}

TEST_F(SeitenAbschlussTest, AusfertigungZeichnetNurDasEtikett) {
    // The label record's own page is ignored in the overlay.
    std::string label(kLabel);
    // Moves the label record from page 1 to page 3.
    label.replace(label.rfind(";1;1;-1;0"), 9, ";3;1;-1;0");
    satz(kBeruf);
    satz(label);
    werte = {{"0.0 Mieter 1 Beruf", "Kaufmann"}, {"0.0 Text Vermieter/Mieter", ""}};
    dokument(3);
    flaeche.protokollLeeren();
    // The overlay goes on page 1 and holds only the copy label "  Mieter", two leading spaces
    // included. It is drawn at the label's x and 52 twips above the text formula, the shift that
    // its 14.25 pt size gives.
    abschluss.kopieBeschriften(flaeche, kAusfertigungMieter);
    const auto& p = flaeche.protokoll();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front(), "overlayBeginnen 1");
    EXPECT_EQ(p.back(), "overlayBeenden");
    const auto a = ausgaben(flaeche);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].text, "  Mieter");
    // 5070 * 1.08 - 50 = 5425.6.
    EXPECT_NEAR(a[0].x, 5070 * 1.08 - 50, 0.01);
    EXPECT_NEAR(a[0].y, (11490 - 420 + 90 - 230) * 1.08 - 52, 0.01);
    EXPECT_EQ(abschluss.ausfertigungIndex(), 0);
    EXPECT_TRUE(meldungen.gezeigt().empty());
}

// Whatever the hidden label field holds, page 1 shows only the copy's label.
TEST_F(SeitenAbschlussTest, EinWertImEtikettfeldLiegtNichtUnterDemEtikett) {
    satz(kLabel);
    // The label field's own value is never drawn at a page end, so page 1 shows only the overlay's
    // "Vermieter".
    werte = {{"0.0 Text Vermieter/Mieter", "Musterstraße 17, 12345 München"}};
    dokument(1);
    abschluss.kopieBeschriften(flaeche, kAusfertigungVermieter);
    EXPECT_EQ(texte(flaeche), (std::vector<std::string>{"Vermieter"}));
    EXPECT_TRUE(meldungen.gezeigt().empty());
}

TEST_F(SeitenAbschlussTest, OhneEtikettSatzKeinOverlay) {
    satz(kBeruf);
    werte["0.0 Mieter 1 Beruf"] = "Kaufmann";
    dokument(2);
    flaeche.protokollLeeren();
    abschluss.kopieBeschriften(flaeche, kAusfertigungVermieter);
    // Without a label record not even overlayBeginnen is logged.
    EXPECT_TRUE(flaeche.protokoll().empty());
    abschluss.ausfertigungDrucken(flaeche, 1, kAusfertigungVermieter);  // index 0
    EXPECT_TRUE(flaeche.protokoll().empty());
}

TEST_F(SeitenAbschlussTest, AusfertigungAufUnbekannterSeiteErreichtDenAufrufer) {
    satz(kLabel);
    dokument(1);
    abschluss.setzeAusfertigungIndex(1);
    // A one-page document has no page 5; the LaufzeitFehler is not turned into a report but
    // reaches the caller.
    EXPECT_THROW(abschluss.ausfertigungDrucken(flaeche, 5, kAusfertigungVermieter), LaufzeitFehler);
    abschluss.setzeAusfertigungIndex(0);
}

TEST_F(SeitenAbschlussTest, LeereTabelleNurSeitenzahlen) {
    dokument(3);
    // With no records only page numbers remain: none on page 1, then 1 and 2.
    EXPECT_EQ(texte(flaeche), (std::vector<std::string>{"1", "2"}));
}

// Every table drawn over its whole contract with a value for every field:
// each record but the copy label (drawn only with a copy's label) draws once,
// each page from the second carries its number, and nothing is reported.
class GanzerVertrag : public ::testing::TestWithParam<std::string_view> {};

TEST_P(GanzerVertrag, JederSatzEinmalGezeichnet) {
    DruckFeldListe pColF;
    ASSERT_TRUE(DruckFelderLaden_Echtlauf(GetParam(), pColF).ok());
    DruckEinstellungen e;
    MeldungenDouble m;
    SeitenAbschluss a(
        pColF, [](std::string_view) { return std::optional<std::string>("1"); }, e, m);
    ProtokollFlaeche f;
    f.setzeSeitenEnde([&] { a.vp_EndPage(f); });
    int seiten = 0, saetze = 0;
    // Records count from 1; empty slots are skipped, and the copy-label field is not counted, as
    // it draws only with a copy's label.
    for (std::size_t i = 1; i <= pColF.anzahl(); ++i) {
        if (pColF.satz(i).empty()) continue;
        if (DruckFeld::lesen(pColF.satz(i)).feldname != kAusfertigungsFeld) ++saetze;
        // The highest page of any record sets the document's length.
        seiten = std::max<int>(seiten, DruckFeld::lesen(pColF.satz(i)).seite);
    }
    f.dokumentBeginnen();
    for (int p = 1; p < seiten; ++p) f.neueSeite();
    f.dokumentBeenden();
    EXPECT_TRUE(m.gezeigt().empty());
    // Each counted record draws once, and pages 2 to seiten each add their number: saetze + seiten
    // - 1 texts.
    EXPECT_EQ(ausgaben(f).size(), static_cast<std::size_t>(saetze + seiten - 1));
}

INSTANTIATE_TEST_SUITE_P(Typen, GanzerVertrag, ::testing::Values("WR", "EFH", "EW", "GEW", "GAR"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace dorvala::druck
