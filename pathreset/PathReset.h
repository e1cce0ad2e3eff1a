#pragma once
// The part of Yarlen that needs no window: the "silent" switch, the root
// folder worked out from the program folder, and the four stored paths.
#include <string>
#include <vector>

#include "common/LanguageIndex.h"

namespace pathreset {

// The parameters of the running program's command line, without its name.
std::vector<std::wstring> CommandLineParameters();

// True when a parameter is "-" or "/" followed by "silent" in any letter
// case; the bare word, "--silent" and "/silently" do not count.
bool HasSilentSwitch(const std::vector<std::wstring>& parameters);

// The question asked before the reset; empty text for an unknown language.
std::wstring ResetQuestion(common::LanguageIndex language);

// The folder above the program folder (which ends in a backslash), without a
// trailing backslash: C:\Games\Half-Life\SDK\ gives C:\Games\Half-Life.
std::wstring RootFolder(const std::wstring& programFolder);

// Writes, in this order, [General] Path of SDKConfig.ini, [General] Path of
// Strathen.ini, and [Paths] Decompiler and Compiler of hlmv.ini, all in the
// program folder. Stops at the first write that fails, with common::Error
// "Unable to write to <path>"; the writes before it stay.
void WriteStoredPaths(const std::wstring& programFolder);

}  // namespace pathreset
