#include "imaging/Quantize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "imaging/NearestColour.h"

namespace imaging {
namespace {

Colour ColourOf(std::uint32_t rgb) {
    return {static_cast<float>(rgb >> 16), static_cast<float>((rgb >> 8) & 0xFF), static_cast<float>(rgb & 0xFF)};
}

std::uint8_t Rounded(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// ---- Cuts minimising the variance (Wu's criterion), over the exact colours ----

struct Sums {
    double w = 0, r = 0, g = 0, b = 0, squares = 0;
    void Add(const ColourCount& c) {
        const Colour v = ColourOf(c.rgb);
        const double n = c.count;
        w += n, r += n * v.r, g += n * v.g, b += n * v.b;
        squares += n * (double{v.r} * v.r + double{v.g} * v.g + double{v.b} * v.b);
    }
    Sums operator-(const Sums& s) const { return {w - s.w, r - s.r, g - s.g, b - s.b, squares - s.squares}; }
    // The sum of squared means times weight: the more of it two parts keep,
    // the less variance they leave.
    double Kept() const { return w > 0 ? (r * r + g * g + b * b) / w : 0; }
    double Variance() const { return squares - Kept(); }
};

int Channel(std::uint32_t rgb, int axis) { return static_cast<int>((rgb >> (16 - 8 * axis)) & 0xFF); }

// A range of the colour list, and what its colours add up to.
struct Box {
    size_t begin = 0, end = 0;
    Sums sums;
};

// Cuts the box in two at the channel value where the two parts leave the
// least variance, reordering its colours so each part is a range; false
// when all its colours are one.
bool Cut(std::vector<ColourCount>& colours, Box& box, Box& other) {
    double best = -1;
    int bestAxis = -1, bestBelow = 0;
    Sums bestLower;
    for (int axis = 0; axis < 3; ++axis) {
        std::array<Sums, 256> byValue{};
        for (size_t i = box.begin; i < box.end; ++i) {
            byValue[static_cast<size_t>(Channel(colours[i].rgb, axis))].Add(colours[i]);
        }
        Sums lower;
        for (int below = 1; below < 256; ++below) {  // the lower part holds values < below
            const Sums& at = byValue[static_cast<size_t>(below - 1)];
            lower.w += at.w, lower.r += at.r, lower.g += at.g, lower.b += at.b, lower.squares += at.squares;
            if (lower.w == 0 || lower.w == box.sums.w) {
                continue;
            }
            const double kept = lower.Kept() + (box.sums - lower).Kept();
            if (kept > best) {
                best = kept;
                bestAxis = axis;
                bestBelow = below;
                bestLower = lower;
            }
        }
    }
    if (bestAxis < 0) {
        return false;
    }
    const auto middle = std::partition(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
                                       colours.begin() + static_cast<std::ptrdiff_t>(box.end),
                                       [&](const ColourCount& c) { return Channel(c.rgb, bestAxis) < bestBelow; });
    const auto split = static_cast<size_t>(middle - colours.begin());
    other = {split, box.end, box.sums - bestLower};
    box = {box.begin, split, bestLower};
    return true;
}

std::vector<Colour> CutCentres(std::vector<ColourCount> colours, int size) {
    Box all{0, colours.size(), {}};
    for (const ColourCount& c : colours) {
        all.sums.Add(c);
    }
    std::vector<Box> boxes{all};
    std::vector<double> variance{all.sums.Variance()};
    while (static_cast<int>(boxes.size()) < size) {
        const auto most = std::max_element(variance.begin(), variance.end());
        if (*most <= 0) {
            break;
        }
        const auto next = static_cast<size_t>(most - variance.begin());
        Box other;
        if (!Cut(colours, boxes[next], other)) {
            variance[next] = 0;
            continue;
        }
        boxes.push_back(other);
        variance[next] = boxes[next].sums.Variance();
        variance.push_back(other.sums.Variance());
    }
    std::vector<Colour> centres;
    for (const Box& box : boxes) {
        const Sums& m = box.sums;
        centres.push_back(
            {static_cast<float>(m.r / m.w), static_cast<float>(m.g / m.w), static_cast<float>(m.b / m.w)});
    }
    return centres;
}

// ---- k-means over the exact colours ----

// For each centre, the squared distance within which a colour has that
// centre alone as its nearest: under half the way to the nearest other
// centre (a colour nearer than that to it is farther from every other), less
// a margin far above the rounding of the distances in floats.
std::vector<float> SureRadii(const std::vector<Colour>& centres) {
    constexpr double kMargin = 0.01;
    std::vector<float> radii(centres.size());
    for (size_t i = 0; i < centres.size(); ++i) {
        float gap = std::numeric_limits<float>::max();
        for (size_t j = 0; j < centres.size(); ++j) {
            if (j != i) {
                gap = std::min(gap, DistanceSquared(centres[i], centres[j]));
            }
        }
        const double radius = std::sqrt(static_cast<double>(gap)) / 2 - kMargin;
        radii[i] = radius > 0 ? static_cast<float>(radius * radius) : 0;
    }
    return radii;
}

// Moves each centre to the mean of the colours nearest to it until the
// error stops falling; a centre no colour is nearest to takes the worst
// represented colour instead.
std::vector<Colour> Refined(const std::vector<ColourCount>& colours, std::vector<Colour> centres) {
    constexpr int kRounds = 8;  // more gain under 0.01 dB on the bench's textures, at a third more time
    double lastError = -1;
    // The centre each colour went to in the round before: it often stays.
    std::vector<std::uint16_t> owner(colours.size());
    for (int round = 0; round < kRounds; ++round) {
        NearestColour nearest(centres);
        const std::vector<float> alone = round == 0 ? std::vector<float>(centres.size()) : SureRadii(centres);
        std::vector<std::array<double, 4>> sums(centres.size());
        double error = 0, worstError = -1;
        Colour worst;
        for (size_t k = 0; k < colours.size(); ++k) {
            const ColourCount& c = colours[k];
            const Colour v = ColourOf(c.rgb);
            const std::uint16_t before = owner[k];
            const int i = DistanceSquared(v, centres[before]) < alone[before] ? before : nearest(v);
            owner[k] = static_cast<std::uint16_t>(i);
            const double e = DistanceSquared(v, centres[static_cast<size_t>(i)]) * c.count;
            error += e;
            if (e > worstError) {
                worstError = e;
                worst = v;
            }
            auto& s = sums[static_cast<size_t>(i)];
            s[0] += c.count * static_cast<double>(v.r);
            s[1] += c.count * static_cast<double>(v.g);
            s[2] += c.count * static_cast<double>(v.b);
            s[3] += c.count;
        }
        bool reseeded = false;
        for (size_t i = 0; i < centres.size(); ++i) {
            const auto& s = sums[i];
            if (s[3] > 0) {
                centres[i] = {static_cast<float>(s[0] / s[3]), static_cast<float>(s[1] / s[3]),
                              static_cast<float>(s[2] / s[3])};
            } else if (!reseeded) {
                centres[i] = worst;
                reseeded = true;
            }
        }
        if (lastError >= 0 && !reseeded && error > lastError * 0.999) {
            break;
        }
        lastError = error;
    }
    return centres;
}

}  // namespace

std::vector<ColourCount> CountColours(std::vector<std::uint32_t> pixels) {
    // Sorted by a radix sort of the 24 bits in two passes of 12: a picture's
    // pixels are many, and a comparison sort of them took longer than the
    // rest of the palette's choice.
    constexpr int kBits = 12;
    constexpr std::uint32_t kMask = (1u << kBits) - 1;
    std::vector<std::uint32_t> buffer(pixels.size());
    for (int pass = 0; pass < 2; ++pass) {
        const int shift = pass * kBits;
        std::vector<std::size_t> start((1u << kBits) + 1);
        for (const std::uint32_t rgb : pixels) {
            ++start[((rgb >> shift) & kMask) + 1];
        }
        for (std::size_t i = 1; i < start.size(); ++i) {
            start[i] += start[i - 1];
        }
        for (const std::uint32_t rgb : pixels) {
            buffer[start[(rgb >> shift) & kMask]++] = rgb;
        }
        pixels.swap(buffer);
    }
    std::vector<ColourCount> counts;
    for (const std::uint32_t rgb : pixels) {
        if (counts.empty() || counts.back().rgb != rgb) {
            counts.push_back({rgb, 0});
        }
        ++counts.back().count;
    }
    return counts;
}

std::vector<Rgb> ChoosePalette(const std::vector<ColourCount>& colours, int size) {
    std::vector<Rgb> palette;
    if (static_cast<int>(colours.size()) <= size) {
        for (const ColourCount& c : colours) {
            palette.push_back({static_cast<std::uint8_t>(c.rgb >> 16), static_cast<std::uint8_t>(c.rgb >> 8),
                               static_cast<std::uint8_t>(c.rgb)});
        }
        return palette;
    }
    for (const Colour& c : Refined(colours, CutCentres(colours, size))) {
        palette.push_back({Rounded(c.r), Rounded(c.g), Rounded(c.b)});
    }
    return palette;
}

}  // namespace imaging
