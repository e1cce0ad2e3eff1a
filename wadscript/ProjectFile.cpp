#include "ProjectFile.h"

#include <cmath>
#include <cwchar>

#include "common/FileIO.h"
#include "common/IniFile.h"

namespace wadscript {
using namespace imaging;
using namespace textures;
namespace {

constexpr wchar_t kDither[] = L"Dither";  // percent
constexpr wchar_t kAlphaThreshold[] = L"AlphaThreshold";
constexpr wchar_t kKeyColour[] = L"KeyColour";
constexpr wchar_t kFogColour[] = L"FogColour";
constexpr wchar_t kFogIntensity[] = L"FogIntensity";

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

std::wstring NumberText(const std::optional<int>& number) { return number ? std::to_wstring(*number) : L""; }

}  // namespace

std::optional<Rgb> ColourFromText(std::wstring_view text) {
    if (text.size() != 6)
        return std::nullopt;
    std::uint8_t channels[3];
    for (size_t i = 0; i < 3; ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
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

ConvertSettings ProjectFile::settingsFor(const std::wstring& picturePath) const {
    const common::IniFile file(path_);
    ConvertSettings settings;
    if (!file.hasSection(picturePath))
        return settings;
    const auto text = [&](const wchar_t* key) { return file.readString(picturePath, key, L""); };
    if (const auto dither = NumberFromText(text(kDither), 0, 100))
        settings.dither = static_cast<float>(*dither) / 100.0f;
    if (const auto threshold = NumberFromText(text(kAlphaThreshold), 0, 255))
        settings.alphaThreshold = *threshold;
    settings.keyColour = ColourFromText(text(kKeyColour));
    settings.fogColour = ColourFromText(text(kFogColour));
    settings.fogIntensity = NumberFromText(text(kFogIntensity), 0, 255);
    return settings;
}

void ProjectFile::store(const std::wstring& picturePath, const ConvertSettings& settings) const {
    // A new file begins with the UTF-16 mark; the INI writer keeps it.
    if (!common::FileExists(path_))
        common::WriteFileReplacing(path_, std::string("\xFF\xFE", 2));
    const std::wstring dither = std::to_wstring(std::lround(settings.dither * 100.0f));
    const std::wstring threshold = std::to_wstring(settings.alphaThreshold);
    const std::wstring key = ColourText(settings.keyColour);
    const std::wstring fog = ColourText(settings.fogColour);
    const std::wstring intensity = NumberText(settings.fogIntensity);
    const common::IniFile::Entry entries[] = {{picturePath, kDither, dither},
                                              {picturePath, kAlphaThreshold, threshold},
                                              {picturePath, kKeyColour, key},
                                              {picturePath, kFogColour, fog},
                                              {picturePath, kFogIntensity, intensity}};
    common::IniFile(path_).writeStrings(entries);
}

}  // namespace wadscript
