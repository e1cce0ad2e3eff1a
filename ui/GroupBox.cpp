#include "GroupBox.h"

#include "Font.h"
#include "common/Error.h"

namespace ui {

void GroupBox::create(Container& parent, const Args& args) {
    parent_ = &parent;
    bounds_ = args.bounds;
    const POINT o = origin();
    // Transparent, so that a form with WS_CLIPCHILDREN still paints the
    // box's inside: a group box draws only its frame and caption.
    HWND hwnd = CreateWindowExW(WS_EX_TRANSPARENT, WC_BUTTONW, args.text.c_str(), WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                                Scale(o.x), Scale(o.y), Scale(args.bounds.width), Scale(args.bounds.height),
                                parent.host(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        common::ThrowLastError(L"Cannot create a group box");
    attach(hwnd);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
}

POINT GroupBox::origin() const {
    const POINT p = parent_->origin();
    return {p.x + bounds_.left, p.y + bounds_.top};
}

}  // namespace ui
