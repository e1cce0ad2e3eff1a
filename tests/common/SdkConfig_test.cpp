#include <gtest/gtest.h>

#include "common/SdkConfig.h"
#include "tests/support/TestSupport.h"

using namespace common;
using namespace testing_support;

TEST(SdkConfig, ReadersUseTheirDefaultsWithoutAFile) {
    TempFolder folder;
    const std::wstring file = folder / L"SDKConfig.ini";
    EXPECT_EQ(ReadLanguage(file), 0);
    EXPECT_EQ(ReadNickname(file, L"Unnamed User"), L"Unnamed User");
    EXPECT_EQ(ReadGamePath(file, L"C:\\Games"), L"C:\\Games");
    EXPECT_FALSE(Exists(file));
}

TEST(SdkConfig, LanguageValues) {
    TempFolder folder;
    const std::wstring file = folder / L"SDKConfig.ini";
    const struct {
        const char* stored;
        int language;
    } cases[] = {{"2", 2}, {"0x1", 1}, {"$1", 1}, {"abc", 0}, {"7", 7}, {"-1", -1}, {"", 0}};
    for (const auto& c : cases) {
        WriteBytes(file, std::string("[General]\r\nLanguage=") + c.stored + "\r\n");
        EXPECT_EQ(ReadLanguage(file), c.language) << c.stored;
    }
}

TEST(SdkConfig, WritesCreateOneSectionAndEntryThenKeepOthers) {
    TempFolder folder;
    const std::wstring file = folder / L"SDKConfig.ini";
    WriteLanguage(file, 1);
    EXPECT_EQ(ReadBytes(file), "[General]\r\nLanguage=1\r\n");
    WriteNickname(file, L"\u041C\u0430\u043F\u0435\u0440");
    WriteGamePath(file, L"C:\\Games\\Half-Life");
    EXPECT_EQ(
        ReadBytes(file),
        "[General]\r\nLanguage=1\r\nPath=C:\\Games\\Half-Life\r\n\r\n[User]\r\nNickname=\xCC\xE0\xEF\xE5\xF0\r\n");
    const auto both = ReadLanguageAndNickname(file, L"Unnamed User");
    EXPECT_EQ(both.language, 1);
    EXPECT_EQ(both.nickname, L"\u041C\u0430\u043F\u0435\u0440");
}

TEST(SdkConfig, AnEmptyNicknameIsNotTheDefault) {
    TempFolder folder;
    const std::wstring file = folder / L"SDKConfig.ini";
    WriteBytes(file, "[User]\r\nNickname=\r\n");
    EXPECT_EQ(ReadNickname(file, L"Unnamed User"), L"");
}
