#include "Timer.h"

#include <unordered_map>

#include "Application.h"

namespace ui {
namespace {
std::unordered_map<UINT_PTR, Timer*>& Timers() {
    static std::unordered_map<UINT_PTR, Timer*> timers;
    return timers;
}
}  // namespace

void Timer::start(UINT milliseconds) {
    stop();
    id_ = SetTimer(nullptr, 0, milliseconds, &Timer::Tick);
    if (id_)
        Timers()[id_] = this;
}

void Timer::stop() {
    if (!id_)
        return;
    KillTimer(nullptr, id_);
    Timers().erase(id_);
    id_ = 0;
}

void CALLBACK Timer::Tick(HWND, UINT, UINT_PTR id, DWORD) {
    const auto it = Timers().find(id);
    if (it != Timers().end() && it->second->onTimer)
        Guarded(it->second->onTimer);
}

}  // namespace ui
