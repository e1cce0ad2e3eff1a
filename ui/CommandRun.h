#pragma once
// The one runner of the programs' window-less command lines: the arguments,
// the language of the messages, the lines on the console or the redirected
// output (UTF-8), the exit code, and the same guard as a window's handlers.
// A program gives only whether its arguments are a command and what the
// command does.
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/LanguageIndex.h"

namespace ui {

// The exit codes every command line shares.
inline constexpr int kCommandDone = 0;
inline constexpr int kCommandRefused = 1;  // a problem with the input or the write; nothing written
inline constexpr int kCommandUsage = 2;    // wrong arguments; nothing written

struct CommandRun {
    int exitCode = kCommandDone;
    std::vector<std::wstring> lines;  // what the command prints, one line each
};

using Arguments = std::vector<std::wstring>;
using PrintLine = std::function<void(const std::wstring&)>;

// A command ended by e: its message's lines, then closing (the program's
// "nothing written"), exit code refused.
CommandRun RefusedBy(const std::exception& e, const std::wstring& closing);

// Runs command and prints its lines. Whatever ends it (out of memory, an
// exception of any type) is one more printed line, its message or a general
// one, and the exit code refused: a script sees why, and never a crash's code.
int RunPrinted(const std::function<CommandRun()>& command, const PrintLine& print);

struct CommandLine {
    std::function<bool(const Arguments&)> isCommand;
    // The language the program's messages and the shared layers' refusals
    // take; an unknown index leaves them English.
    std::function<common::LanguageIndex()> language;
    std::function<CommandRun(const Arguments&, common::LanguageIndex)> run;
};

// For wWinMain, before any window: nothing when the program's arguments are
// no command; otherwise the command is run in its language, its lines printed
// and its exit code returned.
std::optional<int> RunCommandLine(const CommandLine& commandLine);

}  // namespace ui
