/*
 * Checks an INI text reader and editor in its 8-bit and UTF-16 forms, and the integer parser for
 * values. Reading rows go through Find and then, after conversion from Windows-1251, through the
 * wide form, so one row holds both to the same answer. Editing tests compare the whole text after
 * set, which pins line ends, spacing and the place of new lines as well as the value. The tests
 * share no state and work in memory.
 */
#include <gtest/gtest.h>

#include "common/Cp1251.h"
#include "common/IniText.h"

using namespace common;

namespace {
// An absent key becomes "<missing>", so a table row can tell it from a key that is present with an
// empty value. The value is copied into a std::string before ini goes out of scope, so the result
// does not depend on the parser's lifetime.
std::string Find(const std::string& file, const char* section, const char* key) {
    const IniText ini(file);
    const auto value = ini.find(section, key);
    return value ? std::string(*value) : std::string("<missing>");
}
}  // namespace

// A matched pair of quotes is dropped, but the lone quote of k="half stays part of the value. The
// split falls at the first equals sign, so k=a=b gives a=b. The Cyrillic row stores a section
// starting with byte D0 and asks for F0, the small form of the same letter.
TEST(IniText, ReadsLikeTheWindowsProfileFunctions) {
    const struct {
        const char* file;
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"[General]\r\nLanguage=2\r\n", "General", "Language", "2"},
        {"[general]\nlanguage=1", "GENERAL", "LANGUAGE", "1"},
        {"[General]\rA=1\rB=2\r", "General", "B", "2"},  // lone CR
        {"  [ General ]  \n  Key  =  spaced value  \n", "General", "Key", "spaced value"},
        {"[S]\nk=\"quoted\"\n", "S", "k", "quoted"},
        {"[S]\nk='one'\n", "S", "k", "one"},
        {"[S]\nk=\"half\n", "S", "k", "\"half"},
        {"[S]\nk=a=b\n", "S", "k", "a=b"},
        {"[S]\nk=first\nk=second\n", "S", "k", "first"},         // first duplicate wins
        {"[S]\nk=1\n[T]\nk=2\n[S]\nk=3\nj=4\n", "S", "j", "4"},  // repeated section still read
        {"[S]\nk=\n", "S", "k", ""},                             // present but empty
        {"[S]\n;k=1\n", "S", "k", "<missing>"},                  // comment
        {"[S]\nk=1\n", "T", "k", "<missing>"},
        {"k=1\n[S]\n", "S", "k", "<missing>"},          // entry before any section
        {"\xEF\xBB\xBF[S]\nk=bom\n", "S", "k", "bom"},  // UTF-8 byte order mark skipped
        {"[\xD0\xE0\xE7\xE4\xE5\xEB]\n\xCA\xEB\xFE\xF7=\xE7\xED\xE0\xF7\n", "\xF0\xE0\xE7\xE4\xE5\xEB",
         "\xEA\xEB\xFE\xF7", "\xE7\xED\xE0\xF7"},  // Cyrillic names match without regard to case
        {"[S]\nk=no final line end", "S", "k", "no final line end"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Find(c.file, c.section, c.key), c.expected) << c.file;
        // The UTF-16 form reads by the same rules (a UTF-8 mark means nothing there).
        if (std::string_view(c.file).starts_with("\xEF\xBB\xBF"))
            continue;
        // File, names and expected value all pass through the same conversion, so the Cyrillic row
        // tests the folding of wide letters too. "<missing>" is plain ASCII and needs no column of
        // its own.
        const WideIniText ini(Cp1251ToWide(c.file));
        const auto wide = ini.find(Cp1251ToWide(c.section), Cp1251ToWide(c.key));
        EXPECT_EQ(wide ? std::wstring(*wide) : L"<missing>", Cp1251ToWide(c.expected)) << c.file;
    }
}

TEST(IniText, WideNamesFoldAsTheirWindows1251BytesDo) {
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        // Folding and then widening must equal widening and then folding. If the two orders
        // differed for a byte, a name holding it could match in one form and not in the other.
        EXPECT_EQ(Cp1251Char(FoldIniChar(c)), FoldIniChar(Cp1251Char(static_cast<unsigned char>(byte)))) << byte;
    }
    // Full Unicode folding would turn this capital omega into U+03C9.
    EXPECT_EQ(FoldIniChar(L'\u03A9'), L'\u03A9');  // letters Windows-1251 lacks match exactly
}

// The two forms are compared with each other here, so a mistake common to both would pass. Several
// of these files recur in the tests below, where the expected text is written out.
TEST(IniText, TheUtf16FormEditsAsThe8BitFormDoes) {
    const struct {
        const char* file;
        const char* section;
        const char* key;
    } cases[] = {
        {"; mine\r\n[General]\nLanguage=1\r\nPath = x \r[User]\r\nNickname=Bob", "general", "LANGUAGE"},
        {"[General]\r\nPath=C:\\x\r\n\r\n[User]\r\nNickname=Bob\r\n", "General", "Language"},
        {"[User]\r\nNickname=Bob", "User", "Other"},
        {"", "General", "Language"},
        {"[Foreign]\nx=1", "\xCF\xEE\xEB\xFC", "\xCA\xEB\xFE\xF7"},
        {"[S]\nk=1\n[T]\nk=2\n[S]\nk=3\nj=4\n", "s", "J"},
    };
    for (const auto& c : cases) {
        IniText narrow(c.file);
        // Byte E9 is U+0439 in Windows-1251. A value widened byte for byte would give U+00E9
        // instead, so the comparison also checks the code page.
        narrow.set(c.section, c.key, "v\xE9");
        WideIniText wide(Cp1251ToWide(c.file));
        wide.set(Cp1251ToWide(c.section), Cp1251ToWide(c.key), Cp1251ToWide("v\xE9"));
        EXPECT_EQ(wide.text(), Cp1251ToWide(narrow.text())) << c.file;
        EXPECT_EQ(*wide.find(Cp1251ToWide(c.section), Cp1251ToWide(c.key)), Cp1251ToWide("v\xE9")) << c.file;
    }
}

TEST(IniText, WriteReplacesOnlyTheEntryLine) {
    IniText ini("; mine\r\n[General]\nLanguage=1\r\nPath = x \r[User]\r\nNickname=Bob");
    ini.set("general", "LANGUAGE", "2");
    // The name is matched without regard to case, yet the line takes the caller's spelling. The
    // mixed line ends, the blanks around Path's value and the missing final line end stay as they
    // were.
    EXPECT_EQ(ini.text(), "; mine\r\n[General]\nLANGUAGE=2\r\nPath = x \r[User]\r\nNickname=Bob");
}

TEST(IniText, WriteAddsTheEntryAtTheEndOfItsSection) {
    IniText ini("[General]\r\nPath=C:\\x\r\n\r\n[User]\r\nNickname=Bob\r\n");
    ini.set("General", "Language", "0");
    // The new line follows the last entry, ahead of the blank line that parts the sections, so
    // that gap is kept.
    EXPECT_EQ(ini.text(), "[General]\r\nPath=C:\\x\r\nLanguage=0\r\n\r\n[User]\r\nNickname=Bob\r\n");

    IniText last("[User]\r\nNickname=Bob");  // no line end at the end of the file
    last.set("User", "Other", "1");
    // Bob's line has to be closed first, or Other=1 would run on into the nickname.
    EXPECT_EQ(last.text(), "[User]\r\nNickname=Bob\r\nOther=1\r\n");
}

TEST(IniText, WriteAddsAMissingSectionAtTheEnd) {
    IniText empty;
    empty.set("General", "Language", "1");
    EXPECT_EQ(empty.text(), "[General]\r\nLanguage=1\r\n");

    IniText other("[Foreign]\nx=1");
    other.set("User", "Nickname", "Ann");
    // Two line ends precede the new header: one closes x=1, the other makes the blank line between
    // sections. Added lines end in CR LF even though this file used LF, while an empty text, as
    // above, gets no leading blank line.
    EXPECT_EQ(other.text(), "[Foreign]\nx=1\r\n\r\n[User]\r\nNickname=Ann\r\n");
    EXPECT_EQ(*IniText(other.text()).find("foreign", "x"), "1");
}

TEST(IniText, WrittenValuesStayOnOneLine) {
    IniText ini;
    // A line break kept in a value would let its remainder read as a section and entry of their
    // own. Each CR and each LF becomes one blank, hence two blanks after "evil".
    ini.set("User", "Nickname", "evil\r\n[General]\r\nLanguage=5");
    EXPECT_FALSE(ini.find("General", "Language").has_value());
    EXPECT_EQ(*ini.find("User", "Nickname"), "evil  [General]  Language=5");
}

TEST(IniText, LargeFilesAndLongLinesLoseNothing) {
    std::string big = "[S]\r\n";
    const std::string longValue(100000, 'v');
    big += "long=" + longValue + "\r\n";
    for (int i = 0; i < 200000; ++i)
        big += "key" + std::to_string(i) + "=value " + std::to_string(i) + std::string(80, '.') + "\r\n";
    // The loop writes about 20.6 million characters. The assertion keeps the test honest about
    // size if the line format is changed.
    ASSERT_GT(big.size(), 20u * 1000 * 1000);
    IniText ini(big);
    EXPECT_EQ(*ini.find("S", "long"), longValue);
    EXPECT_EQ(*ini.find("S", "key199999"), "value 199999" + std::string(80, '.'));
    ini.set("S", "key5", "changed");
    // "value 5" with its 80 dots is 87 characters and "changed" is 7, so the text must shrink by
    // exactly 80.
    EXPECT_EQ(ini.text().size(), big.size() - std::string("value 5" + std::string(80, '.')).size() + 7);
    // This entry lies behind the shortened line and has moved by 80 characters, so it must be
    // found at its new place.
    EXPECT_EQ(*ini.find("S", "key6"), "value 6" + std::string(80, '.'));
}

// The whole text must be a number: a trailing blank, a fraction or a prefix without digits gives
// no value. Hex digits fill 32 bits as a pattern, so $FFFFFFFF is -1, while decimal 2147483648 is
// out of range. A sign comes before the hex mark, as in -$10, and leading zeros do not mean octal.
TEST(ParseInteger, AcceptsDecimalAndTheTwoHexForms) {
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0},
        {"2", 2},
        {"-1", -1},
        {"+7", 7},
        {"$1", 1},
        {"$ff", 255},
        {"0x1", 1},
        {"0X1A", 26},
        {"0x", std::nullopt},
        {"x1", std::nullopt},
        {"$", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"2.0", std::nullopt},
        {"two", std::nullopt},
        {"1 ", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", INT32_MIN},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$FFFFFFFF", -1},
        {"$100000000", std::nullopt},
        {"-$10", -16},
        {"00012", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}
