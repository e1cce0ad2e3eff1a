#include "HandCursor.h"

#include "Application.h"
#include "Subclass.h"

namespace ui {
namespace {
LRESULT CALLBACK HandProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded([&]() -> LRESULT {
        if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        return CallPrevious(HandProcedure, hwnd, message, wParam, lParam);
    });
}
}  // namespace

void UseHandCursor(HWND control) { Subclass(control, HandProcedure); }

}  // namespace ui
