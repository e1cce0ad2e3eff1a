#include "common/Utf8.h"

#include <gtest/gtest.h>

using common::FromUtf8;
using common::ToUtf8;
using common::ToUtf8Replacing;

// Each row: UTF-16 text, its UTF-8 bytes; a lone surrogate has no UTF-8, so
// the strict form refuses it and the replacing form writes U+FFFD.
TEST(Utf8, EncodesWholeTextAndTreatsLoneSurrogatesOneWay) {
    struct Case {
        std::wstring text;
        std::optional<std::string> strict;
        std::string replacing;
    };
    const Case cases[] = {
        {L"", "", ""},
        {L"abc", "abc", "abc"},
        {L"\u0404\u0456", "\xD0\x84\xD1\x96", "\xD0\x84\xD1\x96"},
        {L"\u20AC", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {std::wstring{L'a', wchar_t(0xD800)}, std::nullopt, "a\xEF\xBF\xBD"},
        {std::wstring{wchar_t(0xDC00), L'b'}, std::nullopt,
         "\xEF\xBF\xBD"
         "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(c.text), c.strict);
        EXPECT_EQ(ToUtf8Replacing(c.text), c.replacing);
        bool whole = false;
        if (c.strict) {
            EXPECT_EQ(FromUtf8(*c.strict, whole), c.text);
            EXPECT_TRUE(whole);
        }
    }
}

TEST(Utf8, BrokenBytesReadAsReplacementAndSayNotWhole) {
    bool whole = true;
    EXPECT_EQ(FromUtf8("a\xC0\x80z", whole), L"a\uFFFD\uFFFDz");  // overlong zero
    EXPECT_FALSE(whole);
    EXPECT_EQ(FromUtf8("\xED\xA0\x80", whole), L"\uFFFD\uFFFD\uFFFD");  // an encoded surrogate
    EXPECT_FALSE(whole);
}
