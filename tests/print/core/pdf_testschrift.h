#pragma once
// A tiny TrueType font built in memory for the PDF writer's tests: four
// glyphs (0 .notdef, 1 and 3 simple, 2 a composite of 1 and 3), 1000 units
// per em, a character map 'A' -> 1, 'a' -> 1, 'B' -> 2, 'Ä' -> 3, and the
// PostScript name "Test-Regular"; further glyphs may be given from 4 on.

#include <cstdint>
#include <string>
#include <vector>

#include "print/core/pdf_truetype.h"

namespace dorvala::druck::pdf::test {

inline void u16(std::string& s, std::uint32_t v) {
    s += static_cast<char>((v >> 8) & 0xFF);
    s += static_cast<char>(v & 0xFF);
}
inline void u32(std::string& s, std::uint32_t v) {
    u16(s, v >> 16);
    u16(s, v & 0xFFFF);
}

// A simple glyph: one contour of `punkte` on-curve points (a marker byte
// pattern in the coordinates makes each glyph's bytes its own).
inline std::string einfacheGlyphe(int punkte, int marke) {
    std::string g;
    u16(g, 1);  // contours
    for (int i = 0; i < 4; ++i) u16(g, 0);
    u16(g, static_cast<std::uint32_t>(punkte - 1));  // end point of the contour
    u16(g, 0);                                       // no instructions
    for (int i = 0; i < punkte; ++i) g += '\x01';    // on curve, word coordinates
    for (int i = 0; i < punkte; ++i) u16(g, static_cast<std::uint32_t>(marke + i));
    for (int i = 0; i < punkte; ++i) u16(g, static_cast<std::uint32_t>(marke));
    while (g.size() % 2) g += '\0';
    return g;
}

inline std::string zusammengesetzteGlyphe() {
    std::string g;
    u16(g, 0xFFFF);  // -1 contours: composite
    for (int i = 0; i < 4; ++i) u16(g, 0);
    u16(g, 0x0020 | 0x0001);  // more parts, word arguments
    u16(g, 1);
    u16(g, 0);
    u16(g, 0);
    u16(g, 0x0008);  // one scale
    u16(g, 3);
    g += '\x05';
    g += '\x06';
    u16(g, 0x4000);  // scale 1.0
    return g;
}

// The flags of a composite glyph's part that say how it is transformed.
inline constexpr std::uint32_t kTeilOhneTransformation = 0x0000;
inline constexpr std::uint32_t kTeilMassstab = 0x0008;
inline constexpr std::uint32_t kTeilXYMassstab = 0x0040;
inline constexpr std::uint32_t kTeilMatrix = 0x0080;

// A composite of glyph 1, transformed as `transformation` says, and then of
// glyph 3 (byte offsets). The transformation's numbers (2.14 fixed) are
// chosen so that a reader stepping over them by the wrong length takes
// other flags and another glyph for the second part.
inline std::string zusammengesetzteGlyphe(std::uint32_t transformation, bool wortArgumente) {
    std::string g;
    u16(g, 0xFFFF);
    for (int i = 0; i < 4; ++i) u16(g, 0);
    u16(g, 0x0020 | transformation | (wortArgumente ? 0x0001u : 0u));
    u16(g, 1);
    if (wortArgumente) {
        u16(g, 0x0100);
        u16(g, 0x0200);
    } else {
        g += '\x07';
        g += '\x08';
    }
    switch (transformation) {
    case kTeilMassstab:
        u16(g, 0x2000);  // 0.5
        break;
    case kTeilXYMassstab:
        u16(g, 0x4000);  // x 1.0
        u16(g, 0x2000);  // y 0.5
        break;
    case kTeilMatrix:
        for (const std::uint32_t v : {0x4000u, 0x1000u, 0x0000u, 0x4000u}) u16(g, v);
        break;
    default:
        break;
    }
    u16(g, 0x0000);  // the last part, byte offsets, no transformation
    u16(g, 3);
    g += '\x01';
    g += '\x02';
    return g;
}

inline Tabellen testTabellen(const std::vector<std::string>& weitere = {}) {
    Tabellen t;
    std::string head(54, '\0');
    head[0] = 0;
    head[1] = 1;  // version 1.0
    head[12] = '\x5F';
    head[13] = '\x0F';
    head[14] = '\x3C';
    head[15] = '\xF5';
    head[18] = 0x03;
    head[19] = '\xE8';  // 1000 units per em
    head[42] = 0x03;    // yMax 800
    head[43] = 0x20;
    t["head"] = head;  // short loca (index 0 at offset 50)
    std::string hhea(36, '\0');
    hhea[4] = 0x03;  // ascender 800
    hhea[5] = 0x20;
    hhea[6] = '\xFF';  // descender -200
    hhea[7] = '\x38';
    hhea[35] = 3;  // three metrics, the fourth glyph shares the last advance
    t["hhea"] = hhea;
    std::string maxp;
    u32(maxp, 0x00005000);
    u16(maxp, static_cast<std::uint32_t>(4 + weitere.size()));
    t["maxp"] = maxp;
    std::string hmtx;
    for (const std::uint32_t v : {500u, 600u, 700u}) {
        u16(hmtx, v);
        u16(hmtx, 10);
    }
    u16(hmtx, 20);  // left side bearing of glyph 3
    for (std::size_t i = 0; i < weitere.size(); ++i) u16(hmtx, 0);
    t["hmtx"] = hmtx;
    std::vector<std::string> glyphen = {einfacheGlyphe(3, 0x10), einfacheGlyphe(4, 0x20), zusammengesetzteGlyphe(),
                                        einfacheGlyphe(5, 0x30)};
    glyphen.insert(glyphen.end(), weitere.begin(), weitere.end());
    std::string glyf;
    std::string loca;
    for (const auto& g : glyphen) {
        u16(loca, static_cast<std::uint32_t>(glyf.size() / 2));
        glyf += g;
    }
    u16(loca, static_cast<std::uint32_t>(glyf.size() / 2));
    t["glyf"] = glyf;
    t["loca"] = loca;

    // cmap: one (3,1) format 4 subtable, segments A-B (delta), a-a, Ä-Ä, end.
    std::string sub;
    struct Segment {
        std::uint32_t anfang, ende, delta;
    };
    const Segment seg[] = {
        {0x41, 0x42, 0x10000 - 0x40}, {0x61, 0x61, 0x10000 - 0x60}, {0xC4, 0xC4, 0x10000 - 0xC1}, {0xFFFF, 0xFFFF, 1}};
    const std::uint32_t n = 4;
    u16(sub, 4);
    u16(sub, 16 + 8 * n);
    u16(sub, 0);
    u16(sub, 2 * n);
    u16(sub, 8);
    u16(sub, 2);
    u16(sub, 0);
    for (const auto& s : seg) u16(sub, s.ende);
    u16(sub, 0);
    for (const auto& s : seg) u16(sub, s.anfang);
    for (const auto& s : seg) u16(sub, s.delta & 0xFFFF);
    for (int i = 0; i < 4; ++i) u16(sub, 0);
    std::string cmap;
    u16(cmap, 0);
    u16(cmap, 1);
    u16(cmap, 3);
    u16(cmap, 1);
    u32(cmap, 12);
    cmap += sub;
    t["cmap"] = cmap;

    std::string name;
    const std::string ps = "Test-Regular";
    u16(name, 0);
    u16(name, 1);
    u16(name, 6 + 12);
    u16(name, 1);  // Macintosh, roman
    u16(name, 0);
    u16(name, 0);
    u16(name, 6);
    u16(name, static_cast<std::uint32_t>(ps.size()));
    u16(name, 0);
    name += ps;
    t["name"] = name;
    return t;
}

}  // namespace dorvala::druck::pdf::test
