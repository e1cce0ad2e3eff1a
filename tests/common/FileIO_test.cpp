#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "common/Error.h"
#include "common/FileIO.h"
#include "common/LanguageIndex.h"
#include "tests/support/TestSupport.h"

using namespace common;
using namespace testing_support;

namespace {

// Whether the folder holds exactly these names (no temporary file left).
std::vector<std::wstring> NamesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((folder + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(WriteFileReplacing, CreatesAndReplacesWithoutLeavingATemporaryFile) {
    TempFolder folder;
    const std::wstring path = folder / L"\u0444\u0430\u0439\u043B.wc";
    WriteFileReplacing(path, "first");
    EXPECT_EQ(ReadBytes(path), "first");
    WriteFileReplacing(path, std::string("second\0", 7));
    EXPECT_EQ(ReadBytes(path), std::string("second\0", 7));
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::wstring>{L"\u0444\u0430\u0439\u043B.wc"});
}

TEST(WriteFileReplacing, TheReplacedFileKeepsItsAttributes) {
    const DWORD cases[] = {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_NOT_CONTENT_INDEXED,
                           FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE};
    for (const DWORD attributes : cases) {
        TempFolder folder;
        const std::wstring path = folder / L"GameCfg.wc";
        WriteBytes(path, "old");
        ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes));
        const DWORD before = GetFileAttributesW(path.c_str());
        if ((before & attributes) != attributes)
            continue;  // Wine keeps no "not content indexed": only Windows shows that case

        WriteFileReplacing(path, "new");
        EXPECT_EQ(ReadBytes(path), "new");
        EXPECT_EQ(GetFileAttributesW(path.c_str()), before) << attributes;
    }
}

TEST(WriteFileReplacing, RefusesAReadOnlyFileAndLeavesItAsItWas) {
    TempFolder folder;
    const std::wstring path = folder / L"GameCfg.wc";
    WriteBytes(path, "old");
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    try {
        WriteFileReplacing(path, "new");
        ADD_FAILURE() << "written";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), L"Cannot write \"" + path + L"\": " + SystemMessage(ERROR_ACCESS_DENIED));
    }
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::wstring>{L"GameCfg.wc"});
}

// The level editor reads the file the link points to: that file gets the new
// contents, or is made when it is not there yet, and the link stays a link.
// Today a link without its target was replaced by a plain file.
TEST(WriteFileReplacing, WritesThroughASymbolicLinkToItsTarget) {
    const struct {
        const char* what;
        bool targetThere;
    } cases[] = {{"target there", true}, {"target not made yet", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        MakeFolders(folder / L"real");
        const std::wstring target = folder / L"real\\GameCfg.wc";
        const std::wstring link = folder / L"GameCfg.wc";
        if (c.targetThere)
            WriteBytes(target, "old");
        if (!MakeSymbolicLink(link, target))
            GTEST_SKIP() << "no symbolic link can be made here";

        WriteFileReplacing(link, "new");
        EXPECT_EQ(ReadBytes(target), "new");
        // Still a link: what the target holds next is what the link shows.
        WriteBytes(target, "later");
        EXPECT_EQ(ReadBytes(link), "later");
        // The temporary file went beside the target, and went away.
        EXPECT_EQ(NamesIn(folder / L"real\\"), std::vector<std::wstring>{L"GameCfg.wc"});
        EXPECT_EQ(NamesIn(folder.path()), (std::vector<std::wstring>{L"GameCfg.wc", L"real"}));
    }
}

// A link whose target lies in a folder that does not exist cannot be written
// through; replacing the link with a plain file would cut it off unasked.
TEST(WriteFileReplacing, RefusesALinkIntoAMissingFolderNamingIt) {
    TempFolder folder;
    MakeFolders(folder / L"SDK");
    MakeFolders(folder / L"nodir");
    const std::wstring target = folder / L"nodir\\Strathen.ini";
    const std::wstring link = folder / L"SDK\\Strathen.ini";
    if (!MakeSymbolicLink(link, target))
        GTEST_SKIP() << "no symbolic link can be made here";
    ASSERT_TRUE(RemoveDirectoryW((folder / L"nodir").c_str()));
    try {
        WriteFileReplacing(link, "new");
        ADD_FAILURE() << "written";
    } catch (const Error& e) {
        EXPECT_NE(e.message().find(L"\"" + link + L"\""), std::wstring::npos) << Utf8(e.message());
    }
    // Still a link: once its folder is back, the link leads to the target again.
    MakeFolders(folder / L"nodir");
    WriteBytes(target, "later");
    EXPECT_EQ(ReadBytes(link), "later");
    EXPECT_EQ(NamesIn(folder / L"SDK\\"), std::vector<std::wstring>{L"Strathen.ini"});
}

// The common reasons come in the window's language, and a folder is called
// one; other codes keep the system's words.
TEST(WriteFileReplacing, SaysWhyInTheMessageLanguage) {
    TempFolder folder;
    MakeFolders(folder / L"GameCfg.wc");
    const struct {
        int language;
        const wchar_t* reason;
    } cases[] = {{kEnglish, L"It is a folder."}, {kUkrainian, L"Це папка."}, {kRussian, L"Это папка."}};
    for (const auto& c : cases) {
        const MessageLanguageScope language(c.language);
        try {
            WriteFileReplacing(folder / L"GameCfg.wc", "new");
            ADD_FAILURE() << "written";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().ends_with(L"\": " + std::wstring(c.reason))) << Utf8(e.message());
        }
    }
    const MessageLanguageScope russian(kRussian);
    EXPECT_EQ(SystemMessage(ERROR_SHARING_VIOLATION), L"Файл используется другой программой.");
    EXPECT_EQ(SystemMessage(ERROR_HANDLE_DISK_FULL), L"Диск заполнен.");
    EXPECT_EQ(SystemMessage(ERROR_PATH_NOT_FOUND), L"Папка не существует.");
}
