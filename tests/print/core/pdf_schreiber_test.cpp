#include "print/core/pdf_schreiber.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "print/core/pdf_datei.h"
#include "print/core/pdf_entpacken.h"
#include "print/core/pdf_testschrift.h"

namespace dorvala::druck {
namespace {

// The port as the drawing side would fill it, with the test font: every
// text is one run, 'A' glyph 1, 'B' glyph 2, anything else glyph 3, one
// glyph every `schritt` twips (140 unless set); an underlined text gets one
// line.
class TestPort final : public PdfPort {
public:
    TestPort() : ttf_(*pdf::TrueType::lesen(pdf::test::testTabellen())) {}

    double oberlaenge(const Schrift&) override { return 100; }
    bool text(const TextElement& t, Punkt ursprung, PdfText& aus) override {
        ++texte;
        if (t.text == "verweigert") return false;
        PdfGlyphenLauf lauf;
        lauf.schrift = t.schrift.name == "Fehlt" ? 7 : 0;
        lauf.groesse = 200;
        for (std::size_t i = 0; i < t.text.size(); ++i) {
            const char c = t.text[i];
            lauf.glyphen.push_back(c == 'A' ? 1 : c == 'B' ? 2 : 3);
            lauf.positionen.push_back({ursprung.x + schritt * static_cast<double>(i), ursprung.y});
        }
        aus.laeufe.push_back(lauf);
        if (t.schrift.unterstrichen)
            aus.striche.push_back({{ursprung.x, ursprung.y + 20}, {ursprung.x + 500, ursprung.y + 20}, 15});
        return true;
    }
    std::string ablehnung() const override { return "vom Test abgelehnt"; }
    const pdf::TrueType* schrift(int nummer) override { return nummer == 0 ? &ttf_ : nullptr; }
    bool bild(const std::string& bytes, PdfBild& aus) override {
        if (bytes != "RGB" && bytes != "ALPHA") return false;
        aus.breite = 2;
        aus.hoehe = 1;
        aus.pixel = std::string("\xFF\0\0\0\0\xFF", 6);
        if (bytes == "ALPHA") aus.alpha = std::string("\xFF\x80", 2);
        return true;
    }

    int texte = 0;
    double schritt = 140.0;

private:
    pdf::TrueType ttf_;
};

using pdf::test::entpacken;

// The objects of a PDF by number: dictionary text, and the stream's bytes
// unpacked.
struct Objekt {
    std::string dict;
    std::string stream;
};

std::map<int, Objekt> objekte(const std::string& pdf) {
    std::map<int, Objekt> o;
    const std::regex re(R"((\d+) 0 obj\n)");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), re); it != std::sregex_iterator(); ++it) {
        const std::size_t anfang = static_cast<std::size_t>(it->position(0) + it->length(0));
        const std::size_t ende = pdf.find("\nendobj\n", anfang);
        std::string text = pdf.substr(anfang, ende - anfang);
        Objekt obj;
        const std::size_t s = text.find(">>\nstream\n");
        if (s == std::string::npos) {
            obj.dict = text;
        } else {
            obj.dict = text.substr(0, s + 2);
            std::string daten = text.substr(s + 10);
            daten.resize(daten.size() - 10);  // "\nendstream"
            obj.stream = obj.dict.find("/FlateDecode") != std::string::npos ? entpacken(daten) : daten;
        }
        o[std::stoi((*it)[1])] = obj;
    }
    return o;
}

std::vector<std::string> seitenInhalte(const std::string& pdf) {
    auto o = objekte(pdf);
    std::vector<std::string> seiten;
    const std::regex re(R"(/Contents (\d+) 0 R)");
    for (const auto& [n, obj] : o) {
        std::smatch m;
        if (obj.dict.find("/Type/Page/") != std::string::npos && std::regex_search(obj.dict, m, re)) {
            seiten.push_back(o[std::stoi(m[1])].stream);
        }
    }
    return seiten;
}

const Schrift kSchrift{"Arial", 10, false, false, false};

TEST(PdfSchreiber, LeeresDokumentGibtNichts) {
    TestPort port;
    const auto pdf = pdfErzeugen(Dokument{}, port);
    ASSERT_FALSE(pdf);
    EXPECT_EQ(pdf.fehler().text, "Das Dokument hat keine Seiten.");
}

TEST(PdfSchreiber, SeitenMitAllenElementen) {
    Dokument dok;
    dok.bilder = {"RGB", "kaputt", "ALPHA"};
    Seite s1;
    s1.elemente.push_back(LinienElement{100, 200, 3000, 200, 0});
    s1.elemente.push_back(LinienElement{100, 300, 3000, 300, 30});
    s1.elemente.push_back(PolygonElement{{{10, 10}, {500, 10}, {500, 800}}, 15});
    s1.elemente.push_back(TextElement{1000, 2000, kSchrift, 0, "AB", 0});
    s1.elemente.push_back(TextElement{300, 9000, kSchrift, 900, "AX", 0});
    s1.elemente.push_back(BildElement{2000, 3000, 1000, 2500, 0});
    s1.elemente.push_back(BildElement{0, 0, 100, 100, 1});
    s1.overlay.push_back(TextElement{50, 60, {"Arial", 10, false, false, true}, 0, "B", 0});
    Seite s2;
    s2.elemente.push_back(BildElement{0, 0, 200, 100, 2});
    s2.elemente.push_back(TextElement{0, 0, kSchrift, 0, "", 0});
    dok.seiten = {s1, s2};

    TestPort port;
    const auto pdf = pdfErzeugen(dok, port);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->rfind("%PDF-1.4", 0), 0u);
    EXPECT_NE(pdf->find("]/Count 2>>"), std::string::npos);
    EXPECT_NE(pdf->find("/MediaBox[0 0 595 842]"), std::string::npos);

    const auto seiten = seitenInhalte(*pdf);
    ASSERT_EQ(seiten.size(), 2u);
    const std::string& a = seiten[0];
    // Twips, y downwards, on an A4 page of 842 points.
    EXPECT_EQ(a.rfind("q 0.05 0 0 -0.05 0 842 cm\n0 g 0 G 2 J 0 j 2 M\n", 0), 0u) << a;
    const char* erwartet[] = {
        "0 w\n100 200 m 3000 200 l S\n",  // width 0: the thinnest line
        "30 w\n100 300 m 3000 300 l S\n",
        "15 w\n10 10 m 500 10 l 500 800 l S\n",
        // Baseline 100 twips below the top; glyph 1 is 600/1000 em of 200
        // twips wide, the next glyph 140 twips on: a shift of 20 twips.
        "BT\n/F1 200 Tf\n1 0 0 -1 1000 2100 Tm[<0001>-100<0002>]TJ\nET\n",
        // Turned by 90 degrees around the text's corner.
        "q\n0 -1 1 0 300 9000 cm\nBT\n/F1 200 Tf\n1 0 0 -1 0 100 Tm[<0001>-100<0003>]TJ\nET\nQ\n",
        // The box normalised, the picture's first row on top.
        "q 1000 0 0 -500 1000 3000 cm /Im1 Do Q\n",
        // The overlay after the page, its underline with flat ends.
        "q 0 J 15 w 50 180 m 550 180 l S Q\n",
    };
    for (const char* e : erwartet) EXPECT_NE(a.find(e), std::string::npos) << e << "\n---\n" << a;
    EXPECT_EQ(a.find("/Im2"), std::string::npos);  // the picture that does not decode is left out
    EXPECT_NE(seiten[1].find("/Im2 Do"), std::string::npos);
    EXPECT_EQ(seiten[1].find("BT"), std::string::npos);  // the empty text

    const auto o = objekte(*pdf);
    int bilder = 0;
    int masken = 0;
    for (const auto& [n, obj] : o) {
        if (obj.dict.find("/Subtype/Image") == std::string::npos) continue;
        if (obj.dict.find("/DeviceRGB") != std::string::npos) {
            ++bilder;
            EXPECT_EQ(obj.stream.size(), 6u);
        } else {
            ++masken;
            EXPECT_EQ(obj.stream, std::string("\xFF\x80", 2));
        }
    }
    EXPECT_EQ(bilder, 2);
    EXPECT_EQ(masken, 1);

    // One font with its descendant, descriptor, subset and character map.
    const std::string alles = *pdf;
    EXPECT_NE(alles.find("/Subtype/Type0/BaseFont/"), std::string::npos);
    EXPECT_NE(alles.find("+Test-Regular/Encoding/Identity-H"), std::string::npos);
    EXPECT_NE(alles.find("/CIDToGIDMap/Identity/DW 0/W[1[600 700 700]]"), std::string::npos);
    EXPECT_NE(alles.find("/FontBBox[0 0 0 800]/ItalicAngle 0/Ascent 800/Descent -200"), std::string::npos);
    bool unicode = false;
    bool schriftDatei = false;
    for (const auto& [n, obj] : o) {
        if (obj.stream.find("beginbfchar") != std::string::npos) {
            unicode = true;
            EXPECT_NE(obj.stream.find("<0001> <0041>\n<0002> <0042>\n<0003> <00C4>\n"), std::string::npos);
        }
        if (obj.dict.find("/Length1 ") != std::string::npos) {
            schriftDatei = true;
            const auto t = pdf::tabellenAusDatei(obj.stream);
            ASSERT_TRUE(t);
            const auto f = pdf::TrueType::lesen(*t);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->glyphenAnzahl(), 4);
        }
    }
    EXPECT_TRUE(unicode);
    EXPECT_TRUE(schriftDatei);
    EXPECT_NE(alles.find("/Creator <FEFF0044006F007200760061006C0061>"), std::string::npos);
    std::string titel = "/Title ";
    pdf::textString(titel, "Mietvertrag");
    EXPECT_NE(alles.find(titel), std::string::npos);
    EXPECT_EQ(alles.find("/CreationDate"), std::string::npos);  // none given

    PdfEinstellungen mitDatum;
    mitDatum.erstellt = "D:20261217134500Z";
    std::string datum = "/CreationDate ";
    pdf::textString(datum, "D:20261217134500Z");
    EXPECT_NE(pdfErzeugen(dok, port, mitDatum)->find(datum), std::string::npos);
}

TEST(PdfSchreiber, AndereSeitengroesseInPunkten) {
    Dokument dok;
    dok.breite = 8000;
    dok.hoehe = 5000;
    dok.seiten.resize(1);
    TestPort port;
    const auto pdf = pdfErzeugen(dok, port);
    ASSERT_TRUE(pdf);
    EXPECT_NE(pdf->find("/MediaBox[0 0 400 250]"), std::string::npos);
    EXPECT_EQ(seitenInhalte(*pdf).at(0).rfind("q 0.05 0 0 -0.05 0 250 cm", 0), 0u);
}

// Nothing, and the reason: the page, the font and what is wrong (the
// text itself stays out of it).
TEST(PdfSchreiber, WasNichtGenauGehtGibtNichtsUndDenGrund) {
    struct Fall {
        const char* name;
        TextElement text;
        const char* grund;
    };
    const Fall faelle[] = {
        {"Text, den die Zeichenseite ablehnt",
         {0, 0, kSchrift, 0, "verweigert", 0},
         "Seite 2, Text in „Arial“ 10 pt: vom Test abgelehnt"},
        {"Schrift ohne lesbare Tabellen",
         {0, 0, {"Fehlt", 10.5, true, true, true}, 0, "A", 0},
         "Seite 2, Text in „Fehlt“ 10.5 pt fett kursiv unterstrichen: die Schrift Nr. 7 hat keine lesbaren "
         "TrueType-Tabellen"},
    };
    for (const auto& f : faelle) {
        Dokument dok;
        dok.seiten.resize(2);
        dok.seiten[1].overlay.push_back(f.text);
        TestPort port;
        const auto pdf = pdfErzeugen(dok, port);
        ASSERT_FALSE(pdf) << f.name;
        EXPECT_EQ(pdf.fehler().text, f.grund) << f.name;
    }
}

TEST(PdfSchreiber, UngueltigeZahlenBleibenLesbar) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Dokument dok;
    dok.bilder = {"RGB"};
    Seite s;
    s.elemente.push_back(LinienElement{nan, 0, 100, 100, 0});
    s.elemente.push_back(LinienElement{0, 0, 1e300, -1e300, inf});
    s.elemente.push_back(LinienElement{0, 0, 10, 10, nan});
    s.elemente.push_back(PolygonElement{{{0, 0}, {nan, 5}, {1e20, 5}}, -3});
    s.elemente.push_back(PolygonElement{{{nan, nan}}, 1});
    s.elemente.push_back(TextElement{nan, 0, kSchrift, 0, "A", 0});
    s.elemente.push_back(TextElement{1e300, -1e300, kSchrift, 450, "A", 0});
    s.elemente.push_back(TextElement{0, 0, kSchrift, 0, "A", inf});
    s.elemente.push_back(BildElement{0, 0, inf, 10, 0});
    s.elemente.push_back(BildElement{-1e300, 0, 1e300, 10, 0});
    s.elemente.push_back(BildElement{5, 5, 5, 10, 0});    // no area
    s.elemente.push_back(BildElement{0, 0, 10, 10, 99});  // no such picture
    dok.seiten = {s};
    TestPort port;
    const auto pdf = pdfErzeugen(dok, port);
    ASSERT_TRUE(pdf);
    const std::string inhalt = seitenInhalte(*pdf).at(0);
    EXPECT_EQ(inhalt.find("nan"), std::string::npos) << inhalt;
    EXPECT_EQ(inhalt.find("inf"), std::string::npos) << inhalt;
    EXPECT_EQ(inhalt.find('e'), std::string::npos) << inhalt;  // no exponent
    // Every number within the range a reader takes.
    const std::regex zahlRe(R"(-?\d+(\.\d+)?)");
    for (auto it = std::sregex_iterator(inhalt.begin(), inhalt.end(), zahlRe); it != std::sregex_iterator(); ++it) {
        EXPECT_LE(std::fabs(std::stod(it->str())), 1e8) << it->str();
    }
    EXPECT_NE(inhalt.find("1000000 -1000000 l S"), std::string::npos) << inhalt;  // cut to the bound
    EXPECT_EQ(port.texte, 1);  // the text at NaN and the one with endless spacing are not asked for
}

// The glyphs of a page as a reader places them, from each Tm and the TJ
// array after it (the test font at 200 twips: glyph 1 is 600, the others
// 700 thousandths of an em wide).
struct GesetzteGlyphe {
    int glyphe = 0;
    double x = 0;
    double y = 0;
};

std::vector<GesetzteGlyphe> gesetzt(const std::string& inhalt, int* verschiebungen = nullptr) {
    std::vector<GesetzteGlyphe> aus;
    if (verschiebungen) *verschiebungen = 0;
    for (std::size_t p = inhalt.find(" Tm["); p != std::string::npos; p = inhalt.find(" Tm[", p)) {
        const std::size_t zeile = inhalt.rfind('\n', p) + 1;
        std::istringstream kopf(inhalt.substr(zeile, p - zeile));
        double a = 0, b = 0, c = 0, d = 0, x = 0, y = 0;
        kopf >> a >> b >> c >> d >> x >> y;
        const std::size_t ende = inhalt.find("]TJ", p);
        for (std::size_t i = p + 4; i < ende;) {
            if (inhalt[i] == '<') {
                const int g = std::stoi(inhalt.substr(i + 1, 4), nullptr, 16);
                aus.push_back({g, x, y});
                x += (g == 1 ? 600 : 700) * 0.2;
                i += 6;
            } else {
                std::size_t n = 0;
                x -= std::stod(inhalt.substr(i), &n) * 0.2;
                i += n;
                if (verschiebungen) ++*verschiebungen;
            }
        }
        p = ende;
    }
    return aus;
}

// A TJ shift below half a thousandth of an em is left out; what is left
// out is taken up by the next shift written, so every glyph stays within
// half a thousandth of an em (0.1 twips here) of its place, however long
// the run.
TEST(PdfSchreiber, KleineVerschiebungenFallenWegOhneAbdrift) {
    struct Fall {
        const char* name;
        double schritt;  // glyph 'X' is 140 twips wide
        int hoechstVerschiebungen;
    };
    const Fall faelle[] = {
        {"genau", 140.0, 0},
        {"0,15 Tausendstel em weiter", 140.03, 13},
        {"0,15 Tausendstel em enger", 139.97, 13},
        {"0,6 Tausendstel em weiter", 140.12, 39},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TestPort port;
        port.schritt = f.schritt;
        Dokument dok;
        dok.seiten.resize(1);
        dok.seiten[0].elemente.push_back(TextElement{1000, 2000, kSchrift, 0, std::string(40, 'X'), 0});
        const auto pdf = pdfErzeugen(dok, port);
        ASSERT_TRUE(pdf);
        int verschiebungen = 0;
        const auto glyphen = gesetzt(seitenInhalte(*pdf).at(0), &verschiebungen);
        ASSERT_EQ(glyphen.size(), 40u);
        for (std::size_t i = 0; i < glyphen.size(); ++i)
            EXPECT_LT(std::fabs(glyphen[i].x - (1000 + f.schritt * static_cast<double>(i))), 0.1) << i;
        EXPECT_LE(verschiebungen, f.hoechstVerschiebungen);
    }
}

// Glyphs that cannot reach the page are not written: of a text running far
// past the edges of the A4 page (11900 x 16840 twips), turned or not, only
// the glyphs whose origin lies on the page and a few beside it remain.
TEST(PdfSchreiber, GlyphenAbseitsDerSeiteFallenWeg) {
    const std::string lang(2000, 'X');  // 280,000 twips long
    struct Fall {
        const char* name;
        TextElement text;
        std::size_t aufDerSeite;  // glyphs with their origin on the page
    };
    const Fall faelle[] = {
        {"nach rechts hinaus", {5000, 2000, kSchrift, 0, lang, 0}, 50},
        {"von links herein", {-100000, 2000, kSchrift, 0, lang, 0}, 85},
        {"über der Seite", {1000, -5000, kSchrift, 0, lang, 0}, 0},
        {"um 90 Grad gedreht nach oben hinaus", {300, 9000, kSchrift, 900, lang, 0}, 65},
        {"weit weg", {1e7, 1e7, kSchrift, 0, lang, 0}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TestPort port;
        Dokument dok;
        dok.seiten.resize(1);
        dok.seiten[0].elemente.push_back(f.text);
        const auto pdf = pdfErzeugen(dok, port);
        ASSERT_TRUE(pdf);
        const std::string inhalt = seitenInhalte(*pdf).at(0);
        const auto glyphen = gesetzt(inhalt);
        EXPECT_GE(glyphen.size(), f.aufDerSeite);
        EXPECT_LE(glyphen.size(), f.aufDerSeite + 14);  // within ten ems of the edge
        if (f.aufDerSeite == 0) {
            EXPECT_EQ(inhalt.find("BT"), std::string::npos) << inhalt;
        }
        EXPECT_LT(inhalt.size(), 2000u);
    }
}

// A glyph is kept while its outline can reach the page, however far off the
// page its origin lies: the test font's outlines reach two ems (400 twips at
// the port's 200-twip em) from their origin. One glyph at a time, 300 twips
// beyond each edge of the A4 page (11900 x 16840 twips) it is written,
// 500 twips beyond it is not.
TEST(PdfSchreiber, GlypheAmSeitenrandZaehltMitIhrerReichweite) {
    constexpr double kOben = 100;  // the port's ascent: the baseline lies this far below y
    struct Fall {
        const char* name;
        double x;
        double y;  // of the text's top; its baseline is kOben lower
        bool geschrieben;
    };
    const Fall faelle[] = {
        {"links über den Rand", -300, 5000, true},
        {"links daneben", -500, 5000, false},
        {"rechts über den Rand", 11900 + 300, 5000, true},
        {"rechts daneben", 11900 + 500, 5000, false},
        {"oben über den Rand", 3000, -300 - kOben, true},
        {"oben daneben", 3000, -500 - kOben, false},
        {"unten über den Rand", 3000, 16840 + 300 - kOben, true},
        {"unten daneben", 3000, 16840 + 500 - kOben, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TestPort port;
        Dokument dok;
        dok.seiten.resize(1);
        dok.seiten[0].elemente.push_back(TextElement{f.x, f.y, kSchrift, 0, "A", 0});
        const auto pdf = pdfErzeugen(dok, port);
        ASSERT_TRUE(pdf);
        const std::string inhalt = seitenInhalte(*pdf).at(0);
        const auto glyphen = gesetzt(inhalt);
        if (f.geschrieben) {
            ASSERT_EQ(glyphen.size(), 1u) << inhalt;
            EXPECT_EQ(glyphen[0].glyphe, 1);
            EXPECT_NEAR(glyphen[0].x, f.x, 0.01);
            EXPECT_NEAR(glyphen[0].y, f.y + kOben, 0.01);
        } else {
            EXPECT_TRUE(glyphen.empty()) << inhalt;
            EXPECT_EQ(inhalt.find("BT"), std::string::npos) << inhalt;
        }
    }
}

}  // namespace
}  // namespace dorvala::druck
