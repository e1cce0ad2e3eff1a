#pragma once
// A top-level window of a program. Its procedure hands each control
// notification on to the control it is about, and catches every exception a
// handler throws so that it is shown and the program goes on.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Background.h"
#include "Container.h"
#include "WindowPost.h"

namespace ui {

class Form : public Container {
public:
    struct Args {
        std::wstring caption;
        int width = 0;  // designed client size, or the outer size with outerSize
        int height = 0;
        bool outerSize = false;
        bool sizable = false;
        bool minimizeBox = true;
        bool maximizeBox = false;
        COLORREF background = CLR_INVALID;  // the button face colour when invalid
        std::optional<POINT> position;      // designed place on the screen
        HWND owner = nullptr;
        bool acceptFiles = false;  // files and folders may be dropped on it (onDropFiles)
    };

    Form() = default;
    ~Form() override;

    void create(const Args& args);

    HWND host() const override { return hwnd_; }
    POINT origin() const override { return {0, 0}; }
    // The DPI of the monitor the window is on; every control of the form is
    // laid out for it.
    int dpi() const override { return dpi_; }

    // Runs every time the window becomes visible.
    std::function<void()> onShow;
    // A menu item or accelerator was chosen (WM_COMMAND without a control).
    std::function<void(int id)> onMenuCommand;
    // The client area changed its size, or the form moved to a monitor of
    // another DPI (its controls are then laid out for it already).
    std::function<void()> onResize;
    // Files or folders were dropped on the window: their full paths.
    std::function<void(const std::vector<std::wstring>& paths)> onDropFiles;

    // Shows the form; the first time, makes its windows first (createWhenShown).
    void show();
    void hide();
    // Makes the form's windows when it is first shown: its frame goes on
    // screen first, then they are made and the show handler runs, all before
    // the first paint, which therefore shows the same window as before. Each
    // window made costs about half a millisecond under Wine, and a form of
    // forty would otherwise keep its program from the screen for that long.
    // The frame must then be complete before the show (caption, place).
    // The show handler runs after the windows are made (it fills them), or
    // first, before the frame is visible, when it sets what the frame shows
    // (a menu's language) and the windows take what it set as they are made.
    enum class ShowHandler { AfterWindows, BeforeFrame };
    void createWhenShown(std::function<void()> create, ShowHandler handler = ShowHandler::AfterWindows);
    // Makes the windows createWhenShown holds back now, without a show: for
    // a form that is looked at while hidden.
    void createPending();
    // Runs work once nothing the thread shows waits to be painted (a timer
    // message comes only after every paint), in the order given. For windows
    // the first look does not need, such as those below a scroll box's first
    // view: the form then shows, and paints, without waiting for them.
    void afterFirstPaint(std::function<void()> work);
    // The main form ends the program; any other form hides.
    void close();
    // Places the window in the middle of its monitor's work area (halves to
    // the even pixel).
    void centre();

    // Shows the form modally over owner and returns the result given to endModal
    // (IDCANCEL when closed through the close box).
    int showModal(HWND owner);
    void endModal(int result) { modalResult_ = result; }

    // Limits of the outer window size, in designed pixels (0: no limit).
    void setSizeLimits(SIZE minimum, SIZE maximum);

    // Hands work to this window's thread from any thread (WindowPost.h).
    std::shared_ptr<WindowPost> windowPost() const { return post_; }

    COLORREF background() const { return background_.color(); }
    HBRUSH backgroundBrush() const { return background_.brush(); }

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void changeDpi(int dpi, const RECT& suggested);
    // What the first view needs once the form is visible (WM_SHOWWINDOW).
    void shown();

    Background background_;
    std::shared_ptr<WindowPost> post_;
    SIZE minSize_{};
    SIZE maxSize_{};
    int dpi_ = 96;
    std::vector<std::function<void()>> laterWork_;
    std::function<void()> createWhenShown_;
    ShowHandler showHandler_ = ShowHandler::AfterWindows;
    bool showHandlerWaits_ = false;  // the first show's windows are not made yet
    int modalResult_ = 0;
    bool modal_ = false;
};

// Hands WM_COMMAND, WM_NOTIFY, WM_HSCROLL/WM_VSCROLL and WM_CTLCOLOR* on to the
// control they concern. Returns true when it handled the message. Every
// window that hosts controls calls it first.
bool RouteToControl(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace ui
