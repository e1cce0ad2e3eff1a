/*
 * Loads and saves the viewer's settings as entries of an INI file, and turns whole-number settings
 * into decimal text. Reading starts from the defaults of a fresh BspViewSettings and brings every
 * number into its range or list; writing stores the values as they are given, so the limits are
 * enforced on the way in. No state is kept between calls: each read or write works on the file at
 * the path it receives.
 */
#include "BspSettings.h"

#include <vector>

#include "common/FileIO.h"
#include "common/IniFile.h"

namespace bspview {
namespace {

constexpr wchar_t kGeneral[] = L"General";
constexpr wchar_t kView[] = L"BSP_view";

// An index outside the list selects nothing instead of moving to the nearest item: with 6 items, 5
// stays 5 and 6 becomes -1. A stored -1 comes back as -1, so an empty selection survives saving
// and loading.
int ListIndex(int value, int count) { return value >= 0 && value < count ? value : kNone; }

}  // namespace

BspViewSettings ReadBspSettings(const std::wstring& settingsPath) {
    // Supplies the fallback for each entry, so the defaults are stated only in the struct.
    const BspViewSettings d;
    const common::IniFile ini(settingsPath);
    BspViewSettings s;
    s.SpawnEntity = ini.readString(kGeneral, L"SpawnEntity", d.SpawnEntity);
    s.Path = ini.readString(kGeneral, L"Path", d.Path);
    s.Resolution = ListIndex(ini.readInteger(kView, L"Resolution", d.Resolution), kResolutionCount);
    s.BPP = ListIndex(ini.readInteger(kView, L"BPP", d.BPP), kBppCount);
    s.Herz = ListIndex(ini.readInteger(kView, L"Herz", d.Herz), kHerzCount);
    s.FullScreen = ini.readBool(kView, L"FullScreen", d.FullScreen);
    s.Lighting = ini.readBool(kView, L"Lighting", d.Lighting);
    s.MouseInvert = ini.readBool(kView, L"MouseInvert", d.MouseInvert);
    s.NoClip = ini.readBool(kView, L"NoClip", d.NoClip);
    s.SpecialTexturesTransparency =
        kTransparencyRange.clamp(ini.readInteger(kView, L"SpecialTexturesTransparency", d.SpecialTexturesTransparency));
    s.SpecialTextures = ini.readBool(kView, L"SpecialTextures", d.SpecialTextures);
    // Unlike a list index, a number out of range moves to the nearest limit: a stored Gamma of 2
    // is read as 5, and 30 as 20.
    s.Brightness = kBrightnessRange.clamp(ini.readInteger(kView, L"Brightness", d.Brightness));
    s.Gamma = kGammaRange.clamp(ini.readInteger(kView, L"Gamma", d.Gamma));
    s.MovmentSpeed = kSpeedRange.clamp(ini.readInteger(kView, L"MovmentSpeed", d.MovmentSpeed));
    s.MouseSensitivity = kSensitivityRange.clamp(ini.readInteger(kView, L"MouseSensitivity", d.MouseSensitivity));
    s.Edges = ListIndex(ini.readInteger(kView, L"Edges", d.Edges), kEdgesCount);
    s.LoadBSP = ini.readString(kView, L"LoadBSP", d.LoadBSP);
    // The viewer and the tools need the game's folder; a stale one is dropped
    // so that the user sees at once that it must be set again.
    if (!common::FileExists(s.Path + L"\\hl.exe"))
        s.Path.clear();
    return s;
}

std::wstring ReadStoredGamePath(const std::wstring& settingsPath) {
    return common::IniFile(settingsPath).readString(kGeneral, L"Path", BspViewSettings().Path);
}

// Nothing is checked here: an empty Path, for one, replaces the stored one. A new setting needs a
// line both in this table and in ReadBspSettings, under the same section and key.
void WriteBspSettings(const std::wstring& settingsPath, const BspViewSettings& s) {
    const auto text = [](int value) { return std::to_wstring(value); };
    const auto flag = [](bool value) { return std::wstring(value ? L"1" : L"0"); };
    // The value is an owned string because text and flag return temporaries; the section and key
    // pointers refer to constants that outlive the table.
    const struct {
        const wchar_t* section;
        const wchar_t* key;
        std::wstring value;
    } entries[] = {
        {kGeneral, L"SpawnEntity", s.SpawnEntity},
        {kGeneral, L"Path", s.Path},
        {kView, L"Resolution", text(s.Resolution)},
        {kView, L"BPP", text(s.BPP)},
        {kView, L"Herz", text(s.Herz)},
        {kView, L"FullScreen", flag(s.FullScreen)},
        {kView, L"Lighting", flag(s.Lighting)},
        {kView, L"MouseInvert", flag(s.MouseInvert)},
        {kView, L"NoClip", flag(s.NoClip)},
        {kView, L"SpecialTexturesTransparency", text(s.SpecialTexturesTransparency)},
        {kView, L"SpecialTextures", flag(s.SpecialTextures)},
        {kView, L"Brightness", text(s.Brightness)},
        {kView, L"Gamma", text(s.Gamma)},
        {kView, L"MovmentSpeed", text(s.MovmentSpeed)},
        {kView, L"MouseSensitivity", text(s.MouseSensitivity)},
        {kView, L"Edges", text(s.Edges)},
        {kView, L"LoadBSP", s.LoadBSP},
    };
    // One replacement of the file: a failure leaves no half-updated file.
    std::vector<common::IniFile::Entry> writes;
    for (const auto& entry : entries)
        writes.push_back({entry.section, entry.key, entry.value});
    common::IniFile(settingsPath).writeStrings(writes);
}

// The point goes after the first digit, so the value must lie between 0 and 99. The zero in front
// serves values below 10: 8 becomes "08", then "0.8".
std::wstring FormatTenths(int value) {
    std::wstring text = std::to_wstring(value);
    while (text.size() < 2)
        text.insert(0, 1, L'0');
    text.insert(1, 1, L'.');
    return text;
}

// One twentieth is five hundredths, so the digits are those of 5 * value, padded to three: 3 gives
// "015", then "0.15". The value must lie between 0 and 199, as 200 would give a fourth digit.
std::wstring FormatTwentieths(int value) {
    std::wstring text = std::to_wstring(5 * value);
    while (text.size() < 3)
        text.insert(0, 1, L'0');
    // Drops a zero in the hundredths but keeps the tenths: 2 goes from "010" to "01" and ends as
    // "0.1", and 0 ends as "0.0".
    if (text[2] == L'0')
        text.erase(2, 1);
    text.insert(1, 1, L'.');
    return text;
}

}  // namespace bspview
