#pragma once
// The hand pointer over a control whose window class shows another cursor
// (static pictures and links).
#include <windows.h>

namespace ui {

void UseHandCursor(HWND control);

}  // namespace ui
