#include "Launch.h"

#include <windows.h>
#include <shellapi.h>

#include <optional>

#include "Error.h"
#include "FillText.h"
#include "SharedTexts.h"
#include "SystemLibrary.h"

namespace common {
namespace {
SystemFunction<decltype(ShellExecuteExW)> shellExecuteEx{L"shell32.dll", "ShellExecuteExW"};

BOOL ShellExecute(SHELLEXECUTEINFOW& info) {
    InitializeComOnce();
    return shellExecuteEx(&info);
}
// A new process's working folder holds at most MAX_PATH - 2 characters with
// its trailing backslash (the current folder's own limit), a program's path
// at most MAX_PATH - 1.
constexpr size_t kMaxFolder = MAX_PATH - 2;

std::optional<std::wstring> PathTooLong(const LaunchRequest& request) {
    std::wstring folder = request.directory;
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    if (folder.size() > kMaxFolder)
        return request.directory;
    if (request.fileName.size() >= MAX_PATH)
        return request.fileName;
    return std::nullopt;
}

}  // namespace

void Execute(const LaunchRequest& request) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // NO_UI: failures come back to us instead of a box of the shell's own.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = request.operation.empty() ? nullptr : request.operation.c_str();
    info.lpFile = request.fileName.c_str();
    info.lpParameters = request.parameters.empty() ? nullptr : request.parameters.c_str();
    info.lpDirectory = request.directory.empty() ? nullptr : request.directory.c_str();
    info.nShow = request.showCommand;
    if (ShellExecute(info))
        return;
    DWORD code = GetLastError();
    if (code == ERROR_SUCCESS)
        code = static_cast<DWORD>(reinterpret_cast<INT_PTR>(info.hInstApp));
    // The system says "not found" for a path it does not take, also when the
    // folder is there.
    if (const auto tooLong = PathTooLong(request))
        throw Error(
            FillText(Shared().pathTooLong, {request.fileName, *tooLong, CountText(Shared().characters, tooLong->size()),
                                            CountText(Shared().characters, kMaxFolder)}),
            code);
    throw Error(CannotStartMessage(request.fileName, code), code);
}

// The path tells the user which of many tools is missing and where it belongs.
std::wstring CannotStartMessage(const std::wstring& fileName, unsigned long code) {
    return FillText(Shared().cannotStart, {fileName, SystemMessage(code, fileName)});
}

void OpenUrl(const std::wstring& url) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpFile = url.c_str();
    info.nShow = SW_SHOWNORMAL;
    ShellExecute(info);
}

}  // namespace common
