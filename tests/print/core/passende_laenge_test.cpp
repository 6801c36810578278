// Fitting a text to the page width: passendeLaenge gives the same cut as
// dropping the last character and measuring again until the text fits, on
// texts whose widths grow unevenly or even shrink, and it measures only a
// few beginnings of a long text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "print/core/text_metrics.h"

namespace dorvala::druck {
namespace {

// The plain loop, as the renderer shortened texts before. The widths of the
// text's beginnings are measured once for all the edges a test tries.
class Schleife {
public:
    Schleife(std::string_view text, const BreitenMessung& breite) : text_(text), breite_(breite) {}
    std::size_t operator()(double x, double grenze) const;

private:
    double breite(std::size_t laenge) const {
        const auto it = gemessen_.find(laenge);
        if (it != gemessen_.end()) return it->second;
        return gemessen_[laenge] = breite_(text_.substr(0, laenge));
    }
    std::string_view text_;
    const BreitenMessung& breite_;
    mutable std::map<std::size_t, double> gemessen_;
};

std::size_t Schleife::operator()(double x, double grenze) const {
    std::string t(text_);
    while (!t.empty() && x + breite(t.size()) > grenze) {
        std::size_t ende = t.size() - 1;
        while (ende > 0 && (static_cast<unsigned char>(t[ende]) & 0xC0) == 0x80) --ende;
        t.erase(ende);
    }
    return t.size();
}

// Code points of a UTF-8 text (a stray continuation byte joins the one
// before, a leading one stands alone).
std::vector<std::string> zeichen(std::string_view t) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if ((c & 0xC0) == 0x80 && !r.empty()) {
            r.back() += t[i];
        } else {
            r.emplace_back(1, t[i]);
        }
    }
    return r;
}

// A metric with kerning that can make a longer text narrower: every
// character has its width, a pair of characters adds its adjustment, and a
// joiner ("+") makes the character before it up to 150 twips narrower (not
// below nothing), so that appending it shrinks the text by at most that
// much, as joining forms do in real fonts.
struct Kerning {
    std::map<std::string, double> breiten;
    std::map<std::pair<std::string, std::string>, double> paare;
    double rueckgang = 150;

    double operator()(std::string_view text) const {
        const auto z = zeichen(text);
        double b = 0;
        for (std::size_t i = 0; i < z.size(); ++i) {
            const auto it = breiten.find(z[i]);
            const double eigen = it == breiten.end() ? 100.0 : it->second;
            b += eigen;
            if (i + 1 < z.size()) {
                const auto p = paare.find({z[i], z[i + 1]});
                if (p != paare.end()) b += p->second;
                if (z[i + 1] == "+") b -= std::min(150.0, eigen);
            }
        }
        return b;
    }
};

Kerning kerning() {
    Kerning k;
    k.breiten = {{"i", 40},
                 {"l", 40},
                 {" ", 50},
                 {"W", 180},
                 {"M", 170},
                 {"Ä", 130},
                 {"ß", 110},
                 {"€", 120},
                 {"+", 0},
                 {"\xCC\x88", 0},
                 {"\xF0\x9F\x98\x80", 200}};
    k.paare = {{{"A", "V"}, -60}, {{"V", "A"}, -60}, {{"T", "o"}, -40}, {{"W", "a"}, -30}, {{"L", "T"}, -70}};
    return k;
}

std::string mal(std::string_view t, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += t;
    return r;
}

TEST(PassendeLaenge, SchneidetWieDieSchleife) {
    const Kerning k = kerning();
    const BreitenMessung breite = [&k](std::string_view t) { return k(t); };
    const std::vector<std::string> texte = {
        "",
        "a",
        "Mietvertrag über Wohnraum",
        mal("AVAVA", 40),
        mal("ToWaLT ", 30),
        mal("Ä", 300),
        mal("Straße €", 80),
        mal("a\xCC\x88", 200),                   // a with a combining diaeresis
        mal("\xF0\x9F\x98\x80x", 120),           // four-byte characters
        mal("W+", 150),                          // every joiner makes the text narrower
        mal("Mi+l+", 100) + mal("W", 400),       // shrinking beginnings, then a long tail
        "\x80\x80" + mal("ab", 300),             // stray continuation bytes at the start
        mal("ab\x80", 200),                      // and within
        std::string(700, 'i') + mal("W+", 400),  // longer than the texts measured whole first
        mal("x", 1500),
    };
    const std::vector<std::pair<double, double>> bereiche = {
        {0, 0}, {0, 100}, {0, 11906}, {1000, 11906}, {11000, 11906}, {11906, 11906}, {12500, 11906}, {0, 1e6},
    };
    for (const auto& t : texte) {
        const Schleife perSchleife(t, breite);
        for (const auto& [x, grenze] : bereiche) {
            const std::size_t erwartet = perSchleife(x, grenze);
            for (const double rueckgang : {k.rueckgang, 400.0, kRueckgangUnbekannt}) {
                EXPECT_EQ(passendeLaenge(t, x, grenze, breite, rueckgang), erwartet)
                    << "Text der Länge " << t.size() << " ab " << x << " bis " << grenze << ", Rückgang " << rueckgang;
            }
        }
    }
}

// Every width of the page edge over one text: the cut follows the loop at
// each, also where a joiner takes the text back under the edge.
TEST(PassendeLaenge, JedeKanteUeberEinemSchrumpfendenText) {
    const Kerning k = kerning();
    const BreitenMessung breite = [&k](std::string_view t) { return k(t); };
    const std::string t = mal("MW+iÄ+ AV", 70);
    const Schleife perSchleife(t, breite);
    for (double grenze = 0; grenze <= k(t) + 200; grenze += 37) {
        EXPECT_EQ(passendeLaenge(t, 0, grenze, breite, k.rueckgang), perSchleife(0, grenze)) << "Kante " << grenze;
    }
}

TEST(PassendeLaenge, MisstBeiLangemTextNurWenigeAnfaenge) {
    FesteMetrik metrik;
    const Schrift schrift{"Arial", 10};  // 100 twips per character
    struct Fall {
        std::string text;
        double x;
        std::size_t erwartet;
    };
    const std::vector<Fall> faelle = {
        {mal("x", 32767), 1000, 109},
        {mal("ü", 10000), 0, 2 * 119},
        {mal("x", 32767), 11906, 0},
        {mal("x", 600), 0, 119},
    };
    for (const auto& f : faelle) {
        int messungen = 0;
        std::size_t laengste = 0;
        const BreitenMessung breite = [&](std::string_view t) {
            ++messungen;
            laengste = std::max(laengste, t.size());
            return metrik.breite(t, schrift);
        };
        EXPECT_EQ(passendeLaenge(f.text, f.x, 11906, breite, metrik.hoechsterRueckgang(schrift)), f.erwartet);
        EXPECT_LE(messungen, 40) << f.text.size();
        // The text is never measured whole when its beginning already
        // overflows the page.
        EXPECT_LE(laengste, std::max<std::size_t>(2048, 4 * f.erwartet)) << f.text.size();
    }
}

// A long run of characters without width right at the edge: the first ones
// are measured one by one, the rest bisected; the cut is still the loop's
// where the run does not take the text back under the edge.
TEST(PassendeLaenge, LangerLaufOhneBreiteAnDerKante) {
    const Kerning k = kerning();
    int messungen = 0;
    const BreitenMessung breite = [&](std::string_view t) {
        ++messungen;
        return k(t);
    };
    const std::string t = mal("M", 50) + mal("\xCC\x88", 1500) + mal("M", 10);
    const BreitenMessung ohneZaehlen = [&k](std::string_view t) { return k(t); };
    const Schleife perSchleife(t, ohneZaehlen);
    for (const double grenze : {50 * 170.0 - 1, 50 * 170.0, 50 * 170.0 + 100}) {
        messungen = 0;
        const std::size_t laenge = passendeLaenge(t, 0, grenze, breite, k.rueckgang);
        EXPECT_LE(messungen, static_cast<int>(kHoechstEinzelnGemessen) + 60) << grenze;
        EXPECT_EQ(laenge, perSchleife(0, grenze)) << grenze;
    }
}

}  // namespace
}  // namespace dorvala::druck
