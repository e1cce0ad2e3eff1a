#include "Window.h"

#include <unordered_map>

namespace ui {
namespace {
// The object behind each window of ours, kept in the process: a window
// property or the window's extra bytes cost a trip to the window server
// under Wine at every write and every read, and the controls' notifications
// look their object up on every message. A window and its entry belong to
// the thread that created it. An entry outlives a window that its parent
// destroyed until the object goes; handles are not reused while that lasts
// (the system adds a generation count to each reused slot).
std::unordered_map<HWND, Window*>& Objects() {
    thread_local std::unordered_map<HWND, Window*> objects;
    return objects;
}
}  // namespace

Window::~Window() { destroy(); }

void Window::attach(HWND hwnd) {
    hwnd_ = hwnd;
    Objects()[hwnd] = this;
}

LRESULT Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Window::destroy() {
    if (!hwnd_)
        return;
    HWND hwnd = hwnd_;
    hwnd_ = nullptr;
    // The window may be gone already (destroyed with its parent): destroy it
    // only while it is still ours. Its messages go to the system from now on.
    auto& objects = Objects();
    const auto it = objects.find(hwnd);
    if (it == objects.end() || it->second != this)
        return;
    objects.erase(it);
    if (IsWindow(hwnd))
        DestroyWindow(hwnd);
}

Window* Window::FromHandle(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    const auto& objects = Objects();
    const auto it = objects.find(hwnd);
    return it == objects.end() ? nullptr : it->second;
}

void Window::setFont(const FontStyle& style) {
    fontStyle_ = style;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(SharedFont(style, dpi())), FALSE);
}

void Window::rescale() {
    if (fontStyle_)
        setFont(*fontStyle_);
}

void Window::RescaleChildren(HWND host) {
    for (HWND child = GetWindow(host, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (Window* window = FromHandle(child))
            window->rescale();
}

std::wstring Window::text() const {
    const int length = GetWindowTextLengthW(hwnd_);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(hwnd_, text.data(), length + 1);
    text.resize(static_cast<size_t>(got));
    return text;
}

void Window::setText(std::wstring_view text) { SetWindowTextW(hwnd_, std::wstring(text).c_str()); }

bool Window::enabled() const { return IsWindowEnabled(hwnd_); }

void Window::setVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }

void Window::setEnabled(bool enabled) {
    if (enabled != this->enabled())
        EnableWindow(hwnd_, enabled);
}

bool Window::visible() const { return IsWindowVisible(hwnd_); }

void Window::setFocus() { SetFocus(hwnd_); }

}  // namespace ui
