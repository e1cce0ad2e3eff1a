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
    if (!GameCfgFromBytes(*bytes, list))
        throw common::Error(L"Cannot read \"" + path + L"\": " + common::SystemMessage(ERROR_HANDLE_EOF));
    // Only the count's low byte is read: a file that counts more than 255
    // was written by another program and has not been read whole.
    if (bytes->size() >= 36 && ((*bytes)[33] || (*bytes)[34] || (*bytes)[35]))
        throw common::Error(L"Cannot read \"" + path + L"\" whole: it counts more than " +
                            std::to_wstring(kMaxConfigs) + L" game configurations");
}

void WriteGameCfg(const ConfigList& list, const std::wstring& path) {
    if (list.ConfigCount() > kMaxConfigs)
        throw common::Error(L"Cannot write \"" + path + L"\": it holds at most " + std::to_wstring(kMaxConfigs) +
                            L" game configurations, the list has " + std::to_wstring(list.ConfigCount()));
    common::WriteFileReplacing(path, GameCfgToBytes(list));
}

}  // namespace gamecfg
