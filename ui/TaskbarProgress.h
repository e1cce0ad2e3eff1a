#pragma once
// The progress of a window's work on its task bar button. The shell's task
// bar object is made at the first use, not at start-up; where there is none
// (an older system, a shell without a task bar) the button shows nothing
// and the window's own progress bar is all there is.
#include <windows.h>

struct ITaskbarList3;

namespace ui {

class TaskbarProgress {
public:
    explicit TaskbarProgress(HWND window = nullptr) : window_(window) {}
    ~TaskbarProgress();
    TaskbarProgress(const TaskbarProgress&) = delete;
    TaskbarProgress& operator=(const TaskbarProgress&) = delete;

    void setWindow(HWND window) { window_ = window; }
    void set(int done, int total);
    // Work of unknown length goes on.
    void setGoingOn();
    void clear();

private:
    ITaskbarList3* list();

    HWND window_;
    ITaskbarList3* list_ = nullptr;
    bool tried_ = false;
};

}  // namespace ui
