// Resampling in linear light with premultiplied alpha: a see-through pixel's
// colour (often black or a key colour) must not bleed into its neighbours.
#include <algorithm>
#include <cmath>
#include <string>

#include "imaging/Resize.h"
#include "imaging/LinearLight.h"
#include "common/Error.h"

namespace imaging {
namespace {

struct Linear {
    float r = 0, g = 0, b = 0, a = 0;  // colour premultiplied by a
};

struct Taps {
    int first = 0;
    std::vector<float> weights;  // summing to 1
};

// The source pixels each destination pixel is made of along one axis: their
// shares of its area when shrinking, the two nearest when enlarging.
std::vector<Taps> TapsAlong(int from, int to) {
    std::vector<Taps> taps(static_cast<size_t>(to));
    const double scale = static_cast<double>(from) / to;
    for (int x = 0; x < to; ++x) {
        Taps& t = taps[static_cast<size_t>(x)];
        if (scale >= 1) {
            const double begin = x * scale, end = (x + 1) * scale;
            t.first = static_cast<int>(std::floor(begin));
            const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
            for (int i = t.first; i <= last; ++i) {
                const double overlap = std::min<double>(end, i + 1) - std::max<double>(begin, i);
                t.weights.push_back(static_cast<float>(overlap / scale));
            }
        } else {
            const double centre = std::clamp((x + 0.5) * scale - 0.5, 0.0, from - 1.0);
            t.first = std::min(static_cast<int>(centre), from - 1);
            const auto f = static_cast<float>(centre - t.first);
            t.weights.push_back(1 - f);
            if (t.first + 1 < from) {
                t.weights.push_back(f);
            }
        }
    }
    return taps;
}

Linear Mix(const std::vector<Linear>& pixels, size_t start, size_t stride, const Taps& taps) {
    Linear sum;
    size_t i = start + static_cast<size_t>(taps.first) * stride;
    for (const float w : taps.weights) {
        const Linear& p = pixels[i];
        sum.r += w * p.r;
        sum.g += w * p.g;
        sum.b += w * p.b;
        sum.a += w * p.a;
        i += stride;
    }
    return sum;
}

}  // namespace

Picture Resized(const Picture& picture, int width, int height) {
    if (picture.width <= 0 || picture.height <= 0 || width <= 0 || height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
        throw common::Error(L"Cannot resize a picture of " + std::to_wstring(picture.width) + L" x " +
                            std::to_wstring(picture.height) + L" pixels to " + std::to_wstring(width) + L" x " +
                            std::to_wstring(height));
    }
    const auto sw = static_cast<size_t>(picture.width), sh = static_cast<size_t>(picture.height);
    const auto dw = static_cast<size_t>(width), dh = static_cast<size_t>(height);

    std::vector<Linear> source(picture.pixels.size());
    for (size_t i = 0; i < source.size(); ++i) {
        const Rgba& p = picture.pixels[i];
        const float a = p.a / 255.0f;
        source[i] = {ToLinear(p.r) * a, ToLinear(p.g) * a, ToLinear(p.b) * a, a};
    }

    const std::vector<Taps> across = TapsAlong(picture.width, width);
    std::vector<Linear> rows(dw * sh);
    for (size_t y = 0; y < sh; ++y) {
        for (size_t x = 0; x < dw; ++x) {
            rows[y * dw + x] = Mix(source, y * sw, 1, across[x]);
        }
    }

    const std::vector<Taps> down = TapsAlong(picture.height, height);
    Picture result{.width = width, .height = height, .pixels = std::vector<Rgba>(dw * dh), .hasAlpha = false};
    for (size_t y = 0; y < dh; ++y) {
        for (size_t x = 0; x < dw; ++x) {
            const Linear p = Mix(rows, x, dw, down[y]);
            Rgba& out = result.pixels[y * dw + x];
            out.a = static_cast<std::uint8_t>(std::clamp(std::lround(p.a * 255), 0L, 255L));
            if (p.a > 0) {
                out.r = ToSrgb(p.r / p.a);
                out.g = ToSrgb(p.g / p.a);
                out.b = ToSrgb(p.b / p.a);
            }
            result.hasAlpha = result.hasAlpha || out.a != 255;
        }
    }
    return result;
}

}  // namespace imaging
