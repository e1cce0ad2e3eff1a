#pragma once
// Kestov without a window, for scripts:
//   Kestov.exe /build "<pictures folder>" "<sprites folder>"
//   Kestov.exe /extract "<sprite file or folder>" "<pictures folder>"
//   Kestov.exe /attributes "<file.spr>" [type=<name>] [format=<name>]
// One line per problem on the console the program was started from (or its
// redirected output); the exit code says how it went.
#include <optional>
#include <string>
#include <vector>

#include "ui/CommandRun.h"

namespace spriteattr {

// kCommandRefused: a picture, sprite or name problem; nothing written.
using ui::CommandRun;
using ui::kCommandDone;
using ui::kCommandRefused;
using ui::kCommandUsage;

// Whether the arguments (the program's name left out) are one of the
// commands: the first is /build, /extract or /attributes in any letter case.
bool IsCommand(const std::vector<std::wstring>& arguments);

// Runs the command in the message language; prints nothing itself. Every
// exception becomes its message's lines and exit code 1.
CommandRun RunCommand(const std::vector<std::wstring>& arguments);

// For wWinMain, before any window: nothing when the command line holds no
// command; otherwise the command is run in the language of SDKConfig.ini in
// programFolder, its lines printed, and its exit code returned.
std::optional<int> RunCommandLine(const std::wstring& programFolder);

}  // namespace spriteattr
