#pragma once
// A window's own background colour: it fills the window and lies behind the
// static texts and buttons on it. Without a colour the system's is used.
#include <windows.h>

namespace ui {

class Background {
public:
    Background() = default;
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    void setColor(COLORREF color);  // CLR_INVALID: the system's colour
    COLORREF color() const { return color_; }
    HBRUSH brush() const { return brush_; }

    // Erases the window and answers WM_CTLCOLORSTATIC/BTN; true when handled.
    bool handle(HWND window, UINT message, WPARAM wParam, LRESULT& result) const;

private:
    COLORREF color_ = CLR_INVALID;
    HBRUSH brush_ = nullptr;
};

}  // namespace ui
