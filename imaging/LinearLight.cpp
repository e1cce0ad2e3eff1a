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
    Tables() {
        for (int i = 0; i < 256; ++i) {
            linear[i] = static_cast<float>(Decode(i / 255.0));
        }
        for (int i = 0; i < 255; ++i) {
            boundary[i] = static_cast<float>(Decode((i + 0.5) / 255.0));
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
    const auto& boundary = TheTables().boundary;
    // The number of boundaries at or below the value is the encoded value.
    return static_cast<std::uint8_t>(std::upper_bound(boundary.begin(), boundary.end(), linear) - boundary.begin());
}

}  // namespace imaging
