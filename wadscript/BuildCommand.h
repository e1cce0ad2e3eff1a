#pragma once
// Pelsant.exe /build "<picture folder>" "<file.wad>": the WAD built from every
// picture of a folder without a window, for scripts. One line per problem
// goes to the console the program was started from (or to its redirected
// standard output); the exit code says whether the WAD was written.
#include <optional>
#include <string>
#include <vector>

#include "common/LanguageIndex.h"
#include "WadBuild.h"
#include "ui/CommandRun.h"

namespace wadscript {

// Exit codes: ui::kCommandDone written; ui::kCommandRefused a problem with
// a picture or name, or the write; ui::kCommandUsage wrong arguments, no such
// folder or a file. Nothing is written unless the code is kCommandDone.
using ui::CommandRun;

// Whether the program's arguments (its own name left out) ask for a build:
// the first is "/build" in any letter case.
bool IsBuildCommand(const std::vector<std::wstring>& arguments);

// Every picture of the folder (PictureFilesIn), named after its file
// without the extension (TextureNameOfFile).
std::vector<WadSource> PicturesInFolder(const std::wstring& folder);

// The build that the arguments ask for ("/build", folder, WAD), with the
// lump type of Pelsant.ini in programFolder (miptex when it names none);
// prints nothing itself.
CommandRun RunBuildCommand(const std::vector<std::wstring>& arguments, const std::wstring& programFolder,
                           common::LanguageIndex language);

// For wWinMain, before any window: nothing when the command line asks for
// no build; otherwise the build is run, its lines printed, and the exit code
// returned.
std::optional<int> RunCommandLine();

}  // namespace wadscript
