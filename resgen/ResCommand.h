#pragma once
// Dorvik without a window, for scripts and the shell's "Create RES file":
//   Dorvik.exe /res "<map.bsp or folder>" ...
//   Dorvik.exe /package "<map.bsp>" "<file.zip>"
// writes each map's RES file beside it (a folder: every map in it). One line
// per problem, naming the map; exit code 0 written (missing files are
// reported, not fatal), 1 a map unreadable or a file unwritable (nothing
// written for that map), 2 wrong arguments (nothing written). /package writes
// the map's zip (Package.h): exit code 1 while a file it needs is missing.
#include <optional>
#include <string>

#include "ui/CommandRun.h"

namespace resgen {

bool IsCommand(const ui::Arguments& arguments);

ui::CommandRun RunCommand(const ui::Arguments& arguments, common::LanguageIndex language);

// For wWinMain, before any window, in the language of the program's rule.
std::optional<int> RunCommandLine(const std::wstring& programPath);

}  // namespace resgen
