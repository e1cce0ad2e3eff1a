#pragma once
// Work handed to a window's thread from any other: queued here and run by
// the window when the posted message that follows it arrives. Shared by the
// window and the threads that post to it, so that a thread may outlive the
// window: once the window is gone, what it is handed is dropped.
#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace ui {

class WindowPost {
public:
    // The message the window receives when work waits (WM_APP and above are
    // the program's; the toolkit keeps this one).
    static constexpr UINT kMessage = WM_APP + 0x3A1;

    explicit WindowPost(HWND window) : window_(window) {}

    // From any thread.
    void post(std::function<void()> work);
    // On the window's thread: runs what waits, in the order it came, each
    // through the guard, so an error in one is shown and the next runs.
    void runWaiting();
    // The window is going: later work is dropped.
    void close();

private:
    std::mutex mutex_;
    HWND window_;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace ui
