#include "WorkArea.h"

namespace ui {

common::Origin CentredOnWorkArea(const RECT& workArea, int windowWidth, int windowHeight) {
    const common::Origin inside = common::CentredOrigin(workArea.right - workArea.left, workArea.bottom - workArea.top,
                                                        windowWidth, windowHeight);
    return {workArea.left + inside.left, workArea.top + inside.top};
}

RECT WorkAreaOf(HWND hwnd) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info))
        return info.rcWork;
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void CentreOnItsMonitor(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    const common::Origin origin = CentredOnWorkArea(WorkAreaOf(hwnd), r.right - r.left, r.bottom - r.top);
    SetWindowPos(hwnd, nullptr, origin.left, origin.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui
