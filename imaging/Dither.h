#pragma once
// Mapping true-colour pixels to palette indices with Floyd-Steinberg error
// diffusion along a serpentine scan (each row the other way round, so the
// error does not drift to one side). The work is in 8-bit sRGB values, the
// space the palette is chosen in and the quality figure (PSNR) measures:
// its steps are close to even steps of lightness to the eye, so an error
// the figure counts is one the eye sees. The error vector is kept whole at
// the gamut's edge (scaled, not clamped channel by channel, which would turn
// its hue), small errors are not spread and large ones are damped.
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
