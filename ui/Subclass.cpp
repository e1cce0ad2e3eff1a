#include "Subclass.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace ui {
namespace {
struct Link {
    WNDPROC procedure;
    WNDPROC previous;
};

// Kept in the process for the reason in Window.cpp; one link per
// procedure, so that a window subclassed twice keeps its whole chain.
std::unordered_map<HWND, std::vector<Link>>& Chains() {
    thread_local std::unordered_map<HWND, std::vector<Link>> chains;
    return chains;
}
}  // namespace

void Subclass(HWND hwnd, WNDPROC procedure) {
    const auto previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    Chains()[hwnd].push_back({procedure, previous});
}

LRESULT CallPrevious(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& chains = Chains();
    const auto chain = chains.find(hwnd);
    if (chain == chains.end())
        return DefWindowProcW(hwnd, message, wParam, lParam);
    auto& links = chain->second;
    const auto link = std::find_if(links.begin(), links.end(), [&](const Link& l) { return l.procedure == procedure; });
    if (link == links.end())
        return DefWindowProcW(hwnd, message, wParam, lParam);
    const WNDPROC previous = link->previous;
    if (message == WM_NCDESTROY) {
        // Only the outermost procedure can be taken off; one further in stays
        // behind whoever subclassed the window after it.
        if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == procedure)
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        links.erase(link);
        if (links.empty())
            chains.erase(chain);
    }
    return CallWindowProcW(previous, hwnd, message, wParam, lParam);
}

}  // namespace ui
