#include "Dpi.h"

namespace ui {

int ScreenDpi() {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int value = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
        if (screen)
            ReleaseDC(nullptr, screen);
        return value > 0 ? value : 96;
    }();
    return dpi;
}

int Scale(int designed) { return MulDiv(designed, ScreenDpi(), 96); }
int Unscale(int pixels) { return MulDiv(pixels, 96, ScreenDpi()); }

}  // namespace ui
