/*
 * Pins the program's version text to one exact string.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/version.h"

TEST(Version, StandText) { EXPECT_EQ(std::string(dorvala::kProgrammStand), "Stand 02/16"); }
