#include "LinkLabel.h"

#include "HandCursor.h"

namespace ui {

void LinkLabel::create(Container& parent, const Args& args) {
    color_ = args.color;
    background_ = args.background;
    Label::create(parent, {.bounds = args.bounds, .text = args.text, .wordWrap = args.wordWrap});
    SetWindowLongPtrW(hwnd_, GWL_STYLE, GetWindowLongPtrW(hwnd_, GWL_STYLE) | SS_NOTIFY);
    setFont(args.font);
    UseHandCursor(hwnd_);
}

void LinkLabel::onCommand(WORD code) {
    if (code == STN_CLICKED && onClick)
        onClick();
}

HBRUSH LinkLabel::onColor(HDC dc) {
    SetTextColor(dc, color_);
    SetBkColor(dc, background_);
    // The stock DC brush takes its colour from the DC: no brush to own.
    SetDCBrushColor(dc, background_);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

}  // namespace ui
