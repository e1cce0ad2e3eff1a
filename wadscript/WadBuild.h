#pragma once
// Builds a WAD from pictures, or updates one it built before: a small state
// file beside the WAD remembers what each lump was made from, so only the
// pictures whose bytes or settings changed are converted again.
#include <string>
#include <vector>

#include "formats/wad/WadFile.h"
#include "textures/Convert.h"
#include "common/LanguageIndex.h"

namespace wadscript {

struct WadSource {
    std::wstring picturePath;
    std::wstring textureName;  // checked before anything is read or written
    textures::ConvertSettings settings;
};

struct WadBuildResult {
    int converted = 0;  // pictures read and converted
    int reused = 0;     // lumps taken unchanged from the WAD built before
};

// The longest side of a texture: the game's OpenGL renderer draws none
// larger than 512 x 512 (see README, "Building a WAD").
inline constexpr int kMaxTextureSide = 512;

// The state file beside the WAD: its path with ".pelsant" added.
std::wstring WadStatePath(const std::wstring& wadPath);

// One line per problem with the texture names alone, in list order: empty,
// longer than 15 characters, a blank or a character the game cannot hold,
// two names the same once letter case is ignored. Empty when all are fine.
std::vector<std::wstring> CheckTextureNames(const std::vector<WadSource>& sources,
                                            common::LanguageIndex language = common::kEnglish);

// Writes the WAD (and its state file) with the atomic replace. Checks every
// name and reads every picture first; when anything is wrong it writes
// nothing and throws common::Error whose message holds one line per problem,
// each naming the picture or texture, in the given language.
WadBuildResult BuildWad(const std::vector<WadSource>& sources, const std::wstring& wadPath, wad::LumpType type,
                        common::LanguageIndex language = common::kEnglish);

}  // namespace wadscript
