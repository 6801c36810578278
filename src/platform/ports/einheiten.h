#pragma once
// Twips and screen pixels: 15 twips make one pixel.

#include <cmath>

namespace dorvala::platform {

inline constexpr int kTwipsProPixel = 15;

// Twips to whole pixels, rounded to the nearest pixel (halves away from zero).
inline int twipsZuPixel(double twips) { return static_cast<int>(std::lround(twips / kTwipsProPixel)); }

// Pixels to twips.
inline int pixelZuTwips(int pixel) { return pixel * kTwipsProPixel; }

}  // namespace dorvala::platform
