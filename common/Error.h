#pragma once
// The one exception type of the suite. Operations that fail throw it; the
// toolkit's window procedure and wWinMain catch it and show the message.
#include <exception>
#include <string>
#include <string_view>

namespace common {

class Error : public std::exception {
public:
    explicit Error(std::wstring message, unsigned long systemCode = 0)
        : message_(std::move(message)), systemCode_(systemCode) {}
    const std::wstring& message() const noexcept { return message_; }
    // The Win32 error code behind the message, 0 when the system gave none:
    // a caller that words the failure anew keeps the system's reason.
    unsigned long systemCode() const noexcept { return systemCode_; }
    // Narrow text for std::exception consumers (ASCII only, for logs).
    const char* what() const noexcept override { return "common::Error"; }

private:
    std::wstring message_;
    unsigned long systemCode_;
};

// The words for a Win32 error code: the common reasons (access denied, no
// such file or folder, disk full, in use, already there, bad or too long a
// name, drive not ready) in the message language, any other as the system
// words it, without the trailing line end. Some system texts hold a place
// for the name they are about ("Bad EXE format for %1."); subject fills it.
std::wstring SystemMessage(unsigned long code, std::wstring_view subject = {});

// "<what>: <system text>" for GetLastError().
[[noreturn]] void ThrowLastError(const std::wstring& what);

// The message of any exception, as the error display shows it.
std::wstring MessageOf(const std::exception& e);

}  // namespace common
