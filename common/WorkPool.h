#pragma once
// A few worker threads shared by the whole program, as many as the machine
// has cores: long work taken off the window's thread (RunInPool) and the
// pictures of one build converted side by side (ParallelFor).
#include <cstddef>
#include <functional>

namespace common {

// How many threads work at once: the processor count unless set.
int WorkerCount();
// Sets it; 0 or less: the processor count again. The tests and the bench
// compare one worker with all. The threads that run end their task and
// stop; new ones take the queue on.
void SetWorkerCount(int count);

// Runs the task on a worker, in the order tasks come, in the message
// language of the thread that hands it over (so do ParallelFor's calls). The task must catch
// what it throws: a worker thread has no one to show it to, so what escapes
// is dropped there (ui::RunOffWindow hands it back to the window).
void RunInPool(std::function<void()> task);

// Calls work(i) for every i below count, on up to WorkerCount() threads at
// once, the calling one among them, and returns when every call has
// returned. Each index is taken one at a time, so a task queued meanwhile
// waits for one call, not the whole loop. When calls throw, the exception
// of the lowest index is thrown again here, after all have ended; which
// call runs on which thread, or in what order, must not matter to work.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace common
