#include "imaging/Dither.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace imaging {
namespace {

// How little the picture changes around a pixel, from 1 (flat or smooth)
// down to a floor for busy detail, where the pattern of diffused error
// only adds noise: the detail itself hides the steps between palette colours.
float Calm(const Picture& picture, int x, int y) {
    // Summed channel steps to a neighbour: up to kSmooth full strength, then
    // falling over kFalloff to kBusy (measured on textures, bench/).
    constexpr float kSmooth = 8, kFalloff = 32, kBusy = 0.3f;
    const Rgba& p =
        picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
    int most = 0;
    const auto compare = [&](int nx, int ny) {
        if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) {
            return;
        }
        const Rgba& q =
            picture.pixels[static_cast<size_t>(ny) * static_cast<size_t>(picture.width) + static_cast<size_t>(nx)];
        most = std::max(most, std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b));
    };
    compare(x - 1, y);
    compare(x + 1, y);
    compare(x, y - 1);
    compare(x, y + 1);
    return std::clamp(1.0f - (static_cast<float>(most) - kSmooth) / kFalloff, kBusy, 1.0f);
}

// The pixel with the error it receives added, the whole error vector scaled
// down just enough to stay inside the colour cube: clamping each channel on
// its own would change the hue the error stands for at the gamut's edge.
Colour WithError(const Rgba& p, const Colour& e) {
    float scale = 1;
    const auto limit = [&scale](float value, float error) {
        if (value + error > 255)
            scale = std::min(scale, (255 - value) / error);
        else if (value + error < 0)
            scale = std::min(scale, -value / error);
    };
    const float r = p.r, g = p.g, b = p.b;
    limit(r, e.r);
    limit(g, e.g);
    limit(b, e.b);
    return {r + e.r * scale, g + e.g * scale, b + e.b * scale};
}

// The share of a pixel's error passed on, by the error's length. A small
// error is kept: a step of a level or two between palette colours shows no
// band, and diffusing it only adds noise. A large one (an edge, a colour the
// palette lacks) is damped, so that it cannot gather along a row into
// streaks that run away from the picture.
float Share(const Colour& e) {
    // In 8-bit levels (measured on the bench's textures and gradients, bench/).
    constexpr float kQuiet = 2, kFull = 6, kLarge = 48, kDamping = 0.75f;
    const float length = std::sqrt(DistanceSquared(e, {}));
    if (length <= kQuiet)
        return 0;
    if (length < kFull)
        return (length - kQuiet) / (kFull - kQuiet);
    return length > kLarge ? kDamping : 1;
}

}  // namespace

std::vector<std::uint8_t> Dithered(const Picture& picture, const std::vector<bool>& seeThrough,
                                   std::uint8_t seeThroughIndex, PaletteChoice& choice, float strength) {
    const int width = picture.width;
    std::vector<std::uint8_t> out(picture.pixels.size());
    // Error arriving at each pixel of this row and the next, one pixel of
    // margin either side so the kernel needs no edge tests.
    std::vector<Colour> thisRow(static_cast<size_t>(width) + 2), nextRow(thisRow.size());
    const std::vector<Colour>& colours = choice.nearest.colours();
    strength = std::clamp(strength, 0.0f, 1.0f);
    for (int y = 0; y < picture.height; ++y) {
        const bool forward = y % 2 == 0;
        std::fill(nextRow.begin(), nextRow.end(), Colour{});
        for (int i = 0; i < width; ++i) {
            const int x = forward ? i : width - 1 - i;
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            if (!seeThrough.empty() && seeThrough[at]) {
                out[at] = seeThroughIndex;
                continue;
            }
            const Rgba& p = picture.pixels[at];
            const size_t column = static_cast<size_t>(x) + 1;  // in the error rows
            const Colour& e = thisRow[column];
            const Colour wanted = WithError(p, e);
            const int chosen = choice.nearest(wanted);
            out[at] = choice.indices[static_cast<size_t>(chosen)];
            if (strength == 0) {
                continue;
            }
            const Colour& got = colours[static_cast<size_t>(chosen)];
            Colour error{wanted.r - got.r, wanted.g - got.g, wanted.b - got.b};
            const float passed = strength * Calm(picture, x, y) * Share(error);
            error = {error.r * passed, error.g * passed, error.b * passed};
            const auto spread = [&error](Colour& to, float share) {
                to.r += error.r * share;
                to.g += error.g * share;
                to.b += error.b * share;
            };
            const size_t ahead = forward ? column + 1 : column - 1, behind = forward ? column - 1 : column + 1;
            spread(thisRow[ahead], 7.0f / 16);
            spread(nextRow[behind], 3.0f / 16);
            spread(nextRow[column], 5.0f / 16);
            spread(nextRow[ahead], 1.0f / 16);
        }
        std::swap(thisRow, nextRow);
    }
    return out;
}

}  // namespace imaging
