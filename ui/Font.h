#pragma once
// Fonts shared by every window of a program. They live as long as the
// program and are never deleted by a control.
#include <windows.h>

namespace ui {

struct FontStyle {
    const wchar_t* face = L"MS Sans Serif";
    int points = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The window font: MS Sans Serif, 8 points.
HFONT DefaultFont();
// One font per distinct style, created on first use.
HFONT SharedFont(const FontStyle& style);

}  // namespace ui
