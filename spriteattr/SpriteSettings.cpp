/*
 * Reads sprite settings from text and turns them into a compact line for hashing.
 * ReadSpriteSettings begins with the defaults and passes each value found in the file to
 * ApplySetting, which uses small parsers that return nothing for text they do not fully
 * understand. SettingsRecipe goes the other way: BuildFolder hashes its line to notice changed
 * settings.
 */
#include "SpriteSettings.h"

#include <bit>
#include <cwchar>

#include "SpriteNames.h"
#include "Texts.h"
#include "common/Error.h"
#include "common/FileIO.h"
#include "common/FillText.h"
#include "common/IniFile.h"
#include "common/PathText.h"
#include "common/SharedTexts.h"

namespace spriteattr {
namespace {

std::wstring Trimmed(const std::wstring& text) {
    // Text of blanks alone must be caught here, as substr would throw when given npos as its
    // start.
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return L"";
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// A whole number that is the whole text, 0 to limit.
std::optional<int> Whole(const std::wstring& text, int limit) {
    const std::wstring t = Trimmed(text);
    // Digits only, so signs are refused, and five at most, so std::stoi cannot overflow.
    if (t.empty() || t.size() > 5 || t.find_first_not_of(L"0123456789") != std::wstring::npos)
        return std::nullopt;
    const int value = std::stoi(t);
    return value <= limit ? std::optional(value) : std::nullopt;
}

// Two whole numbers separated by one of the separators.
std::optional<std::pair<int, int>> Pair(const std::wstring& text, const std::wstring& separators) {
    // Splits at the first separator. In "1x2x3" the second part is "2x3", which Whole refuses.
    const size_t at = text.find_first_of(separators);
    if (at == std::wstring::npos)
        return std::nullopt;
    const auto first = Whole(text.substr(0, at), 100000);
    const auto second = Whole(text.substr(at + 1), 100000);
    if (!first || !second)
        return std::nullopt;
    return std::pair(*first, *second);
}

std::optional<imaging::Rgb> Colour(const std::wstring& text) {
    const std::wstring t = Trimmed(text);
    // Exactly six hex digits, checked first because wcstoul itself would accept a sign or stop
    // early at a stray character.
    if (t.size() != 6 || t.find_first_not_of(L"0123456789abcdefABCDEF") != std::wstring::npos)
        return std::nullopt;
    const unsigned long v = std::wcstoul(t.c_str(), nullptr, 16);
    // The casts keep the low eight bits: FF8000 gives 255, 128 and 0.
    return imaging::Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                        static_cast<std::uint8_t>(v)};
}

std::optional<bool> YesNo(const std::wstring& text) {
    const std::wstring t = common::LowerLatin(Trimmed(text));
    if (t == L"yes")
        return true;
    if (t == L"no")
        return false;
    return std::nullopt;
}

std::string Number(long long value) { return std::to_string(value); }

std::string OptionalColour(const std::optional<imaging::Rgb>& colour) {
    // The dash keeps an unset colour apart from black, which is 0.
    return colour ? Number((colour->r << 16) | (colour->g << 8) | colour->b) : "-";
}

}  // namespace

std::optional<Size> ParseTile(const std::wstring& text) {
    const auto pair = Pair(text, L"xX×");
    // A zero side would give tiles without any pixels, so "64x0" is refused.
    if (!pair || pair->first == 0 || pair->second == 0)
        return std::nullopt;
    return Size{pair->first, pair->second};
}

std::optional<int> ParseThreshold(const std::wstring& text) { return Whole(text, 255); }

// Returns false for an unknown key or a value that does not parse. After false, type, format,
// origin, threshold, group and interval keep their old value, while tile, dither, key and colour
// have been emptied.
bool ApplySetting(SpriteSettings& settings, std::wstring_view key, const std::wstring& v) {
    if (key == L"type") {
        const auto type = TypeNamed(Trimmed(v));
        settings.type = type.value_or(settings.type);
        return type.has_value();
    }
    if (key == L"format") {
        const auto format = FormatNamed(Trimmed(v));
        settings.format = format.value_or(settings.format);
        return format.has_value();
    }
    if (key == L"tile")
        return (settings.tile = ParseTile(v)).has_value();
    if (key == L"origin") {
        const auto pair = Pair(v, L",");
        if (pair)
            settings.origin = Point{pair->first, pair->second};
        return pair.has_value();
    }
    if (key == L"dither")
        return (settings.dither = YesNo(v)).has_value();
    if (key == L"threshold") {
        const auto t = ParseThreshold(v);
        settings.alphaThreshold = t.value_or(settings.alphaThreshold);
        return t.has_value();
    }
    if (key == L"key") {
        // "none" is a valid way to have no key colour, whereas an unreadable colour also empties
        // it but returns false.
        if (common::LowerLatin(Trimmed(v)) == L"none") {
            settings.keyColour.reset();
            return true;
        }
        return (settings.keyColour = Colour(v)).has_value();
    }
    if (key == L"colour")
        return (settings.colour = Colour(v)).has_value();
    if (key == L"group") {
        const auto yes = YesNo(v);
        settings.group = yes.value_or(settings.group);
        return yes.has_value();
    }
    if (key == L"interval") {
        wchar_t* end = nullptr;
        const std::wstring t = Trimmed(v);
        const double seconds = std::wcstod(t.c_str(), &end);
        // The number must reach the end of the text, so "0.1s" is refused. Not-a-number fails both
        // comparisons, and the upper bound shuts out infinity.
        const bool good = !t.empty() && end && *end == 0 && seconds > 0 && seconds <= 3600;
        if (good)
            settings.interval = static_cast<float>(seconds);
        return good;
    }
    return false;
}

SpriteSettings ReadSpriteSettings(const std::wstring& file, const std::wstring& sprite) {
    SpriteSettings settings;
    if (!common::FileExists(file))
        return settings;
    const common::IniFile ini(file);
    // The shared section goes first, so the sprite's own section overrides it key by key.
    for (const std::wstring& section : {std::wstring(kSharedSection), sprite}) {
        // A default unlikely in a real value tells an absent key from an empty one; the empty one
        // goes to ApplySetting and is refused.
        constexpr wchar_t kMissing[] = L"\x1F";
        // A new key is needed both in this list and in ApplySetting: if listed but not handled
        // there, it makes any file using it throw.
        for (const wchar_t* key : kSettingKeys) {
            const std::wstring value = ini.readString(section, key, kMissing);
            if (value != kMissing && !ApplySetting(settings, key, value))
                throw common::Error(
                    common::FillText(common::InMessageLanguage(kTexts).badSetting, {file, section, key, value}));
        }
    }
    return settings;
}

// Each setting that affects the sprite must appear here, or changing it would not cause a rebuild.
// Altering the order or the notation changes the hashes, so sprites are built again. After the
// type and format, the defaults read "- 128 255 - - - 0 1036831949".
std::string SettingsRecipe(const SpriteSettings& s) {
    return Number(static_cast<long long>(s.type)) + " " + Number(static_cast<long long>(s.format)) + " " +
           (s.dither ? Number(*s.dither) : "-") + " " + Number(s.alphaThreshold) + " " + OptionalColour(s.keyColour) +
           " " + OptionalColour(s.colour) + " " + (s.origin ? Number(s.origin->x) + "," + Number(s.origin->y) : "-") +
           " " + (s.tile ? Number(s.tile->width) + "x" + Number(s.tile->height) : "-") + " " + Number(s.group) + " " +
           Number(std::bit_cast<std::uint32_t>(s.interval));
}

}  // namespace spriteattr
