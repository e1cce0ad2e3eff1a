#include "ProgressBar.h"

namespace ui {

void ProgressBar::create(Container& parent, const Args& args) {
    createControl(parent, {PROGRESS_CLASSW, 0}, args.bounds, L"");
    setMaximum(args.maximum);
    setVisible(args.visible);
}

void ProgressBar::setMaximum(int maximum) { send(PBM_SETRANGE32, 0, maximum); }

void ProgressBar::setPosition(int position) {
    setMarquee(false);
    send(PBM_SETPOS, static_cast<WPARAM>(position));
}

void ProgressBar::setMarquee(bool on) {
    if (on == marquee_)
        return;
    marquee_ = on;
    // The style must be there before the marquee can start, and gone for a
    // position to show again.
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    SetWindowLongPtrW(hwnd_, GWL_STYLE, on ? (style | PBS_MARQUEE) : (style & ~LONG_PTR{PBS_MARQUEE}));
    send(PBM_SETMARQUEE, on ? TRUE : FALSE, 0);
}

void ProgressBar::setVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }

}  // namespace ui
