#include "Label.h"

#include "Application.h"
#include "Font.h"
#include "Subclass.h"

namespace ui {

void Label::create(Container& parent, const Args& args) {
    DWORD style = SS_LEFTNOWORDWRAP;
    if (args.align == Align::Right)
        style = SS_RIGHT;
    else if (args.align == Align::Centre)
        style = SS_CENTER;
    else if (args.wordWrap)
        style = SS_LEFT;
    align_ = args.align;
    wrap_ = args.align != Align::Left || args.wordWrap;
    createControl(parent, {WC_STATICW, style}, args.bounds, args.text);
    Subclass(hwnd_, &Label::Procedure);
}

LRESULT CALLBACK Label::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded([&]() -> LRESULT {
        // Only labels have this procedure; once the object is gone the
        // system's handling is left.
        const auto* label = static_cast<const Label*>(Window::FromHandle(hwnd));
        switch (label ? message : 0) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            label->paint(dc);
            EndPaint(hwnd, &paint);
            return 0;
        }
        case WM_PRINTCLIENT: label->paint(reinterpret_cast<HDC>(wParam)); return 0;
        case WM_ENABLE:
            if (IsWindowVisible(hwnd))
                InvalidateRect(hwnd, nullptr, TRUE);  // the text turns grey or back
            break;
        default: break;
        }
        return CallPrevious(&Label::Procedure, hwnd, message, wParam, lParam);
    });
}

void Label::paint(HDC dc) const {
    RECT box;
    GetClientRect(hwnd_, &box);
    // The container chooses colours and background as it does for the
    // system's static control (a link's colour, a panel's background).
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(hwnd_), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd_)));
    FillRect(dc, &box, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    if (!IsWindowEnabled(hwnd_))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    const FontSelection font(dc, reinterpret_cast<HFONT>(send(WM_GETFONT)));
    DrawLabelText(dc, box, WithoutShortcutMarks(text()), align_, wrap_);
}

}  // namespace ui
