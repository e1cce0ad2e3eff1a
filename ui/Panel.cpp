#include "Panel.h"

#include <utility>

#include "Application.h"
#include "Font.h"
#include "ScrollBox.h"
#include "WindowClass.h"
#include "common/Error.h"

namespace ui {
namespace {
constexpr wchar_t kPanelClass[] = L"Mirelka.Panel";

int Bit(MouseButton button) { return 1 << static_cast<int>(button); }

// A double click arrives instead of the second press; it counts as a press
// (the pressed look) but its release starts nothing: a double click starts a
// tool once, not twice.
bool IsPress(UINT message, MouseButton& button) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: button = MouseButton::Left; return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: button = MouseButton::Right; return true;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: button = MouseButton::Middle; return true;
    default: return false;
    }
}

bool IsRelease(UINT message, MouseButton& button) {
    switch (message) {
    case WM_LBUTTONUP: button = MouseButton::Left; return true;
    case WM_RBUTTONUP: button = MouseButton::Right; return true;
    case WM_MBUTTONUP: button = MouseButton::Middle; return true;
    default: return false;
    }
}
}  // namespace

void Panel::create(Container& parent, const Args& args) {
    RegisterWindowClass({.name = kPanelClass, .cursor = IDC_HAND, .style = CS_DBLCLKS});
    color_ = args.color;
    textColor_ = args.textColor;
    createControl(parent, {.className = kPanelClass, .style = WS_TABSTOP, .ownClass = true}, args.bounds, args.text);
}

void Panel::setColors(COLORREF color, COLORREF textColor) {
    color_ = color;
    textColor_ = textColor;
    if (!hwnd_)
        return;
    InvalidateRect(hwnd_, nullptr, TRUE);
    UpdateWindow(hwnd_);
}

void Panel::click() {
    press(MouseButton::Left);
    release(MouseButton::Left, {0, 0});
}

void Panel::press(MouseButton button) {
    if (!buttonsDown_)
        SetCapture(hwnd_);
    buttonsDown_ |= Bit(button);
    if (onMouseDown)
        onMouseDown(button);
}

void Panel::release(MouseButton button, POINT at) {
    if (!(buttonsDown_ & Bit(button)))
        return;
    buttonsDown_ &= ~Bit(button);
    if (!buttonsDown_ && GetCapture() == hwnd_)
        ReleaseCapture();
    RECT client;
    GetClientRect(hwnd_, &client);
    // The click's failure is shown, but the release still restores the look.
    const bool doubleClick = button == MouseButton::Left && std::exchange(secondOfDoubleClick_, false);
    if (button == MouseButton::Left && !doubleClick && PtInRect(&client, at) && onClick)
        Guarded(onClick);
    if (onMouseUp)
        onMouseUp(button);
}

void Panel::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT r;
    GetClientRect(hwnd_, &r);
    SetDCBrushColor(dc, color_);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);

    const std::wstring caption = text();
    {
        const FontSelection font(dc, font_ ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, textColor_);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

    const bool hideFocus = SendMessageW(hwnd_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS;
    if (GetFocus() == hwnd_ && !hideFocus) {
        const int inset = Scale(3, dpi());
        InflateRect(&r, -inset, -inset);
        DrawFocusRect(dc, &r);
    }
    EndPaint(hwnd_, &ps);
}

LRESULT Panel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    MouseButton button{};
    if (IsPress(message, button)) {
        setFocus();
        secondOfDoubleClick_ = message == WM_LBUTTONDBLCLK;
        press(button);
        return 0;
    }
    if (IsRelease(message, button)) {
        release(button, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    }
    switch (message) {
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return 1;  // WM_PAINT fills every pixel
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(hwnd_, message, wParam, lParam);
        // A hidden panel is painted whole when it shows.
        if (IsWindowVisible(hwnd_))
            InvalidateRect(hwnd_, nullptr, FALSE);
        return result;
    }
    case WM_SETFONT: font_ = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_SETFOCUS:
        // Tab may land on a panel that is scrolled away.
        if (auto* box = dynamic_cast<ScrollBox*>(Window::FromHandle(GetParent(hwnd_))))
            box->scrollIntoView(hwnd_);
        InvalidateRect(hwnd_, nullptr, FALSE);
        break;
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE: InvalidateRect(hwnd_, nullptr, FALSE); break;
    case WM_CAPTURECHANGED:
        // Capture taken away mid-press (a menu, another window): end the
        // press without a click.
        if (buttonsDown_ && reinterpret_cast<HWND>(lParam) != hwnd_) {
            buttonsDown_ = 0;
            if (onMouseUp)
                onMouseUp(MouseButton::Left);
        }
        return 0;
    case WM_GETDLGCODE:
        // Enter and Space are the panel's own keys; Tab stays with the dialog manager.
        if (const auto* msg = reinterpret_cast<const MSG*>(lParam);
            msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_SPACE))
            return DLGC_WANTMESSAGE;
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case WM_KEYDOWN:
        if ((wParam == VK_RETURN || wParam == VK_SPACE) && !(lParam & 0x40000000))
            click();
        return 0;
    default: break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace ui
