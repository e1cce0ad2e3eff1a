#include "imaging/LinearLight.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace imaging {
namespace {

double Decode(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

struct Tables {
    std::array<float, 256> linear{};
    // boundary[i]: the linear light at which encoding rounds up from i to
    // i + 1, i.e. the decoded value of (i + 0.5) / 255.
    std::array<float, 255> boundary{};
    // start[k]: the number of boundaries at or below k / kSteps, where the
    // count for any value from there up to (k + 1) / kSteps begins.
    static constexpr int kSteps = 4096;
    std::array<std::uint8_t, kSteps> start{};
    Tables() {
        for (int i = 0; i < 256; ++i) {
            linear[i] = static_cast<float>(Decode(i / 255.0));
        }
        for (int i = 0; i < 255; ++i) {
            boundary[i] = static_cast<float>(Decode((i + 0.5) / 255.0));
        }
        for (int k = 0; k < kSteps; ++k) {
            const float low = static_cast<float>(k) / kSteps;
            start[static_cast<size_t>(k)] =
                static_cast<std::uint8_t>(std::upper_bound(boundary.begin(), boundary.end(), low) - boundary.begin());
        }
    }
};

const Tables& TheTables() {
    static const Tables tables;
    return tables;
}

}  // namespace

float ToLinear(std::uint8_t encoded) { return TheTables().linear[encoded]; }

std::uint8_t ToSrgb(float linear) {
    const Tables& tables = TheTables();
    const auto& boundary = tables.boundary;
    // The number of boundaries at or below the value is the encoded value:
    // counted on from the table's start for the value's step, a few at most.
    if (!(linear >= 0.0f && linear < 1.0f)) {
        return static_cast<std::uint8_t>(std::upper_bound(boundary.begin(), boundary.end(), linear) - boundary.begin());
    }
    size_t count = tables.start[static_cast<size_t>(linear * Tables::kSteps)];
    while (count < boundary.size() && boundary[count] <= linear) {
        ++count;
    }
    return static_cast<std::uint8_t>(count);
}

}  // namespace imaging
