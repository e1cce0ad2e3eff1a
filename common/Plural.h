#pragma once
// Numbers in sentences. English has two forms of a counted word (1 file, 2
// files); Ukrainian and Russian three, chosen by the last two digits: one
// (1, 21, 101: "файл"), few (2-4, 22-24: "файли") and many (0, 5-20, 11-14,
// 25-30: "файлів"). Each language's row gives all three forms of a phrase,
// in the grammatical case its sentence needs; English repeats its plural.
#include <cstdint>
#include <string>

#include "LanguageIndex.h"

namespace common {

enum class PluralForm { One, Few, Many };

// An unknown language counts as English.
PluralForm PluralFormOf(LanguageIndex language, uint64_t count);

// One phrase or sentence in the three forms, with %1 for the count.
struct Plural {
    const wchar_t* one;
    const wchar_t* few;
    const wchar_t* many;
};

// The form for count in the language (by default the message language, see
// SetMessageLanguage), unfilled: the sentence may hold further places.
const wchar_t* PluralText(const Plural& forms, uint64_t count);
const wchar_t* PluralText(const Plural& forms, uint64_t count, LanguageIndex language);

// The same with %1 filled.
std::wstring CountText(const Plural& forms, uint64_t count);
std::wstring CountText(const Plural& forms, uint64_t count, LanguageIndex language);

}  // namespace common
