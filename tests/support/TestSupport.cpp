/*
 * Provides the surroundings for tests of Windows programs: temporary folders and files, recorded
 * program starts, automatic answers to dialogs, and runs of a copied program. PlaceProbe copies
 * probe.exe under the name of a tool, and WaitForProbe later reads the runs from the log beside
 * that copy. AnswerNextWindow stores a single pending answer and starts a timer, whose callback
 * looks for a new window of the thread while messages are being dispatched. Waiting is done
 * through Pump, so that windows and timers of the test program go on working.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <algorithm>
#include <set>

#include "common/Utf8.h"
#include "common/ProgramFolder.h"
#include "common/SharedTexts.h"
#include "ui/Application.h"

namespace testing_support {
namespace {
// The shared layers' messages follow the language that a window set last, for
// the whole program; each test starts in English whatever ran before it.
class EnglishMessagesAtEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { common::SetMessageLanguage(common::kEnglish); }
};
// The constant exists for its initialiser, which registers the listener without a call from any
// test. The test framework takes ownership of an appended listener, so it is not deleted here.
const bool kEnglishMessagesAtEachTest = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EnglishMessagesAtEachTest);
    return true;
}();
}  // namespace

TempFolder::TempFolder(const std::wstring& name) {
    wchar_t base[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, base);
    static unsigned counter = 0;
    // Gives names such as "mirelka-1234-1-SDK\" below the temporary folder. Callers rely on the
    // closing backslash when they append file names directly.
    path_ = std::wstring(base) + L"mirelka-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++counter) + (name.empty() ? L"" : L"-" + name) + L"\\";
    // A crashed process with the same id may have left a folder of this name; the test has to
    // start with an empty one.
    RemoveTree(path_);
    MakeFolders(path_);
}

TempFolder::~TempFolder() { RemoveTree(path_); }

void RemoveTree(const std::wstring& folder) {
    std::wstring base = folder;
    if (!base.empty() && base.back() != L'\\')
        base += L'\\';
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((base + L"*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = data.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring full = base + name;
            // A read-only file could not be deleted. The directory check below still uses the
            // attributes found by the search, so this reset does not disturb it.
            SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(full);
            else
                DeleteFileW(full.c_str());
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    SetFileAttributesW(base.c_str(), FILE_ATTRIBUTE_NORMAL);
    // Removes only an empty folder, which is why the content goes first. A failure is not
    // reported.
    RemoveDirectoryW(base.c_str());
}

void MakeFolders(const std::wstring& folder) {
    // The search starts behind the root "C:\": for "C:\a\b\" it creates "C:\a" and then "C:\a\b".
    // Folders that exist already just make the call fail, which is ignored; the last call serves a
    // path without a closing backslash.
    for (size_t at = folder.find(L'\\', 3); at != std::wstring::npos; at = folder.find(L'\\', at + 1))
        CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
    CreateDirectoryW(folder.c_str(), nullptr);
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    const size_t slash = path.find_last_of(L'\\');
    if (slash != std::wstring::npos)
        MakeFolders(path.substr(0, slash + 1));
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file that cannot be created is passed over silently; the test notices it only by the
    // missing content.
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::string Le32(std::uint32_t value) {
    std::string bytes;
    // Lowest byte first: 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string ReadBytes(const std::wstring& path) {
    // Sharing for writing allows a log to be read while another process still has it open. A
    // missing file gives the same empty result as an empty one.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    // At the end of the file the read succeeds with zero bytes, so both conditions are needed.
    while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

// True for folders as well as files.
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(commandLine.c_str(), &count);
    std::vector<std::wstring> result(arguments, arguments + count);
    // The argument array is one block allocated by the system; it is released only after the
    // strings have been copied.
    LocalFree(arguments);
    return result;
}

// Wine 8 reports success for CreateSymbolicLinkW without making a link, so
// there the link is made from the Unix side, as a user would with ln -s.
namespace {
bool MakeLinkToExistingTarget(const std::wstring& link, const std::wstring& target) {
    if (CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) && Exists(link))
        return true;
    using UnixName = char*(CDECL*)(const wchar_t*);
    // Only Wine exports this function, so its absence also tells that this is real Windows.
    const auto unixName =
        reinterpret_cast<UnixName>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name"));
    if (!unixName)
        return false;  // Windows without the right to make links
    const auto unix = [unixName](const std::wstring& path) {
        char* name = unixName(path.c_str());
        std::wstring wide = FromUtf8(name);
        // The name was allocated on the process heap, and freeing it is up to the caller.
        HeapFree(GetProcessHeap(), 0, name);
        return wide;
    };
    std::wstring commandLine = L"/bin/ln -s \"" + unix(target) + L"\" \"" + unix(link) + L"\"";
    STARTUPINFOW startup{.cb = sizeof(startup)};
    PROCESS_INFORMATION process{};
    // The command line is passed as a writable buffer because CreateProcessW may modify it.
    if (!CreateProcessW(L"Z:\\bin\\ln", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Wine does not wait for a Unix process: watch for the link instead.
    for (int i = 0; i < 500 && !Exists(link); ++i)
        Sleep(10);
    return Exists(link);
}
}  // namespace

bool MakeSymbolicLink(const std::wstring& link, const std::wstring& target) {
    if (Exists(target))
        return MakeLinkToExistingTarget(link, target);
    // For a link to a missing target the target is created just for the linking and deleted
    // afterwards, which leaves the link dangling as wanted.
    WriteBytes(target, "");
    const bool made = MakeLinkToExistingTarget(link, target);
    DeleteFileW(target.c_str());
    return made;
}

std::string Utf8(const std::wstring& text) { return common::ToUtf8Replacing(text); }

std::wstring FromUtf8(const std::string& bytes) {
    bool whole = false;
    return common::FromUtf8(bytes, whole);
}

std::wstring TestBinFolder() { return common::ProgramFolder(); }

void PlaceProbe(const std::wstring& path) {
    const size_t slash = path.find_last_of(L'\\');
    MakeFolders(path.substr(0, slash + 1));
    // FALSE lets the copy replace a file that is already there.
    CopyFileW((TestBinFolder() + L"probe.exe").c_str(), path.c_str(), FALSE);
}

std::vector<ProbeRun> WaitForProbe(const std::wstring& path, size_t count, DWORD timeoutMs) {
    std::vector<ProbeRun> runs;
    const DWORD start = GetTickCount();
    for (;;) {
        // Each round parses the whole log afresh, since the previous read may have caught the
        // probe in the middle of writing.
        runs.clear();
        const std::wstring log = FromUtf8(ReadBytes(path + L".log"));
        size_t at = 0;
        for (;;) {
            const size_t cmd = log.find(L"cmdline=", at);
            const size_t cwd = log.find(L"\ncwd=", cmd == std::wstring::npos ? at : cmd);
            if (cmd == std::wstring::npos || cwd == std::wstring::npos)
                break;
            // An entry counts only once the line break after its folder is there, so a
            // half-written one is left for the next round.
            const size_t end = log.find(L'\n', cwd + 1);
            if (end == std::wstring::npos)
                break;
            // The offsets are the lengths of the markers: 8 for "cmdline=" and 5 for "cwd=" with
            // the line break before it.
            runs.push_back({log.substr(cmd + 8, cwd - cmd - 8), log.substr(cwd + 5, end - cwd - 5)});
            at = end + 1;
        }
        // When the time is up, the runs found so far are returned, perhaps fewer than count, so
        // callers check the size. The unsigned difference stays right when the tick counter wraps
        // around.
        if (runs.size() >= count || GetTickCount() - start > timeoutMs)
            return runs;
        Pump(50);
    }
}

// Starts the probe once more as a marker and returns the runs logged before it. This shows that a
// tool was not started without waiting for a timeout: if the marker is the only run, the result is
// empty.
std::vector<ProbeRun> ProbeRunsSoFar(const std::wstring& path) {
    std::wstring commandLine = L"\"" + path + L"\" probe-runs-so-far";
    STARTUPINFOW startup{.cb = sizeof(startup)};
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        ADD_FAILURE() << "the probe " << Utf8(path) << " did not start";
        return {};
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::vector<ProbeRun> runs = WaitForProbe(path, 1);
    const auto ours = std::find_if(runs.begin(), runs.end(), [&](const ProbeRun& run) {
        return run.commandLine.find(L"probe-runs-so-far") != std::wstring::npos;
    });
    EXPECT_NE(ours, runs.end()) << "the probe recorded no run";
    // Drops the marker and whatever follows it.
    runs.erase(ours, runs.end());
    return runs;
}

MessageLanguageScope::MessageLanguageScope(int language) { common::SetMessageLanguage(language); }
// Goes back to English, not to the language set before, so an inner scope would also end the
// effect of an outer one.
MessageLanguageScope::~MessageLanguageScope() { common::SetMessageLanguage(common::kEnglish); }

ErrorCapture::ErrorCapture() {
    // The sink keeps a pointer to this object, so the destructor has to reset it before the list
    // of messages is gone.
    ui::Application::setErrorSink([this](const std::wstring& message) { messages.push_back(message); });
}

ErrorCapture::~ErrorCapture() { ui::Application::setErrorSink(nullptr); }

namespace {
struct PendingAnswer {
    // The windows visible when the answer was ordered; they are never taken for the awaited one.
    std::set<HWND> known;
    std::function<void(HWND)> act;
    UINT_PTR timer = 0;
};
// There is one slot: ordering another answer discards one that is still waiting.
PendingAnswer* gPending = nullptr;

std::set<HWND> VisibleThreadWindows() {
    std::set<HWND> windows;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM param) -> BOOL {
            if (IsWindowVisible(hwnd))
                reinterpret_cast<std::set<HWND>*>(param)->insert(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Called when the thread dispatches timer messages, which a modal dialog's own loop does too. That
// is how a dialog gets answered while the code that opened it is still blocked.
void CALLBACK LookForWindow(HWND, UINT, UINT_PTR, DWORD) {
    if (!gPending)
        return;
    for (HWND hwnd : VisibleThreadWindows()) {
        // A disabled window cannot be operated yet and is looked at again at the next tick.
        if (gPending->known.count(hwnd) || !IsWindowEnabled(hwnd))
            continue;
        // The slot is emptied and the timer stopped before act runs, so act may itself order the
        // answer to a following window or dispatch messages without being called twice.
        PendingAnswer* pending = gPending;
        gPending = nullptr;
        KillTimer(nullptr, pending->timer);
        pending->act(hwnd);
        delete pending;
        return;
    }
}
}  // namespace

void AnswerNextWindow(std::function<void(HWND)> act) {
    delete gPending;
    // The visible windows are recorded now, so the order has to be given before the awaited window
    // opens.
    gPending = new PendingAnswer{VisibleThreadWindows(), std::move(act)};
    // Without a window the system picks the timer's id, and only the return value tells it.
    gPending->timer = SetTimer(nullptr, 0, 20, LookForWindow);
}

void AnswerInputBox(const std::wstring& text, int button, std::wstring* shownText) {
    // The text is copied into the callback, but shownText is just a pointer: its target must live
    // until the box has been answered.
    AnswerNextWindow([=](HWND box) {
        const HWND field = FindChild(box, L"Edit");
        if (shownText)
            *shownText = TextOf(field);
        SetWindowTextW(field, text.c_str());
        PressDialogButton(box, button);
    });
}

void PressDialogButton(HWND dialog, int id) {
    // Posted, not sent, so that the dialog's loop handles the press after the timer callback has
    // returned.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

HWND FindChild(HWND parent, const wchar_t* className, const wchar_t* text) {
    // The enumeration takes a plain function pointer, so the lambda cannot capture; the criteria
    // and the result travel through this struct instead.
    struct Search {
        const wchar_t* className;
        const wchar_t* text;
        HWND found;
    } search{className, text, nullptr};
    EnumChildWindows(
        parent,
        [](HWND hwnd, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            wchar_t name[64];
            GetClassNameW(hwnd, name, 64);
            if (_wcsicmp(name, s->className) != 0)
                return TRUE;
            if (s->text && TextOf(hwnd) != s->text)
                return TRUE;
            s->found = hwnd;
            // Ends the enumeration, so the first match wins. Class names are compared without
            // regard to case, the text exactly; a null text matches any window.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    // The announced length may exceed the real one, so the string is cut to what was copied.
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

void Pump(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    // The body runs at least once, so Pump(0) handles what is waiting and returns.
    do {
        ui::Application::processMessages();
        // Sleeps until a message arrives, at most 10 ms, instead of spinning.
        if (milliseconds)
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
}

}  // namespace testing_support

namespace testing_support {

DWORD RunProgramCopy(const std::wstring& program, const std::wstring& exe, const std::wstring& parameters,
                     const ProgramOptions& options) {
    CopyFileW((TestBinFolder() + program).c_str(), exe.c_str(), FALSE);
    // The child can write to the output file only through an inheritable handle.
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE output = options.outputPath.empty() ? INVALID_HANDLE_VALUE
                                               : CreateFileW(options.outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                                             &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW startup{sizeof(startup)};
    if (output != INVALID_HANDLE_VALUE) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output;
        startup.hStdError = output;
    }
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + exe + L"\" " + parameters;
    const BOOL started =
        CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, output != INVALID_HANDLE_VALUE, 0, nullptr,
                       options.workingFolder.empty() ? nullptr : options.workingFolder.c_str(), &startup, &process);
    // The child has its own inherited handle; ours is not needed any longer, whether the start
    // succeeded or not.
    if (output != INVALID_HANDLE_VALUE)
        CloseHandle(output);
    if (!started)
        return ~0u;
    const DWORD start = GetTickCount();
    // Wakes every 50 ms, so that watch can act while the program runs and the time limit is
    // checked.
    while (WaitForSingleObject(process.hProcess, 50) == WAIT_TIMEOUT) {
        if (options.watch)
            options.watch();
        if (GetTickCount() - start > options.timeoutMs) {
            TerminateProcess(process.hProcess, 99);
            // Termination is only requested by the call above; waiting makes sure that the process
            // has ended and its exit code, here 99, is final.
            WaitForSingleObject(process.hProcess, INFINITE);
            break;
        }
    }
    DWORD code = ~0u;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return code;
}

}  // namespace testing_support
