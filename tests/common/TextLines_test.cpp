#include <gtest/gtest.h>

#include "common/TextLines.h"

TEST(TextLines, EveryPartBetweenLineFeedsIsALine) {
    struct Case {
        std::wstring text;
        std::vector<std::wstring> lines;
    };
    const Case cases[] = {
        {L"", {L""}},
        {L"one", {L"one"}},
        {L"one\ntwo", {L"one", L"two"}},
        {L"end\n", {L"end", L""}},
        {L"\n\nx", {L"", L"", L"x"}},
        {L"cr\r\nstays", {L"cr\r", L"stays"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(common::SplitLines(c.text), c.lines) << c.text.size();
}
