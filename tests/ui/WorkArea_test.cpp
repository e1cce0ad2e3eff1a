#include "ui/WorkArea.h"

#include <gtest/gtest.h>

// The work area takes the screen's place in the centring rule: its middle,
// rounded with halves to the even pixel, less half the window, rounded the
// same way, from where the area begins.
TEST(WorkArea, AWindowIsCentredOnTheWorkAreaOfItsMonitor) {
    const struct {
        RECT area;
        int width, height;
        int left, top;
    } cases[] = {
        {{0, 0, 1024, 768}, 330, 483, 347, 142},              // 241.5 -> 242
        {{0, 0, 1023, 767}, 330, 483, 347, 142},              // 511.5 -> 512, 383.5 -> 384
        {{0, 0, 1920, 1040}, 489, 361, 716, 340},             // a task bar below: 244.5 -> 244, 180.5 -> 180
        {{62, 40, 1024, 768}, 330, 483, 62 + 316, 40 + 122},  // a task bar at the left, another at the top
        {{-1280, 0, 0, 1024}, 330, 483, -1280 + 475, 270},    // a second monitor left of the first
        {{1920, -200, 3200, 824}, 489, 361, 1920 + 396, -200 + 332},
        {{0, 0, 800, 600}, 1000, 700, -100, -50},  // larger than the area: centred all the same
    };
    for (const auto& c : cases) {
        const common::Origin origin = ui::CentredOnWorkArea(c.area, c.width, c.height);
        EXPECT_EQ(origin.left, c.left) << c.area.left << "," << c.area.top;
        EXPECT_EQ(origin.top, c.top) << c.area.left << "," << c.area.top;
    }
}
