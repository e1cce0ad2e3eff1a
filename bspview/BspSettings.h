#pragma once
// The settings of the BSP viewer and its console tools, kept in Strathen.ini.
#include <string>

namespace bspview {

// A drop-down list with nothing selected.
inline constexpr int kNone = -1;

struct Range {
    int minimum;
    int maximum;
    int clamp(int value) const { return value < minimum ? minimum : value > maximum ? maximum : value; }
};

// Whole-number settings and their ranges; the window's track bars use the same.
inline constexpr Range kTransparencyRange{0, 255};
inline constexpr Range kBrightnessRange{0, 10};  // tenths
inline constexpr Range kGammaRange{5, 20};       // tenths
inline constexpr Range kSpeedRange{1, 5};
inline constexpr Range kSensitivityRange{0, 20};  // twentieths

// Item counts of the lists whose selected index is stored.
inline constexpr int kResolutionCount = 6;
inline constexpr int kBppCount = 2;
inline constexpr int kHerzCount = 6;
inline constexpr int kEdgesCount = 3;

// Each field bears the name of its key in Strathen.ini ("Herz" and
// "MovmentSpeed" are spelled as the file has always spelled them).
struct BspViewSettings {
    // [General]
    std::wstring SpawnEntity = L"info_player_start";
    std::wstring Path;  // folder that holds hl.exe, no trailing backslash
    // [BSP_view]
    int Resolution = 0;  // list index or kNone
    int BPP = 0;
    int Herz = 0;
    bool FullScreen = false;
    bool Lighting = true;
    bool MouseInvert = false;
    bool NoClip = false;
    int SpecialTexturesTransparency = 80;
    bool SpecialTextures = false;
    int Brightness = 8;
    int Gamma = 10;
    int MovmentSpeed = 2;
    int MouseSensitivity = 3;
    int Edges = 0;         // list index or kNone
    std::wstring LoadBSP;  // map name without ".bsp"

    bool operator==(const BspViewSettings&) const = default;
};

// Missing or unusable entries give the defaults; numbers are clamped to
// their ranges, list indices outside their list become kNone, and a Path
// without hl.exe in it becomes empty. Never creates the file.
BspViewSettings ReadBspSettings(const std::wstring& settingsPath);

// [General] Path as the file holds it, whether or not hl.exe is there: a
// drive not mounted or a share offline hides it only for a while.
std::wstring ReadStoredGamePath(const std::wstring& settingsPath);

// Writes the seventeen entries, keeping every other line of the file. The
// file is replaced in one piece: a failure leaves it as it was and throws
// Error("Unable to write to <path>"), or the refusal of a text that the
// file's code page cannot hold.
void WriteBspSettings(const std::wstring& settingsPath, const BspViewSettings& settings);

// 8 -> "0.8", 15 -> "1.5".
std::wstring FormatTenths(int value);
// 3 -> "0.15", 2 -> "0.1", 20 -> "1.0".
std::wstring FormatTwentieths(int value);

}  // namespace bspview
