#include "ui/Subclass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/HandCursor.h"

namespace {

// Who handled a message, in order; at WM_NCDESTROY also whether the window's
// procedure was that handler again by then.
std::vector<std::string> gLog;

void Note(HWND hwnd, UINT message, WNDPROC self, const char* name) {
    std::string entry = name;
    if (message == WM_NCDESTROY)
        entry +=
            reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == self ? " restored" : " not restored";
    gLog.push_back(entry);
}

LRESULT CALLBACK First(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER || message == WM_NCDESTROY)
        Note(hwnd, message, First, "first");
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Second(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER || message == WM_NCDESTROY)
        Note(hwnd, message, Second, "second");
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Inner(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER || message == WM_NCDESTROY)
        Note(hwnd, message, Inner, "inner");
    return ui::CallPrevious(Inner, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK Outer(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER || message == WM_NCDESTROY)
        Note(hwnd, message, Outer, "outer");
    return ui::CallPrevious(Outer, hwnd, message, wParam, lParam);
}

// A window whose own procedure is procedure.
HWND WindowWith(WNDPROC procedure) {
    HWND hwnd = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    return hwnd;
}

}  // namespace

// Two windows of one class with different procedures behind the same
// subclass each reach their own; a second subclass on one of them keeps the
// chain, and destruction takes each procedure off in turn.
TEST(Subclass, EachWindowKeepsItsOwnChainAndGetsItBackWhenDestroyed) {
    HWND one = WindowWith(First);
    HWND two = WindowWith(Second);
    ui::Subclass(one, Inner);
    ui::Subclass(two, Inner);
    ui::Subclass(one, Outer);

    gLog.clear();
    SendMessageW(one, WM_USER, 0, 0);
    SendMessageW(two, WM_USER, 0, 0);
    EXPECT_EQ(gLog, (std::vector<std::string>{"outer", "inner", "first", "inner", "second"}));

    gLog.clear();
    DestroyWindow(one);
    DestroyWindow(two);
    EXPECT_EQ(gLog, (std::vector<std::string>{"outer restored", "inner restored", "first restored", "inner restored",
                                              "second restored"}));
}

// The hand pointer rides on the same chains: over the client area it is the
// hand, every other message reaches the window's own procedure, and the
// window's procedure is its own again when it is destroyed.
TEST(Subclass, HandCursorShowsTheHandAndPassesTheRestOn) {
    gLog.clear();
    HWND hwnd = WindowWith(First);
    ui::UseHandCursor(hwnd);
    EXPECT_EQ(SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    SendMessageW(hwnd, WM_USER, 0, 0);
    DestroyWindow(hwnd);
    EXPECT_EQ(gLog, (std::vector<std::string>{"first", "first restored"}));
}
