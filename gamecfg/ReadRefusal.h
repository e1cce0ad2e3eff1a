#pragma once
// Why GameCfg.wc was not read whole, in the editor's words.
#include <string>

#include "Texts.h"
#include "formats/wcfile/WCFile.h"

namespace gamecfg {

// read is not Whole; path names the file.
std::wstring NotReadWholeText(const GameCfgRead& read, const std::wstring& path, const Messages& texts);

}  // namespace gamecfg
