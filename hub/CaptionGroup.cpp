#include "CaptionGroup.h"

#include <commctrl.h>

#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/Subclass.h"

namespace hub {
namespace {
constexpr COLORREF kCaptionColor = RGB(0xFF, 0xFF, 0xFF);

// The controls that lie inside the group paint themselves; the group's
// paint leaves them out. (Group boxes paint on their parent's DC, so the
// sibling-clipping window style would not do this.)
void ExcludeInnerSiblings(HWND hwnd, HDC dc) {
    RECT self;
    GetWindowRect(hwnd, &self);
    for (HWND sibling = GetWindow(hwnd, GW_HWNDFIRST); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        RECT r;
        if (sibling == hwnd || !IsWindowVisible(sibling) || !GetWindowRect(sibling, &r))
            continue;
        if (r.left >= self.left && r.top >= self.top && r.right <= self.right && r.bottom <= self.bottom) {
            MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
            ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
        }
    }
}

// The frame and caption are drawn here rather than by the button class: a
// themed group box draws its caption in the theme's colour, whatever the
// parent asks for, and leaves its inside to the theme.
void Paint(HWND hwnd, COLORREF background, int dpi) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    ExcludeInnerSiblings(hwnd, dc);
    RECT client;
    GetClientRect(hwnd, &client);
    SetDCBrushColor(dc, background);
    const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    FillRect(dc, &client, brush);

    {
        const ui::FontSelection font(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics;
        GetTextMetricsW(dc, &metrics);
        RECT frame = client;
        frame.top += metrics.tmHeight / 2 - 1;
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);

        wchar_t caption[256] = {};
        GetWindowTextW(hwnd, caption, 256);
        const int inset = ui::Scale(8, dpi);
        RECT text{inset, 0, client.right - inset, metrics.tmHeight};
        DrawTextW(dc, caption, -1, &text, DT_SINGLELINE | DT_CALCRECT);
        RECT gap{text.left - 1, 0, text.right + 1, text.bottom};
        FillRect(dc, &gap, brush);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kCaptionColor);
        DrawTextW(dc, caption, -1, &text, DT_SINGLELINE);
    }
    EndPaint(hwnd, &ps);
}
}  // namespace

LRESULT CALLBACK CaptionGroup::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ui::Guarded([&]() -> LRESULT {
        // Only groups have this procedure; once the object is gone the
        // system's handling is left.
        const auto* group = static_cast<const CaptionGroup*>(ui::Window::FromHandle(hwnd));
        switch (group ? message : 0) {
        case WM_PAINT: Paint(hwnd, group->background_, group->dpi()); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SETTEXT: {
            const LRESULT result = ui::CallPrevious(&CaptionGroup::Procedure, hwnd, message, wParam, lParam);
            if (IsWindowVisible(hwnd))  // a hidden group is painted whole when it shows
                InvalidateRect(hwnd, nullptr, FALSE);
            return result;
        }
        default: break;
        }
        return ui::CallPrevious(&CaptionGroup::Procedure, hwnd, message, wParam, lParam);
    });
}

void CaptionGroup::create(ui::Container& parent, const Args& args) {
    background_ = args.background;
    GroupBox::create(parent, {args.bounds, args.text});
    setFont({.bold = true});
    ui::Subclass(hwnd_, &CaptionGroup::Procedure);
}

}  // namespace hub
