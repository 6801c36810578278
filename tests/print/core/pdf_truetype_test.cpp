/*
 * Tests the TrueType reader and subsetter against the in-memory test font and an installed font.
 * Parsing must yield the metrics, advances and PostScript name, and missing or truncated tables
 * must be rejected. Composite glyphs must pull in their parts whatever transform their records
 * carry. A subset must keep exactly the needed outlines, all advances, optional hinting tables and
 * a whole-file checksum of the fixed value. Helpers build glyph masks, sum 32-bit words and cut
 * one glyph's bytes out of loca and glyf, so subset and original can be compared byte for byte.
 */
#include "print/core/pdf_truetype.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "print/core/pdf_testschrift.h"

namespace dorvala::druck::pdf {
namespace {

// Builds the used-glyph mask that teilmenge and zeichenVon take: anzahl entries, true at each
// listed index. Every listed index must be below anzahl, as operator[] checks no bounds.
std::vector<bool> glyphen(int anzahl, std::initializer_list<int> benutzt) {
    std::vector<bool> v(static_cast<std::size_t>(anzahl), false);
    for (const int g : benutzt) v[static_cast<std::size_t>(g)] = true;
    return v;
}

// Sums the data as big-endian 32-bit words, wrapping modulo 2^32; a last partial word is padded
// with zero bytes, so "\x01\x02\x03" counts as 0x01020300.
std::uint32_t summe(const std::string& s) {
    std::uint32_t z = 0;
    for (std::size_t i = 0; i < s.size(); i += 4) {
        std::uint32_t w = 0;
        for (std::size_t k = 0; k < 4; ++k)
            w = (w << 8) | (i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u);
        z += w;
    }
    return z;
}

// The bytes of glyph g as the font's loca and glyf tables give them.
std::string glyphBytes(const Tabellen& t, int g) {
    const std::string& loca = t.at("loca");
    // Byte 51 is the low byte of head's loca format field at offset 50: 1 means 32-bit byte
    // offsets, anything else 16-bit entries holding half the offset.
    const bool lang = static_cast<unsigned char>(t.at("head")[51]) == 1;
    auto eintrag = [&](int i) -> std::size_t {
        const auto b = [&](std::size_t k) { return static_cast<std::size_t>(static_cast<unsigned char>(loca[k])); };
        if (lang) {
            const std::size_t k = static_cast<std::size_t>(i) * 4;
            return (b(k) << 24) | (b(k + 1) << 16) | (b(k + 2) << 8) | b(k + 3);
        }
        const std::size_t k = static_cast<std::size_t>(i) * 2;
        // A short entry of 25 stands for byte offset 50.
        return ((b(k) << 8) | b(k + 1)) * 2;
    };
    const std::size_t von = eintrag(g);
    std::size_t bis = eintrag(g + 1);
    // g + 1 must be a valid loca index; equal entries give an empty string, the form a dropped
    // glyph takes in a subset.
    std::string daten = t.at("glyf").substr(von, bis - von);
    while (!daten.empty() && daten.size() % 4 != 0) daten += '\0';  // the subset pads every glyph
    return daten;
}

TEST(PdfTrueType, LiestMasseUndVorschuebe) {
    const auto f = TrueType::lesen(test::testTabellen());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->einheitenJeEm(), 1000);
    // The count comes from maxp: four glyphs when no extra ones are given.
    EXPECT_EQ(f->glyphenAnzahl(), 4);
    EXPECT_EQ(f->vorschub(0), 500);
    EXPECT_EQ(f->vorschub(2), 700);
    EXPECT_EQ(f->vorschub(3), 700);  // beyond the metrics: the last advance
    EXPECT_EQ(f->vorschub(4), 0);    // not in the font
    EXPECT_EQ(f->masse().oberlaenge, 800);
    EXPECT_EQ(f->masse().unterlaenge, -200);
    EXPECT_EQ(f->masse().yMax, 800);
    EXPECT_EQ(f->postscriptName(), "Test-Regular");
}

TEST(PdfTrueType, UnvollstaendigeOderBeschaedigteSchriftWirdAbgelehnt) {
    // Each required table is removed on its own; cmap is not among them, since a subset without
    // cmap is read back successfully below.
    for (const char* fehlt : {"head", "hhea", "hmtx", "maxp", "loca", "glyf"}) {
        Tabellen t = test::testTabellen();
        t.erase(fehlt);
        EXPECT_FALSE(TrueType::lesen(t)) << "ohne " << fehlt;
    }
    struct Fall {
        const char* name;
        const char* tabelle;
        std::size_t kuerzen;  // new length of the table
    };
    const Fall faelle[] = {{"head zu kurz", "head", 40},
                           {"hhea zu kurz", "hhea", 20},
                           {"loca zu kurz", "loca", 6},
                           {"hmtx zu kurz", "hmtx", 12},
                           {"maxp zu kurz", "maxp", 4}};
    for (const auto& fall : faelle) {
        Tabellen t = test::testTabellen();
        // Cuts the table short. A 6-byte loca holds three short entries where four glyphs need
        // five; a 12-byte hmtx holds the three metrics but not glyph 3's side bearing; a 4-byte
        // maxp has no glyph count.
        t[fall.tabelle].resize(fall.kuerzen);
        EXPECT_FALSE(TrueType::lesen(t)) << fall.name;
    }
    Tabellen t = test::testTabellen();
    // head's 32-bit magic number starts at offset 12, so changing its first byte is enough to
    // break it.
    t["head"][12] = 0;  // not the head table's magic number
    EXPECT_FALSE(TrueType::lesen(t));
    // A CFF-flavoured file is not a TrueType font.
    EXPECT_FALSE(tabellenAusDatei(std::string("OTTO\0\0\0\0\0\0\0\0", 12)));
    EXPECT_FALSE(tabellenAusDatei(""));
}

TEST(PdfTrueType, ZusammengesetzteGlypheBringtIhreTeileMit) {
    const auto f = TrueType::lesen(test::testTabellen());
    ASSERT_TRUE(f);
    // bestandteile lists the glyph itself with its parts, so glyph 2 yields 1, 2 and 3; comparing
    // as sets leaves the order unasserted.
    const auto teile = f->bestandteile(2);
    EXPECT_EQ(std::set<std::uint16_t>(teile.begin(), teile.end()), (std::set<std::uint16_t>{1, 2, 3}));
    // A simple glyph yields only itself.
    EXPECT_EQ(f->bestandteile(1), std::vector<std::uint16_t>{1});
}

// Each way a composite's part can be transformed (none, one scale, an x and
// a y scale, a 2 x 2 matrix), with byte or word offsets, followed by a
// further part: the part's record is stepped over whole, so the further
// part is found and comes into the subset.
TEST(PdfTrueType, TeilNachJederTransformationWirdGefunden) {
    struct Fall {
        const char* name;
        std::uint32_t transformation;
    };
    const Fall faelle[] = {
        {"ohne Transformation", test::kTeilOhneTransformation},
        {"ein Maßstab", test::kTeilMassstab},
        {"x- und y-Maßstab", test::kTeilXYMassstab},
        {"2x2-Matrix", test::kTeilMatrix},
    };
    for (const auto& fall : faelle) {
        for (const bool worte : {false, true}) {
            SCOPED_TRACE(std::string(fall.name) + (worte ? ", Wortversatz" : ", Byteversatz"));
            // The extra composite becomes glyph 4, so maxp counts five glyphs and hmtx gets one
            // more side bearing.
            const Tabellen original = test::testTabellen({test::zusammengesetzteGlyphe(fall.transformation, worte)});
            const auto f = TrueType::lesen(original);
            ASSERT_TRUE(f);
            ASSERT_EQ(f->glyphenAnzahl(), 5);
            // The glyph comes first, then its parts in record order; if the first part's transform
            // bytes were skipped by the wrong length, glyph 3 would not be read as the second
            // part.
            EXPECT_EQ(f->bestandteile(4), (std::vector<std::uint16_t>{4, 1, 3}));

            // Only glyph 4 is marked used: parts 1 and 3 come in through the composite, and glyph
            // 2, which is no part, stays empty.
            const std::string datei = f->teilmenge(glyphen(5, {4}), false);
            const auto tabellen = tabellenAusDatei(datei);
            ASSERT_TRUE(tabellen);
            // glyphBytes pads both sides to four bytes, so the comparison holds although the
            // subset pads each glyph.
            for (const int g : {1, 3, 4}) EXPECT_EQ(glyphBytes(*tabellen, g), glyphBytes(original, g)) << g;
            EXPECT_EQ(glyphBytes(*tabellen, 2), "");
        }
    }
}

TEST(PdfTrueType, TeilmengeKopiertGenauDieBenutztenGlyphen) {
    const Tabellen original = test::testTabellen();
    const auto f = TrueType::lesen(original);
    ASSERT_TRUE(f);
    struct Fall {
        std::initializer_list<int> benutzt;
        std::set<int> drin;  // glyphs with outlines in the subset
        int anzahl;          // glyphs in the subset (the highest kept + 1)
    };
    const Fall faelle[] = {
        {{1}, {0, 1}, 2},
        {{2}, {0, 1, 2, 3}, 4},  // the composite brings glyphs 1 and 3
        {{3}, {0, 3}, 4},
        {{}, {0}, 1},
    };
    // For {3}, glyphs 0 and 3 are kept, so the subset counts 4, with 1 and 2 left as empty slots
    // that keep the numbering.
    for (const auto& fall : faelle) {
        const std::string datei = f->teilmenge(glyphen(4, fall.benutzt), false);
        // A whole TrueType file's word sum equals this fixed value only when head's
        // checkSumAdjustment fits the file, so each subset must set it.
        EXPECT_EQ(summe(datei), 0xB1B0AFBAu);  // the whole file's checksum
        const auto tabellen = tabellenAusDatei(datei);
        ASSERT_TRUE(tabellen);
        // cmap is not copied into a subset.
        EXPECT_FALSE(tabellen->count("cmap"));
        const auto teil = TrueType::lesen(*tabellen);
        ASSERT_TRUE(teil);
        EXPECT_EQ(teil->glyphenAnzahl(), fall.anzahl);
        for (int g = 0; g < fall.anzahl; ++g) {
            // Advances survive for every slot, empty ones too, so widths measured with the
            // original still match.
            EXPECT_EQ(teil->vorschub(static_cast<std::uint16_t>(g)), f->vorschub(static_cast<std::uint16_t>(g)));
            if (fall.drin.count(g)) {
                EXPECT_EQ(glyphBytes(*tabellen, g), glyphBytes(original, g)) << "Glyphe " << g;
            } else {
                EXPECT_EQ(glyphBytes(*tabellen, g), "") << "Glyphe " << g;
            }
        }
    }
}

TEST(PdfTrueType, HintingProgrammeNurAufWunsch) {
    Tabellen t = test::testTabellen();
    // The hinting tables hold arbitrary bytes that are only compared.
    t["fpgm"] = std::string("\xB0\x01", 2);
    t["prep"] = std::string("\xB0\x02", 2);
    t["cvt "] = std::string("\0\x10", 2);
    const auto f = TrueType::lesen(t);
    ASSERT_TRUE(f);
    const auto ohne = tabellenAusDatei(f->teilmenge(glyphen(4, {1}), false));
    // teilmenge's second argument asks for the hinting tables.
    const auto mit = tabellenAusDatei(f->teilmenge(glyphen(4, {1}), true));
    ASSERT_TRUE(ohne && mit);
    for (const char* tag : {"fpgm", "prep", "cvt "}) {
        EXPECT_FALSE(ohne->count(tag)) << tag;
        ASSERT_TRUE(mit->count(tag)) << tag;
        // They are copied byte for byte.
        EXPECT_EQ(mit->at(tag), t.at(tag));
    }
}

TEST(PdfTrueType, ZeichenDerGlyphenKleinsterCodepunktGewinnt) {
    const auto f = TrueType::lesen(test::testTabellen());
    ASSERT_TRUE(f);
    // Glyph 1 is reached from both 'A' (0x41) and 'a' (0x61), and the lower code point wins.
    // Through the cmap deltas, 0x41 + 0x10000 - 0x40 = 0x10001 wraps to glyph 1, and 0x61 +
    // 0x10000 - 0x60 also gives 1.
    const auto z = f->zeichenVon(glyphen(4, {1, 2, 3}));
    EXPECT_EQ(z, (std::map<std::uint16_t, char32_t>{{1, U'A'}, {2, U'B'}, {3, U'Ä'}}));
    // Only glyphs marked used appear in the map.
    EXPECT_EQ(f->zeichenVon(glyphen(4, {2})), (std::map<std::uint16_t, char32_t>{{2, U'B'}}));
    // .notdef has no character, so the map is empty.
    EXPECT_TRUE(f->zeichenVon(glyphen(4, {0})).empty());
}

TEST(PdfTrueType, ToUnicodeInBloeckenUndMitErsatzpaaren) {
    std::map<std::uint16_t, char32_t> z;
    // 150 mappings plus glyph 200 make 151, which toUnicodeCMap splits into a block of 100 and one
    // of 51.
    for (std::uint16_t g = 1; g <= 150; ++g) z[g] = U'a';
    z[200] = U'\U0001D11E';
    const std::string cmap = toUnicodeCMap(z);
    EXPECT_NE(cmap.find("100 beginbfchar"), std::string::npos);
    EXPECT_NE(cmap.find("51 beginbfchar"), std::string::npos);
    EXPECT_NE(cmap.find("<0001> <0061>"), std::string::npos);
    // Glyph 200 is 0x00C8; U+1D11E lies beyond 16 bits and is written as its UTF-16 surrogate
    // pair.
    EXPECT_NE(cmap.find("<00C8> <D834DD1E>"), std::string::npos);
    EXPECT_NE(cmap.find("endcmap"), std::string::npos);
}

// Liberation Sans as installed: the umlaut glyphs are composites of a
// letter and the dieresis; their parts go into the subset with them.
TEST(PdfTrueType, EchteSchriftMitZusammengesetztenUmlauten) {
    // Reads the font from the system path; the assertion fails with a message naming the missing
    // package.
    std::ifstream ein("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", std::ios::binary);
    ASSERT_TRUE(ein) << "fonts-liberation2 fehlt";
    const std::string datei((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    const auto tabellen = tabellenAusDatei(datei);
    ASSERT_TRUE(tabellen);
    const auto f = TrueType::lesen(*tabellen);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->einheitenJeEm(), 2048);
    EXPECT_EQ(f->postscriptName(), "LiberationSans");

    // The glyph of each character through the reverse map of all glyphs.
    const auto alle = f->zeichenVon(std::vector<bool>(static_cast<std::size_t>(f->glyphenAnzahl()), true));
    std::map<char32_t, std::uint16_t> glyphVon;
    // emplace keeps the first glyph met for each character, and the map iterates by ascending
    // glyph, so the lowest glyph of a character wins.
    for (const auto& [g, c] : alle) glyphVon.emplace(c, g);
    for (const char32_t c : {U'A', U'Ä', U'ß', U'€', U'§'}) ASSERT_TRUE(glyphVon.count(c)) << static_cast<int>(c);
    const std::uint16_t ae = glyphVon[U'Ä'];
    const auto teile = f->bestandteile(ae);
    // More than one entry means a composite, since bestandteile also lists the glyph itself.
    ASSERT_GT(teile.size(), 1u);  // a composite
    EXPECT_TRUE(std::find(teile.begin(), teile.end(), glyphVon[U'A']) != teile.end());

    std::vector<bool> benutzt(static_cast<std::size_t>(f->glyphenAnzahl()), false);
    for (const char32_t c : {U'Ä', U'ß', U'€'}) benutzt[glyphVon[c]] = true;
    const std::string teil = f->teilmenge(benutzt, false);
    // Three used glyphs and their parts must come to under a tenth of the font file.
    EXPECT_LT(teil.size(), datei.size() / 10);
    const auto teilTabellen = tabellenAusDatei(teil);
    ASSERT_TRUE(teilTabellen);
    // Every part of Ä, Ä itself included, keeps its outline.
    for (const std::uint16_t g : teile) EXPECT_EQ(glyphBytes(*teilTabellen, g), glyphBytes(*tabellen, g));
    EXPECT_EQ(glyphBytes(*teilTabellen, glyphVon[U'ß']), glyphBytes(*tabellen, glyphVon[U'ß']));
    // 'B' was not marked used, so its slot is empty.
    EXPECT_EQ(glyphBytes(*teilTabellen, glyphVon[U'B']), "");
    // The characters of the used glyphs, nothing else.
    const auto z = f->zeichenVon(benutzt);
    // zeichenVon looks only at the mask it is given, so A, pulled into the subset as a part of Ä,
    // is not among the three.
    EXPECT_EQ(z.size(), 3u);
    EXPECT_EQ(z.at(glyphVon[U'€']), U'€');
}

}  // namespace
}  // namespace dorvala::druck::pdf
