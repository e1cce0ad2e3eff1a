#include "ScrollBox.h"

#include <algorithm>

#include "Application.h"
#include "Form.h"
#include "WindowClass.h"
#include "common/Error.h"

namespace ui {
namespace {
constexpr wchar_t kScrollBoxClass[] = L"Mirelka.ScrollBox";
constexpr int kLineStep = 8;  // designed pixels per arrow click

}  // namespace

ScrollBox::~ScrollBox() { destroy(); }

void ScrollBox::create(Container& parent, const Args& args) {
    RegisterWindowClass({.name = kScrollBoxClass, .background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
    parent_ = &parent;
    bounds_ = args.bounds;
    designedContentHeight_ = args.contentHeight;
    contentHeight_ = Scale(args.contentHeight, parent.dpi());
    background_.setColor(args.background);
    const RECT r = parent.pixelsOf(args.bounds);
    HWND hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, kScrollBoxClass, L"",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_CLIPCHILDREN | WS_TABSTOP, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, parent.host(), nullptr, GetModuleHandleW(nullptr),
                                static_cast<Window*>(this));
    if (!hwnd)
        common::ThrowLastError(L"Cannot create a scroll box");
    updateScrollBar();
}

void ScrollBox::place(const RECT& pixels) {
    placedByProgram_ = true;
    MoveWindow(hwnd_, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top, TRUE);
    // The same size sends no WM_SIZE, but a rescaled content needs its limits.
    if (unclamped_)
        updateScrollBar();
}

// The content goes to the same share of its height as before and the
// children straight to their places in it. Until the box has its new size
// the position is not held to the content's limits, which depend on that
// size.
void ScrollBox::rescale() {
    const int oldContentHeight = contentHeight_;
    contentHeight_ = Scale(designedContentHeight_, dpi());
    position_ = oldContentHeight ? MulDiv(position_, contentHeight_, oldContentHeight) : 0;
    if (!placedByProgram_) {
        const RECT r = parent_->pixelsOf(bounds_);
        MoveWindow(hwnd_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
    RescaleChildren(hwnd_);
    unclamped_ = true;
    if (!placedByProgram_)
        updateScrollBar();
}

void ScrollBox::updateScrollBar() {
    unclamped_ = false;
    RECT client;
    GetClientRect(hwnd_, &client);
    const int page = client.bottom - client.top;
    // A shrunken content (a taller box) pulls the content back down.
    scrollTo(std::min(position_, std::max(0, contentHeight_ - page)));
    SCROLLINFO info{sizeof(info),       SIF_RANGE | SIF_PAGE | SIF_POS, 0,
                    contentHeight_ - 1, static_cast<UINT>(page),        position_};
    SetScrollInfo(hwnd_, SB_VERT, &info, TRUE);
}

void ScrollBox::scrollTo(int pixels) {
    RECT client;
    GetClientRect(hwnd_, &client);
    const int limit = std::max(0, contentHeight_ - static_cast<int>(client.bottom - client.top));
    const int target = std::clamp(pixels, 0, limit);
    if (target == position_)
        return;
    ScrollWindowEx(hwnd_, 0, position_ - target, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    position_ = target;
    SetScrollPos(hwnd_, SB_VERT, position_, TRUE);
    UpdateWindow(hwnd_);
}

void ScrollBox::scrollIntoView(HWND child) {
    RECT r, client;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
    GetClientRect(hwnd_, &client);
    if (r.top < 0)
        scrollTo(position_ + r.top);
    else if (r.bottom > client.bottom)
        scrollTo(position_ + std::min(r.bottom - client.bottom, r.top));
}

void ScrollBox::onScrollBar(WORD code) {
    RECT client;
    GetClientRect(hwnd_, &client);
    const int page = client.bottom - client.top;
    SCROLLINFO info{sizeof(info), SIF_TRACKPOS};
    switch (code) {
    case SB_LINEUP: scrollTo(position_ - Scale(kLineStep, dpi())); break;
    case SB_LINEDOWN: scrollTo(position_ + Scale(kLineStep, dpi())); break;
    case SB_PAGEUP: scrollTo(position_ - page); break;
    case SB_PAGEDOWN: scrollTo(position_ + page); break;
    case SB_TOP: scrollTo(0); break;
    case SB_BOTTOM: scrollTo(contentHeight_); break;
    // The content follows the thumb while it is dragged, not only at its release.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        GetScrollInfo(hwnd_, SB_VERT, &info);
        scrollTo(info.nTrackPos);
        break;
    default: break;
    }
}

LRESULT ScrollBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (RouteToControl(hwnd_, message, wParam, lParam, result) || background_.handle(hwnd_, message, wParam, result))
        return result;
    switch (message) {
    case WM_VSCROLL:
        if (lParam == 0) {
            onScrollBar(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_MOUSEWHEEL: {
        wheelRest_ += GET_WHEEL_DELTA_WPARAM(wParam);
        UINT lines = 3;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        const int notches = wheelRest_ / WHEEL_DELTA;
        wheelRest_ %= WHEEL_DELTA;
        // The "one screen at a time" setting asks for a page per notch.
        RECT client;
        GetClientRect(hwnd_, &client);
        const int step = lines == WHEEL_PAGESCROLL ? static_cast<int>(client.bottom - client.top)
                                                   : static_cast<int>(lines) * Scale(kLineStep * 2, dpi());
        scrollTo(position_ - notches * step);
        return 0;
    }
    case WM_SIZE: updateScrollBar(); break;
    case WM_COMMAND:
    case WM_NOTIFY:
        // Anything no control of ours took goes on to the form.
        return SendMessageW(GetParent(hwnd_), message, wParam, lParam);
    default: break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace ui
