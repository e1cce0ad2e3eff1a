#include "SdkConfig.h"

#include "IniFile.h"
#include "ProgramFolder.h"

namespace common {
namespace {
constexpr wchar_t kGeneral[] = L"General";
constexpr wchar_t kUser[] = L"User";
constexpr wchar_t kLanguage[] = L"Language";
constexpr wchar_t kNickname[] = L"Nickname";
constexpr wchar_t kPath[] = L"Path";
}  // namespace

std::wstring SdkConfigPath() { return ProgramFolder() + kSdkConfigName; }

LanguageIndex ReadLanguage(const std::wstring& file) {
    return IniFile(file).readInteger(kGeneral, kLanguage, kEnglish);
}

void WriteLanguage(const std::wstring& file, LanguageIndex language) {
    IniFile(file).writeInteger(kGeneral, kLanguage, language);
}

std::wstring ReadNickname(const std::wstring& file, const std::wstring& fallback) {
    return IniFile(file).readString(kUser, kNickname, fallback);
}

void WriteNickname(const std::wstring& file, const std::wstring& nickname) {
    IniFile(file).writeString(kUser, kNickname, nickname);
}

std::wstring ReadGamePath(const std::wstring& file, const std::wstring& fallback) {
    return IniFile(file).readString(kGeneral, kPath, fallback);
}

void WriteGamePath(const std::wstring& file, const std::wstring& path) {
    IniFile(file).writeString(kGeneral, kPath, path);
}

LanguageAndNickname ReadLanguageAndNickname(const std::wstring& file, const std::wstring& nicknameFallback) {
    const IniFile ini(file);
    return {ini.readInteger(kGeneral, kLanguage, kEnglish), ini.readString(kUser, kNickname, nicknameFallback)};
}

}  // namespace common
