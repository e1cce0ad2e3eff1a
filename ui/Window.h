#pragma once
// One object owns one HWND and destroys it with itself. The window text is
// the caption; no copy of it is kept here.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "Dpi.h"
#include "Font.h"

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

    // The DPI the window is laid out for: that of its form.
    virtual int dpi() const { return ScreenDpi(); }
    // Lays the window out again after its form changed its DPI: its place
    // from the designed one, its font at the new DPI.
    virtual void rescale();
    // Rescales the windows of ours among the direct children of host.
    static void RescaleChildren(HWND host);
    // A font of the toolkit at the window's DPI; the style is kept, so a
    // new DPI brings the same font at its size.
    void setFont(const FontStyle& style);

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

private:
    std::optional<FontStyle> fontStyle_;
};

}  // namespace ui
