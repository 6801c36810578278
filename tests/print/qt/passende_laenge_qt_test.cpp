// Fitting a text to the page width with real fonts: the same cut as the
// character-by-character loop, over kerning pairs, umlauts, combining marks,
// four-byte characters and joining letters that make a longer text narrower;
// and the bound of the width cache.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "print/core/dokument_flaeche.h"
#include "print/core/text_metrics.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {
namespace {

std::size_t perSchleife(std::string_view text, double x, double grenze, const BreitenMessung& breite) {
    std::string t(text);
    while (!t.empty() && x + breite(t) > grenze) {
        std::size_t ende = t.size() - 1;
        while (ende > 0 && (static_cast<unsigned char>(t[ende]) & 0xC0) == 0x80) --ende;
        t.erase(ende);
    }
    return t.size();
}

std::string mal(std::string_view t, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += t;
    return r;
}

TEST(PassendeLaengeQt, SchneidetWieDieSchleife) {
    QtMetrik metrik;
    const std::vector<Schrift> schriften = {
        {"Arial", 9.75}, {"Arial", 14.25, true}, {"Times New Roman", 10, false, true}, {"Courier New", 8}};
    // Arabic beh before a zero-width joiner: the letter takes its narrower
    // joining form, so appending the joiner shrinks the text.
    const std::string beh = "\xD8\xA8";
    const std::string zwj = "\xE2\x80\x8D";
    const std::vector<std::string> texte = {
        mal("AVAVA To Wa LT Yo P. ", 8),
        mal("Müller-Lüdenscheidt, Große Straße 12 ", 5),
        mal("a\xCC\x88o\xCC\x88", 60),
        mal("\xF0\x9F\x98\x80 Euro \xE2\x82\xAC ", 12),
        mal(beh + zwj + "W" + beh + zwj, 40),
        mal(beh + beh + zwj, 80),
        mal("fi ffl Tj ", 20) + mal(beh + zwj, 60),
    };
    for (const auto& schrift : schriften) {
        const double rueckgang = metrik.hoechsterRueckgang(schrift);
        const BreitenMessung breite = [&](std::string_view t) { return metrik.breite(t, schrift); };
        for (const auto& t : texte) {
            for (const double x : {0.0, 6000.0, 11000.0, 11900.0}) {
                EXPECT_EQ(passendeLaenge(t, x, 11906, breite, rueckgang), perSchleife(t, x, 11906, breite))
                    << schrift.name << " " << schrift.groesse << " ab " << x << ": " << t.substr(0, 40);
            }
        }
    }
}

// The joining letters really do make a text narrower in these fonts: without
// this the test above would not try what it means to.
TEST(PassendeLaengeQt, VerbinderMachtTextSchmaler) {
    QtMetrik metrik;
    const Schrift arial{"Arial", 10};
    const double ohne = metrik.breite("\xD8\xA8\xD8\xA8", arial);
    const double mit = metrik.breite("\xD8\xA8\xD8\xA8\xE2\x80\x8D", arial);
    EXPECT_LT(mit, ohne);
    EXPECT_LE(ohne - mit, metrik.hoechsterRueckgang(arial));
}

TEST(PassendeLaengeQt, CacheBleibtInSeinerGrenze) {
    QtMetrik metrik;
    const Schrift arial{"Arial", 10};
    const Schrift times{"Times New Roman", 12};
    for (int i = 0; i < 40000; ++i) {
        const std::string t = "Wert " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 50), 'x');
        metrik.breite(t, i % 2 ? arial : times);
        ASSERT_LE(metrik.cacheBytes(), QtMetrik::kCacheBytes);
    }
    // Long texts are measured each time and not kept.
    const std::size_t vorher = metrik.cacheBytes();
    const std::string lang(QtMetrik::kHoechstLaengeImCache + 1, 'y');
    const double b = metrik.breite(lang, arial);
    EXPECT_EQ(metrik.cacheBytes(), vorher);
    EXPECT_EQ(metrik.breite(lang, arial), b);
    // A kept width is the measured one.
    EXPECT_EQ(metrik.breite("Wert 7", arial), QtMetrik().breite("Wert 7", arial));
}

// The renderer's page surface with real fonts reports the metric's bound.
TEST(PassendeLaengeQt, FlaecheNenntDenRueckgangIhrerSchrift) {
    QtMetrik metrik;
    DokumentFlaeche f(metrik);
    f.setzeSchrift({"Arial", 12});
    EXPECT_EQ(f.textBreiteRueckgang(), metrik.hoechsterRueckgang({"Arial", 12}));
    EXPECT_GT(f.textBreiteRueckgang(), 0);
}

}  // namespace
}  // namespace dorvala::druck
