/*
 * Answers nearest-colour questions from candidate lists that are built when first needed and then
 * kept. A lookup turns the colour into a cell number, CandidatesOf sifts that cell's list out of
 * its block's, and BlockOf sifts the block's out of everyColour_. Filling a list changes the
 * object, so threads that share one need a lock around their lookups. The lists hold positions in
 * colours_, so they hold true only while those colours stay as the constructor took them.
 */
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
    // One gap is negative when v lies outside the span, and the larger one counts: for v = 10 and
    // the span 16..32 they are -6 and 22, so 484, where Nearer gives 36.
    const float d = std::max(v - low, high - v);
    return d * d;
}

}  // namespace

// The colours of `from` that can be nearest to some point of the cube of
// side `size` at (r0, g0, b0), nearest possible first.
std::vector<NearestColour::Candidate> NearestColour::Sifted(const std::vector<Candidate>& from, float r0, float g0,
                                                            float b0, float size) const {
    // Every point of the cube is within `bound` of some colour, so a colour
    // whose nearest possible distance exceeds it is never the nearest.
    float bound = std::numeric_limits<float>::max();
    for (const Candidate& candidate : from) {
        const Colour& c = colours_[candidate.position];
        bound =
            std::min(bound, Farther(c.r, r0, r0 + size) + Farther(c.g, g0, g0 + size) + Farther(c.b, b0, b0 + size));
    }
    std::vector<Candidate> list;
    for (const Candidate& candidate : from) {
        const Colour& c = colours_[candidate.position];
        const float nearest = Nearer(c.r, r0, r0 + size) + Nearer(c.g, g0, g0 + size) + Nearer(c.b, b0, b0 + size);
        // Equality stays in, because a tie must still be able to go to the earlier colour. The
        // colour that set the bound passes too, so the list is empty only when `from` is.
        if (nearest <= bound) {
            list.push_back({nearest, candidate.position});
        }
    }
    // operator() stops at the first candidate that is too far, which is right only in this order.
    std::sort(list.begin(), list.end(), [](const Candidate& x, const Candidate& y) {
        return x.nearestPossible < y.nearestPossible ||
               (x.nearestPossible == y.nearestPossible && x.position < y.position);
    });
    return list;
}

NearestColour::NearestColour(std::vector<Colour> colours) : colours_(std::move(colours)) {
    cells_.lists.resize(kCells * kCells * kCells);
    cells_.filled.resize(cells_.lists.size());
    blocks_.lists.resize(kBlocks * kBlocks * kBlocks);
    blocks_.filled.resize(blocks_.lists.size());
    for (size_t i = 0; i < colours_.size(); ++i) {
        everyColour_.push_back({0, static_cast<std::uint16_t>(i)});
    }
}

const std::vector<NearestColour::Candidate>& NearestColour::BlockOf(int block) {
    auto& list = blocks_.lists[static_cast<size_t>(block)];
    if (!blocks_.filled[static_cast<size_t>(block)]) {
        constexpr float size = 256.0f / kBlocks;
        // The block number holds red, green and blue from the high bits down: block 83 is 1, 2, 3,
        // with its corner at 32, 64, 96.
        list = Sifted(everyColour_, static_cast<float>(block >> (2 * kBlockBits)) * size,
                      static_cast<float>((block >> kBlockBits) & (kBlocks - 1)) * size,
                      static_cast<float>(block & (kBlocks - 1)) * size, size);
        blocks_.filled[static_cast<size_t>(block)] = true;
    }
    return list;
}

const std::vector<NearestColour::Candidate>& NearestColour::CandidatesOf(int cell) {
    auto& list = cells_.lists[static_cast<size_t>(cell)];
    if (!cells_.filled[static_cast<size_t>(cell)]) {
        const int r = cell >> (2 * kCellBits), g = (cell >> kCellBits) & (kCells - 1), b = cell & (kCells - 1);
        // A block is two cells wide, so halving finds it: cell 5, 2, 15 lies in block 2, 1, 7.
        const int block = ((r >> 1) << (2 * kBlockBits)) | ((g >> 1) << kBlockBits) | (b >> 1);
        constexpr float size = 256.0f / kCells;
        list = Sifted(BlockOf(block), static_cast<float>(r) * size, static_cast<float>(g) * size,
                      static_cast<float>(b) * size, size);
        cells_.filled[static_cast<size_t>(cell)] = true;
    }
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
        // Only a strictly farther candidate ends the search: one at the same distance may have a
        // lower position and win the tie.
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
