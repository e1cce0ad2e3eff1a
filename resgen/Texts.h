#pragma once
// Dorvik's texts and messages, one row per language: English, Ukrainian, Russian.
#include <array>

#include "common/Plural.h"

namespace resgen {

struct LanguageTexts {
    const wchar_t* openTitle;
    const wchar_t* add;
    const wchar_t* remove;
    const wchar_t* clear;
    const wchar_t* run;
    const wchar_t* filter;
    // %1 the program, %2 the command line's length and %3 the limit (both
    // counted characters), %4 the maps that fit, %5 all maps (counted maps).
    const wchar_t* tooLong;
    common::Plural characters;
    common::Plural maps;  // after "of": Ukrainian and Russian genitive
    // %1 a map path that holds a double quote or a control character.
    const wchar_t* invalidMapPath;
};

extern const std::array<LanguageTexts, 3> kTexts;

}  // namespace resgen
