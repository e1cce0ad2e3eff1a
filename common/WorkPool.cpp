#include "WorkPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "SharedTexts.h"

namespace common {
namespace {

int ProcessorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

class Pool {
public:
    ~Pool() { stopThreads(false); }

    int size() {
        const std::lock_guard lock(mutex_);
        return size_;
    }

    void resize(int size) {
        {
            const std::lock_guard lock(mutex_);
            size_ = size > 0 ? size : ProcessorCount();
        }
        stopThreads(true);
    }

    // The task runs in the message language of the thread that posts it.
    void post(std::function<void()> task) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back([language = MessageLanguage(), task = std::move(task)] {
                const ThreadMessageLanguage scope(language);
                task();
            });
            while (static_cast<int>(threads_.size()) < size_)
                threads_.emplace_back([this] { work(); });
        }
        wake_.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_)
                    return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            try {
                task();
            } catch (...) {
                // Dropped, as RunInPool says: nothing on this thread can show it.
            }
        }
    }

    // Lets each thread end its task; restart: the queue stays for new threads.
    void stopThreads(bool restart) {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            threads.swap(threads_);
        }
        wake_.notify_all();
        for (std::thread& thread : threads)
            thread.join();
        const std::lock_guard lock(mutex_);
        stopping_ = false;
        if (restart && !queue_.empty())
            while (static_cast<int>(threads_.size()) < size_)
                threads_.emplace_back([this] { work(); });
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    int size_ = ProcessorCount();
    bool stopping_ = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// One ParallelFor: the workers that help take indices from it until none is
// left. It lives as long as the last helper that holds it, which may start
// after the loop has returned and then finds nothing to take.
struct Loop {
    Loop(std::size_t indices, const std::function<void(std::size_t)>& function)
        : count(indices), work(function), errors(indices) {}

    // Runs the next index; false when none is left.
    bool runOne() {
        const std::size_t i = next.fetch_add(1);
        if (i >= count)
            return false;
        try {
            work(i);
        } catch (...) {
            errors[i] = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex);
            ++finished;
        }
        allFinished.notify_all();
        return true;
    }

    const std::size_t count;
    const std::function<void(std::size_t)>& work;
    std::vector<std::exception_ptr> errors;  // each written by the one call of its index
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable allFinished;
    std::size_t finished = 0;
};

// Takes one index, then queues itself again behind whatever came meanwhile.
void Help(const std::shared_ptr<Loop>& loop) {
    if (loop->runOne() && loop->next.load() < loop->count)
        ThePool().post([loop] { Help(loop); });
}

}  // namespace

int WorkerCount() { return ThePool().size(); }

void SetWorkerCount(int count) { ThePool().resize(count); }

void RunInPool(std::function<void()> task) { ThePool().post(std::move(task)); }

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0)
        return;
    const auto loop = std::make_shared<Loop>(count, work);
    const std::size_t helpers = std::min(count, static_cast<std::size_t>(WorkerCount())) - 1;
    for (std::size_t i = 0; i < helpers; ++i)
        ThePool().post([loop] { Help(loop); });
    while (loop->runOne()) {
    }
    {
        std::unique_lock lock(loop->mutex);
        loop->allFinished.wait(lock, [&] { return loop->finished == loop->count; });
    }
    for (const std::exception_ptr& error : loop->errors)
        if (error)
            std::rethrow_exception(error);
}

}  // namespace common
