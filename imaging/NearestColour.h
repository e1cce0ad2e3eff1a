#pragma once
// The nearest of up to 256 colours to any colour, fast enough to ask once
// per pixel: the colour cube is cut into cells, and each cell lists, on
// first use, only the colours that can be nearest to some point in it.
#include <array>
#include <cstdint>
#include <vector>

namespace imaging {

struct Colour {
    float r = 0, g = 0, b = 0;  // 8-bit sRGB scale, 0..255
};

inline float DistanceSquared(const Colour& x, const Colour& y) {
    const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b;
    return dr * dr + dg * dg + db * db;
}

class NearestColour {
public:
    explicit NearestColour(std::vector<Colour> colours);

    // The position in the list of the colour nearest to c (each channel
    // clamped to 0..255 first; ties go to the earlier colour).
    int operator()(Colour c);

    const std::vector<Colour>& colours() const { return colours_; }

private:
    static constexpr int kCellBits = 4;  // 16 x 16 x 16 cells of 16 levels each
    static constexpr int kCells = 1 << kCellBits;
    // Each cell's list is sifted from the list of the block of 2 x 2 x 2
    // cells it lies in, not from all the colours: a colour that cannot be
    // nearest anywhere in the block cannot be nearest in the cell.
    static constexpr int kBlockBits = kCellBits - 1;
    static constexpr int kBlocks = 1 << kBlockBits;
    struct Candidate {
        float nearestPossible;  // squared distance from the cell to the colour
        std::uint16_t position;
    };
    struct Cells {
        std::vector<std::vector<Candidate>> lists;
        std::vector<bool> filled;
    };
    std::vector<Candidate> Sifted(const std::vector<Candidate>& from, float r0, float g0, float b0, float size) const;
    const std::vector<Candidate>& CandidatesOf(int cell);
    const std::vector<Candidate>& BlockOf(int block);

    std::vector<Colour> colours_;
    Cells cells_, blocks_;
    std::vector<Candidate> everyColour_;
};

}  // namespace imaging
