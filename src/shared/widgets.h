// Helpers that every window of both programs uses at its edge.
#pragma once

#include <QtGlobal>

namespace sonette {

// Geometry is held in twips; at 96 dots per inch 15 twips make one logical
// pixel, and Qt scales logical pixels on dense screens.
inline constexpr int kTwipsPerPixel = 15;

inline constexpr int pixels_from_twips(int twips) { return twips / kTwipsPerPixel; }
inline constexpr int twips_from_pixels(int pixels) { return pixels * kTwipsPerPixel; }

} // namespace sonette
