#include "GroupBox.h"

#include "common/Error.h"

namespace ui {

void GroupBox::create(Container& parent, const Args& args) {
    parent_ = &parent;
    bounds_ = args.bounds;
    // Transparent, so that a form with WS_CLIPCHILDREN still paints the
    // box's inside: a group box draws only its frame and caption.
    const RECT r = parent.pixelsOf(args.bounds);
    HWND hwnd = CreateWindowExW(WS_EX_TRANSPARENT, WC_BUTTONW, args.text.c_str(), WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                                r.left, r.top, r.right - r.left, r.bottom - r.top, parent.host(), nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        common::ThrowLastError(L"Cannot create a group box");
    attach(hwnd);
    setFont({});
}

void GroupBox::rescale() {
    Window::rescale();
    const RECT r = parent_->pixelsOf(bounds_);
    MoveWindow(hwnd_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

POINT GroupBox::origin() const {
    const POINT p = parent_->origin();
    return {p.x + bounds_.left, p.y + bounds_.top};
}

}  // namespace ui
