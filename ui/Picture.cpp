#include "Picture.h"

#include "HandCursor.h"

namespace ui {

Picture::~Picture() {
    destroy();
    if (icon_)
        DestroyIcon(icon_);
}

void Picture::create(Container& parent, const Args& args) {
    createControl(parent, {WC_STATICW, SS_ICON | SS_REALSIZECONTROL | SS_NOTIFY}, args.bounds, L"");
    icon_ = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(args.iconResource), IMAGE_ICON,
                                          Scale(args.bounds.width), Scale(args.bounds.height), LR_DEFAULTCOLOR));
    if (icon_)
        send(STM_SETICON, reinterpret_cast<WPARAM>(icon_));
    // The icon style fits the control to the icon; keep the designed size.
    setBounds(args.bounds);
    if (args.handCursor)
        UseHandCursor(hwnd_);
}

void Picture::onCommand(WORD code) {
    if (code == STN_CLICKED && onClick)
        onClick();
}

}  // namespace ui
