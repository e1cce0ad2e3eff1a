#pragma once
// The settings file of a pictures folder for /build: sprites.ini, one
// section per sprite ([fire] for fire.spr) over the section [*], which holds
// what every sprite of the folder shares. Keys (all may be left out):
//   type=parallel-upright|upright|parallel|oriented|parallel-oriented
//   format=normal|additive|index-alpha|alpha-test
//   tile=64x64         cut each picture into tiles of this size
//   origin=32,60       the sprite's point in each picture (else the middle)
//   dither=yes|no      (else: yes for one picture, no for an animation)
//   threshold=128      alpha-test: alpha below it is see-through
//   key=0000FF|none    alpha-test: the colour that is see-through too
//   colour=FF8000      index-alpha: the one colour (else the average)
//   group=yes          the pictures as one group the game times itself
//   interval=0.1       seconds per picture of a group (a GIF has its own)
#include <optional>
#include <string>
#include <string_view>

#include "SpriteBuild.h"

namespace spriteattr {

inline constexpr wchar_t kSettingsFileName[] = L"sprites.ini";
inline constexpr wchar_t kSharedSection[] = L"*";

// Nothing for a text that is no tile size ("64x64", "64×64" or "64 x 64").
std::optional<Size> ParseTile(const std::wstring& text);
// An alpha-test threshold 0 to 255.
std::optional<int> ParseThreshold(const std::wstring& text);

// The keys a section may hold, in the order they are read.
inline constexpr const wchar_t* kSettingKeys[] = {L"type",      L"format", L"tile",   L"origin", L"dither",
                                                  L"threshold", L"key",    L"colour", L"group",  L"interval"};
// Sets one key from its text; false for a text the key cannot take (the
// settings are then refused whole) or a key that is none of kSettingKeys.
bool ApplySetting(SpriteSettings& settings, std::wstring_view key, const std::wstring& value);

// The sprite's settings from the file (defaults when it does not exist).
// Throws common::Error naming the file, section, key and value that cannot
// be read.
SpriteSettings ReadSpriteSettings(const std::wstring& file, const std::wstring& sprite);

// Every setting as one line of text, for the build's state: two settings
// that make different sprites never give the same text.
std::string SettingsRecipe(const SpriteSettings& settings);

}  // namespace spriteattr
