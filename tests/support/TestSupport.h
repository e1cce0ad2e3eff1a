#pragma once
// What the tests share: temporary folders, file bytes, the probe program
// that stands in for started tools, capturing the error display, and
// answering modal windows through their real controls.
#include <windows.h>

#include <functional>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A fresh folder below the temporary folder, removed with everything in it.
class TempFolder {
public:
    explicit TempFolder(const std::wstring& name = L"");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Ends in a backslash.
    const std::wstring& path() const { return path_; }
    std::wstring operator/(const std::wstring& relative) const { return path_ + relative; }

private:
    std::wstring path_;
};

void RemoveTree(const std::wstring& folder);
void MakeFolders(const std::wstring& folder);  // every missing level
void WriteBytes(const std::wstring& path, const std::string& bytes);
std::string ReadBytes(const std::wstring& path);  // "" when missing
bool Exists(const std::wstring& path);

// A 32-bit little-endian field, as the tests write WADs and maps byte by byte.
std::string Le32(std::uint32_t value);

// A symbolic link at link to target, or false where none can be made. When
// the target is not there, the link is made to a file put there and taken
// away again, so that the link is seen to be made: a link whose target is yet
// to be made.
bool MakeSymbolicLink(const std::wstring& link, const std::wstring& target);

std::string Utf8(const std::wstring& text);
std::wstring FromUtf8(const std::string& bytes);

// The arguments as a started program's C runtime sees them.
std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine);

// The folder of the test programs (and of probe.exe), ending in a backslash.
std::wstring TestBinFolder();

// Copies the probe program to path (creating folders); when started it
// records its command line and working folder in path + ".log".
void PlaceProbe(const std::wstring& path);
struct ProbeRun {
    std::wstring commandLine;
    std::wstring workingFolder;  // as GetCurrentDirectory gives it, no trailing backslash
};
// Waits until the probe at path has recorded count runs (or the time is up).
std::vector<ProbeRun> WaitForProbe(const std::wstring& path, size_t count = 1, DWORD timeoutMs = 15000);
// The runs of the probe at path started before now: it starts the probe once
// more and waits for that run to end; a run started earlier recorded itself
// first thing, before this one did. For "nothing was started" without a wait
// on the clock.
std::vector<ProbeRun> ProbeRunsSoFar(const std::wstring& path);

// Sets the language of the shared layers' messages for one test and leaves
// English behind (the language is program-wide).
class MessageLanguageScope {
public:
    explicit MessageLanguageScope(int language);
    ~MessageLanguageScope();
    MessageLanguageScope(const MessageLanguageScope&) = delete;
    MessageLanguageScope& operator=(const MessageLanguageScope&) = delete;
};

// Copies the program of that name from the test folder to exe and runs it
// with the parameters in workingFolder. While it runs, watch (when given) is
// called every 50 ms, to answer its boxes; with outputPath its standard
// output and error go to that file. A program still running after timeoutMs
// is ended with exit code 99. exitCode is ~0 when it could not start.
struct ProgramOptions {
    std::wstring workingFolder;
    std::wstring outputPath;
    std::function<void()> watch;
    DWORD timeoutMs = 60000;
};
DWORD RunProgramCopy(const std::wstring& program, const std::wstring& exe, const std::wstring& parameters,
                     const ProgramOptions& options);

// Collects what the error display would show, instead of a message box.
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    std::vector<std::wstring> messages;
};

// Runs act on the next top-level window of this thread that appears (a
// message box, an input box, a dialog), from inside its modal loop.
void AnswerNextWindow(std::function<void(HWND window)> act);
// Types text into the next input box and presses IDOK or IDCANCEL;
// shownText, when given, receives the text the box showed first.
void AnswerInputBox(const std::wstring& text, int button, std::wstring* shownText = nullptr);
// Answers a message box or dialog with a button ID (IDYES, IDOK, ...).
void PressDialogButton(HWND dialog, int id);
// The first child window with this class (and text, when given).
HWND FindChild(HWND parent, const wchar_t* className, const wchar_t* text = nullptr);
// The window text of a top-level window or control.
std::wstring TextOf(HWND window);
// Handles waiting messages (timers, posted clicks) for a while.
void Pump(DWORD milliseconds = 0);

}  // namespace testing_support
