#include "contract/editing/umbruch.h"

#include <gtest/gtest.h>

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

TEST(Umbruch, UnicodeWirdNachZeichenGeschnitten) {
    const UmbruchPlan p = umbruchPlanen("Größe Übergabe", 8, true, "", zeichen);
    EXPECT_EQ(p.bleibt, "Größe");
    EXPECT_EQ(p.weiter, "Übergabe");
}

}  // namespace
}  // namespace dorvala::contract
