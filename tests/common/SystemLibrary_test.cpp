#include <gtest/gtest.h>

#include "common/Error.h"
#include "common/SystemLibrary.h"
#include "tests/support/TestSupport.h"

using namespace common;
using namespace testing_support;

TEST(SystemLibrary, CallsTheFunctionWithItsArgumentsAndResult) {
    SystemFunction<decltype(lstrlenW)> length{L"kernel32.dll", "lstrlenW"};
    EXPECT_EQ(length(L"four"), 4);
    EXPECT_EQ(length(L"twice"), 5);
}

std::wstring FailureOf(const wchar_t* library, const char* name) {
    try {
        SystemProcedure(library, name);
    } catch (const Error& e) {
        return e.message();
    }
    return L"no error";
}

TEST(SystemLibrary, AMissingLibraryOrFunctionFailsNamingIt) {
    EXPECT_EQ(FailureOf(L"mirelka-missing.dll", "Anything"),
              L"Cannot load \"mirelka-missing.dll\": " + SystemMessage(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(FailureOf(L"kernel32.dll", "NoSuchFunction"),
              L"Cannot find \"NoSuchFunction\" in \"kernel32.dll\": " + SystemMessage(ERROR_PROC_NOT_FOUND));
}

// A file planted beside the program or in the working folder is never even
// opened: a search that looked there would fail on its bad format instead.
TEST(SystemLibrary, LooksInTheSystemFolderOnly) {
    TempFolder folder;
    const std::wstring planted = L"mirelka-planted.dll";
    WriteBytes(folder / planted, "MZ not a library");
    WriteBytes(TestBinFolder() + planted, "MZ not a library");
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    SetCurrentDirectoryW(folder.path().c_str());

    const std::wstring message = FailureOf(planted.c_str(), "Anything");
    HMODULE plain = LoadLibraryW(planted.c_str());
    const DWORD plainError = GetLastError();

    SetCurrentDirectoryW(previous);
    DeleteFileW((TestBinFolder() + planted).c_str());
    EXPECT_EQ(message, L"Cannot load \"" + planted + L"\": " + SystemMessage(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(plain, nullptr);
    EXPECT_NE(plainError, static_cast<DWORD>(ERROR_MOD_NOT_FOUND))
        << "the fixture shows nothing: a plain load did not find the file";
}
