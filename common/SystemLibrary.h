#pragma once
// Functions of the system libraries that a program needs only now and then
// (the shell, COM, the common dialogs), loaded on their first use. Imported,
// they would be mapped and initialised at every start, which costs more than
// the rest of a program's start-up; most runs never launch anything.
#include <windows.h>

#include <atomic>
#include <utility>

namespace common {

// Loads the library from the system folder only (never from the program's
// folder or the working folder, where a planted copy could wait) and finds
// one of its functions. Throws Error naming the library, or the function and
// the library, when either cannot be found.
FARPROC SystemProcedure(const wchar_t* library, const char* name);

// A function of a system library, resolved on its first call and kept:
//   SystemFunction<decltype(ShellExecuteExW)> shellExecute{L"shell32.dll", "ShellExecuteExW"};
//   shellExecute(&info);
// Only the declaration's type is used, so the program does not import it.
// Any thread may call it: two first calls at once both find the same address.
template <typename Function>
class SystemFunction {
public:
    constexpr SystemFunction(const wchar_t* library, const char* name) : library_(library), name_(name) {}

    template <typename... Args>
    auto operator()(Args&&... args) {
        Function* function = function_.load(std::memory_order_relaxed);
        if (!function) {
            function = reinterpret_cast<Function*>(SystemProcedure(library_, name_));
            function_.store(function, std::memory_order_relaxed);
        }
        return function(std::forward<Args>(args)...);
    }

private:
    const wchar_t* library_;
    const char* name_;
    std::atomic<Function*> function_ = nullptr;
};

// Enters the calling thread into a single-threaded COM apartment, once per
// thread: the shell's launches, the common dialogs and the picture readers
// (on any worker) may use COM objects.
void InitializeComOnce();

}  // namespace common
