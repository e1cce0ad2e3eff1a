#include "RadEditorFiles.h"

#include <windows.h>

namespace hub {
namespace {

constexpr wchar_t kRadFile[] = L"newRadFile.rad";
constexpr wchar_t kSettings[] = L"lux.ini";

// Moves from to the first of the names that is free; the name it took, or
// empty when the file is not there or cannot be moved.
template <typename NameAt>
std::wstring MoveToFreeName(const std::wstring& from, NameAt nameAt) {
    for (int n = 1; n < 10000; ++n) {
        const std::wstring to = nameAt(n);
        if (MoveFileExW(from.c_str(), to.c_str(), 0))
            return to;
        if (const DWORD error = GetLastError(); error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
            return L"";
    }
    return L"";
}

}  // namespace

RadEditorFiles::RadEditorFiles(std::wstring folder) : folder_(std::move(folder)) {
    keptRadFile_ = MoveToFreeName(folder_ + kRadFile,
                                  [this](int n) { return folder_ + L"newRadFile (" + std::to_wstring(n) + L").rad"; });
    movedSettings_ = MoveToFreeName(folder_ + kSettings, [this](int n) {
        return folder_ + kSettings + L".~" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(n) +
               L".tmp";
    });
}

RadEditorFiles::~RadEditorFiles() {
    if (started_)
        return;
    // A file made meanwhile under the old name wins: the moved one then stays
    // where it is.
    if (!keptRadFile_.empty())
        MoveFileExW(keptRadFile_.c_str(), (folder_ + kRadFile).c_str(), 0);
    if (!movedSettings_.empty())
        MoveFileExW(movedSettings_.c_str(), (folder_ + kSettings).c_str(), 0);
}

void RadEditorFiles::started() {
    started_ = true;
    if (!movedSettings_.empty())
        DeleteFileW(movedSettings_.c_str());
}

}  // namespace hub
