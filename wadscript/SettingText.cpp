/*
 * Converts colours, whole numbers and picture paths to and from the text kept in settings; a
 * reader takes the whole text or returns no value.
 */
#include "SettingText.h"

#include <cwchar>

#include "common/HexDigit.h"

namespace wadscript {
using common::HexDigit;
using imaging::Rgb;

std::optional<Rgb> ColourFromText(std::wstring_view text) {
    if (text.size() != 6)
        return std::nullopt;
    std::uint8_t channels[3];
    for (size_t i = 0; i < 3; ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The first digit of a pair weighs 16: "FF8000" gives 255, then 8 * 16 + 0 = 128, then 0.
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

std::wstring ColourText(const std::optional<Rgb>& colour) {
    if (!colour)
        return {};
    wchar_t text[8];
    std::swprintf(text, 8, L"%02X%02X%02X", colour->r, colour->g, colour->b);
    return text;
}

std::optional<int> NumberFromText(std::wstring_view text, int min, int max) {
    // Six digits reach 999999 at most, so the sum below cannot overflow an int. Leading zeros
    // count towards the six.
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    int number = 0;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9')
            return std::nullopt;
        number = number * 10 + (c - L'0');
    }
    if (number < min || number > max)
        return std::nullopt;
    return number;
}

std::wstring SectionOfPicture(std::wstring_view picturePath) {
    std::wstring section(picturePath);
    for (wchar_t& c : section)
        if (c == L']')
            c = L'|';
    return section;
}

}  // namespace wadscript
