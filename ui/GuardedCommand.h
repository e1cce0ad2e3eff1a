#pragma once
// A program started with a command-line switch does its work without a
// window, through the same guard as a window's handlers.
#include <functional>
#include <string>

namespace ui {

// Runs job, which prints its own lines and returns the exit code. Whatever
// ends it (out of memory, an exception of any type) is one more printed
// line, its message or a general one, and the exit code refused: a script
// sees why, and never a crash's code.
int RunGuardedCommand(const std::function<int()>& job, const std::function<void(const std::wstring&)>& print,
                      int refused);

}  // namespace ui
