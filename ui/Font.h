#pragma once
// Fonts shared by every window of a program, one per style and DPI. They
// live as long as the program and are never deleted by a control.
#include <windows.h>

#include "Dpi.h"

namespace ui {

struct FontStyle {
    const wchar_t* face = L"MS Sans Serif";
    int points = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The window font: MS Sans Serif, 8 points.
HFONT DefaultFont(int dpi = ScreenDpi());
// One font per distinct style and DPI, created on first use.
HFONT SharedFont(const FontStyle& style, int dpi = ScreenDpi());

// A font selected into a device context while this lives; the font that was
// selected before comes back when it goes, also when drawing throws. A null
// font selects nothing.
class FontSelection {
public:
    FontSelection(HDC dc, HFONT font) : dc_(dc), previous_(font ? SelectObject(dc, font) : nullptr) {}
    ~FontSelection() {
        if (previous_)
            SelectObject(dc_, previous_);
    }
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace ui
