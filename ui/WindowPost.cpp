#include "WindowPost.h"

#include "Application.h"

namespace ui {

void WindowPost::post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    if (!window_)
        return;
    waiting_.push_back(std::move(work));
    // One message for a batch: the window takes all that waits.
    if (waiting_.size() == 1)
        PostMessageW(window_, kMessage, 0, 0);
}

void WindowPost::runWaiting() {
    std::vector<std::function<void()>> work;
    {
        const std::lock_guard lock(mutex_);
        work.swap(waiting_);
    }
    for (const std::function<void()>& item : work)
        Guarded([&item] { item(); });
}

void WindowPost::close() {
    const std::lock_guard lock(mutex_);
    window_ = nullptr;
    waiting_.clear();
}

}  // namespace ui
