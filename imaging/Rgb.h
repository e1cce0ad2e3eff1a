#pragma once
// An opaque 8-bit sRGB colour, and the 256 of them an 8-bit picture indexes.
#include <array>
#include <cstdint>

namespace imaging {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
using Palette = std::array<Rgb, 256>;

}  // namespace imaging
