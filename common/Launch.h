#pragma once
// The one way in which the suite starts a program, batch file, document or
// folder: the shell's "open" verb, with no owner window, not waiting.
#include <string>

namespace common {

struct LaunchRequest {
    std::wstring fileName;    // as a rule a full path; a bare name is looked up by the shell
    std::wstring parameters;  // command line handed to it
    std::wstring directory;   // working folder of the started process
    std::wstring operation = L"open";
    int showCommand = 1;  // SW_SHOWNORMAL
};

// Returns once the shell has accepted the request; when it refuses, throws
// Error `Cannot start "<file name>": <system text>`, or, for a working folder
// or file whose path Windows cannot start from, a message that says the path
// is too long and how long it may be.
void Execute(const LaunchRequest& request);

// The message of a refused launch of fileName with a Win32 error code.
std::wstring CannotStartMessage(const std::wstring& fileName, unsigned long code);

// Opens a web address with the shell's default operation. Failures are ignored.
void OpenUrl(const std::wstring& url);

}  // namespace common
