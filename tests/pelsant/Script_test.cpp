/*
 * Compares the texture script that BuildTextureScript returns with the exact bytes expected. A
 * script starts with a $DEST line for the WAD, followed by a $loadbmp line and a grab line for
 * each entry, in Windows-1251 with CR LF line ends. Text that cannot go into such a line is
 * refused with a common::Error instead of a script, and those tests compare the message, also in
 * other languages.
 */
#include "wadscript/Script.h"

#include <gtest/gtest.h>

#include "common/Error.h"
#include "tests/support/TestSupport.h"

using namespace wadscript;

TEST(TextureScript, IsWrittenByteForByte) {
    struct Case {
        const char* what;
        std::wstring wad;
        std::vector<Lumpy> entries;
        std::string expected;
    };
    const Lumpy brick{.SourcePath = L"C:\\Tex\\Brick.BMP", .TextureName = L"Brick1", .Width = 64, .Height = 32};
    // No lump kind is passed, which gives qpic lines. A bitmap used by two entries is loaded again
    // for the second, so each entry keeps its own pair of lines. In the last expected text the
    // literal is split before "b qpic", because a hex escape takes in each hex digit that follows
    // and would swallow the b.
    const Case cases[] = {
        {"one entry",
         L"C:\\Maps\\My.wad",
         {brick},
         "$DEST \"c:\\maps\\my.wad\"\r\n$loadbmp \"c:\\tex\\brick.bmp\"\r\nbrick1 qpic 0 0 64 32\r\n"},
        {"empty list", L"C:\\Maps\\Empty.WAD", {}, "$DEST \"c:\\maps\\empty.wad\"\r\n"},
        {"same bitmap twice",
         L"C:\\w.wad",
         {brick, {.SourcePath = L"C:\\Tex\\Brick.BMP", .TextureName = L"+0WALL", .Width = 64, .Height = 32}},
         "$DEST \"c:\\w.wad\"\r\n$loadbmp \"c:\\tex\\brick.bmp\"\r\nbrick1 qpic 0 0 64 32\r\n"
         "$loadbmp \"c:\\tex\\brick.bmp\"\r\n+0wall qpic 0 0 64 32\r\n"},
        // Only A to Z are lowered: Cyrillic capitals (Ц = D6, М = CC) stay.
        {"blanks and Cyrillic",
         L"D:\\Мої карти\\Набір X.WAD",
         {{.SourcePath = L"D:\\Мої карти\\Цегла Стара.BMP", .TextureName = L"ЦеглаB", .Width = 1024, .Height = 512}},
         "$DEST \"d:\\\xCC\xEE\xBF \xEA\xE0\xF0\xF2\xE8\\\xCD\xE0\xE1\xB3\xF0 x.wad\"\r\n"
         "$loadbmp \"d:\\\xCC\xEE\xBF \xEA\xE0\xF0\xF2\xE8\\\xD6\xE5\xE3\xEB\xE0 \xD1\xF2\xE0\xF0\xE0.bmp\"\r\n"
         "\xD6\xE5\xE3\xEB\xE0"
         "b qpic 0 0 1024 512\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildTextureScript(c.wad, c.entries), c.expected) << c.what;
}

TEST(TextureScript, RefusesTextThatWouldChangeOrBreakItsLines) {
    const Lumpy good{.SourcePath = L"C:\\t.bmp", .TextureName = L"t", .Width = 1, .Height = 1};
    struct Case {
        std::wstring wad;
        Lumpy entry;
        std::wstring message;
    };
    // The message names the first character that does not fit: in the second case € passes, as
    // Windows-1251 has it, and ü is reported before 漢. The third name holds a line break followed
    // by a $DEST line, which would become a command of its own in the script.
    const Case cases[] = {
        // No such characters in Windows-1251.
        {L"C:\\地图.wad", good,
         L"\"C:\\地图.wad\" cannot be written into the texture script cached.ls: the character \"地\" is "
         L"not in the Windows-1251 code page. Nothing was written"},
        {L"C:\\w.wad",
         {.SourcePath = L"C:\\€\\ü\\漢.bmp", .TextureName = L"t"},
         L"\"C:\\€\\ü\\漢.bmp\" cannot be written into the texture script cached.ls: the character "
         L"\"ü\" is not in the Windows-1251 code page. Nothing was written"},
        {L"C:\\w.wad",
         {.SourcePath = L"C:\\t.bmp", .TextureName = L"brick\r\n$DEST \"c:\\x.wad\""},
         L"A texture name cannot hold line breaks or other control characters"},
        {L"C:\\w.wad",
         {.SourcePath = L"C:\\t\".bmp", .TextureName = L"t"},
         L"\"C:\\t\".bmp\" is no valid file path for the texture script"},
    };
    for (const Case& c : cases) {
        try {
            // The bad entry comes second, behind a good one, so the check has to reach past the
            // first entry. The result is dropped because only the exception matters.
            BuildTextureScript(c.wad, {good, c.entry});
            // Reached only if nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << testing_support::Utf8(c.wad + L" " + c.entry.SourcePath);
        } catch (const common::Error& e) {
            EXPECT_EQ(e.message(), c.message) << testing_support::Utf8(e.message());
        }
    }
    // The same characters that Windows-1251 holds are fine: € and the Ukrainian letters.
    EXPECT_EQ(BuildTextureScript(L"C:\\€ Ґґ Її.wad", {good}),
              "$DEST \"c:\\\x88 \xA5\xB4 \xAF\xBF.wad\"\r\n$loadbmp \"c:\\t.bmp\"\r\nt qpic 0 0 1 1\r\n");
}

TEST(TextureScript, RefusalsComeInTheWindowsLanguage) {
    // Runs the action and returns the message of its refusal. Without one it returns a text that
    // matches no expected message, so a missing refusal fails the comparison.
    auto refusal = [](auto action) {
        try {
            action();
        } catch (const common::Error& e) {
            return e.message();
        }
        return std::wstring(L"no refusal");
    };
    // The entry list is empty, so this refusal comes from the WAD path alone.
    EXPECT_EQ(refusal([] { BuildTextureScript(L"C:\\地图.wad", {}, wad::LumpType::Qpic, common::kUkrainian); }),
              L"\"C:\\地图.wad\" не можна записати до сценарію текстур cached.ls: символу \"地\" немає в кодовій "
              L"сторінці Windows-1251. Нічого не записано");
    EXPECT_EQ(refusal([] { CheckTextureName(L"a\nb", common::kRussian); }),
              L"Имя текстуры не может содержать переводы строк и другие управляющие символы");
    // Language index 7 gives the English message, here for a quote inside the WAD path.
    EXPECT_EQ(refusal([] { BuildTextureScript(L"C:\\a\"b.wad", {}, wad::LumpType::Qpic, 7); }),
              L"\"C:\\a\"b.wad\" is no valid file path for the texture script");
}

TEST(TextureScript, TheLumpKindChoosesTheGrabWord) {
    const Lumpy brick{.SourcePath = L"C:\\Tex\\Brick.BMP", .TextureName = L"Brick1", .Width = 64, .Height = 32};
    // Both kinds share these two lines; only the word after the texture name and nothing of its
    // position or size differs.
    const std::string head = "$DEST \"c:\\w.wad\"\r\n$loadbmp \"c:\\tex\\brick.bmp\"\r\n";
    EXPECT_EQ(BuildTextureScript(L"C:\\w.wad", {brick}, wad::LumpType::Miptex), head + "brick1 miptex 0 0 64 32\r\n");
    EXPECT_EQ(BuildTextureScript(L"C:\\w.wad", {brick}, wad::LumpType::Qpic), head + "brick1 qpic 0 0 64 32\r\n");
}
