#pragma once

namespace dorvala {

// Program version shown in the info screen ("V 2.6.2").
inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 6;
inline constexpr int kVersionRevision = 2;

// Program and contract stand.
inline constexpr const char* kProgrammStand = "Stand 02/16";

// Program title for message boxes without a title of their own.
inline constexpr const char* kProgrammTitel = "Dorvala";

}  // namespace dorvala
