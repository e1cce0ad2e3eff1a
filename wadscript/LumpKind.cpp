/*
 * Turns one INI value into a lump type with three outcomes: no value gives the caller's fallback,
 * a known word gives its type, and other text ends in an exception.
 */
#include "LumpKind.h"

#include "Texts.h"
#include "common/Error.h"
#include "common/FillText.h"
#include "common/IniFile.h"
#include "common/PathText.h"

namespace wadscript {

std::optional<wad::LumpType> LumpTypeFromText(std::wstring_view text) {
    const std::wstring lowered = common::LowerLatin(text);
    if (lowered == L"qpic")
        return wad::LumpType::Qpic;
    if (lowered == L"miptex")
        return wad::LumpType::Miptex;
    return std::nullopt;
}

wad::LumpType ReadLumpKind(const std::wstring& programFolder, wad::LumpType fallback, common::LanguageIndex language) {
    const std::wstring file = programFolder + L"Pelsant.ini";
    // The empty default makes a missing key look like an empty one, so the single test below
    // covers both.
    const std::wstring value = common::IniFile(file).readString(L"General", L"LumpKind", L"");
    if (value.empty())
        return fallback;
    if (const auto type = LumpTypeFromText(value))
        return *type;
    throw common::Error(common::FillText(MessagesFor(language).badLumpKind, {file, value}));
}

}  // namespace wadscript
