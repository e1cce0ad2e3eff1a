#pragma once
// Sumbrel's texts and messages, one row per language: English, Ukrainian,
// Russian. A doubled "&" shows as one "&" (a single one would mark a keyboard
// shortcut).
#include <array>
#include "common/LanguageIndex.h"

namespace assoc {

struct LanguageTexts {
    const wchar_t* bspGroup;
    const wchar_t* mdlGroup;
    const wchar_t* pakGroup;
    const wchar_t* sprGroup;
    const wchar_t* wadGroup;
    const wchar_t* bspCheck;
    const wchar_t* mdlCheck;
    const wchar_t* pakCheck;
    const wchar_t* pakExplorer;
    const wchar_t* pakScape;
    const wchar_t* wally;
    const wchar_t* sprCheck;
    const wchar_t* wadCheck;
    const wchar_t* apply;
    const wchar_t* removeAll;
    // The registry messages name the value; ours is always the unnamed one.
    // %1 the key's full path, %2 the system's text.
    const wchar_t* setDataFailed;
    // %1 the key's full path, %2 the value's type.
    const wchar_t* invalidDataType;
};

extern const common::LanguageTable<LanguageTexts> kTexts;

}  // namespace assoc
