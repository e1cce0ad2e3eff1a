#pragma once
// Choosing the colours of a palette: boxes of the picture's exact colours,
// each time the box of most variance cut where the two parts leave the
// least (Wu's criterion, at full 8-bit precision), for a start; then
// k-means to move each palette colour to the mean of the colours it stands
// for. Colours are compared as 8-bit sRGB values, the same measure the
// quality figure (PSNR) uses.
#include <cstdint>
#include <vector>

#include "imaging/Rgb.h"

namespace imaging {

struct ColourCount {
    std::uint32_t rgb = 0;  // 0xRRGGBB
    std::uint32_t count = 0;
};

// The distinct colours of the pixels (0xRRGGBB each), with how often each occurs.
std::vector<ColourCount> CountColours(std::vector<std::uint32_t> pixels);

// At most `size` colours standing for the counted ones: all of them, exactly,
// when there are no more than `size`.
std::vector<Rgb> ChoosePalette(const std::vector<ColourCount>& colours, int size);

}  // namespace imaging
