#pragma once
// Lines a window program prints when run from a script: to its redirected
// standard output when there is one (as UTF-8, which holds every language),
// else to the console of the program that started it. A window program has
// neither by itself, and then the lines go nowhere.
#include <string>
#include <vector>

#include "ScopedHandle.h"

namespace common {

class ConsoleOutput {
public:
    ConsoleOutput();
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;

    void line(const std::wstring& text);

private:
    void* handle_ = nullptr;
    ScopedHandle owned_;
};

// The program's arguments, its own name left out, split by the runtime by
// the usual rules (as CommandLineToArgvW does) without loading the shell.
std::vector<std::wstring> ProgramArguments();

}  // namespace common
