#include "ModSearch.h"

#include <windows.h>

#include "common/FileIO.h"
#include "common/IniFile.h"
#include "common/ScopedHandle.h"
#include "props/props.h"

namespace gamecfg {
namespace {
// FAT volume labels carry this attribute; no header names it any more.
constexpr DWORD kVolumeLabel = 0x8;
constexpr DWORD kLeftOut = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | kVolumeLabel;

}  // namespace

std::vector<GameConfig> FindMods(const std::wstring& gameExePath, const std::wstring& programPath) {
    const std::wstring folder = common::FolderPart(gameExePath);
    std::vector<GameConfig> found;
    WIN32_FIND_DATAW entry;
    // The basic information and large fetches keep a search over a folder
    // with many entries close to the cost of the bare listing.
    common::ScopedFindHandle search(FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                       nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (!search)
        return found;
    const common::IniFile settings(common::ChangeExtension(programPath, L".ini"));
    do {
        const std::wstring name = entry.cFileName;
        if ((entry.dwFileAttributes & kLeftOut) || !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            name == L"." || name == L"..")
            continue;
        const std::wstring liblist = folder + name + L"\\liblist.gam";
        if (!common::FileExists(liblist))
            continue;
        GameConfig config = BuildGameConfig(liblist, programPath, settings);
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
