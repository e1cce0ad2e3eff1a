#pragma once
// Pelsant.exe /build "<picture folder>" "<file.wad>": the WAD built from every
// picture of a folder without a window, for scripts. One line per problem
// goes to the console the program was started from (or to its redirected
// standard output); the exit code says whether the WAD was written.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/LanguageIndex.h"
#include "WadBuild.h"

namespace wadscript {

// Exit codes of the command.
inline constexpr int kBuildWritten = 0;
inline constexpr int kBuildRefused = 1;  // a problem with a picture or name, or the write; nothing written
inline constexpr int kBuildUsage = 2;    // wrong arguments, no such folder or a file; nothing written

struct CommandRun {
    int exitCode = kBuildWritten;
    std::vector<std::wstring> lines;  // what the command prints, one line each
};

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

// Runs build and prints its lines; an exception of any type that ends it
// becomes one more printed line (its message, or a general one) and the
// exit code kBuildRefused.
int RunGuarded(const std::function<CommandRun()>& build, const std::function<void(const std::wstring&)>& print);

// For wWinMain, before any window: nothing when the command line asks for
// no build; otherwise the build is run, its lines printed, and the exit code
// returned.
std::optional<int> RunCommandLine();

}  // namespace wadscript
