/*
 * Checks the functions that take a Windows path apart by its text: folder, name, stem and
 * extension, with changes of extension, end separators and letter case. The paths are plain
 * strings, so no files are needed. Rows with slashes, drive colons and dotted folders fix where a
 * cut may fall.
 */
#include <gtest/gtest.h>

#include "common/PathText.h"
#include "tests/support/TestSupport.h"

using namespace common;

// The folder keeps its closing backslash or colon, so folder and name joined give back the path in
// every row. Code that appends a name to FolderPart needs no separator of its own.
TEST(PathText, SplitsAtTheLastBackslashOrDriveColonOnly) {
    struct Case {
        std::wstring path, folder, name;
    };
    const Case cases[] = {
        {L"C:\\Games\\Half-Life\\hl.exe", L"C:\\Games\\Half-Life\\", L"hl.exe"},
        {L"C:\\Games\\", L"C:\\Games\\", L""},
        {L"C:hl.exe", L"C:", L"hl.exe"},
        {L"hl.exe", L"", L"hl.exe"},
        {L"", L"", L""},
        // A slash is part of the name, as the level editor's tools read it.
        {L"C:\\mods/valve\\a/b.wad", L"C:\\mods/valve\\", L"a/b.wad"},
        {L"\\\\server\\share\\\u0444\u0430\u0439\u043B", L"\\\\server\\share\\", L"\u0444\u0430\u0439\u043B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderPart(c.path), c.folder) << testing_support::Utf8(c.path);
        EXPECT_EQ(NamePart(c.path), c.name) << testing_support::Utf8(c.path);
    }
}

// The dot in my.tools belongs to a folder, so .ini is appended there and replaces nothing. In
// a.b.exe just the last extension goes, giving a.b.ini.
TEST(PathText, ChangeExtensionLooksOnlyAtTheName) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"C:\\SDK\\Strathen.exe", L"C:\\SDK\\Strathen.ini"},
        {L"C:\\SDK\\Strathen", L"C:\\SDK\\Strathen.ini"},
        {L"C:\\my.tools\\Strathen", L"C:\\my.tools\\Strathen.ini"},
        {L"C:\\SDK\\a.b.exe", L"C:\\SDK\\a.b.ini"},
        {L"C:.exe", L"C:.ini"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ChangeExtension(in, L".ini"), out) << testing_support::Utf8(in);
}

TEST(PathText, StripTrailingSeparatorsRemovesEveryBackslashAndSlashAtTheEnd) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"", L""}, {L"\\", L""}, {L"C:\\a\\/\\//", L"C:\\a"}, {L"a/b", L"a/b"}, {L"C:\\", L"C:"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(StripTrailingSeparators(in), out) << testing_support::Utf8(in);
}

// Pelsant names a texture after its picture's stem and picks the decoder by
// the extension; both look at the name alone, from its last dot.
TEST(PathText, ExtensionAndStemComeFromTheLastDotOfTheName) {
    struct Case {
        std::wstring path, extension, stem;
    };
    // A final dot gives the extension ".", which is not the same as none, and .png has an empty
    // stem. Letter case is kept, so .PNG has to be folded before it is compared with .png.
    const Case cases[] = {
        {L"C:\\Tex\\Brick.PNG", L".PNG", L"Brick"},
        {L"C:\\Tex\\my.wall.tga", L".tga", L"my.wall"},
        {L"C:\\my.tex\\wall", L"", L"wall"},
        {L"C:\\Tex\\.png", L".png", L""},
        {L"C:\\Tex\\{fence.", L".", L"{fence"},
        {L"C:\\a/b.bmp", L".bmp", L"a/b"},
        {L"C:x.gif", L".gif", L"x"},
        {L"Цегла.Jpeg", L".Jpeg", L"Цегла"},
        {L"", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionPart(c.path), c.extension) << testing_support::Utf8(c.path);
        EXPECT_EQ(StemPart(c.path), c.stem) << testing_support::Utf8(c.path);
    }
}

TEST(PathText, LowerLatinLowersOnlyAToZ) {
    EXPECT_EQ(LowerLatin(L"C:\\Tex\\BRICK_01.BMP"), L"c:\\tex\\brick_01.bmp");
    // The signs @ [ ` { stand directly outside A to Z and a to z in code order, so a range wrong
    // by one would change them.
    EXPECT_EQ(LowerLatin(L"ЦЕГЛА Ä@[`{"), L"ЦЕГЛА Ä@[`{");
}
