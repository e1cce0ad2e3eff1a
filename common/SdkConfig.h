#pragma once
// SDKConfig.ini, the settings file that the suite's programs share. Each
// operation opens the file for its one read or write and releases it.
#include <string>

#include "LanguageIndex.h"

namespace common {

inline constexpr wchar_t kSdkConfigName[] = L"SDKConfig.ini";

// Program folder + "SDKConfig.ini".
std::wstring SdkConfigPath();

LanguageIndex ReadLanguage(const std::wstring& file);
void WriteLanguage(const std::wstring& file, LanguageIndex language);

std::wstring ReadNickname(const std::wstring& file, const std::wstring& fallback);
void WriteNickname(const std::wstring& file, const std::wstring& nickname);

std::wstring ReadGamePath(const std::wstring& file, const std::wstring& fallback);
void WriteGamePath(const std::wstring& file, const std::wstring& path);

// Both entries that the hub and the registrar show, on one opening.
struct LanguageAndNickname {
    LanguageIndex language;
    std::wstring nickname;
};
LanguageAndNickname ReadLanguageAndNickname(const std::wstring& file, const std::wstring& nicknameFallback);

}  // namespace common
