#include "wadscript/TextureFileNames.h"

#include <gtest/gtest.h>

#include "common/Cp1251.h"

using namespace wadscript;

// Every name comes back from its file name, and what Windows refuses in a
// file name is never in it.
TEST(TextureFileNames, NamesWindowsRefusesComeBackThroughTheirFiles) {
    const struct {
        std::string name;
        const wchar_t* stem;
    } cases[] = {
        {"brick", L"brick"},
        {"{FENCE", L"{FENCE"},
        {"!water", L"!water"},
        {"*lava1", L"%2Alava1"},
        {"what?", L"what%3F"},
        {"a<b>c:d\"e", L"a%3Cb%3Ec%3Ad%22e"},
        {"a/b\\c|d", L"a%2Fb%5Cc%7Cd"},
        {"100%", L"100%25"},
        {"%2A", L"%252A"},
        {"tab\there", L"tab%09here"},
        {"dot.", L"dot%2E"},
        {"blank ", L"blank%20"},
        {"mid dle.x", L"mid dle.x"},
        {"CON", L"%43ON"},
        {"nul.tex", L"%6Eul.tex"},
        {"Com7", L"%43om7"},
        {"lpt0", L"lpt0"},
        {"console", L"console"},
        {"\xCA\xE8\xF0", L"Кир"},
        {"\x98", L"%98"},
    };
    for (const auto& c : cases) {
        const std::wstring stem = TextureFileStem(c.name);
        EXPECT_EQ(stem, c.stem) << c.name;
        EXPECT_EQ(TextureNameOfStem(stem), common::Cp1251ToWide(c.name)) << c.name;
    }
    // A picture named by hand keeps a per cent sign that starts no %XX.
    EXPECT_EQ(TextureNameOfStem(L"50%off"), L"50%off");
    EXPECT_EQ(TextureNameOfStem(L"end%2"), L"end%2");
    EXPECT_EQ(TextureNameOfStem(L"%2a%2A"), L"**");
}
