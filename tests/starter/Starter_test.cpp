/*
 * Runs a copy of the starter in a temporary folder and checks how it launches SDK\Bramnet.exe
 * beneath that folder. With a probe in the hub's place, the starter must exit with 0 and the
 * probe's record shows the command line and working folder it got. With no hub there, the starter
 * must exit with 1, and the text of its message box is captured before the box is dismissed.
 */
#include <gtest/gtest.h>

#include "common/Error.h"
#include "common/Launch.h"
#include "tests/support/TestSupport.h"

using namespace testing_support;

namespace {

// Runs Velmar.exe copied into root; act is called with each message box it
// shows. Returns the exit code.
DWORD RunStarter(const std::wstring& root, const std::function<void(HWND)>& act = {}) {
    return RunProgramCopy(L"Velmar.exe", root + L"Velmar.exe", L"",
                          {.workingFolder = root, .watch = [&] {
                               // Answer the box once it is shown whole, its text set.
                               if (HWND box = FindWindowW(L"#32770", L"Launcher"); box && act && IsWindowVisible(box)) {
                                   // act comes before the OK press because the text can be read
                                   // only while the box exists. Without act the box is left
                                   // unanswered.
                                   act(box);
                                   PressDialogButton(box, IDOK);
                               }
                           }});
}

std::wstring BoxText(HWND box) {
    std::wstring text;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32];
        GetClassNameW(child, name, 32);
        // A message box icon is also a Static control but has no text, so the length check keeps
        // it from replacing the message.
        if (_wcsicmp(name, L"Static") == 0 && GetWindowTextLengthW(child) > 0)
            text = TextOf(child);
    }
    return text;
}

}  // namespace

TEST(Starter, StartsTheHubWithTheSdkFolderAsWorkingFolder) {
    TempFolder root(L"\u0413\u0440\u0430 Half-Life");
    PlaceProbe(root / L"SDK\\Bramnet.exe");
    EXPECT_EQ(RunStarter(root.path()), 0u);
    const auto runs = WaitForProbe(root / L"SDK\\Bramnet.exe");
    // Stops the test here on a wrong count, since runs[0] is read next.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].workingFolder, root / L"SDK");
    EXPECT_NE(runs[0].commandLine.find(root / L"SDK\\Bramnet.exe"), std::wstring::npos) << runs[0].commandLine;
}

TEST(Starter, WithoutTheHubItReportsTheSystemsMessageAndEnds) {
    TempFolder root;
    std::wstring shown;
    EXPECT_EQ(RunStarter(root.path(), [&](HWND box) { shown = BoxText(box); }), 1u);
    const std::wstring hub = root / L"SDK\\Bramnet.exe";
    const std::wstring notFound = common::CannotStartMessage(hub, ERROR_FILE_NOT_FOUND);
    const std::wstring noPath = common::CannotStartMessage(hub, ERROR_PATH_NOT_FOUND);
    // rfind(x, 0) == 0 is a prefix test. Either error code is accepted because the SDK folder is
    // not created here, not just the hub.
    EXPECT_TRUE(shown.rfind(notFound, 0) == 0 || shown.rfind(noPath, 0) == 0)
        << testing_support::Utf8(shown) << " / " << testing_support::Utf8(notFound);
}

// The refusal speaks the language of the hub's settings beside the hub.
TEST(Starter, ReportsInTheLanguageChosenInTheHub) {
    TempFolder root;
    WriteBytes(root / L"SDK\\SDKConfig.ini", "[General]\r\nLanguage=2\r\n");
    std::wstring shown;
    EXPECT_EQ(RunStarter(root.path(), [&](HWND box) { shown = BoxText(box); }), 1u);
    // Only the text up to the colon is compared, so the wording of the reason after it may vary.
    EXPECT_EQ(shown.rfind(L"Не удаётся запустить \"" + (root / L"SDK\\Bramnet.exe") + L"\": ", 0), 0u) << Utf8(shown);
}
