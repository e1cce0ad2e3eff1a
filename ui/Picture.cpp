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
    iconResource_ = args.iconResource;
    loadIcon();
    if (args.handCursor)
        UseHandCursor(hwnd_);
}

void Picture::loadIcon() {
    const Rect designed = bounds();
    auto* icon =
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconResource_), IMAGE_ICON,
                                      Scale(designed.width, dpi()), Scale(designed.height, dpi()), LR_DEFAULTCOLOR));
    if (icon) {
        send(STM_SETICON, reinterpret_cast<WPARAM>(icon));
        if (icon_)
            DestroyIcon(icon_);
        icon_ = icon;
    }
    // The icon style fits the control to the icon; keep the designed size.
    setBounds(designed);
}

void Picture::rescale() { loadIcon(); }

void Picture::onCommand(WORD code) {
    if (code == STN_CLICKED && onClick)
        onClick();
}

}  // namespace ui
