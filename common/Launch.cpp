#include "Launch.h"

#include <windows.h>
#include <shellapi.h>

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

// A process's current folder holds at most MAX_PATH - 1 characters with its
// trailing backslash; a program's path at most MAX_PATH - 1.
constexpr size_t kMaxFolder = MAX_PATH - 1;

bool FolderTooLong(const std::wstring& folder) {
    return folder.size() + (folder.empty() || folder.back() == L'\\' ? 0 : 1) > kMaxFolder;
}

Error PathTooLong(const std::wstring& fileName, const std::wstring& path, unsigned long code) {
    return Error(FillText(Shared().pathTooLong, {fileName, path, CountText(Shared().characters, path.size()),
                                                 CountText(Shared().characters, kMaxFolder)}),
                 code);
}

}  // namespace

void Execute(const LaunchRequest& request) {
    // The system would say "path not found" of a folder that is there.
    if (FolderTooLong(request.directory))
        throw PathTooLong(request.fileName, request.directory, ERROR_PATH_NOT_FOUND);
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
    if (request.fileName.size() > kMaxFolder)
        throw PathTooLong(request.fileName, request.fileName, code);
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
