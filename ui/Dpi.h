#pragma once
// Designed places and sizes are in pixels at 96 DPI; on screen they are
// scaled by the screen's DPI / 96, so they are exact at 96 DPI.
#include <windows.h>

namespace ui {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

int ScreenDpi();
int Scale(int designed);
int Unscale(int pixels);

}  // namespace ui
