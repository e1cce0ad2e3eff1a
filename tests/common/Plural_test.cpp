/*
 * Checks which plural form a number takes in English, Ukrainian and Russian, and how a count is
 * put into a text of that form. Runs of numbers become strings of letters, so one comparison
 * covers a run and the position of a mismatch tells the number. The last test passes no language
 * and relies on the message language set by a scope object.
 */
#include <gtest/gtest.h>

#include "common/Plural.h"
#include "common/SharedTexts.h"
#include "tests/support/TestSupport.h"

using namespace common;
using testing_support::MessageLanguageScope;

namespace {
char Letter(PluralForm form) { return form == PluralForm::One ? 'o' : form == PluralForm::Few ? 'f' : 'm'; }

// The forms of a run of numbers, one letter each: o one, f few, m many.
std::string Forms(LanguageIndex language, uint64_t first, uint64_t last) {
    std::string letters;
    // The range includes last, so last must stay below the largest uint64_t, or the counter would
    // wrap and the loop would not end.
    for (uint64_t n = first; n <= last; ++n)
        letters += Letter(PluralFormOf(language, n));
    return letters;
}
}  // namespace

// In the first string a letter's position is its number; in the second, position 0 stands for 101.
// English takes the singular for 1 alone, so 101 is many, while Ukrainian and Russian give one for
// 101 and 121 but many for 111.
TEST(Plural, FormsOfZeroToThirtyAndOneHundredAndOneToOneHundredAndTwentyFive) {
    const struct {
        LanguageIndex language;
        const char* zeroToThirty;            // 0, 1, ... 30
        const char* hundredOneToTwentyFive;  // 101, 102, ... 125
    } cases[] = {
        {kEnglish, "mommmmmmmmmmmmmmmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmmmmmmmmmmm"},
        // 1 файл, 2-4 файли, 5-20 файлів (11-14 too), 21 файл, 22-24 файли ...
        {kUkrainian, "mofffmmmmmmmmmmmmmmmmofffmmmmmm", "offfmmmmmmmmmmmmmmmmofffm"},
        {kRussian, "mofffmmmmmmmmmmmmmmmmofffmmmmmm", "offfmmmmmmmmmmmmmmmmofffm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(Forms(c.language, 0, 30), c.zeroToThirty);
        EXPECT_EQ(Forms(c.language, 101, 125), c.hundredOneToTwentyFive);
    }
}

TEST(Plural, LargeNumbersFollowTheirLastTwoDigits) {
    for (const LanguageIndex language : {kUkrainian, kRussian}) {
        // These end in 11 to 14, which take many although their last digits are 1 to 4.
        EXPECT_EQ(Forms(language, 1011, 1014), "mmmm") << language;
        EXPECT_EQ(Forms(language, 1021, 1022), "of") << language;
        // This is 2^32 + 1: cut to 32 bits it would be 1 and wrongly take the singular.
        EXPECT_EQ(Letter(PluralFormOf(language, 4294967297u)), 'm') << language;  // ...97
        EXPECT_EQ(Letter(PluralFormOf(language, 4294967291u)), 'o') << language;  // ...91
    }
    // 21 tells the rules apart, as Ukrainian and Russian would give one here.
    EXPECT_EQ(Letter(PluralFormOf(7, 21)), 'm');  // an unknown language counts as English
}

TEST(Plural, TheCountTakesTheFormOfTheMessageLanguage) {
    // The order must follow the language indices, since the loop below uses the language as a
    // subscript.
    const Plural characters[] = {
        {L"%1 character", L"%1 characters", L"%1 characters"},
        {L"%1 символ", L"%1 символи", L"%1 символів"},
        {L"%1 символ", L"%1 символа", L"%1 символов"},
    };
    const struct {
        LanguageIndex language;
        const wchar_t* counted[4];  // 1, 243, 111, 5
    } cases[] = {
        {kEnglish, {L"1 character", L"243 characters", L"111 characters", L"5 characters"}},
        {kUkrainian, {L"1 символ", L"243 символи", L"111 символів", L"5 символів"}},
        {kRussian, {L"1 символ", L"243 символа", L"111 символов", L"5 символов"}},
    };
    for (const auto& c : cases) {
        const MessageLanguageScope scope(c.language);
        const Plural& forms = characters[static_cast<size_t>(c.language)];
        // 243 ends in 43 and takes few, where Ukrainian and Russian wording differ; 111 ends in 11
        // and takes many despite its last digit.
        const uint64_t counts[] = {1, 243, 111, 5};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(CountText(forms, counts[i]), c.counted[i]) << c.language;
    }
}
