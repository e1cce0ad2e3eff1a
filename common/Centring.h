#pragma once
// Where a window goes when it is centred on the screen.

namespace common {

// Round to the nearest whole number, halves to the even neighbour (244.5 -> 244).
int RoundHalfEven(double value);

struct Origin {
    int left;
    int top;
};

// left = Round(screen width / 2) - Round(window width / 2), top likewise.
Origin CentredOrigin(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

}  // namespace common
