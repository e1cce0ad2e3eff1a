#pragma once
// Builds a WAD from pictures, or updates one it built before: a small state
// file beside the WAD remembers what each lump was made from, so only the
// pictures whose bytes or settings changed are converted again.
#include <atomic>
#include <functional>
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
    int converted = 0;       // pictures read and converted
    int reused = 0;          // lumps taken unchanged from the WAD built before
    bool cancelled = false;  // stopped on request; nothing was written
};

// What a build tells while it runs and how it is stopped.
struct BuildControl {
    // After each picture, on whichever thread converted it: how many of
    // how many are done. It must be quick, and safe on any thread.
    std::function<void(int done, int total)> progress;
    // Set from any thread: the pictures not yet begun are left, and nothing
    // is written.
    const std::atomic<bool>* cancel = nullptr;
    // A WAD already at the path (of any tool) keeps its other lumps byte for
    // byte; the sources' lumps replace those of their names or are added at
    // the end.
    bool keepOtherLumps = false;
};

// The longest side of a texture: the game's OpenGL renderer draws none
// larger than 512 x 512 (see README, "Building a WAD").
inline constexpr int kMaxTextureSide = 512;

// The levels Build WAD makes of a picture: a map texture's four mip levels,
// or one for a picture lump (and for a picture a map texture refuses).
int BuildLevels(wad::LumpType type, int width, int height);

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
// each naming the picture or texture, in the given language. The pictures
// are converted on every worker (common/WorkPool.h); the WAD is the same
// bytes from one worker as from many.
WadBuildResult BuildWad(const std::vector<WadSource>& sources, const std::wstring& wadPath, wad::LumpType type,
                        common::LanguageIndex language = common::kEnglish, const BuildControl& control = {});

}  // namespace wadscript
