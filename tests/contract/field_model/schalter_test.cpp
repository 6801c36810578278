/*
 * Checks a boolean switch whose halten() sets a value and returns a guard that restores the
 * earlier value when the guard ends, whether by scope exit, exception, early return or an explicit
 * beenden().
 */
#include "contract/field_model/schalter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace dorvala::contract {
namespace {

TEST(Schalter, ScopeSetsAndPutsTheEarlierValueBack) {
    struct Fall {
        bool vorher;
        bool imBereich;
    };
    // All four pairs of earlier and held value, so holding the value that is already set is
    // covered too.
    for (const Fall f : {Fall{false, true}, Fall{true, true}, Fall{false, false}, Fall{true, false}}) {
        Schalter s(f.vorher);
        {
            auto b = s.halten(f.imBereich);
            EXPECT_EQ(s.gesetzt(), f.imBereich);
        }
        EXPECT_EQ(s.gesetzt(), f.vorher);
    }
}

TEST(Schalter, NestedScopesRestoreInReverseOrder) {
    Schalter s;
    {
        auto aussen = s.halten();
        {
            auto innen = s.halten();
            EXPECT_TRUE(s);
        }
        // The inner scope does not clear what the outer one holds.
        EXPECT_TRUE(s);
    }
    EXPECT_FALSE(s);
}

TEST(Schalter, ExceptionAndEarlyEndRestore) {
    Schalter s;
    try {
        auto b = s.halten();
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(s);

    auto frueh = [&s](bool abbrechen) {
        auto b = s.halten();
        if (abbrechen) return 1;
        return 2;
    };
    EXPECT_EQ(frueh(true), 1);
    EXPECT_FALSE(s);

    Schalter t;
    auto b = t.halten();
    b.beenden();
    EXPECT_FALSE(t);
    // After beenden() the guard no longer owns a value, so the true assigned here must survive a
    // second end.
    t = true;
    b.beenden();  // a second end changes nothing
    EXPECT_TRUE(t);
}

}  // namespace
}  // namespace dorvala::contract
