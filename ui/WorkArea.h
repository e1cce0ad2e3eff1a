#pragma once
// Where a window goes when it is centred: on the work area (the monitor less
// the task bar) of the monitor it is on, not on the primary screen.
#include <windows.h>

#include "common/Centring.h"

namespace ui {

// The work area plays the screen's part in common::CentredOrigin (halves
// to the even pixel), moved to where the area lies on the desktop.
common::Origin CentredOnWorkArea(const RECT& workArea, int windowWidth, int windowHeight);

// The work area of the monitor that holds the most of hwnd (the nearest
// one when none does).
RECT WorkAreaOf(HWND hwnd);

// Moves a top-level window to the middle of its monitor's work area.
void CentreOnItsMonitor(HWND hwnd);

}  // namespace ui
