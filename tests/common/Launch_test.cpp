/*
 * Starts programs through Execute from temporary folders and checks what the started program saw,
 * or the message of the Error when a start fails. PlaceProbe puts a helper program at a path, and
 * WaitForProbe returns its recorded runs with command line and working folder. Two failure tests
 * take paths and system wording at run time; the last fixes a whole Ukrainian message.
 */
#include <gtest/gtest.h>

#include "common/Error.h"
#include "common/Launch.h"
#include "common/ProgramFolder.h"
#include "common/SharedTexts.h"
#include "tests/support/TestSupport.h"

using namespace common;
using namespace testing_support;

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    const std::wstring folder = ProgramFolder();
    // Calling back() on an empty string is undefined, so the test must stop here if the folder is
    // empty.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), L'\\');
    EXPECT_EQ(ProgramPath().substr(0, folder.size()), folder);
    EXPECT_TRUE(Exists(folder + L"probe.exe"));
}

TEST(Launch, StartsTheFileInItsWorkingFolderWithItsParameters) {
    // Blanks and Cyrillic letters in the path would expose a split at blanks or a narrowing of the
    // file name.
    TempFolder folder(L"\u0417\u0430\u043F\u0443\u0441\u043A with blanks");
    const std::wstring tool = folder / L"tools\\tool.exe";
    PlaceProbe(tool);
    Execute({.fileName = tool, .parameters = L"\"C:\\maps\\a b.bsp\" -x", .directory = folder / L"tools\\"});
    const auto runs = WaitForProbe(tool);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NE(runs[0].commandLine.find(L"\"C:\\maps\\a b.bsp\" -x"), std::wstring::npos) << runs[0].commandLine;
    // The probe reports its folder without the final backslash, so one is added before comparing.
    EXPECT_EQ(runs[0].workingFolder + L"\\", folder / L"tools\\");
}

TEST(Launch, AMissingFileFailsNamingThePathAndTheSystemsText) {
    TempFolder folder;
    try {
        Execute({.fileName = folder / L"missing.exe", .directory = folder.path()});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(),
                  L"Cannot start \"" + (folder / L"missing.exe") + L"\": " + SystemMessage(ERROR_FILE_NOT_FOUND));
    }
}

// The system's text for a file that is no program holds a place for its name
// ("Bad EXE format for %1." under Wine); the message fills it.
TEST(Launch, ASystemTextWithAPlaceForTheFileNamesIt) {
    TempFolder folder;
    const std::wstring notAProgram = folder / L"x.exe";
    // The file exists but holds plain text, so the failure comes from its content and not from a
    // missing path.
    WriteBytes(notAProgram, "this is text, not a program\r\n");
    try {
        Execute({.fileName = notAProgram, .directory = folder.path()});
        FAIL() << "no error";
    } catch (const Error& e) {
        const std::wstring prefix = L"Cannot start \"" + notAProgram + L"\": ";
        // rfind from position 0 tests for a prefix. It has to hold before substr cuts the prefix
        // off.
        ASSERT_EQ(e.message().rfind(prefix, 0), 0u) << Utf8(e.message());
        const std::wstring systemText = e.message().substr(prefix.size());
        EXPECT_EQ(systemText.find(L"%1"), std::wstring::npos) << Utf8(e.message());
        EXPECT_NE(systemText.find(notAProgram), std::wstring::npos) << Utf8(e.message());
    }
}

// The system said "path not found" for a working folder that is there but
// longer than a process's current folder may be.
TEST(Launch, AWorkingFolderWithATooLongPathIsSaidToBeTooLong) {
    TempFolder folder;
    // 275 characters: "символів" in the message.
    std::wstring deep = folder.path();
    // Each step adds 12 characters, so a start below 250 ends between 250 and 261. That leaves at
    // least 13 for the filler, and the unsigned subtraction cannot wrap; the last backslash brings
    // the length to 275.
    while (deep.size() < 250)
        deep += L"\u0434\u043E\u0432\u0433\u0430 \u043F\u0430\u043F\u043A\u0430\\";
    deep += std::wstring(274 - deep.size(), L'x') + L"\\";
    MakeFolders(deep);
    const std::wstring tool = folder / L"tool.exe";
    PlaceProbe(tool);
    const MessageLanguageScope ukrainian(kUkrainian);
    try {
        Execute({.fileName = tool, .directory = deep});
        FAIL() << "started";
    } catch (const Error& e) {
        // The tool's own path is short and valid, so the message must name the working folder as
        // the cause.
        EXPECT_EQ(e.message(),
                  L"Не вдається запустити \"" + tool + L"\": шлях \"" + deep +
                      L"\" має довжину 275 символів, а Windows запускає програми лише зі шляхів завдовжки щонайбільше "
                      L"259 символів. Перенесіть папку туди, де шлях коротший");
    }
}
