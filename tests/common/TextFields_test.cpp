#include <gtest/gtest.h>

#include "common/TextFields.h"

TEST(TextFields, EveryPartBetweenLineFeedsIsALine) {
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

TEST(TextFields, DecimalNumbersAreWholeAndFitIn64Bits) {
    struct Case {
        std::string_view text;
        std::optional<std::uint64_t> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"007", 7},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},
        {"000000000000000000001", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"-1", std::nullopt},
        {" 1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(common::ParseDecimal(c.text), c.value) << c.text;
    EXPECT_EQ(common::SplitFields("a\t\tb\t", '\t'), (std::vector<std::string_view>{"a", "", "b", ""}));
}
