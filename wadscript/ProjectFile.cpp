/*
 * Keeps conversion settings as text in an INI file, one section for each picture. settingsFor and
 * store mirror each other: both take the section from SectionOfPicture and share the key names, so
 * a change to a key, unit or range has to be made in both. The object holds only the path and
 * caches no settings.
 */
#include "ProjectFile.h"

#include <cmath>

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
constexpr wchar_t kBlueSeeThrough[] = L"BlueSeeThrough";  // 1 or 0

// An unset number becomes empty text, not 0, because 0 is a valid intensity of its own.
std::wstring NumberText(const std::optional<int>& number) { return number ? std::to_wstring(*number) : L""; }

}  // namespace

ConvertSettings ProjectFile::settingsFor(const std::wstring& picturePath) const {
    const common::IniFile file(path_);
    ConvertSettings settings;
    const std::wstring section = SectionOfPicture(picturePath);
    if (!file.hasSection(section))
        return settings;
    const auto text = [&](const wchar_t* key) { return file.readString(section, key, L""); };
    // Text that yields no number in the range leaves the default standing. A stored 35 is read as
    // 0.35.
    if (const auto dither = NumberFromText(text(kDither), 0, 100))
        settings.dither = static_cast<float>(*dither) / 100.0f;
    if (const auto threshold = NumberFromText(text(kAlphaThreshold), 0, 255))
        settings.alphaThreshold = *threshold;
    // These optional settings are assigned without a test, so text that yields no value leaves
    // them unset, whatever the default was.
    settings.keyColour = ColourFromText(text(kKeyColour));
    settings.fogColour = ColourFromText(text(kFogColour));
    settings.fogIntensity = NumberFromText(text(kFogIntensity), 0, 255);
    if (const auto blue = NumberFromText(text(kBlueSeeThrough), 0, 1))
        settings.blueSeeThrough = *blue == 1;
    return settings;
}

void ProjectFile::store(const std::wstring& picturePath, const ConvertSettings& settings) const {
    // A new file begins with the UTF-16 mark; the INI writer keeps it.
    if (!common::FileExists(path_))
        common::WriteFileReplacing(path_, std::string("\xFF\xFE", 2));
    // The file keeps whole percents: 0.354 is stored as 35 and comes back as 0.35. Rounding also
    // absorbs small floating-point errors that truncation would turn into a lost percent.
    const std::wstring dither = std::to_wstring(std::lround(settings.dither * 100.0f));
    const std::wstring threshold = std::to_wstring(settings.alphaThreshold);
    const std::wstring key = ColourText(settings.keyColour);
    const std::wstring fog = ColourText(settings.fogColour);
    const std::wstring intensity = NumberText(settings.fogIntensity);
    const std::wstring blue = settings.blueSeeThrough ? L"1" : L"0";
    const std::wstring section = SectionOfPicture(picturePath);
    // All the keys are written each time, unset ones included, so that a value cleared since the
    // last store does not stay behind.
    const common::IniFile::Entry entries[] = {
        {section, kDither, dither}, {section, kAlphaThreshold, threshold}, {section, kKeyColour, key},
        {section, kFogColour, fog}, {section, kFogIntensity, intensity},   {section, kBlueSeeThrough, blue}};
    common::IniFile(path_).writeStrings(entries);
}

}  // namespace wadscript
