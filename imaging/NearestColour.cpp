#include "imaging/NearestColour.h"

#include <algorithm>
#include <limits>

namespace imaging {
namespace {

// Squared distance from a value to the span [low, high] of one channel, and
// to the farther end of it.
float Nearer(float v, float low, float high) {
    const float d = v < low ? low - v : (v > high ? v - high : 0);
    return d * d;
}
float Farther(float v, float low, float high) {
    const float d = std::max(v - low, high - v);
    return d * d;
}

}  // namespace

NearestColour::NearestColour(std::vector<Colour> colours)
    : colours_(std::move(colours)), cells_(kCells * kCells * kCells), filled_(kCells * kCells * kCells) {}

const std::vector<NearestColour::Candidate>& NearestColour::CandidatesOf(int cell) {
    auto& list = cells_[static_cast<size_t>(cell)];
    if (filled_[static_cast<size_t>(cell)]) {
        return list;
    }
    constexpr float size = 256.0f / kCells;
    const float r0 = static_cast<float>(cell >> (2 * kCellBits)) * size;
    const float g0 = static_cast<float>((cell >> kCellBits) & (kCells - 1)) * size;
    const float b0 = static_cast<float>(cell & (kCells - 1)) * size;
    // Every point of the cell is within `bound` of some colour, so a colour
    // whose nearest possible distance exceeds it is never the nearest.
    float bound = std::numeric_limits<float>::max();
    for (const Colour& c : colours_) {
        bound =
            std::min(bound, Farther(c.r, r0, r0 + size) + Farther(c.g, g0, g0 + size) + Farther(c.b, b0, b0 + size));
    }
    for (size_t i = 0; i < colours_.size(); ++i) {
        const Colour& c = colours_[i];
        const float nearest = Nearer(c.r, r0, r0 + size) + Nearer(c.g, g0, g0 + size) + Nearer(c.b, b0, b0 + size);
        if (nearest <= bound) {
            list.push_back({nearest, static_cast<std::uint16_t>(i)});
        }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Candidate& x, const Candidate& y) { return x.nearestPossible < y.nearestPossible; });
    filled_[static_cast<size_t>(cell)] = true;
    return list;
}

int NearestColour::operator()(Colour c) {
    c.r = std::clamp(c.r, 0.0f, 255.0f);
    c.g = std::clamp(c.g, 0.0f, 255.0f);
    c.b = std::clamp(c.b, 0.0f, 255.0f);
    constexpr int shift = 8 - kCellBits;
    const auto level = [](float v) { return std::min(255, static_cast<int>(v)) >> shift; };
    const int cell = (level(c.r) << (2 * kCellBits)) | (level(c.g) << kCellBits) | level(c.b);
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Candidate& candidate : CandidatesOf(cell)) {
        if (candidate.nearestPossible > bestDistance) {
            break;
        }
        const float d = DistanceSquared(c, colours_[candidate.position]);
        if (d < bestDistance || (d == bestDistance && candidate.position < best)) {
            bestDistance = d;
            best = candidate.position;
        }
    }
    return best;
}

}  // namespace imaging
