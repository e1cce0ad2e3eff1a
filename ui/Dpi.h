#pragma once
// Designed places and sizes are in pixels at 96 DPI; on screen they are
// scaled by the DPI of the monitor the form is on / 96, so they are exact at
// 96 DPI. A form follows its monitor: on WM_DPICHANGED it lays every control
// out again from the same designed places.
#include <windows.h>

namespace ui {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The system DPI: what a window is laid out for before it is on a monitor.
int ScreenDpi();
int Scale(int designed, int dpi);
int Unscale(int pixels, int dpi);
// At the system DPI.
inline int Scale(int designed) { return Scale(designed, ScreenDpi()); }
// A designed place whose (0, 0) lies at origin (designed too), in pixels.
RECT ScaleRect(POINT origin, Rect bounds, int dpi);

// The DPI the system gives hwnd: its monitor's under per-monitor awareness.
// The functions below fall back on the system's values where the system is
// older than they are.
int WindowDpi(HWND hwnd);
// GetSystemMetrics at a DPI.
int MetricForDpi(int index, int dpi);
// The outer rectangle of a window whose client area is r, at a DPI.
void AdjustForDpi(RECT& r, DWORD style, DWORD exStyle, int dpi);
// The system's font for hints and status text, at a DPI (the caller owns it).
HFONT StatusFontForDpi(int dpi);

}  // namespace ui
