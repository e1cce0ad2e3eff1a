/*
 * Clicks the hub's tool panels and checks what the real shell starts, in which folder, and what
 * the user is told when a start fails. A probe program, or a batch file writing the same format,
 * is placed where a panel expects its tool; it logs its command line and working folder, and
 * WaitForProbe reads the log. The kToolPanels table drives the general tests, while the RAD
 * editor, the Pak Explorer and the help pages have their own because files or registry values are
 * involved. Registry changes are made under the current user and removed again by the tests.
 */
#include <optional>
#include <string>

#include "HubFixture.h"
#include "common/Error.h"
#include "common/Launch.h"
#include "ui/Application.h"

using namespace testing_support;
using hub::kToolPanels;
using hub::ToolAction;
using hub::ToolPanel;

namespace {
// Compares case as written, which is why callers ask for both ".exe" and ".EXE". The length is
// checked first, since the subtraction would wrap for a text shorter than the ending.
bool EndsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The table's folders end in a backslash, but a process reports its current folder without one.
std::wstring WithoutTrailingBackslash(std::wstring path) {
    if (!path.empty() && path.back() == L'\\')
        path.pop_back();
    return path;
}

// What the program received behind its own name.
std::wstring Arguments(const std::wstring& commandLine, const std::wstring& program) {
    // The shell may pass the program quoted or bare, so both forms are taken off. If neither
    // matches, the whole line stays and the comparison fails with it in view.
    std::wstring rest = commandLine;
    if (rest.rfind(L"\"" + program + L"\"", 0) == 0)
        rest.erase(0, program.size() + 2);
    else if (rest.rfind(program, 0) == 0)
        rest.erase(0, program.size());
    // Takes one character per turn, from the front while a space stands there and otherwise from
    // the end. A carriage return can be left by the log's line ends.
    while (!rest.empty() && (rest.front() == L' ' || rest.back() == L' ' || rest.back() == L'\r'))
        rest.erase(rest.front() == L' ' ? rest.begin() : rest.end() - 1);
    return rest;
}

std::wstring Trimmed(std::wstring text) {
    while (!text.empty() && (text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return text;
}

// Builds the expected text with the program's own message functions, so that it holds in whatever
// language the system's texts are.
std::wstring NotFound(const std::wstring& path) {
    return ui::Application::withFullStop(common::CannotStartMessage(path, ERROR_FILE_NOT_FOUND));
}

// A batch file that records, in the probe's format, how it was started.
void PlaceRecordingBatch(const std::wstring& path) {
    // %* stands for the arguments and %~f0 for the batch file's full path, so the log lies beside
    // it with ".log" added. The doubled arrows append, so a second start would show as a second
    // run.
    WriteBytes(path, "@echo cmdline=%*>>\"%~f0.log\"\r\n@echo cwd=%CD%>>\"%~f0.log\"\r\n");
}
}  // namespace

// Every program panel starts its own file, without parameters, in its own
// working folder, through the real shell.
TEST_F(HubTest, EveryProgramPanelStartsItsFileInItsFolder) {
    for (const ToolPanel& tool : kToolPanels) {
        // Batch files have their own test below, because they need a recording script in place of
        // the probe.
        if (tool.action == ToolAction::WebPage || (!EndsWith(tool.file, L".exe") && !EndsWith(tool.file, L".EXE")))
            continue;
        SCOPED_TRACE(tool.name);
        const std::wstring file = sdk / tool.file;
        // The probe has to be there before the click, or the shell finds nothing to start.
        PlaceProbe(file);
        (form.get()->*tool.panel).click();
        const auto runs = WaitForProbe(file);
        // ASSERT, since the next lines read runs[0].
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(Arguments(runs[0].commandLine, file), L"") << runs[0].commandLine;
        EXPECT_EQ(runs[0].workingFolder, WithoutTrailingBackslash(sdk / tool.folder));
    }
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(HubTest, BatchFilePanelsRunInTheirFolders) {
    for (const ToolPanel& tool : kToolPanels) {
        if (!EndsWith(tool.file, L".bat"))
            continue;
        SCOPED_TRACE(tool.name);
        const std::wstring file = sdk / tool.file;
        PlaceRecordingBatch(file);
        (form.get()->*tool.panel).click();
        const auto runs = WaitForProbe(file);
        ASSERT_EQ(runs.size(), 1u);
        // The echoed lines may end in a carriage return or space, so both fields are trimmed
        // before they are compared.
        EXPECT_EQ(Trimmed(runs[0].commandLine), L"");
        EXPECT_EQ(Trimmed(runs[0].workingFolder), WithoutTrailingBackslash(sdk / tool.folder));
    }
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(HubTest, EveryWorkingFolderEndsInABackslashAndWebPanelsHoldAddresses) {
    for (const ToolPanel& tool : kToolPanels) {
        SCOPED_TRACE(tool.name);
        if (tool.action == ToolAction::WebPage) {
            EXPECT_EQ(std::wstring(tool.file).rfind(L"https://", 0), 0u);
            // Web panels have no folder at all, so code going through the table must look at the
            // action before it joins `folder` to a path.
            EXPECT_EQ(tool.folder, nullptr);
        } else {
            const std::wstring folder = sdk / tool.folder;
            EXPECT_EQ(folder.back(), L'\\');
        }
    }
}

TEST_F(HubTest, AMissingToolShowsItsPathAndTheSystemsTextAndTheHubGoesOn) {
    form->Mapping_HAMMER.click();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], NotFound(sdk / L"hammer.exe"));

    // A failed start must not hinder the next one: the second tool runs, and the count of messages
    // stays at one.
    PlaceProbe(sdk / L"wc.exe");
    form->Mapping_WORLDCRAFT.click();
    EXPECT_EQ(WaitForProbe(sdk / L"wc.exe").size(), 1u);
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(HubTest, TheSourceFolderPanelHandsTheFolderItselfToTheShell) {
    // With no src folder the shell refuses the folder as it would a file.
    form->coding_folder.click();
    ASSERT_EQ(errors.messages.size(), 1u);
    // The path keeps its backslash: the panel passes the folder itself, not a program to show it.
    EXPECT_EQ(errors.messages[0], NotFound(sdk / L"src\\"));
}

// The RAD file editor starts without the RAD file and the settings file of an
// earlier run; the user's RAD file is kept beside as "newRadFile (N).rad".
// Today both were deleted, also when the editor was missing and nothing
// started.
TEST_F(HubTest, TheRadEditorStartsWithoutTheFilesOfAnEarlierRunAndTheRadFileIsKept) {
    const struct {
        const char* what;
        bool installed;
        const wchar_t* taken;   // a kept RAD file of a run before, or nullptr
        const wchar_t* keptAs;  // nullptr: both files stay where they are
    } cases[] = {
        {"installed", true, nullptr, L"newRadFile (1).rad"},
        {"installed, (1) taken", true, L"newRadFile (1).rad", L"newRadFile (2).rad"},
        {"not installed", false, nullptr, nullptr},
    };
    // The probe's log is not cleared between cases, so the number of runs grows: one after the
    // first case, two after the second.
    size_t starts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what an earlier case left. Without this the numbering would not start at (1), and
        // the last case would find the editor installed.
        for (const wchar_t* name : {L"newRadFile (1).rad", L"newRadFile (2).rad", L"TBLux.exe"})
            DeleteFileW((sdk / name).c_str());
        // Written anew each time, because a successful start moves or removes both files.
        WriteBytes(sdk / L"newRadFile.rad", "the user's RAD file");
        WriteBytes(sdk / L"lux.ini", "settings");
        if (c.taken)
            WriteBytes(sdk / c.taken, "kept before");
        if (c.installed)
            PlaceProbe(sdk / L"TBLux.exe");
        errors.messages.clear();
        form->Mapping_TBLux.click();

        if (c.installed) {
            EXPECT_EQ(WaitForProbe(sdk / L"TBLux.exe", ++starts).size(), starts);
            EXPECT_TRUE(errors.messages.empty());
            EXPECT_FALSE(Exists(sdk / L"newRadFile.rad"));
            EXPECT_FALSE(Exists(sdk / L"lux.ini"));
            // The contents are compared, not just the name, to show that it is the user's file
            // that was kept.
            EXPECT_EQ(ReadBytes(sdk / c.keptAs), "the user's RAD file");
            if (c.taken) {
                // A name already taken must be passed over, not overwritten: with (1) present the
                // file goes to (2).
                EXPECT_EQ(ReadBytes(sdk / c.taken), "kept before");
            }
        } else {
            // With no editor to start, both files must be back under their own names with their
            // contents, and no numbered copy may remain.
            ASSERT_EQ(errors.messages.size(), 1u);
            EXPECT_EQ(errors.messages[0], NotFound(sdk / L"TBLux.exe"));
            EXPECT_EQ(ReadBytes(sdk / L"newRadFile.rad"), "the user's RAD file");
            EXPECT_EQ(ReadBytes(sdk / L"lux.ini"), "settings");
            EXPECT_FALSE(Exists(sdk / L"newRadFile (1).rad"));
        }
        WIN32_FIND_DATAW found;
        // The settings file may be set aside under a name of this pattern during the start. None
        // may remain, whether the start worked or failed.
        const HANDLE search = FindFirstFileW((sdk / L"lux.ini.~*").c_str(), &found);
        EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "a moved settings file is left";
        if (search != INVALID_HANDLE_VALUE)
            FindClose(search);
    }
}

namespace {
constexpr wchar_t kPakKey[] = L"Software\\QuakeStuff\\PakExplorer\\Options";

void SetAssociatePak(DWORD value) {
    // Creates the key as well if it is not there yet.
    RegSetKeyValueW(HKEY_CURRENT_USER, kPakKey, L"AssociatePak", REG_DWORD, &value, sizeof(value));
}

std::optional<DWORD> AssociatePak() {
    DWORD value = 0, size = sizeof(value), type = 0;
    // Asks for any type and checks it afterwards, so a value stored as something other than a
    // DWORD counts as absent, just like a missing one.
    if (RegGetValueW(HKEY_CURRENT_USER, kPakKey, L"AssociatePak", RRF_RT_ANY, &type, &value, &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}
}  // namespace

TEST_F(HubTest, ThePakExplorerStartsWithItsAssociationSwitchedOff) {
    // Starts without the key, so that a 0 found after the click can only have been written by it.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QuakeStuff");
    form->content_PakExpl.click();  // missing tool: the value is written all the same
    EXPECT_EQ(AssociatePak(), std::optional<DWORD>(0));
    ASSERT_EQ(errors.messages.size(), 1u);

    // Set back to 1, as otherwise the 0 from the first click would hide a second click that writes
    // nothing.
    SetAssociatePak(1);
    PlaceProbe(sdk / L"PakExpl.exe");
    form->content_PakExpl.click();
    EXPECT_EQ(WaitForProbe(sdk / L"PakExpl.exe").size(), 1u);
    EXPECT_EQ(AssociatePak(), std::optional<DWORD>(0));
    EXPECT_EQ(errors.messages.size(), 1u);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QuakeStuff");
}

// A value that cannot be set stops the start with the system's reason, so
// that the user can tell what is wrong.
TEST_F(HubTest, APakExplorerSettingThatCannotBeWrittenSaysWhyAndStartsNothing) {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QuakeStuff");
    HKEY parent = nullptr;
    // Below a volatile key no lasting key can be created.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\QuakeStuff", 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &parent, nullptr),
              ERROR_SUCCESS);
    // Closing the handle does not remove the key; it stays volatile until it is deleted below.
    RegCloseKey(parent);
    // The tool is present, so only the registry failure can keep it from starting.
    PlaceProbe(sdk / L"PakExpl.exe");
    form->content_PakExpl.click();
    // Removed before the checks, because a failing ASSERT leaves the test at once and would leave
    // the volatile key behind for later tests.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QuakeStuff");
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0],
              L"Failed to set data for 'AssociatePak': " + common::SystemMessage(ERROR_CHILD_MUST_BE_VOLATILE));
    // The probe writes its log when it runs, so no log means that nothing was started.
    EXPECT_FALSE(Exists(sdk / L"PakExpl.exe.log"));
}

// HTML pages open in whatever the class root names for their type: here a
// probe, through a scratch class root.
TEST_F(HubTest, HelpPagesOpenInTheirFoldersThroughTheShell) {
    const std::wstring viewer = sdk / L"viewer\\viewer.exe";
    PlaceProbe(viewer);
    HKEY scratch = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\MirelkaHubTestClasses", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &scratch, nullptr),
              ERROR_SUCCESS);
    // Both paths are quoted because either may contain spaces; the shell puts the page's path in
    // place of %1.
    const std::wstring command = L"\"" + viewer + L"\" \"%1\"";
    for (const wchar_t* type : {L".htm", L".html"}) {
        // The size is in bytes and counts the ending zero: 11 letters and the zero, two bytes
        // each, make 24.
        RegSetKeyValueW(scratch, type, nullptr, REG_SZ, L"MirelkaPage", 24);
    }
    RegSetKeyValueW(scratch, L"MirelkaPage\\shell\\open\\command", nullptr, REG_SZ, command.c_str(),
                    static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    // Redirects the class root for this process only, so the user's real file associations are
    // neither used nor changed.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, scratch);

    WriteBytes(sdk / L"Orbek!\\index.htm", "<html></html>");
    WriteBytes(sdk / L"tools\\documentation.html", "<html></html>");
    form->orvlink.click();
    form->HL_ZHLT.click();
    // Both starts are awaited while the redirection still holds.
    const auto runs = WaitForProbe(viewer, 2);

    // Undone before the first ASSERT, so that a failure cannot leave later tests with the scratch
    // class root.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    RegCloseKey(scratch);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\MirelkaHubTestClasses");

    ASSERT_EQ(runs.size(), 2u);
    // Each viewer starts on its own: the two may record in either order.
    const bool inOrder = runs[0].commandLine.find(L"Orbek!\\index.htm") != std::wstring::npos;
    // Picks each run by the page in its command line, so the checks below do not depend on which
    // viewer wrote first.
    const auto& page = runs[inOrder ? 0 : 1];
    const auto& documentation = runs[inOrder ? 1 : 0];
    EXPECT_NE(page.commandLine.find(L"Orbek!\\index.htm"), std::wstring::npos) << page.commandLine;
    EXPECT_EQ(page.workingFolder, sdk / L"Orbek!");
    EXPECT_NE(documentation.commandLine.find(L"tools\\documentation.html"), std::wstring::npos)
        << documentation.commandLine;
    EXPECT_EQ(documentation.workingFolder, sdk / L"tools");
    EXPECT_TRUE(errors.messages.empty());
}
