/*
 * Turns a TrueType file into tagged tables, checks that the tables the PDF writer relies on hold
 * together, and from them builds font subsets and the glyph-to-character map. tabellenAusDatei
 * splits the file by its table directory, and TrueType::lesen validates head, hhea, maxp, loca and
 * hmtx once. That lets vorschub, glyphDaten and teilmenge index those tables without checking that
 * they exist. teilmenge gathers the used glyphs and their composite parts through bestandteile,
 * rebuilds loca with long offsets and recomputes every checksum. zeichenVon reads the cmap's
 * format 12 or 4 subtable so that toUnicodeCMap can write the characters back out.
 */
#include "print/core/pdf_truetype.h"

#include <algorithm>
#include <cstdio>

namespace dorvala::druck::pdf {

namespace {

// Big-endian reads. A read past the end gives 0 instead of failing, so a truncated table yields
// zeros that the callers' own checks must catch. For example, the bytes 01 02 read as 258.
std::uint32_t u16(std::string_view s, std::size_t at) {
    if (at + 2 > s.size()) return 0;
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 8) | static_cast<unsigned char>(s[at + 1]);
}

// The same two bytes read as signed: 0xFFFF gives -1.
int i16(std::string_view s, std::size_t at) { return static_cast<std::int16_t>(u16(s, at)); }

// The outer check makes a partly readable value 0 as a whole, never half a value.
std::uint32_t u32(std::string_view s, std::size_t at) {
    if (at + 4 > s.size()) return 0;
    return (u16(s, at) << 16) | u16(s, at + 2);
}

// A write past the end is skipped without notice, so patching a short table leaves it unchanged.
void setzeU16(std::string& s, std::size_t at, std::uint32_t v) {
    if (at + 2 > s.size()) return;
    s[at] = static_cast<char>((v >> 8) & 0xFF);
    s[at + 1] = static_cast<char>(v & 0xFF);
}

void setzeU32(std::string& s, std::size_t at, std::uint32_t v) {
    setzeU16(s, at, v >> 16);
    setzeU16(s, at + 2, v & 0xFFFF);
}

void anU16(std::string& s, std::uint32_t v) {
    s += static_cast<char>((v >> 8) & 0xFF);
    s += static_cast<char>(v & 0xFF);
}

void anU32(std::string& s, std::uint32_t v) {
    anU16(s, v >> 16);
    anU16(s, v & 0xFFFF);
}

// The table checksum: the sum of big-endian 32-bit words, wrapping modulo 2^32, with the last word
// padded with zeros on the right. A tail of 01 02 03 counts as 0x01020300.
std::uint32_t pruefsumme(std::string_view s) {
    std::uint32_t summe = 0;
    for (std::size_t i = 0; i < s.size(); i += 4) {
        std::uint32_t w = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            w <<= 8;
            if (i + k < s.size()) w |= static_cast<unsigned char>(s[i + k]);
        }
        summe += w;
    }
    return summe;
}

// Flags of a composite glyph's part.
constexpr std::uint32_t kArgWorte = 0x0001;
// Each part has flags and a glyph number, then arguments of 2 or 4 bytes, then 0, 2, 4 or 8 bytes
// of transform chosen by these bits.
constexpr std::uint32_t kSkalierung = 0x0008;
constexpr std::uint32_t kWeitereTeile = 0x0020;
constexpr std::uint32_t kXYSkalierung = 0x0040;
constexpr std::uint32_t kMatrix = 0x0080;

}  // namespace

// The directory is a 12-byte header followed by 16-byte records of tag, checksum, offset and
// length. Checksums are not checked here. With a duplicate tag the first record is kept, because
// emplace does not overwrite.
std::optional<Tabellen> tabellenAusDatei(std::string_view d) {
    const std::uint32_t version = u32(d, 0);
    if (version != 0x00010000 && version != 0x74727565 /* 'true' */) return std::nullopt;
    const std::uint32_t anzahl = u16(d, 4);
    if (12 + 16 * static_cast<std::size_t>(anzahl) > d.size()) return std::nullopt;
    Tabellen t;
    for (std::uint32_t i = 0; i < anzahl; ++i) {
        const std::size_t r = 12 + 16 * static_cast<std::size_t>(i);
        const std::string tag(d.substr(r, 4));
        const std::size_t stelle = u32(d, r + 8);
        const std::size_t laenge = u32(d, r + 12);
        // Written as length against size minus offset, so a huge offset plus length cannot wrap
        // around and pass the check.
        if (stelle > d.size() || laenge > d.size() - stelle) return std::nullopt;
        t.emplace(tag, std::string(d.substr(stelle, laenge)));
    }
    return t;
}

std::optional<TrueType> TrueType::lesen(Tabellen tabellen) {
    TrueType f;
    f.t_ = std::move(tabellen);
    // Once all six tables are known to exist, the operator[] calls below only read; they never
    // insert.
    for (const char* noetig : {"head", "hhea", "hmtx", "maxp", "loca", "glyf"}) {
        if (f.t_.find(noetig) == f.t_.end()) return std::nullopt;
    }
    const std::string_view head = f.t_["head"];
    const std::string_view hhea = f.t_["hhea"];
    const std::string_view maxp = f.t_["maxp"];
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6) return std::nullopt;
    if (u32(head, 12) != 0x5F0F3CF5) return std::nullopt;  // the table's magic number
    f.einheitenJeEm_ = static_cast<int>(u16(head, 18));
    // unitsPerEm outside 16 to 16384 is refused, which also keeps later divisions by it away from
    // zero.
    if (f.einheitenJeEm_ < 16 || f.einheitenJeEm_ > 16384) return std::nullopt;
    // indexToLocFormat: 1 means 4-byte loca offsets; any other value is read as 2-byte offsets.
    f.langeLoca_ = i16(head, 50) == 1;
    f.glyphen_ = static_cast<int>(u16(maxp, 4));
    f.hMetriken_ = static_cast<int>(u16(hhea, 34));
    // loca needs one entry more than there are glyphs. With 100 glyphs in the short format that is
    // 202 bytes.
    const std::size_t locaNoetig = (static_cast<std::size_t>(f.glyphen_) + 1) * (f.langeLoca_ ? 4 : 2);
    if (f.glyphen_ < 1 || f.t_["loca"].size() < locaNoetig) return std::nullopt;
    // hmtx holds hMetriken full records of 4 bytes, then a 2-byte side bearing for each remaining
    // glyph. With 3 metrics and 10 glyphs that is 12 + 14 = 26 bytes.
    if (f.hMetriken_ < 1 || f.hMetriken_ > f.glyphen_ ||
        f.t_["hmtx"].size() <
            static_cast<std::size_t>(f.hMetriken_) * 4 + static_cast<std::size_t>(f.glyphen_ - f.hMetriken_) * 2) {
        return std::nullopt;
    }
    Masse& m = f.masse_;
    m.xMin = i16(head, 36);
    m.yMin = i16(head, 38);
    m.xMax = i16(head, 40);
    m.yMax = i16(head, 42);
    const std::uint32_t macStil = u16(head, 44);
    m.fett = (macStil & 1) != 0;
    m.kursiv = (macStil & 2) != 0;
    m.oberlaenge = i16(hhea, 4);
    m.unterlaenge = i16(hhea, 6);
    // The cap height falls back to the ascent unless an OS/2 table of version 2 or later gives it.
    m.versalhoehe = m.oberlaenge;
    if (auto it = f.t_.find("OS/2"); it != f.t_.end()) {
        const std::string_view os2 = it->second;
        if (os2.size() >= 6) m.gewicht = static_cast<int>(u16(os2, 4));
        if (os2.size() >= 90 && u16(os2, 0) >= 2) m.versalhoehe = i16(os2, 88);
        if (os2.size() >= 64) {
            const std::uint32_t auswahl = u16(os2, 62);
            // The fsSelection bits can only add bold or italic to what macStyle gave; they never
            // clear it.
            if (auswahl & 0x20) m.fett = true;
            if (auswahl & 0x01) m.kursiv = true;
        }
    }
    if (auto it = f.t_.find("post"); it != f.t_.end() && it->second.size() >= 8) {
        // The italic angle is 16.16 fixed point: 0xFFF40000 gives -12.0 degrees.
        m.neigung = static_cast<std::int32_t>(u32(it->second, 4)) / 65536.0;
    }
    return f;
}

// Glyphs past the last full metric reuse its advance. With hMetriken 3, glyph 7 reads record 2 at
// byte 8.
int TrueType::vorschub(std::uint16_t glyph) const {
    if (glyph >= glyphen_) return 0;
    const int index = std::min<int>(glyph, hMetriken_ - 1);
    return static_cast<int>(u16(t_.find("hmtx")->second, static_cast<std::size_t>(index) * 4));
}

std::string_view TrueType::glyphDaten(std::uint16_t glyph) const {
    if (glyph >= glyphen_) return {};
    const std::string_view loca = t_.find("loca")->second;
    const std::string_view glyf = t_.find("glyf")->second;
    std::size_t von = 0;
    std::size_t bis = 0;
    if (langeLoca_) {
        von = u32(loca, static_cast<std::size_t>(glyph) * 4);
        bis = u32(loca, static_cast<std::size_t>(glyph) * 4 + 4);
    } else {
        // Short loca entries store the offset halved, hence the doubling.
        von = u16(loca, static_cast<std::size_t>(glyph) * 2) * 2u;
        bis = u16(loca, static_cast<std::size_t>(glyph) * 2 + 2) * 2u;
    }
    // A glyph with no outline (equal offsets) or with offsets that do not fit gives an empty view.
    if (bis <= von || bis > glyf.size()) return {};
    return glyf.substr(von, bis - von);
}

std::vector<std::uint16_t> TrueType::bestandteile(std::uint16_t glyph) const {
    std::vector<std::uint16_t> alle{glyph};
    // Breadth first over the parts; a damaged font that refers to itself
    // ends at glyphs already seen.
    for (std::size_t i = 0; i < alle.size() && alle.size() < 1024; ++i) {
        const std::string_view g = glyphDaten(alle[i]);
        // A negative contour count marks a composite glyph; its parts begin after the 10-byte
        // glyph header. Simple glyphs add nothing.
        if (g.size() < 10 || i16(g, 0) >= 0) continue;
        std::size_t p = 10;
        for (int teile = 0; teile < 256; ++teile) {
            if (p + 4 > g.size()) break;
            const std::uint32_t flags = u16(g, p);
            const auto teil = static_cast<std::uint16_t>(u16(g, p + 2));
            if (std::find(alle.begin(), alle.end(), teil) == alle.end()) alle.push_back(teil);
            // With word arguments and one scale, a part takes 4 + 4 + 2 = 10 bytes.
            p += 4 + ((flags & kArgWorte) ? 4 : 2);
            if (flags & kSkalierung) {
                p += 2;
            } else if (flags & kXYSkalierung) {
                p += 4;
            } else if (flags & kMatrix) {
                p += 8;
            }
            if (!(flags & kWeitereTeile)) break;
        }
    }
    return alle;
}

// Reads nameID 6 from the 12-byte name records; the string offsets are relative to the storage
// offset read at byte 4. The first record that yields a non-empty name wins.
std::string TrueType::postscriptName() const {
    std::string name;
    if (auto it = t_.find("name"); it != t_.end()) {
        const std::string_view n = it->second;
        const std::uint32_t anzahl = u16(n, 2);
        const std::size_t texte = u16(n, 4);
        for (std::uint32_t i = 0; i < anzahl && name.empty(); ++i) {
            const std::size_t r = 6 + 12 * static_cast<std::size_t>(i);
            if (r + 12 > n.size()) break;
            const std::uint32_t plattform = u16(n, r);
            const std::uint32_t id = u16(n, r + 6);
            const std::size_t laenge = u16(n, r + 8);
            const std::size_t stelle = texte + u16(n, r + 10);
            if (id != 6 || stelle + laenge > n.size()) continue;
            // Platforms 0 and 3 store UTF-16BE, so only the low byte of each pair is taken, and
            // only when its high byte is zero. Other platforms give one byte per character.
            const bool breit = plattform == 0 || plattform == 3;
            for (std::size_t k = breit ? 1 : 0; k < laenge; k += breit ? 2 : 1) {
                const char c = n[stelle + k];
                if (breit && n[stelle + k - 1] != 0) continue;
                // Anything else is dropped: "My Font" becomes "MyFont".
                if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_') {
                    name += c;
                }
            }
        }
    }
    if (name.empty()) name = "Schrift";
    return name;
}

std::map<std::uint16_t, char32_t> TrueType::zeichenVon(const std::vector<bool>& benutzt) const {
    std::map<std::uint16_t, char32_t> ergebnis;
    const auto it = t_.find("cmap");
    if (it == t_.end()) return ergebnis;
    const std::string_view c = it->second;
    // Glyph 0 and glyphs not marked as used are skipped. When several characters reach one glyph,
    // the smallest is kept, whatever order the subtable lists them in.
    auto merken = [&](char32_t zeichen, std::uint32_t glyph) {
        if (glyph == 0 || glyph >= benutzt.size() || !benutzt[glyph]) return;
        auto [pos, neu] = ergebnis.emplace(static_cast<std::uint16_t>(glyph), zeichen);
        if (!neu && zeichen < pos->second) pos->second = zeichen;
    };
    // The Unicode subtables: format 12 (all planes) where there is one,
    // else format 4 (the basic plane).
    std::size_t format4 = 0;
    std::size_t format12 = 0;
    const std::uint32_t anzahl = u16(c, 2);
    for (std::uint32_t i = 0; i < anzahl; ++i) {
        const std::size_t r = 4 + 8 * static_cast<std::size_t>(i);
        if (r + 8 > c.size()) break;
        const std::uint32_t plattform = u16(c, r);
        const std::uint32_t kodierung = u16(c, r + 2);
        const std::size_t stelle = u32(c, r + 4);
        const bool unicode = plattform == 0 || (plattform == 3 && (kodierung == 1 || kodierung == 10));
        if (!unicode || stelle + 4 > c.size()) continue;
        const std::uint32_t format = u16(c, stelle);
        // Only the first Unicode subtable of each format counts.
        if (format == 4 && format4 == 0) format4 = stelle;
        if (format == 12 && format12 == 0) format12 = stelle;
    }
    if (format12 != 0) {
        // Format 12 has its group count at +12 and 12-byte groups from +16. Each group maps a run
        // of characters to consecutive glyphs.
        const std::uint32_t gruppen = u32(c, format12 + 12);
        for (std::uint32_t g = 0; g < gruppen; ++g) {
            const std::size_t r = format12 + 16 + 12 * static_cast<std::size_t>(g);
            if (r + 12 > c.size()) break;
            const std::uint32_t von = u32(c, r);
            const std::uint32_t bis = std::min<std::uint32_t>(u32(c, r + 4), 0x10FFFF);
            const std::uint32_t glyph = u32(c, r + 8);
            // The test z >= von stops the loop if the counter wraps. The break below ends a group
            // once its glyphs run past the used range, because within a group they only grow.
            for (std::uint32_t z = von; z <= bis && z >= von; ++z) {
                if (glyph + (z - von) >= benutzt.size()) break;
                merken(static_cast<char32_t>(z), glyph + (z - von));
            }
        }
    } else if (format4 != 0) {
        // Format 4 has segCountX2 at +6 and endCode from +14. A 2-byte pad follows before
        // startCode, then idDelta, then idRangeOffset.
        const std::size_t segmente = u16(c, format4 + 6) / 2;
        const std::size_t enden = format4 + 14;
        const std::size_t anfaenge = enden + 2 * segmente + 2;
        const std::size_t deltas = anfaenge + 2 * segmente;
        const std::size_t versaetze = deltas + 2 * segmente;
        for (std::size_t s = 0; s < segmente; ++s) {
            const std::uint32_t ende = u16(c, enden + 2 * s);
            const std::uint32_t anfang = u16(c, anfaenge + 2 * s);
            const std::uint32_t delta = u16(c, deltas + 2 * s);
            const std::uint32_t versatz = u16(c, versaetze + 2 * s);
            // The final 0xFFFF segment is only an end marker and is skipped.
            if (anfang > ende || anfang == 0xFFFF) continue;
            for (std::uint32_t z = anfang; z <= ende; ++z) {
                std::uint32_t glyph = 0;
                if (versatz == 0) {
                    // The delta is added modulo 65536: character 0x41 with delta 0xFFE3 (that is,
                    // -29) gives glyph 0x24.
                    glyph = (z + delta) & 0xFFFF;
                } else {
                    // idRangeOffset counts from its own position in the table, so the glyph number
                    // lies that many bytes past this segment's entry.
                    const std::size_t at = versaetze + 2 * s + versatz + 2 * (z - anfang);
                    glyph = u16(c, at);
                    // Glyph 0 read from the array means "missing" and gets no delta.
                    if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
                }
                merken(static_cast<char32_t>(z), glyph);
            }
        }
    }
    return ergebnis;
}

std::string TrueType::teilmenge(const std::vector<bool>& benutzt, bool mitHinting) const {
    // Every glyph that is drawn, with the parts of composite glyphs.
    std::vector<bool> drin(static_cast<std::size_t>(glyphen_), false);
    // Glyph 0, the fallback glyph, is kept in every subset; lesen ensures there is at least one
    // glyph.
    drin[0] = true;
    int hoechste = 0;
    for (std::size_t g = 0; g < benutzt.size() && g < drin.size(); ++g) {
        // A glyph already marked came in as the part of an earlier glyph. Its own parts were
        // marked at that time too, because bestandteile follows parts recursively.
        if (!benutzt[g] || drin[g]) continue;
        for (const std::uint16_t teil : bestandteile(static_cast<std::uint16_t>(g))) {
            if (teil < drin.size()) drin[teil] = true;
        }
    }
    for (std::size_t g = 0; g < drin.size(); ++g) {
        if (drin[g]) hoechste = static_cast<int>(g);
    }
    // When glyphs 0, 5 and 9 are kept, anzahl is 10: loca gets 11 entries, and the unkept glyphs
    // have zero length.
    const int anzahl = hoechste + 1;  // glyph numbers stay as they are

    std::string glyf;
    std::string loca;
    loca.reserve(static_cast<std::size_t>(anzahl + 1) * 4);
    for (int g = 0; g < anzahl; ++g) {
        anU32(loca, static_cast<std::uint32_t>(glyf.size()));
        if (!drin[static_cast<std::size_t>(g)]) continue;
        glyf += glyphDaten(static_cast<std::uint16_t>(g));
        while (glyf.size() % 4 != 0) glyf += '\0';
    }
    anU32(loca, static_cast<std::uint32_t>(glyf.size()));

    // hmtx is cut to what the new glyph count needs. With hMetriken 200 and 50 glyphs that is 200
    // bytes.
    const int metriken = std::min(hMetriken_, anzahl);
    std::string hmtx = t_.find("hmtx")->second.substr(
        0, static_cast<std::size_t>(metriken) * 4 + static_cast<std::size_t>(anzahl - metriken) * 2);
    std::string head = t_.find("head")->second;
    // checkSumAdjustment must be zero while the checksums are computed.
    setzeU32(head, 8, 0);   // checksum adjustment, set below
    setzeU16(head, 50, 1);  // long loca offsets
    std::string hhea = t_.find("hhea")->second;
    setzeU16(hhea, 34, static_cast<std::uint32_t>(metriken));
    std::string maxp = t_.find("maxp")->second;
    setzeU16(maxp, 4, static_cast<std::uint32_t>(anzahl));

    // The table directory must be sorted by tag, and the dazu calls below run in that order ("cvt
    // " < "fpgm" < "glyf" … < "maxp" < "prep"). The pointers refer to t_ and to locals that live
    // until the return.
    std::vector<std::pair<std::string, const std::string*>> tabellen;  // sorted by tag
    std::string leer;
    auto dazu = [&](const char* tag, const std::string& inhalt) { tabellen.emplace_back(tag, &inhalt); };
    const auto quelle = [&](const char* tag) -> const std::string* {
        const auto it = t_.find(tag);
        return it == t_.end() ? nullptr : &it->second;
    };
    if (mitHinting) {
        if (const auto* cvt = quelle("cvt ")) dazu("cvt ", *cvt);
        if (const auto* fpgm = quelle("fpgm")) dazu("fpgm", *fpgm);
    }
    dazu("glyf", glyf);
    dazu("head", head);
    dazu("hhea", hhea);
    dazu("hmtx", hmtx);
    dazu("loca", loca);
    dazu("maxp", maxp);
    if (mitHinting) {
        if (const auto* prep = quelle("prep")) dazu("prep", *prep);
    }

    const auto n = static_cast<std::uint32_t>(tabellen.size());
    std::uint32_t potenz = 1;
    std::uint32_t stufen = 0;
    // The binary search fields: with 6 tables, potenz is 4 and stufen is 2, giving searchRange 64
    // and rangeShift 32.
    while (potenz * 2 <= n) {
        potenz *= 2;
        ++stufen;
    }
    std::string datei;
    anU32(datei, 0x00010000);
    anU16(datei, n);
    anU16(datei, potenz * 16);
    anU16(datei, stufen);
    anU16(datei, n * 16 - potenz * 16);
    // Table data starts after the directory; each offset is rounded up to a multiple of 4,
    // matching the padding written below.
    std::size_t stelle = 12 + 16 * static_cast<std::size_t>(n);
    std::size_t headStelle = 0;
    for (const auto& [tag, inhalt] : tabellen) {
        datei += tag;
        anU32(datei, pruefsumme(*inhalt));
        anU32(datei, static_cast<std::uint32_t>(stelle));
        anU32(datei, static_cast<std::uint32_t>(inhalt->size()));
        if (tag == "head") headStelle = stelle;
        stelle += (inhalt->size() + 3) & ~std::size_t{3};
    }
    for (const auto& [tag, inhalt] : tabellen) {
        datei += *inhalt;
        while (datei.size() % 4 != 0) datei += '\0';
    }
    // checkSumAdjustment is 0xB1B0AFBA minus the sum over the whole file. It is computed while the
    // field is still zero, so the finished file sums to the constant. head is always added, so
    // headStelle is set.
    setzeU32(datei, headStelle + 8, 0xB1B0AFBA - pruefsumme(datei));
    return datei;
}

// Maps two-byte glyph codes to Unicode as bfchar entries, in blocks of at most 100. An empty map
// writes no block.
std::string toUnicodeCMap(const std::map<std::uint16_t, char32_t>& zeichen) {
    std::string s =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    auto it = zeichen.begin();
    while (it != zeichen.end()) {
        std::size_t block = 0;
        std::string zeilen;
        for (; it != zeichen.end() && block < 100; ++it, ++block) {
            char puffer[40];
            const char32_t c = it->second;
            // Code points beyond the basic plane become a UTF-16 surrogate pair: U+1F600 gives v =
            // 0xF600, which is written as D83D DE00.
            if (c >= 0x10000) {
                const std::uint32_t v = static_cast<std::uint32_t>(c) - 0x10000;
                std::snprintf(puffer, sizeof puffer, "<%04X> <%04X%04X>\n", it->first, 0xD800 + (v >> 10),
                              0xDC00 + (v & 0x3FF));
            } else {
                std::snprintf(puffer, sizeof puffer, "<%04X> <%04X>\n", it->first, static_cast<unsigned>(c));
            }
            zeilen += puffer;
        }
        s += std::to_string(block) + " beginbfchar\n" + zeilen + "endbfchar\n";
    }
    s += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return s;
}

}  // namespace dorvala::druck::pdf
