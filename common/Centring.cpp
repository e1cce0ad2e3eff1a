#include "Centring.h"

#include <cmath>

namespace common {

int RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return static_cast<int>(floor) + 1;
    if (fraction < 0.5)
        return static_cast<int>(floor);
    const int lower = static_cast<int>(floor);
    return lower % 2 == 0 ? lower : lower + 1;
}

Origin CentredOrigin(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    return {RoundHalfEven(screenWidth / 2.0) - RoundHalfEven(windowWidth / 2.0),
            RoundHalfEven(screenHeight / 2.0) - RoundHalfEven(windowHeight / 2.0)};
}

}  // namespace common
