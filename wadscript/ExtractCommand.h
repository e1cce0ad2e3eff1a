#pragma once
// Pelsant.exe /extract "<file.wad or file.bsp>" "<picture folder>": one PNG
// per texture; /extract "<file.bsp>" "<file.wad>": the map's embedded
// textures as a WAD; /strip "<file.bsp>" "<new file.bsp>": the map without
// them. The console lines and exit codes of /build (BuildCommand.h).
#include <string>
#include <vector>

#include "BuildCommand.h"

namespace wadscript {

// The first argument is "/extract" or "/strip" in any letter case.
bool IsExtractCommand(const std::vector<std::wstring>& arguments);

CommandRun RunExtractCommand(const std::vector<std::wstring>& arguments, common::LanguageIndex language);

}  // namespace wadscript
