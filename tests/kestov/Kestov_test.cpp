/*
 * Runs the launcher form from the picked sprite to the started tool and checks what the tool
 * received. A temporary SDK folder holds a probe under the tool's name, a scripted answer takes
 * the place of the file dialog, and the probe's recorded runs give back the command line and
 * working folder. The form's run ends with 0 when the tool was started or the dialog cancelled,
 * and with 1 when the name was refused or the launch failed. Dialog answers and error sinks are
 * installed globally, so they must be in place before the form runs and be taken away before the
 * objects they refer to are gone.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "SpriteTool.h"
#include "Unit1.h"
#include "common/Error.h"
#include "common/Launch.h"
#include "tests/support/TestSupport.h"
#include "ui/Application.h"
#include "ui/WorkArea.h"

using namespace testing_support;

namespace {

// A temporary SDK folder with blanks and Cyrillic in its path, holding the
// probe as spr_attrib.exe (unless told otherwise) and SDKConfig.ini when a
// language line is given.
class SdkFolder {
public:
    // An empty sdkConfig means that no SDKConfig.ini is written at all, which is a case of its own
    // for the language tests. Without the tool, tool() still names its place, so a test can put a
    // file of its own there.
    explicit SdkFolder(bool withTool = true, const std::string& sdkConfig = {}) {
        if (withTool)
            PlaceProbe(tool());
        if (!sdkConfig.empty())
            WriteBytes(folder_ / L"SDKConfig.ini", sdkConfig);
    }
    std::wstring path() const { return folder_.path(); }
    std::wstring tool() const { return folder_ / L"spr_attrib.exe"; }

private:
    TempFolder folder_{L"\u0421\u043F\u0440\u0430\u0439\u0442 SDK"};
};

// Answers the open dialog with files (none: cancelled) and keeps what it
// was asked with.
struct DialogAnswer {
    // The callback keeps the address of this object, so the object must stay where it is while
    // installed. The files are captured by value, which lets callers pass a temporary list.
    explicit DialogAnswer(const std::vector<std::wstring>& files) {
        ui::SetFileDialogAnswer([this, files](const ui::FileDialogArgs& args, bool save) {
            asked.push_back(args);
            askedToSave = save;
            return files;
        });
    }
    // Without this, a dialog opened by a later test would call into a destroyed object.
    ~DialogAnswer() { ui::SetFileDialogAnswer(nullptr); }
    std::vector<ui::FileDialogArgs> asked;
    bool askedToSave = false;
};

bool EndsWith(const std::wstring& text, const std::wstring& tail) {
    // The length is compared first because the subtraction is unsigned: for a text shorter than
    // the tail it would wrap, and compare would throw.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST(Kestov, RefusesASpriteFileThatWouldEndItsQuotes) {
    // The second path holds a null character after its first letter. The explicit length of 6
    // keeps it and the ".spr" behind it; without the length the string would end at "a".
    for (const std::wstring& path : {std::wstring(L"a.spr\" /evil \"b.spr"), std::wstring(L"a\0.spr", 6)}) {
        try {
            spriteattr::SpriteToolRequest(L"C:\\SDK\\", path);
            ADD_FAILURE() << Utf8(path);
        } catch (const common::Error& e) {
            // Searching backwards from position 0 can match only at the start, so this checks the
            // beginning of the message and leaves the reason after the colon open.
            EXPECT_EQ(e.message().rfind(L"Cannot hand \"" + path + L"\" to spr_attrib.exe: ", 0), 0u)
                << Utf8(e.message());
        }
    }
}

TEST(Kestov, StartsTheToolFromTheSdkFolderOnThePickedFile) {
    SdkFolder sdk;
    // The file need not exist: a name typed into the dialog is passed on.
    const std::wstring sprite = L"D:\\sprites\\fire 1.spr";
    DialogAnswer answer({sprite});
    ErrorCapture errors;
    spriteattr::TForm1 form(sdk.path());
    EXPECT_EQ(ui::RunWithoutShowing(form), 0);

    // The tool is a process of its own and may record its run after the form has already ended,
    // hence the wait.
    const auto runs = WaitForProbe(sdk.tool());
    ASSERT_EQ(runs.size(), 1u);
    // The raw tail shows that the quotes are there; the split below shows that the name with its
    // blank arrives as one argument and not as two.
    EXPECT_TRUE(EndsWith(runs[0].commandLine, L" \"D:\\sprites\\fire 1.spr\"")) << Utf8(runs[0].commandLine);
    const auto arguments = SplitCommandLine(runs[0].commandLine);
    ASSERT_EQ(arguments.size(), 2u) << Utf8(runs[0].commandLine);
    // Windows paths do not depend on case, so a different spelling of the same path must not fail
    // the test.
    EXPECT_EQ(_wcsicmp(arguments[0].c_str(), sdk.tool().c_str()), 0) << Utf8(arguments[0]);
    EXPECT_EQ(arguments[1], sprite);
    EXPECT_EQ(runs[0].workingFolder + L"\\", sdk.path());
    EXPECT_TRUE(errors.messages.empty());

    ASSERT_EQ(answer.asked.size(), 1u);
    EXPECT_FALSE(answer.askedToSave);
    EXPECT_FALSE(answer.asked[0].fileMustExist);
    EXPECT_FALSE(answer.asked[0].multiSelect);
    // The window holds nothing for the user: it is never shown.
    EXPECT_FALSE(IsWindowVisible(form.hwnd()));
}

TEST(Kestov, PassesACyrillicNameWithBlanksByteForByte) {
    SdkFolder sdk;
    const std::wstring sprite = sdk.path() + L"\u0432\u043E\u0433\u043E\u043D\u044C \u0406\u0457.spr";
    WriteBytes(sprite, "sprite");
    DialogAnswer answer({sprite});
    spriteattr::TForm1 form(sdk.path());
    EXPECT_EQ(ui::RunWithoutShowing(form), 0);
    const auto runs = WaitForProbe(sdk.tool());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(EndsWith(runs[0].commandLine, L" \"" + sprite + L"\"")) << Utf8(runs[0].commandLine);
    // The form keeps its launch request after the run. The parameters hold only the quoted sprite,
    // while the command line that the probe sees has the program in front of it.
    EXPECT_EQ(form.FileRun1.parameters, L"\"" + sprite + L"\"");
    EXPECT_EQ(form.FileRun1.fileName, sdk.tool());
    EXPECT_EQ(form.FileRun1.directory, sdk.path());
    EXPECT_EQ(form.FileRun1.operation, L"open");
    EXPECT_EQ(form.FileRun1.showCommand, SW_SHOWNORMAL);
}

TEST(Kestov, DialogTextsFollowTheStoredLanguage) {
    struct Case {
        std::string sdkConfig;  // empty: no SDKConfig.ini
        std::wstring title, filter;
    };
    const std::wstring english = L"Sprite file (*.spr)|*.spr";
    const std::wstring cyrillic = L"\u0424\u0430\u0439\u043B \u0441\u043F\u0440\u0430\u0439\u0442\u0430 (*.spr)|*.spr";
    // A value that is not a number falls back to English just as a missing file does. The fourth
    // case also shows that section and key are found in lower case and that 0x2 is read as 2.
    const Case cases[] = {
        {"", L"Open sprite file", english},
        {"[General]\r\nLanguage=abc\r\n", L"Open sprite file", english},
        {"[General]\r\nLanguage=1\r\n",
         L"\u0412\u0456\u0434\u043A\u0440\u0438\u0442\u0438 \u0444\u0430\u0439\u043B "
         L"\u0441\u043F\u0440\u0430\u0439\u0442\u0430",
         cyrillic},
        {"[general]\r\nlanguage=0x2\r\n",
         L"\u041E\u0442\u043A\u0440\u044B\u0442\u044C \u0444\u0430\u0439\u043B "
         L"\u0441\u043F\u0440\u0430\u0439\u0442\u0430",
         cyrillic},
        // Unknown index: the designed texts, so the system's own title.
        {"[General]\r\nLanguage=7\r\n", L"", english},
    };
    for (const Case& c : cases) {
        SdkFolder sdk(true, c.sdkConfig);
        // No files means cancelled, so the loop starts no tool; the dialog's title and filter are
        // recorded before the answer is given.
        DialogAnswer answer({});
        spriteattr::TForm1 form(sdk.path());
        EXPECT_EQ(ui::RunWithoutShowing(form), 0);
        ASSERT_EQ(answer.asked.size(), 1u);
        EXPECT_EQ(answer.asked[0].title, c.title) << c.sdkConfig;
        EXPECT_EQ(answer.asked[0].filter, c.filter) << c.sdkConfig;
    }
}

TEST(Kestov, CancellingStartsNothingAndEnds) {
    SdkFolder sdk;
    DialogAnswer answer({});
    ErrorCapture errors;
    spriteattr::TForm1 form(sdk.path());
    EXPECT_EQ(ui::RunWithoutShowing(form), 0);
    // No run is expected, so the record is read as it stands instead of being waited for.
    EXPECT_TRUE(ProbeRunsSoFar(sdk.tool()).empty());
    EXPECT_TRUE(errors.messages.empty());
}

TEST(Kestov, AFailedLaunchIsShownAfterTheWindowIsAskedToClose) {
    // The tool is there but an empty file: the shell refuses it.
    SdkFolder sdk(false);
    WriteBytes(sdk.tool(), "");
    DialogAnswer answer({L"C:\\fire.spr"});
    spriteattr::TForm1 form(sdk.path());
    std::vector<std::wstring> shown;
    bool closeWasRequested = false;
    ui::Application::setErrorSink([&](const std::wstring& message) {
        shown.push_back(message);
        MSG pending;
        // PM_NOREMOVE leaves the close request in the queue, so that looking at it here does not
        // take it from the form, which still has to end by it.
        closeWasRequested = PeekMessageW(&pending, form.hwnd(), WM_CLOSE, WM_CLOSE, PM_NOREMOVE);
    });
    EXPECT_EQ(ui::RunWithoutShowing(form), 1);
    // The sink refers to local variables, so it is removed right after the run and before the
    // first ASSERT, which could leave the test early.
    ui::Application::setErrorSink(nullptr);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(closeWasRequested);
    // The system's reason differs between Windows versions and Wine.
    const std::wstring start = common::CannotStartMessage(sdk.tool(), ERROR_BAD_FORMAT);
    // The error code above serves only to get a complete message. Cut off right behind the tool's
    // path, the text no longer depends on the reason that the system gives.
    const std::wstring prefix = start.substr(0, start.find(sdk.tool()) + sdk.tool().size());
    EXPECT_EQ(shown[0].rfind(prefix, 0), 0u) << Utf8(shown[0]);
}

// The refusal speaks the language of the hub's choice.
TEST(Kestov, ANameWithAQuoteIsRefusedAndNothingStarts) {
    SdkFolder sdk(true, "[General]\r\nLanguage=1\r\n");
    // Put between quotes as it is, this name would reach the tool as two arguments, C:\a.spr and
    // C:\other.spr.
    DialogAnswer answer({L"C:\\a.spr\" \"C:\\other.spr"});
    ErrorCapture errors;
    spriteattr::TForm1 form(sdk.path());
    EXPECT_EQ(ui::RunWithoutShowing(form), 1);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(
        errors.messages[0].rfind(L"Не вдається передати \"C:\\a.spr\" \"C:\\other.spr\" програмі spr_attrib.exe: ", 0),
        0u)
        << Utf8(errors.messages[0]);
    EXPECT_TRUE(ProbeRunsSoFar(sdk.tool()).empty());
}

// The system's own dialog, answered through its controls: a typed name of a
// file that does not exist is accepted and handed on.
TEST(Kestov, TheRealDialogAcceptsATypedNameOfAMissingFile) {
    SdkFolder sdk(true, "[General]\r\nLanguage=2\r\n");
    const std::wstring sprite = sdk.path() + L"new sprite.spr";
    std::wstring title;
    RECT placed{}, workArea{};
    // Set up before the run, because the dialog keeps the run from returning until it is answered.
    // Title and position are taken in here too, as the window is gone afterwards.
    AnswerNextWindow([&](HWND dialog) {
        title = TextOf(dialog);
        GetWindowRect(dialog, &placed);
        workArea = ui::WorkAreaOf(dialog);
        HWND name = GetDlgItem(dialog, 0x47C);  // cmb13, the file name box
        if (!name)
            name = GetDlgItem(dialog, 0x480);  // edt1 in older layouts
        // A full path makes the result independent of the folder in which the dialog happens to
        // open.
        SetWindowTextW(name, sprite.c_str());
        PressDialogButton(dialog, IDOK);
    });
    spriteattr::TForm1 form(sdk.path());
    EXPECT_EQ(ui::RunWithoutShowing(form), 0);
    EXPECT_EQ(title,
              L"\u041E\u0442\u043A\u0440\u044B\u0442\u044C \u0444\u0430\u0439\u043B "
              L"\u0441\u043F\u0440\u0430\u0439\u0442\u0430");
    // The dialog is all the user sees of the program: it opens in the middle.
    const auto centre = ui::CentredOnWorkArea(workArea, placed.right - placed.left, placed.bottom - placed.top);
    // The centre is worked out from the dialog's own measured size, so only its position is left
    // to compare.
    EXPECT_EQ(placed.left, centre.left);
    EXPECT_EQ(placed.top, centre.top);
    const auto runs = WaitForProbe(sdk.tool());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(EndsWith(runs[0].commandLine, L" \"" + sprite + L"\"")) << Utf8(runs[0].commandLine);
}
