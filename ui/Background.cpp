#include "Background.h"

namespace ui {

Background::~Background() {
    if (brush_)
        DeleteObject(brush_);
}

void Background::setColor(COLORREF color) {
    if (brush_)
        DeleteObject(brush_);
    color_ = color;
    brush_ = color == CLR_INVALID ? nullptr : CreateSolidBrush(color);
}

bool Background::handle(HWND window, UINT message, WPARAM wParam, LRESULT& result) const {
    if (!brush_)
        return false;
    switch (message) {
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(window, &r);
        FillRect(reinterpret_cast<HDC>(wParam), &r, brush_);
        result = 1;
        return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        SetBkColor(reinterpret_cast<HDC>(wParam), color_);
        result = reinterpret_cast<LRESULT>(brush_);
        return true;
    default: return false;
    }
}

}  // namespace ui
