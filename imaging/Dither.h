#pragma once
// Mapping true-colour pixels to palette indices with Floyd-Steinberg error
// diffusion along a serpentine scan (each row the other way round, so the
// error does not drift to one side).
#include <cstdint>
#include <vector>

#include "imaging/NearestColour.h"
#include "imaging/Picture.h"

namespace imaging {

struct PaletteChoice {
    NearestColour nearest;              // the colours a pixel may take
    std::vector<std::uint8_t> indices;  // the palette index of each of them
};

// seeThrough (empty, or one flag per pixel) marks pixels that become
// seeThroughIndex and neither take nor pass on error. strength 0 maps each
// pixel to its nearest colour, 1 diffuses the whole error where the picture
// is smooth; where it is busy, less (the detail hides the palette's steps,
// and diffused error there would only add noise).
std::vector<std::uint8_t> Dithered(const Picture& picture, const std::vector<bool>& seeThrough,
                                   std::uint8_t seeThroughIndex, PaletteChoice& choice, float strength);

}  // namespace imaging
