#include "contract/editing/umbruch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/editing/text_bloecke.h"

#include "core/text.h"

namespace dorvala::contract {
namespace {

// One unit per character.
double zeichen(std::string_view t) { return static_cast<double>(zeichenAnzahl(t)); }

using A = UmbruchPlan::Art;

TEST(Umbruch, PasstGenauAufDieGrenze) {
    EXPECT_EQ(umbruchPlanen("abcde", 5, true, "", zeichen).art, A::Passt);
    EXPECT_EQ(umbruchPlanen("abcde", 5, false, "", zeichen).art, A::Passt);
}

TEST(Umbruch, OhneFortsetzungWirdGesperrt) {
    const UmbruchPlan p = umbruchPlanen("abcdef", 5, false, "", zeichen);
    EXPECT_EQ(p.art, A::Sperren);
    EXPECT_EQ(p.sperrLaenge, 6);
    EXPECT_EQ(umbruchPlanen("äöüßéx", 5, false, "", zeichen).sperrLaenge, 6);
}

TEST(Umbruch, LetztesWortWandertMitDemNeuenZeichen) {
    struct {
        const char* text;
        double grenze;
        const char* fortsetzung;
        A art;
        const char* bleibt;
        const char* weiter;
    } faelle[] = {
        {"Die Miete ist fae", 16, "", A::Verschieben, "Die Miete ist", "fae"},
        // the blank that made it too wide: nothing moves
        {"Die Miete ist ", 13, "", A::NurFokus, "", ""},
        // one word wider than the limit
        {"Mietvertragsparteien", 10, "", A::NurFokus, "", ""},
        // the continuation field holds text
        {"Die Miete ist fae", 16, "x", A::NurFokus, "", ""},
        // blanks only count as empty
        {"Die Miete ist fae", 16, "   ", A::Verschieben, "Die Miete ist", "fae"},
        // leading blanks dropped; of two blanks before the word one stays
        {"  Die Miete  fae", 13, "", A::Verschieben, "Die Miete ", "fae"},
        // several words too many: all of them move, in order
        {"aaa bbb ccc ddd", 3, "", A::Verschieben, "aaa", "bbb ccc ddd"},
        {"aaa bbb ccc ddd", 8, "", A::Verschieben, "aaa bbb", "ccc ddd"},
        // no part fits: the first word stays, the rest moves
        {"aaaaaa bb cc", 4, "", A::Verschieben, "aaaaaa", "bb cc"},
        // an insert in the middle: the line's last word moves
        {"Die grosse Miete ist", 17, "", A::Verschieben, "Die grosse Miete", "ist"},
        // blank right after the first character only counts from position 2
        {"a bcdefgh", 5, "", A::Verschieben, "a", "bcdefgh"},
        {" abcdefgh", 5, "", A::NurFokus, "", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const UmbruchPlan p = umbruchPlanen(f.text, f.grenze, true, f.fortsetzung, zeichen);
        EXPECT_EQ(p.art, f.art);
        EXPECT_EQ(p.bleibt, f.bleibt);
        EXPECT_EQ(p.weiter, f.weiter);
    }
}

TEST(Umbruch, DieStelleIstDasLetzteBlankDessenTeilDavorPasst) {
    struct {
        const char* text;
        double grenze;
        std::size_t stelle;
    } const faelle[] = {
        {"aaa bbb ccc", 7, 7},                  // "aaa bbb" fits
        {"aaa bbb ccc", 6, 3},                  // only "aaa"
        {"aaa bbb ccc", 2, std::string::npos},  // no part fits
        {"abcdef", 3, std::string::npos},       // no blank
        {"  aaa bbb", 5, 5},                    // leading blanks are no break points
        {"   ", 5, std::string::npos},          // blanks only
        {"aaa  bbb", 4, 4},                     // of two blanks, the one whose part fits
        {"aaa  bbb", 3, 3},                     // "aaa " is too wide
        {"Größe Übergabe ab", 14, 17},          // a byte position; characters are measured
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(umbruchStelle(f.text, f.grenze, zeichen), f.stelle);
    }
}

// The block editor breaks a passage where a typed line would break: the same
// rule decides what prints, whichever way the text came in.
TEST(Umbruch, BlockEditorUndFeldBrechenGleich) {
    for (const char* text : {"Die Miete ist faellig", "aaa bbb ccc ddd", "  Die Miete  fae", "a bcdefgh ij"}) {
        for (double grenze : {3.0, 5.0, 8.0, 13.0}) {
            SCOPED_TRACE(std::string(text) + " / " + std::to_string(grenze));
            const UmbruchPlan plan = umbruchPlanen(text, grenze, true, "", zeichen);
            if (plan.art != A::Verschieben) continue;
            if (zeichen(plan.bleibt) > grenze) continue;  // the field keeps a word too wide: the editor cuts it
            const std::vector<std::string> zeilen = blockZeilen(trimmen(text), grenze, zeichen);
            ASSERT_GE(zeilen.size(), 2u);
            EXPECT_EQ(zeilen[0], trimmen(plan.bleibt));
        }
    }
}

TEST(Umbruch, UnicodeWirdNachZeichenGeschnitten) {
    const UmbruchPlan p = umbruchPlanen("Größe Übergabe", 8, true, "", zeichen);
    EXPECT_EQ(p.bleibt, "Größe");
    EXPECT_EQ(p.weiter, "Übergabe");
}

}  // namespace
}  // namespace dorvala::contract
