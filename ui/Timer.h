#pragma once
// A timer on the event loop. Windows does not tick faster than about every
// 10 ms, whatever interval is asked for.
#include <windows.h>

#include <functional>

namespace ui {

class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start(UINT milliseconds);
    void stop();
    bool running() const { return id_ != 0; }

    std::function<void()> onTimer;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD);
    UINT_PTR id_ = 0;
};

}  // namespace ui
