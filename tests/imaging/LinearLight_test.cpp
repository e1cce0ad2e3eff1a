#include "imaging/LinearLight.h"

#include <gtest/gtest.h>

using namespace imaging;

// Every 8-bit value comes back from linear light as it was: a flat colour
// stays flat through resizing and averaging, and the values keep their order.
TEST(LinearLight, EveryValueComesBackExactly) {
    for (int v = 0; v < 256; ++v) {
        const auto value = static_cast<std::uint8_t>(v);
        ASSERT_EQ(ToSrgb(ToLinear(value)), value) << v;
        if (v > 0) {
            ASSERT_LT(ToLinear(static_cast<std::uint8_t>(v - 1)), ToLinear(value)) << v;
        }
    }
    EXPECT_EQ(ToSrgb(-1.0f), 0);
    EXPECT_EQ(ToSrgb(2.0f), 255);
}
