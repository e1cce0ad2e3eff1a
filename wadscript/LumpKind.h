#pragma once
// [General] LumpKind of Pelsant.ini: the kind of lump Launch asks qlumpy for
// and Build WAD writes. One value for both; each has its own default.
#include <optional>
#include <string>
#include <string_view>

#include "common/LanguageIndex.h"
#include "formats/wad/WadFile.h"

namespace wadscript {

// "qpic" or "miptex" in any letter case; anything else is none.
std::optional<wad::LumpType> LumpTypeFromText(std::wstring_view text);

// The value in Pelsant.ini in programFolder (ending in a backslash), read at
// the time of the call; fallback when the key is missing or empty. Throws
// common::Error naming the file, the key and the value when it holds
// anything else: a mistyped value must not pick a kind silently.
wad::LumpType ReadLumpKind(const std::wstring& programFolder, wad::LumpType fallback,
                           common::LanguageIndex language = common::kEnglish);

}  // namespace wadscript
