#pragma once
// The configuration the user picked, found again in the list that GameCfg.wc
// holds when the change is written: another program (the level editor,
// Yarlen, a second Cartovex) may have written the file since it was read.
#include <optional>

#include "formats/wcfile/WCFile.h"

namespace gamecfg {

// Where list holds the configuration picked at index of the list read
// before: at that index when it is unchanged there, else the first equal one
// elsewhere, else the only one of the same name (its paths moved by another
// program). Nothing when it is gone or its name is no longer unique.
std::optional<int> FindPicked(const ConfigList& list, const GameConfig& picked, int index);

}  // namespace gamecfg
