#include <gtest/gtest.h>

#include "common/Centring.h"

using namespace common;

TEST(Centring, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        double value;
        int rounded;
    } cases[] = {{244.5, 244}, {245.5, 246}, {0.5, 0}, {1.5, 2}, {2.4, 2}, {2.6, 3}, {-0.5, 0}, {-1.5, -2}, {7, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Centring, PlacesTheWindowInTheMiddle) {
    // 1024 x 768 screen, 489 x 361 window: 512 - 244 = 268, 384 - 180 = 204.
    const Origin o = CentredOrigin(1024, 768, 489, 361);
    EXPECT_EQ(o.left, 268);
    EXPECT_EQ(o.top, 204);
    const Origin odd = CentredOrigin(1023, 767, 330, 483);  // 511.5 -> 512, 383.5 -> 384, 241.5 -> 242
    EXPECT_EQ(odd.left, 512 - 165);
    EXPECT_EQ(odd.top, 384 - 242);
}
