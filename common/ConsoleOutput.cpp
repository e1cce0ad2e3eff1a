#include "ConsoleOutput.h"

#include <windows.h>

#include <cstdlib>

#include "Utf8.h"

namespace common {

ConsoleOutput::ConsoleOutput() {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) {
        handle_ = out;
    } else if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        owned_ = ScopedHandle(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, 0, nullptr));
        if (owned_)
            handle_ = owned_.get();
    }
}

void ConsoleOutput::line(const std::wstring& text) {
    if (!handle_)
        return;
    DWORD mode = 0, written = 0;
    const std::wstring withEnd = text + L"\r\n";
    if (GetConsoleMode(handle_, &mode)) {
        WriteConsoleW(handle_, withEnd.data(), static_cast<DWORD>(withEnd.size()), &written, nullptr);
        return;
    }
    const std::string bytes = ToUtf8Replacing(withEnd);
    WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::vector<std::wstring> ProgramArguments() {
    std::vector<std::wstring> arguments;
    for (int i = 1; i < __argc && __wargv; ++i)
        arguments.emplace_back(__wargv[i]);
    return arguments;
}

}  // namespace common
