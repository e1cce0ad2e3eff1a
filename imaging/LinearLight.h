#pragma once
// The sRGB transfer: 8-bit encoded values to linear light and back, so that
// averages (resizing, mip levels, a water's fog colour) mix light the way
// the eye sees it mixed, not the encoded numbers.
#include <cstdint>

namespace imaging {

// Linear light 0..1 of an 8-bit sRGB value (a table: no pow per pixel).
float ToLinear(std::uint8_t encoded);

// The 8-bit sRGB value nearest to a linear light 0..1 (clamped). For every
// v, ToSrgb(ToLinear(v)) == v, so a flat colour stays exactly flat.
std::uint8_t ToSrgb(float linear);

}  // namespace imaging
