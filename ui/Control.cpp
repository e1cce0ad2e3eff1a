#include "Control.h"

#include "common/Error.h"

namespace ui {
namespace {
int NextControlId() {
    static int next = 1000;
    return next++;
}

}  // namespace

void Control::createControl(Container& parent, const Kind& kind, Rect bounds, std::wstring_view text) {
    parent_ = &parent;
    bounds_ = bounds;
    id_ = kind.id ? kind.id : NextControlId();
    const RECT r = parent.pixelsOf(bounds);
    HWND hwnd = CreateWindowExW(kind.exStyle, kind.className, std::wstring(text).c_str(),
                                WS_CHILD | WS_VISIBLE | kind.style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                parent.host(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)),
                                GetModuleHandleW(nullptr), kind.ownClass ? static_cast<Window*>(this) : nullptr);
    if (!hwnd)
        common::ThrowLastError(std::wstring(L"Cannot create a control of class ") + kind.className);
    if (hwnd_ != hwnd)
        attach(hwnd);
    setFont({});
}

void Control::setBounds(Rect bounds) {
    bounds_ = bounds;
    const RECT r = parent_->pixelsOf(bounds);
    MoveWindow(hwnd_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

// The font first: a control that sizes a part of itself by its font (a
// combo box's field) then takes the new place with the new font.
void Control::rescale() {
    Window::rescale();
    setBounds(bounds_);
}

}  // namespace ui
