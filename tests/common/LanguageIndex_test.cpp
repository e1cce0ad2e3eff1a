/*
 * Checks how a language index is found from small INI files beside a program, and how that index
 * picks a row of texts. Each table row writes up to four files into a temporary folder, calls
 * FindLanguageIndex and then confirms that the same files, and no others of the four, exist.
 * Competing files usually hold different indices, so the number returned shows which one was read.
 */
#include <gtest/gtest.h>

#include "common/LanguageIndex.h"
#include "tests/support/TestSupport.h"

using namespace common;
using namespace testing_support;

namespace {
// A null text means the file is not created at all, which is a different case from a file that is
// there but empty.
struct Case {
    const char* name;
    const char* redirection;  // nullptr: no .def file
    const char* x_ini;        // X.ini, the file named after the program
    const char* fixed;        // Dorvik.ini, the fixed fallback file
    const char* other;        // Other.ini
    int expected;
};
}  // namespace

// Enabled is read as an integer and counts as on when it is not 0, so the word "true" leaves
// redirection off and Dorvik.ini gives 2. Once it is on, the fixed file is out of play: an empty
// Name gives 0 although Dorvik.ini says 2. Section and Entry replace General and Language, so
// Other.ini yields 2 from [Lang] and not 1.
TEST(FindLanguageIndex, FollowsTheRedirectionRule) {
    const Case cases[] = {
        {"no redirection file", nullptr, "[General]\nLanguage=1", "[General]\nLanguage=2", nullptr, 2},
        {"no files at all", nullptr, nullptr, nullptr, nullptr, 0},
        {"only Enabled: program name with .ini", "[LanguageCustomFile]\nEnabled=1", "[General]\nLanguage=1",
         "[General]\nLanguage=2", nullptr, 1},
        {"Enabled as a word is off", "[LanguageCustomFile]\nEnabled=true", "[General]\nLanguage=1",
         "[General]\nLanguage=2", nullptr, 2},
        {"Enabled 0x1 is on", "[LanguageCustomFile]\nEnabled=0x1", "[General]\nLanguage=1", nullptr, nullptr, 1},
        {"Enabled -1 is on", "[LanguageCustomFile]\nEnabled=-1", "[General]\nLanguage=1", nullptr, nullptr, 1},
        {"Enabled 0 is off", "[LanguageCustomFile]\nEnabled=0\nName=Other.ini", nullptr, "[General]\nLanguage=2",
         "[General]\nLanguage=1", 2},
        {"named file", "[LanguageCustomFile]\nEnabled=1\nName=Other.ini", nullptr, "[General]\nLanguage=2",
         "[General]\nLanguage=1", 1},
        {"empty Name gives 0", "[LanguageCustomFile]\nEnabled=1\nName=", nullptr, "[General]\nLanguage=2", nullptr, 0},
        {"own section and key", "[LanguageCustomFile]\nEnabled=1\nName=Other.ini\nSection=Lang\nEntry=Index", nullptr,
         nullptr, "[General]\nLanguage=1\n[Lang]\nIndex=0x2", 2},
        {"$2 is 2", nullptr, nullptr, "[General]\nLanguage=$2", nullptr, 2},
        {"2.0 is 0", nullptr, nullptr, "[General]\nLanguage=2.0", nullptr, 0},
        {"5 is handed on", nullptr, nullptr, "[General]\nLanguage=5", nullptr, 5},
    };
    for (const Case& c : cases) {
        // A new folder for each row keeps one row's files from being found by the next.
        TempFolder folder;
        const auto put = [&](const wchar_t* name, const char* text) {
            if (text)
                WriteBytes(folder / name, text);
        };
        put(L"X.def", c.redirection);
        put(L"X.ini", c.x_ini);
        put(L"Dorvik.ini", c.fixed);
        put(L"Other.ini", c.other);
        // X.exe is not created; its path alone supplies the names X.def and X.ini.
        EXPECT_EQ(FindLanguageIndex(folder / L"X.exe", folder.path(), L"Dorvik.ini"), c.expected) << c.name;
        // Finding the language reads and never writes: no file comes into being.
        EXPECT_EQ(Exists(folder / L"X.def"), c.redirection != nullptr) << c.name;
        EXPECT_EQ(Exists(folder / L"X.ini"), c.x_ini != nullptr) << c.name;
        EXPECT_EQ(Exists(folder / L"Dorvik.ini"), c.fixed != nullptr) << c.name;
        EXPECT_EQ(Exists(folder / L"Other.ini"), c.other != nullptr) << c.name;
    }
}

TEST(FindLanguageIndex, RelativeNamesWithFoldersAreFollowed) {
    TempFolder folder;
    // The name climbs out of SDK to root.ini. The program path and the folder argument both point
    // at SDK, so this test does not tell which of them is the base.
    WriteBytes(folder / L"SDK\\X.def", "[LanguageCustomFile]\nEnabled=1\nName=..\\root.ini\n");
    WriteBytes(folder / L"root.ini", "[General]\nLanguage=1\n");
    // The fallback X.ini does not exist here and would give 0, so 1 can come from root.ini alone.
    EXPECT_EQ(FindLanguageIndex(folder / L"SDK\\X.exe", folder / L"SDK\\", L"X.ini"), 1);
}

// Rows are English, Ukrainian, Russian; any other index reads as English.
TEST(RowFor, PicksTheLanguagesRowAndEnglishForTheRest) {
    const std::array<const wchar_t*, 3> table{L"en", L"uk", L"ru"};
    // 3 and -1 lie just past either end of the table, where an unchecked index would read outside
    // the array.
    const std::pair<LanguageIndex, const wchar_t*> cases[] = {{0, L"en"}, {1, L"uk"},  {2, L"ru"},
                                                              {3, L"en"}, {-1, L"en"}, {7, L"en"}};
    for (const auto& [index, row] : cases)
        EXPECT_STREQ(RowFor(table, index), row) << index;
}
