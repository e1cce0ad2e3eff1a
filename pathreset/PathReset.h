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

// False when the program folder is the top of a drive or share: there is no
// folder above it to be the root folder.
bool HasRootFolder(const std::wstring& programFolder);

// Moves the paths of GameCfg.wc in the program folder from the old [General]
// Path to the root folder, then writes, in this order, [General] Path of
// SDKConfig.ini, [General] Path of Strathen.ini, [Paths] Decompiler and
// Compiler of hlmv.ini, all in the program folder. Stops at the first write that fails,
// with common::Error "Unable to write to <path>: <reason>" followed by the
// files already written, which stay; when GameCfg.wc fails, by the old root
// that SDKConfig.ini keeps.
// Before any write it refuses, in the language's words, a program folder
// without a root folder and a root folder that Windows-1251 cannot hold.
// GameCfg.wc is written first. Not read whole, or with a moved path that
// does not fit its field, it is left as it was, SDKConfig.ini keeps the old
// root (so a later run still moves the file), and the message is thrown
// after the other writes.
void WriteStoredPaths(const std::wstring& programFolder, common::LanguageIndex language = common::kEnglish);

}  // namespace pathreset
