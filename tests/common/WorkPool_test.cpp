#include "common/WorkPool.h"

#include "common/SharedTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Restores the processor count after a test that set another.
struct Workers {
    explicit Workers(int count) { common::SetWorkerCount(count); }
    ~Workers() { common::SetWorkerCount(0); }
};

TEST(WorkPool, ParallelForCallsEveryIndexOnceAndThrowsTheLowestFailure) {
    for (const int workers : {1, 2, 5}) {
        const Workers set(workers);
        EXPECT_EQ(common::WorkerCount(), workers);
        std::vector<std::atomic<int>> calls(200);
        common::ParallelFor(calls.size(), [&](size_t i) { ++calls[i]; });
        for (size_t i = 0; i < calls.size(); ++i)
            EXPECT_EQ(calls[i].load(), 1) << i << " with " << workers << " workers";

        // Every call still runs; the lowest index's error comes back.
        std::atomic<int> ran = 0;
        try {
            common::ParallelFor(50, [&](size_t i) {
                ++ran;
                if (i == 7 || i == 30)
                    throw std::runtime_error("index " + std::to_string(i));
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "index 7");
        }
        EXPECT_EQ(ran.load(), 50);
    }
    EXPECT_GE(common::WorkerCount(), 1);  // 0: the processor count again
}

// A loop run by a task of the pool while every other worker is busy runs on
// the task's own thread rather than wait for a free one; what it queues
// runs once a worker is free.
TEST(WorkPool, ALoopInsideATaskNeedsNoFreeWorker) {
    const Workers set(2);
    std::mutex mutex;
    std::condition_variable changed;
    bool blockerStarted = false, release = false, loopDone = false, queuedRan = false;
    common::RunInPool([&] {
        std::unique_lock lock(mutex);
        blockerStarted = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return blockerStarted; });
    }
    std::atomic<int> sum = 0;
    common::RunInPool([&] {
        common::ParallelFor(100, [&](size_t i) {
            sum += static_cast<int>(i);
            if (i == 50)
                common::RunInPool([&] {
                    const std::lock_guard lock(mutex);
                    queuedRan = true;
                    changed.notify_all();
                });
        });
        const std::lock_guard lock(mutex);
        loopDone = true;
        changed.notify_all();
    });
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return loopDone; });
    EXPECT_EQ(sum.load(), 4950);
    release = true;
    changed.notify_all();
    changed.wait(lock, [&] { return queuedRan; });
}

// Work words its messages in the language it was handed in: the window's
// thread switching its language meanwhile (another window's, or a file read
// in a language of its own) changes nothing on the workers.
TEST(WorkPool, WorkKeepsTheMessageLanguageItWasHandedIn) {
    const Workers set(2);
    std::mutex mutex;
    std::condition_variable changed;
    bool switched = false;
    std::vector<common::LanguageIndex> seen;
    common::SetMessageLanguage(common::kUkrainian);
    const auto record = [&] {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return switched; });
        seen.push_back(common::MessageLanguage());
        changed.notify_all();
    };
    common::RunInPool(record);
    {
        const common::ThreadMessageLanguage russian(common::kRussian);
        common::RunInPool([&] { common::ParallelFor(2, [&](size_t) { record(); }); });
        EXPECT_EQ(common::MessageLanguage(), common::kRussian);
    }
    EXPECT_EQ(common::MessageLanguage(), common::kUkrainian);
    std::unique_lock lock(mutex);
    common::SetMessageLanguage(common::kEnglish);
    switched = true;
    changed.notify_all();
    changed.wait(lock, [&] { return seen.size() == 3; });
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<common::LanguageIndex>{common::kUkrainian, common::kRussian, common::kRussian}));
}

}  // namespace
