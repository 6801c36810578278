// The TrueType reader of the PDF writer: any bytes as a font file give its
// tables or nothing, any tables a font or nothing, and a font every measure,
// name, character map and subset without a fault or a hang. The subset of a
// font reads again as a font with the same units per em and the same advance
// of every used glyph, holds every part of a used composite glyph, and its
// check sum adjustment makes the whole file add up as a font must. The
// input's length picks the used glyphs and whether the hinting is kept.
//
// Seeds: small subsets of installed Liberation fonts (renamed, copyright and
// licence records kept), one with hinting programs, one bold, one with a
// format 12 character map beside format 4; most have composite glyphs. And
// four hand-made fonts (teil_*.ttf, the test font of the PDF writer's tests
// with one more glyph) whose composite has a part without a transformation,
// with one scale, with an x and a y scale, or with a 2 x 2 matrix, each
// followed by a further part.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fuzz_eingabe.h"
#include "print/core/pdf_truetype.h"

using namespace dorvala::druck::pdf;
namespace fuzz = dorvala::fuzz;

namespace {

std::uint32_t u32(std::string_view s, std::size_t at) {
    std::uint32_t w = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        w <<= 8;
        if (at + k < s.size()) w |= static_cast<unsigned char>(s[at + k]);
    }
    return w;
}

// The sum of a font file as 32-bit words, the last one padded with zeros.
std::uint32_t pruefsumme(std::string_view s) {
    std::uint32_t summe = 0;
    for (std::size_t i = 0; i < s.size(); i += 4) summe += u32(s, i);
    return summe;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view datei(reinterpret_cast<const char*>(daten), groesse);
    auto tabellen = tabellenAusDatei(datei);
    if (!tabellen) return 0;
    const auto schrift = TrueType::lesen(*tabellen);
    if (!schrift) return 0;

    const int glyphen = schrift->glyphenAnzahl();
    fuzz::pruefen(glyphen >= 1 && glyphen <= 0xFFFF, "Glyphenzahl");
    (void)schrift->masse();
    const std::string name = schrift->postscriptName();
    fuzz::pruefen(!name.empty(), "leerer Name");
    for (const char c : name)
        fuzz::pruefen(
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_',
            "Zeichen im Namen");
    if (glyphen < 0xFFFF)
        fuzz::pruefen(schrift->vorschub(static_cast<std::uint16_t>(glyphen)) == 0, "Vorschub ausserhalb der Schrift");

    // Every n-th glyph is used, n and the hinting from the input's length.
    const std::size_t schritt = groesse % 5 + 1;
    const bool mitHinting = (groesse / 5) % 2 == 0;
    std::vector<bool> benutzt(static_cast<std::size_t>(glyphen), false);
    for (std::size_t g = 1; g < benutzt.size(); g += schritt) benutzt[g] = true;

    const auto zeichen = schrift->zeichenVon(benutzt);
    for (const auto& [glyph, z] : zeichen) {
        fuzz::pruefen(glyph != 0 && glyph < benutzt.size() && benutzt[glyph], "Zeichen eines unbenutzten Glyphs");
        fuzz::pruefen(z <= 0x10FFFF, "Zeichen ausserhalb von Unicode");
    }
    (void)toUnicodeCMap(zeichen);

    const std::string teil = schrift->teilmenge(benutzt, mitHinting);
    fuzz::pruefen(pruefsumme(teil) == 0xB1B0AFBA, "Pruefsumme der Teilmenge");
    const auto teilTabellen = tabellenAusDatei(teil);
    fuzz::pruefen(teilTabellen.has_value(), "Teilmenge ohne Tabellen");
    const auto teilSchrift = TrueType::lesen(*teilTabellen);
    fuzz::pruefen(teilSchrift.has_value(), "Teilmenge keine Schrift");
    fuzz::pruefen(teilSchrift->einheitenJeEm() == schrift->einheitenJeEm(), "Einheiten je Geviert");
    fuzz::pruefen(teilSchrift->glyphenAnzahl() <= glyphen, "Teilmenge mit mehr Glyphen");

    for (std::size_t g = 0; g < benutzt.size(); ++g) {
        if (!benutzt[g]) continue;
        const auto glyph = static_cast<std::uint16_t>(g);
        const std::vector<std::uint16_t> teile = schrift->bestandteile(glyph);
        fuzz::pruefen(!teile.empty() && teile.front() == glyph, "Bestandteile ohne den Glyph");
        // Every part that the font holds is in the subset under its number,
        // with its advance.
        for (const std::uint16_t t : teile) {
            if (t >= glyphen) continue;
            fuzz::pruefen(t < teilSchrift->glyphenAnzahl(), "Teil fehlt in der Teilmenge");
            fuzz::pruefen(teilSchrift->vorschub(t) == schrift->vorschub(t), "Vorschub veraendert");
        }
        // The subset's outlines are the font's (padded to four bytes): they
        // name the same parts, and at most glyph 0 (the padding read as a
        // part) besides.
        if (teile.size() < 512) {
            const std::vector<std::uint16_t> imTeil = teilSchrift->bestandteile(glyph);
            const std::set<std::uint16_t> neu(imTeil.begin(), imTeil.end());
            for (const std::uint16_t t : teile) fuzz::pruefen(neu.count(t) == 1, "Bestandteil verloren");
        }
    }
    return 0;
}
