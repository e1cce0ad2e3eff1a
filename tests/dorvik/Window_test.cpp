/*
 * Works the real window TForm1 through its buttons and checks what the user would see and what
 * reaches the disk. A fixture answers the file dialogs and collects error messages, so maps enter
 * the list the way a user adds them. With a probe in the place of resgen.exe the run button must
 * hand over one exact command line; with no such program the window makes the RES files itself.
 * That work and the packaging go on after the click returns, so those tests pump messages until
 * the form says it is done. The last test builds its own forms to check the texts for several
 * language settings.
 */
#include <gtest/gtest.h>

#include "common/Error.h"
#include "common/Launch.h"
#include "resgen/Parameters.h"
#include "resgen/Unit1.h"
#include "GameFiles.h"
#include "tests/support/TestSupport.h"
#include "ui/FileDialog.h"
#include "ui/WorkArea.h"

using namespace testing_support;
using resgen::TForm1;

namespace {

class DorvikWindow : public ::testing::Test {
protected:
    DorvikWindow() {
        // Stands in for the open dialog: it records what was asked and returns the prepared paths.
        // An empty answer counts as a cancelled dialog.
        ui::SetFileDialogAnswer([this](const ui::FileDialogArgs& args, bool save) {
            asked.push_back(args);
            EXPECT_FALSE(save);
            std::vector<std::wstring> answer = std::move(nextAnswer);
            // A moved-from vector has no promised content. Clearing it makes an answer serve one
            // dialog only.
            nextAnswer.clear();
            return answer;
        });
        form.show();
    }
    // The handler holds a pointer to this fixture, so it is taken away before the members are
    // destroyed.
    ~DorvikWindow() override { ui::SetFileDialogAnswer(nullptr); }

    void Add(std::vector<std::wstring> maps) {
        // Must be set before the click, since the dialog is asked and answered within it.
        nextAnswer = std::move(maps);
        form.Button1.click();
    }

    // Declared before the form, whose path is built from it, and destroyed after it. The blank in
    // the folder name makes the command lines depend on correct quoting.
    TempFolder sdk_{L"Dorvik SDK"};
    std::vector<ui::FileDialogArgs> asked;
    std::vector<std::wstring> nextAnswer;
    ErrorCapture errors;
    // Declared last, so it is destroyed first, while the folder and the error capture still exist.
    TForm1 form{sdk_ / L"Dorvik.exe"};
};

TEST_F(DorvikWindow, AddsSeveralMapsAtOnceAndFollowsTheListWithTheRunButton) {
    EXPECT_EQ(form.text(), L"Dorvik");
    EXPECT_FALSE(form.Button4.enabled());

    Add({L"C:\\maps\\a.bsp", L"C:\\maps\\b.bsp", L"C:\\maps\\c.bsp"});
    // ASSERT, because the lines below index into asked.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].multiSelect);
    EXPECT_TRUE(asked[0].fileMustExist);
    EXPECT_EQ(asked[0].title, L"Open BSP file");
    EXPECT_EQ(asked[0].filter, L"BSP file (*.bsp)|*.bsp");
    EXPECT_TRUE(form.Button4.enabled());

    Add({L"C:\\maps\\a.bsp"});  // duplicates are kept
    Add({});                    // cancelled
    EXPECT_EQ(form.ListBox1.items(), (std::vector<std::wstring>{L"C:\\maps\\a.bsp", L"C:\\maps\\b.bsp",
                                                                L"C:\\maps\\c.bsp", L"C:\\maps\\a.bsp"}));

    form.Button2.click();  // nothing selected
    EXPECT_EQ(form.ListBox1.count(), 4);
    form.ListBox1.selectAsUser(1);
    // Removes by position: b.bsp at index 1 goes and both entries of a.bsp stay.
    form.Button2.click();
    EXPECT_EQ(form.ListBox1.items(),
              (std::vector<std::wstring>{L"C:\\maps\\a.bsp", L"C:\\maps\\c.bsp", L"C:\\maps\\a.bsp"}));
    EXPECT_TRUE(form.Button4.enabled());

    form.Button3.click();
    EXPECT_EQ(form.ListBox1.count(), 0);
    EXPECT_FALSE(form.Button4.enabled());
    form.Button3.click();  // clearing an empty list changes nothing

    Add({L"C:\\maps\\only.bsp"});
    form.ListBox1.selectAsUser(0);
    // Deleting the last map must turn the run button off just as clearing the list does.
    form.Button2.click();
    EXPECT_FALSE(form.Button4.enabled());
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(DorvikWindow, ShowsCentredWithABoldRunButton) {
    RECT r;
    GetWindowRect(form.hwnd(), &r);
    // The expected place is worked out from the window's real size and the work area it is on, so
    // the test holds for any screen.
    const auto centred = ui::CentredOnWorkArea(ui::WorkAreaOf(form.hwnd()), r.right - r.left, r.bottom - r.top);
    EXPECT_EQ(r.left, centred.left);
    EXPECT_EQ(r.top, centred.top);
    LOGFONTW run{}, add{};
    // WM_GETFONT gives the font that the button really uses, and GetObjectW reads its weight.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.Button4.hwnd(), WM_GETFONT, 0, 0)), sizeof(run), &run);
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.Button1.hwnd(), WM_GETFONT, 0, 0)), sizeof(add), &add);
    EXPECT_GE(run.lfWeight, FW_BOLD);
    EXPECT_LT(add.lfWeight, FW_BOLD);
}

TEST_F(DorvikWindow, RunStartsTheGeneratorWithEveryMap) {
    const std::wstring resgen = sdk_ / L"resgen.exe";
    // With a file at this path the window starts it instead of writing the RES files itself. The
    // probe leaves behind the command line and folder it was started with.
    PlaceProbe(resgen);
    // Blanks, letters outside ASCII and a repeated map, which must all arrive unchanged and in
    // order.
    const std::vector<std::wstring> maps{L"D:\\my maps\\x.bsp", L"D:\\Мапи\\Карта 1.bsp", L"D:\\my maps\\x.bsp"};
    Add(maps);
    form.Button4.click();
    ASSERT_TRUE(errors.messages.empty()) << Utf8(errors.messages[0]);
    const auto runs = WaitForProbe(resgen);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].commandLine, L"\"" + resgen +
                                       L"\" -f \"D:\\my maps\\x.bsp\" -f \"D:\\Мапи\\Карта 1.bsp\" "
                                       L"-f \"D:\\my maps\\x.bsp\" -o");
    // The reported folder has no closing backslash, while path() has one.
    EXPECT_EQ(runs[0].workingFolder + L"\\", sdk_.path());
    EXPECT_EQ(form.ListBox1.items(), maps);  // the list stays
}

TEST_F(DorvikWindow, RunWithManyMapsPassesThemAll) {
    const std::wstring resgen = sdk_ / L"resgen.exe";
    PlaceProbe(resgen);
    std::vector<std::wstring> maps;
    std::wstring expected = L"\"" + resgen + L"\"";
    // Gives about 9,500 characters of arguments, and the closing -o must still be there.
    for (int i = 0; i < 200; ++i) {
        maps.push_back(L"C:\\Half-Life\\valve\\maps\\map number " + std::to_wstring(i) + L".bsp");
        expected += L" -f \"" + maps.back() + L"\"";
    }
    Add(maps);
    form.Button4.click();
    const auto runs = WaitForProbe(resgen);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].commandLine, expected + L" -o");
}

// Maps whose command line, with the program and its zero, is length long.
std::vector<std::wstring> MapsForCommandLine(const std::wstring& program, size_t length) {
    // The 6 are the two quotes around the program, the three characters of " -o" and the closing
    // zero. The length must exceed the program by more than this, or the unsigned subtraction
    // wraps.
    size_t left = length - (program.size() + 6);  // "program" -o and the zero
    std::vector<std::wstring> maps;
    constexpr size_t kArgument = 250;  // -f "D:\maps\...bsp" and a blank
    while (left > 0) {
        // Anything below 500 goes whole to the last map: 620 is split into 250 and 370. Cutting
        // off 250 again would leave a rest of 120, and a rest can get shorter than the 18
        // characters that the fixed parts need.
        const size_t argument = left < 2 * kArgument ? left : kArgument;
        // 6 stands for -f, two blanks and two quotes, 12 for "D:\maps\" and ".bsp", so an argument
        // of 250 gets 232 letters.
        maps.push_back(L"D:\\maps\\" + std::wstring(argument - 6 - 12, L'm') + L".bsp");
        left -= argument;
    }
    return maps;
}

TEST_F(DorvikWindow, RunHandsOverTheLongestCommandLineWindowsTakesWhole) {
    const std::wstring resgen = sdk_ / L"resgen.exe";
    PlaceProbe(resgen);
    Add(MapsForCommandLine(resgen, resgen::kMaxCommandLine));
    form.Button4.click();
    ASSERT_TRUE(errors.messages.empty()) << Utf8(errors.messages[0]);
    const auto runs = WaitForProbe(resgen);
    ASSERT_EQ(runs.size(), 1u);
    // The limit counts the closing zero, which size() leaves out.
    EXPECT_EQ(runs[0].commandLine.size() + 1, resgen::kMaxCommandLine);
    EXPECT_EQ(runs[0].commandLine,
              resgen::GeneratorCommandLine(resgen, resgen::BuildGeneratorParameters(form.ListBox1.items())));
}

TEST_F(DorvikWindow, RunRefusesACommandLineOneCharacterTooLongSayingHowManyMapsFit) {
    const std::wstring resgen = sdk_ / L"resgen.exe";
    PlaceProbe(resgen);
    // One character over the limit. The surplus lies in the last map, so the line without it fits
    // and the message must offer one map fewer than the list holds.
    const std::vector<std::wstring> maps = MapsForCommandLine(resgen, resgen::kMaxCommandLine + 1);
    Add(maps);
    form.Button4.click();
    ASSERT_EQ(errors.messages.size(), 1u);
    const std::wstring fit = std::to_wstring(maps.size() - 1) + L" of " + std::to_wstring(maps.size()) + L" maps";
    EXPECT_NE(errors.messages[0].find(fit), std::wstring::npos) << Utf8(errors.messages[0]);
    EXPECT_NE(errors.messages[0].find(L"\"" + resgen + L"\""), std::wstring::npos);
    EXPECT_NE(errors.messages[0].find(L"32768"), std::wstring::npos);

    // The message follows the window's language.
    form.SetLanguageTexts(common::kUkrainian);
    form.Button4.click();
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_NE(errors.messages[1].find(L"перші " + std::to_wstring(maps.size() - 1) + L" з " +
                                      std::to_wstring(maps.size()) + L" карт"),
              std::wstring::npos)
        << Utf8(errors.messages[1]);
    // Gives a wrongly started probe time to leave its log before the test looks for it.
    Pump(500);
    EXPECT_FALSE(Exists(resgen + L".log"));
    EXPECT_EQ(form.ListBox1.items(), maps);
}

// With no generator in the SDK, the run writes the RES files itself, off the
// window's thread, and shows a result per map below the buttons.
TEST_F(DorvikWindow, WithoutTheGeneratorTheRunWritesTheResFilesItself) {
    form.Button4.click();  // empty list: nothing happens
    EXPECT_TRUE(errors.messages.empty());
    TempFolder game;
    const std::wstring maps = game / L"mymod\\maps\\";
    WriteBytes(maps + L"a.bsp", dorvik_test::MapBytes("{ \"classname\" \"worldspawn\" }\n"
                                                      "{ \"classname\" \"cycler\" \"model\" \"models/m.mdl\" }",
                                                      {}));
    // The map asks for models/m.mdl; the RES file must carry the letter case found on disk,
    // models/M.mdl.
    WriteBytes(game / L"mymod\\models\\M.mdl", dorvik_test::ModelBytes({}));
    WriteBytes(maps + L"b.bsp", "VBSP");
    // Lets the test see that a refused map leaves its earlier RES file alone.
    WriteBytes(maps + L"b.res", "kept\r\n");
    form.SetLanguageTexts(common::kRussian);
    Add({maps + L"a.bsp", maps + L"b.bsp"});
    form.Button4.click();
    // The click returns while the run is still going. Until it ends, the same button offers to
    // cancel.
    EXPECT_TRUE(form.generating());
    EXPECT_EQ(form.Button4.text(), L"Отмена");
    EXPECT_TRUE(form.Progress.visible());
    // The window's thread has to handle messages for the end of the run to show. The bound keeps a
    // stuck run from holding up the tests.
    for (int i = 0; i < 400 && form.generating(); ++i)
        Pump(25);
    ASSERT_FALSE(form.generating());
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(form.Button4.text(), L"Сделать!");
    EXPECT_FALSE(form.Progress.visible());
    // A good map gives one line, a refused one two: the fault with the full path, then that
    // nothing was written.
    EXPECT_EQ(form.Results.items(),
              (std::vector<std::wstring>{L"a: записан \"" + maps + L"a.res\", в нём 1 файл",
                                         L"\"" + maps +
                                             L"b.bsp\" — карта BSP версии VBSP (Source); читаются только "
                                             L"карты Half-Life, BSP версии 30",
                                         L"b: ничего не записано"}));
    EXPECT_EQ(ReadBytes(maps + L"a.res"), "// Written by Dorvik for a.bsp\r\nmodels/M.mdl\r\n");
    EXPECT_EQ(ReadBytes(maps + L"b.res"), "kept\r\n");
    EXPECT_FALSE(Exists(sdk_ / L"resgen.exe"));
}

// The package button: the selected map (or the only one) in a zip the user
// names, written off the window's thread, the result below the buttons.
TEST_F(DorvikWindow, PackageWritesTheSelectedMapsZip) {
    TempFolder game;
    const std::wstring maps = game / L"mymod\\maps\\";
    WriteBytes(maps + L"a.bsp", dorvik_test::MapBytes("{ \"classname\" \"worldspawn\" }", {}));
    WriteBytes(maps + L"b.bsp", dorvik_test::MapBytes("{ \"classname\" \"worldspawn\" }", {}));
    Add({maps + L"a.bsp", maps + L"b.bsp"});
    bool asksWhich = false;
    // Set up before the click, because the message box holds the click until it is answered.
    AnswerNextWindow([&](HWND box) {
        asksWhich = FindChild(box, L"Static", L"Select the map to package in the list") != nullptr;
        PressDialogButton(box, IDOK);
    });
    form.Button5.click();  // two maps, none selected: which one?
    EXPECT_TRUE(asksWhich);
    // The one entry comes from adding the maps above.
    EXPECT_EQ(asked.size(), 1u) << "no save dialog";
    form.ListBox1.setSelectedIndex(1);
    const std::wstring zip = game / L"b.zip";
    // Replaces the handler of the fixture, which expects an open dialog and would fail on a save.
    // The fixture's destructor removes this one too.
    ui::SetFileDialogAnswer([&](const ui::FileDialogArgs& args, bool save) {
        EXPECT_TRUE(save);
        EXPECT_EQ(args.filter, L"Zip archive (*.zip)|*.zip");
        EXPECT_EQ(args.initialFolder, maps);
        return std::vector<std::wstring>{zip};
    });
    form.Button5.click();
    EXPECT_TRUE(form.packaging());
    // Off while the package is written, so a second one cannot be started from the button.
    EXPECT_FALSE(form.Button5.enabled());
    for (int i = 0; i < 400 && form.packaging(); ++i)
        Pump(25);
    ASSERT_FALSE(form.packaging());
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_TRUE(form.Button5.enabled());
    EXPECT_EQ(form.Results.items(), std::vector<std::wstring>{L"b: wrote \"" + zip + L"\" with 2 files"});
    EXPECT_TRUE(Exists(zip));
}

TEST(DorvikTexts, FollowTheLanguageRule) {
    struct Case {
        const char* ini;
        const char* def;
        std::vector<std::wstring> buttons;
        std::wstring title, filter;
    };
    // With no setting the texts are English, and 1 gives Ukrainian. The third case has an empty
    // ini, but its def file sends the program to SDKConfig.ini, where 2 gives Russian. The value 3
    // keeps the English filter but has "Run" on the button and an empty dialog title.
    const Case cases[] = {
        {"", "", {L"Add", L"Delete", L"Clear", L"Do it!"}, L"Open BSP file", L"BSP file (*.bsp)|*.bsp"},
        {"[General]\r\nLanguage=1\r\n",
         "",
         {L"Додати", L"Видалити", L"Очистити", L"Зробити!"},
         L"Відкрити файл BSP",
         L"Файл BSP (*.bsp)|*.bsp"},
        // The redirection file beside the program points at the hub's choice.
        {"",
         "[LanguageCustomFile]\r\nEnabled=1\r\nName=SDKConfig.ini\r\n",
         {L"Добавить", L"Удалить", L"Очистить", L"Сделать!"},
         L"Открыть файл BSP",
         L"Файл BSP (*.bsp)|*.bsp"},
        {"[General]\r\nLanguage=3\r\n", "", {L"Add", L"Delete", L"Clear", L"Run"}, L"", L"BSP file (*.bsp)|*.bsp"},
    };
    for (const Case& c : cases) {
        TempFolder sdk;
        WriteBytes(sdk / L"Dorvik.ini", c.ini);
        WriteBytes(sdk / L"Dorvik.def", c.def);
        // Lies there in every case but must count only when the def file names it; the first case
        // would otherwise come out in Russian.
        WriteBytes(sdk / L"SDKConfig.ini", "[General]\r\nLanguage=2\r\n");
        // Built after the three files are written, since the form finds them by the folder of this
        // program path.
        TForm1 form(sdk / L"Dorvik.exe");
        form.show();
        const std::vector<std::wstring> buttons{form.Button1.text(), form.Button2.text(), form.Button3.text(),
                                                form.Button4.text()};
        EXPECT_EQ(buttons, c.buttons) << c.ini << c.def;
        EXPECT_EQ(form.OpenDialog1.title, c.title);
        EXPECT_EQ(form.OpenDialog1.filter, c.filter);
    }
}

}  // namespace
