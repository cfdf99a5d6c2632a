// Colours are indexes into the palette that all programs reading DXF share.

#pragma once

#include <cstdint>

inline constexpr int kColorByBlock = 0;
inline constexpr int kColorForeground = 7;  // white on a dark background, black on paper
inline constexpr int kColorByLayer = 256;

// As 0xRRGGBB. An index outside 1 to 255 gives the foreground's white.
std::uint32_t ColorIndexToRgb(int index);
