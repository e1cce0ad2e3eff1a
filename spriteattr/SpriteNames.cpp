/*
 * Translates sprite types and texture formats to words and back through two tables whose positions
 * are the enum values. Going to a name is a plain index; going from a name is a search whose
 * position is cast back to the enum.
 */
#include "SpriteNames.h"

#include <array>

#include "common/PathText.h"

namespace spriteattr {
namespace {

// In the order of the header's numbers.
constexpr std::array<const wchar_t*, spr::kTypeCount> kTypeNames{L"parallel-upright", L"upright", L"parallel",
                                                                 L"oriented", L"parallel-oriented"};
// Keep the names in small letters, as Find lowers only its input. A table with too few names still
// compiles and ends in null pointers.
constexpr std::array<const wchar_t*, spr::kTextureFormatCount> kFormatNames{L"normal", L"additive", L"index-alpha",
                                                                            L"alpha-test"};

template <size_t N>
std::optional<size_t> Find(const std::array<const wchar_t*, N>& names, const std::wstring& name) {
    const std::wstring lower = common::LowerLatin(name);
    for (size_t i = 0; i < N; ++i)
        if (lower == names[i])
            return i;
    return std::nullopt;
}

// The separator goes in front of each name but the first, which is known by the text still being
// empty.
template <size_t N>
std::wstring Joined(const std::array<const wchar_t*, N>& names) {
    std::wstring text;
    for (const wchar_t* name : names)
        text += (text.empty() ? L"" : L", ") + std::wstring(name);
    return text;
}

}  // namespace

// The value is not checked, so it must be one of the header's types.
const wchar_t* TypeName(spr::Type type) { return kTypeNames[static_cast<size_t>(type)]; }
const wchar_t* FormatName(spr::TextureFormat format) { return kFormatNames[static_cast<size_t>(format)]; }

std::optional<spr::Type> TypeNamed(const std::wstring& name) {
    const auto index = Find(kTypeNames, name);
    return index ? std::optional(static_cast<spr::Type>(*index)) : std::nullopt;
}

std::optional<spr::TextureFormat> FormatNamed(const std::wstring& name) {
    const auto index = Find(kFormatNames, name);
    return index ? std::optional(static_cast<spr::TextureFormat>(*index)) : std::nullopt;
}

std::wstring TypeNames() { return Joined(kTypeNames); }
std::wstring FormatNames() { return Joined(kFormatNames); }

}  // namespace spriteattr
