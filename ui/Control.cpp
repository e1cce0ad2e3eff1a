#include "Control.h"

#include "common/Error.h"
#include "Font.h"

namespace ui {
namespace {
int NextControlId() {
    static int next = 1000;
    return next++;
}

RECT HostRect(const Container& parent, Rect bounds) {
    const POINT origin = parent.origin();
    const int left = Scale(origin.x + bounds.left);
    const int top = Scale(origin.y + bounds.top);
    return {left, top, left + Scale(bounds.width), top + Scale(bounds.height)};
}
}  // namespace

void Control::createControl(Container& parent, const Kind& kind, Rect bounds, std::wstring_view text) {
    parent_ = &parent;
    bounds_ = bounds;
    id_ = kind.id ? kind.id : NextControlId();
    const RECT r = HostRect(parent, bounds);
    HWND hwnd = CreateWindowExW(kind.exStyle, kind.className, std::wstring(text).c_str(),
                                WS_CHILD | WS_VISIBLE | kind.style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                parent.host(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)),
                                GetModuleHandleW(nullptr), kind.ownClass ? static_cast<Window*>(this) : nullptr);
    if (!hwnd)
        common::ThrowLastError(std::wstring(L"Cannot create a control of class ") + kind.className);
    if (hwnd_ != hwnd)
        attach(hwnd);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
}

void Control::setBounds(Rect bounds) {
    bounds_ = bounds;
    const RECT r = HostRect(*parent_, bounds);
    MoveWindow(hwnd_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

}  // namespace ui
