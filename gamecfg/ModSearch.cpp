#include "ModSearch.h"

#include <windows.h>

#include "common/FileIO.h"
#include "props/props.h"

namespace gamecfg {
namespace {
// FAT volume labels carry this attribute; no header names it any more.
constexpr DWORD kVolumeLabel = 0x8;
constexpr DWORD kLeftOut = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | kVolumeLabel;

class FindHandle {
public:
    explicit FindHandle(HANDLE handle) : handle_(handle) {}
    ~FindHandle() {
        if (handle_ != INVALID_HANDLE_VALUE)
            FindClose(handle_);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};
}  // namespace

std::vector<GameConfig> FindMods(const std::wstring& gameExePath, const std::wstring& programPath) {
    const std::wstring folder = common::FolderPart(gameExePath);
    std::vector<GameConfig> found;
    WIN32_FIND_DATAW entry;
    // The basic information and large fetches keep a search over a folder
    // with many entries close to the cost of the bare listing.
    FindHandle search(FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                       nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (!search.valid())
        return found;
    do {
        const std::wstring name = entry.cFileName;
        if ((entry.dwFileAttributes & kLeftOut) || !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            name == L"." || name == L"..")
            continue;
        const std::wstring liblist = folder + name + L"\\liblist.gam";
        if (!common::FileExists(liblist))
            continue;
        GameConfig config = BuildGameConfig(liblist, programPath);
        config.GameExe = FitText(gameExePath);
        found.push_back(std::move(config));
    } while (FindNextFileW(search.get(), &entry));
    return found;
}

void CreateMapSourceFolder(const std::wstring& folder) {
    if (!common::FolderExists(folder + L"\\"))
        CreateDirectoryW(folder.c_str(), nullptr);
}

}  // namespace gamecfg
