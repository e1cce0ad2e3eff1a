#pragma once
// The configuration files that the BSP viewer and its console tools read at
// their start: "BSP_slicer.cfg", "BSP_tool.cfg" and "BSP_view.cfg".
#include <string>
#include <string_view>
#include <vector>

#include "BspSettings.h"

namespace bspview {

// Writes the three files into programFolder (ending in a backslash), in the
// order slicer, tool, viewer. The viewer's file ends with the lines of the
// script file; when that cannot be read the viewer's file keeps its old
// content and Error is thrown, after the other two files have been written.
// A text that Windows-1251 cannot hold is refused (Error naming the text and
// the first file it goes into) before any file is written.
void WriteToolConfigs(const std::wstring& programFolder, const std::wstring& scriptPath,
                      const BspViewSettings& settings);

// The generated lines of "BSP_view.cfg", without the script's lines.
std::vector<std::wstring> ViewerLines(const BspViewSettings& settings);

// The script file's text cut into lines at CR LF, lone CR and lone LF; an
// empty stretch after the last break is no line; each line keeps at most
// its first 4096 characters.
std::vector<std::string> ScriptLines(std::string_view text);

}  // namespace bspview
