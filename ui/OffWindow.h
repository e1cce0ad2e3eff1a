#pragma once
// Work that would keep a window from answering runs on a worker of the
// program's pool (common/WorkPool.h); its result, or what it threw, comes
// back to the window's thread by a posted message. No exception leaves the
// worker: the window rethrows it when the result is asked for, where the
// toolkit's guard shows it.
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "Form.h"
#include "common/WorkPool.h"

namespace ui {

template <typename Result>
class Finished {
public:
    // The result, or the exception the work threw, thrown again here.
    Result& get() {
        if (error_)
            std::rethrow_exception(error_);
        return *value_;
    }

private:
    template <typename R>
    friend void RunOffWindow(Form&, std::function<R()>, std::function<void(Finished<R>&)>);
    std::optional<Result> value_;
    std::exception_ptr error_;
};

// Runs work on a worker and then done on the form's thread, unless the form
// is gone by then. work must hold its own copies of what it reads.
template <typename Result>
void RunOffWindow(Form& form, std::function<Result()> work, std::function<void(Finished<Result>&)> done) {
    common::RunInPool([post = form.windowPost(), work = std::move(work), done = std::move(done)] {
        auto finished = std::make_shared<Finished<Result>>();
        try {
            finished->value_.emplace(work());
        } catch (...) {
            finished->error_ = std::current_exception();
        }
        post->post([done, finished] { done(*finished); });
    });
}

}  // namespace ui
