// GameCfg.wc on disk: the whole file is read at once and written whole
// through a temporary file, so a failed write never tears the old file.
#include <windows.h>

#include "WCFile.h"
#include "common/Error.h"
#include "common/FileIO.h"

namespace gamecfg {

void ReadGameCfg(ConfigList& list, const std::wstring& path) {
    const auto bytes = common::ReadFileBytes(path);
    if (!bytes)
        throw common::Error(L"Cannot open \"" + path + L"\": " + common::SystemMessage(ERROR_FILE_NOT_FOUND));
    if (const GameCfgRead read = GameCfgFromBytes(*bytes, list); !read)
        throw common::Error(NotReadWholeMessage(read, path));
}

std::wstring NotReadWholeMessage(const GameCfgRead& read, const std::wstring& path) {
    switch (read.outcome) {
    case GameCfgRead::TooManyConfigs:
        return L"Cannot read all of \"" + path + L"\": it counts " + std::to_wstring(read.count) +
               L" game configurations, more than the " + std::to_wstring(kMaxConfigs) + L" it can hold; only the first " +
               std::to_wstring(kMaxConfigs) + L" were read";
    case GameCfgRead::TooManyFgdFiles:
        return L"Cannot read all of \"" + path + L"\": game configuration " + std::to_wstring(read.config + 1) +
               L" counts " + std::to_wstring(read.count) + L" FGD files, more than the 255 it can hold; only the first "
               L"255 were read";
    case GameCfgRead::Whole:
    case GameCfgRead::CutShort:
        break;
    }
    return L"Cannot read \"" + path + L"\": " + common::SystemMessage(ERROR_HANDLE_EOF);
}

void WriteGameCfg(const ConfigList& list, const std::wstring& path) {
    if (list.ConfigCount() > kMaxConfigs)
        throw common::Error(L"Cannot write \"" + path + L"\": it holds at most " + std::to_wstring(kMaxConfigs) +
                            L" game configurations, the list has " + std::to_wstring(list.ConfigCount()));
    common::WriteFileReplacing(path, GameCfgToBytes(list, path));
}

}  // namespace gamecfg
