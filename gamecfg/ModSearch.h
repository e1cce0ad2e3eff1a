#pragma once
// Finding the mods of one game installation: every folder beside the game
// executable that holds a liblist.gam.
#include <string>
#include <vector>

#include "wcfile/WCFile.h"

namespace gamecfg {

// A configuration for every visible folder beside gameExePath that holds a
// liblist.gam, in the order the file system lists them. Each one is built
// from the editor's settings (programPath with ".ini") and launches
// gameExePath, whatever executable the mod folder itself suggests.
std::vector<GameConfig> FindMods(const std::wstring& gameExePath, const std::wstring& programPath);

// Creates the folder (one level) when it is missing; a failure is ignored,
// since the level editor only suggests the folder for new maps.
void CreateMapSourceFolder(const std::wstring& folder);

}  // namespace gamecfg
