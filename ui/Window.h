#pragma once
// One object owns one HWND and destroys it with itself. The window text is
// the caption; no copy of it is kept here.
#include <windows.h>

#include <string>
#include <string_view>

#include "Dpi.h"

namespace ui {

class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND hwnd() const { return hwnd_; }
    bool created() const { return hwnd_ != nullptr; }

    std::wstring text() const;
    void setText(std::wstring_view text);

    bool enabled() const;
    void setEnabled(bool enabled);
    bool visible() const;
    void setVisible(bool visible);
    void setFocus();

    // The object behind a window of ours, or nullptr.
    static Window* FromHandle(HWND hwnd);

    // Notifications that the parent window hands on to the control they are about.
    virtual void onCommand(WORD /*code*/) {}
    virtual LRESULT onNotify(NMHDR* /*header*/) { return 0; }
    virtual void onScroll(WORD /*code*/) {}
    // A brush for WM_CTLCOLOR*, or nullptr for the system's colours.
    virtual HBRUSH onColor(HDC /*dc*/) { return nullptr; }

protected:
    // Windows of the toolkit's own classes (WindowClass.h) get every message
    // here; the default is the system's handling.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    friend LRESULT CALLBACK OwnWindowProcedure(HWND, UINT, WPARAM, LPARAM);

    // Takes ownership of hwnd and ties it to this object.
    void attach(HWND hwnd);
    void destroy();

    HWND hwnd_ = nullptr;
};

}  // namespace ui
