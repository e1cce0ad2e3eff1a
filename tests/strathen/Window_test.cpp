#include <gtest/gtest.h>

#include <memory>

#include "StrathenTestSupport.h"
#include "Unit1.h"
#include "common/Error.h"
#include "common/Launch.h"
#include "ui/Application.h"
#include "ui/FileDialog.h"

using namespace bspview;
using namespace testing_support;
using namespace strathen_test;

namespace {

// An SDK folder with the program's script file in it, and the window of a
// Strathen.exe that would sit there.
class StrathenWindow : public ::testing::Test {
protected:
    StrathenWindow() { WriteBytes(sdk / L"Strathen.scr", ""); }

    TForm1& open() {
        form = std::make_unique<TForm1>(sdk.path(), sdk / L"Strathen.exe");
        form->show();
        return *form;
    }

    TempFolder sdk;
    std::unique_ptr<TForm1> form;
};

}  // namespace

TEST_F(StrathenWindow, OpensAtItsDesignedPlaceWithTheDefaults) {
    TForm1& f = open();
    RECT window;
    GetWindowRect(f.hwnd(), &window);
    EXPECT_EQ(window.left, ui::Scale(205));
    EXPECT_EQ(window.top, ui::Scale(125));
    RECT client;
    GetClientRect(f.hwnd(), &client);
    EXPECT_EQ(client.right, ui::Scale(633));
    EXPECT_EQ(client.bottom, ui::Scale(417));
    EXPECT_EQ(f.text(), L"Strathen");

    EXPECT_EQ(f.Resolution.item(f.Resolution.selectedIndex()), L"640x480");
    EXPECT_EQ(f.BPP.item(f.BPP.selectedIndex()), L"16 bpp");
    EXPECT_EQ(f.Herz.item(f.Herz.selectedIndex()), L"60 Hz");
    EXPECT_FALSE(f.FullScreen.checked());
    EXPECT_TRUE(f.Lighting.checked());
    EXPECT_EQ(f.BrightnessDisplay.text(), L"0.8");
    EXPECT_EQ(f.GammaDisplay.text(), L"1.0");
    EXPECT_EQ(f.MovmentSpeedDisplay.text(), L"2");
    EXPECT_EQ(f.MouseSensinivityDisplay.text(), L"0.15");
    EXPECT_EQ(f.TransparencyDisplay.text(), L"80");
    EXPECT_FALSE(f.SpecTextures.checked());
    EXPECT_FALSE(f.Transparency.enabled());
    EXPECT_FALSE(f.TransparencyVal.enabled());
    EXPECT_FALSE(f.TransparencyDisplay.enabled());
    EXPECT_EQ(f.EdgesVal.selectedIndex(), 0);
    EXPECT_EQ(f.EdgesVal.item(0), L"off");
    EXPECT_EQ(f.BSP.text(), L"");
    EXPECT_EQ(f.SpawnEntity.text(), L"info_player_start");
    EXPECT_EQ(f.HLEXE_Path.text(), L"");
    EXPECT_EQ(f.HLEXE_Set.text(), L"Browse...");
    EXPECT_EQ(f.BSPc.text(), L".bsp");
    EXPECT_EQ(f.CollectSettings(), BspViewSettings{});
}

TEST_F(StrathenWindow, ControlsInGroupBoxesArePlacedRelativeToThem) {
    TForm1& f = open();
    // GroupBox2 (8, 128) holds GroupBox2_Sub1 (8, 16), which holds BPP (136, 16).
    RECT bpp;
    GetWindowRect(f.BPP.hwnd(), &bpp);
    MapWindowPoints(nullptr, f.hwnd(), reinterpret_cast<POINT*>(&bpp), 2);
    EXPECT_EQ(bpp.left, ui::Scale(8 + 8 + 136));
    EXPECT_EQ(bpp.top, ui::Scale(128 + 16 + 16));
    // The launch buttons stand on the form itself, beside GroupBox1.
    RECT launch;
    GetWindowRect(f.BSPview.hwnd(), &launch);
    MapWindowPoints(nullptr, f.hwnd(), reinterpret_cast<POINT*>(&launch), 2);
    EXPECT_EQ(launch.left, ui::Scale(328));
    EXPECT_EQ(launch.top, ui::Scale(56));
}

TEST_F(StrathenWindow, StoredValuesAreShownWithTheirDisplays) {
    WriteBytes(sdk / L"hl.exe", "MZ");
    const std::wstring game = sdk.path().substr(0, sdk.path().size() - 1);
    WriteBytes(sdk / L"Strathen.ini",
               "[General]\nSpawnEntity=my_spawn\nPath=" + Utf8(game) +
                   "\n[BSP_view]\nResolution=9\nBPP=1\nHerz=3\nFullScreen=1\nLighting=0\nMouseInvert=1\nNoClip=1\n"
                   "SpecialTexturesTransparency=0\nSpecialTextures=1\nBrightness=10\nGamma=20\nMovmentSpeed=1\n"
                   "MouseSensitivity=20\nEdges=1\nLoadBSP=c1a0\n");
    TForm1& f = open();
    EXPECT_EQ(f.Resolution.selectedIndex(), -1);
    EXPECT_EQ(f.TransparencyDisplay.text(), L"0");  // the designed position: no change, still shown
    EXPECT_EQ(f.BrightnessDisplay.text(), L"1.0");
    EXPECT_EQ(f.GammaDisplay.text(), L"2.0");
    EXPECT_EQ(f.MovmentSpeedDisplay.text(), L"1");
    EXPECT_EQ(f.MouseSensinivityDisplay.text(), L"1.0");
    EXPECT_TRUE(f.Transparency.enabled());
    EXPECT_TRUE(f.TransparencyVal.enabled());
    EXPECT_TRUE(f.TransparencyDisplay.enabled());
    EXPECT_EQ(f.HLEXE_Path.text(), game);
    EXPECT_EQ(f.SpawnEntity.text(), L"my_spawn");

    BspViewSettings expected;
    expected.SpawnEntity = L"my_spawn";
    expected.Path = game;
    expected.Resolution = kNone;
    expected.BPP = 1;
    expected.Herz = 3;
    expected.FullScreen = expected.MouseInvert = expected.NoClip = expected.SpecialTextures = true;
    expected.Lighting = false;
    expected.SpecialTexturesTransparency = 0;
    expected.Brightness = 10;
    expected.Gamma = 20;
    expected.MovmentSpeed = 1;
    expected.MouseSensitivity = 20;
    expected.Edges = 1;
    expected.LoadBSP = L"c1a0";
    EXPECT_EQ(f.CollectSettings(), expected);

    // The check box switches the transparency controls with it.
    f.SpecTextures.click();
    EXPECT_FALSE(f.Transparency.enabled());
    EXPECT_FALSE(f.TransparencyVal.enabled());
    EXPECT_FALSE(f.TransparencyDisplay.enabled());
    f.SpecTextures.click();
    EXPECT_TRUE(f.TransparencyVal.enabled());
}

TEST_F(StrathenWindow, TrackBarDisplaysFollowEveryChange) {
    TForm1& f = open();
    // The user's key press reaches the handler through the form's WM_HSCROLL.
    SendMessageW(f.MouseSensinivityVal.hwnd(), WM_KEYDOWN, VK_RIGHT, 0);
    SendMessageW(f.MouseSensinivityVal.hwnd(), WM_KEYUP, VK_RIGHT, 0);
    EXPECT_EQ(f.MouseSensinivityVal.position(), 4);
    EXPECT_EQ(f.MouseSensinivityDisplay.text(), L"0.2");
    SendMessageW(f.MouseSensinivityVal.hwnd(), WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(f.MouseSensinivityDisplay.text(), L"0.15");

    f.BrightnessVal.setPosition(5);
    EXPECT_EQ(f.BrightnessDisplay.text(), L"0.5");
    f.GammaVal.setPosition(15);
    EXPECT_EQ(f.GammaDisplay.text(), L"1.5");
    f.MovmentSpeedVal.setPosition(4);
    EXPECT_EQ(f.MovmentSpeedDisplay.text(), L"4");
    f.TransparencyVal.setPosition(300);  // kept inside the range
    EXPECT_EQ(f.TransparencyDisplay.text(), L"255");
    f.MouseSensinivityVal.setPosition(2);
    EXPECT_EQ(f.MouseSensinivityDisplay.text(), L"0.1");

    // What is written is what is displayed.
    PlaceProbe(sdk / L"BSP_view.exe");
    f.BSPview.click();
    const std::string view = ReadBytes(sdk / L"BSP_view.cfg");
    for (const char* line : {"$brightness 0.5\r\n", "$gamma_adjust 1.5\r\n", "$movement_speed 4\r\n",
                             "$mouse_sensitivity 0.1\r\n", "$special_texture_transparency 255\r\n"})
        EXPECT_NE(view.find(line), std::string::npos) << line;
    WaitForProbe(sdk / L"BSP_view.exe");
}

TEST_F(StrathenWindow, TextsFollowTheLanguageAndTheEdgeModeSurvives) {
    const struct {
        const char* language;
        const wchar_t* browse;
        const wchar_t* edgeMode;
    } cases[] = {
        {"0", L"Browse...", L"on, slower/more visible lines"},
        {"1", L"Огляд...", L"увімкнено, повільно/добра видимість ліній"},
        {"2", L"Обзор...", L"включено, медленно/хорошая видимость линий"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        WriteBytes(sdk / L"Strathen.ini", std::string("[General]\nLanguage=") + c.language + "\n[BSP_view]\nEdges=2\n");
        TForm1& f = open();
        EXPECT_EQ(f.HLEXE_Set.text(), c.browse);
        EXPECT_EQ(f.EdgesVal.selectedIndex(), 2);
        EXPECT_EQ(f.EdgesVal.item(2), c.edgeMode);
        EXPECT_EQ(f.EdgesVal.count(), 3);
        EXPECT_EQ(f.GroupBox2.text(), L"BSP_view");
    }
}

TEST_F(StrathenWindow, TheLanguageMayComeFromTheSuitesSettingsFile) {
    WriteBytes(sdk / L"Strathen.def", "[LanguageCustomFile]\nEnabled=1\nName=SDKConfig.ini\n");
    WriteBytes(sdk / L"SDKConfig.ini", "[General]\nLanguage=2\n");
    WriteBytes(sdk / L"Strathen.ini", "[General]\nLanguage=1\n");
    TForm1& f = open();
    EXPECT_EQ(f.BSPview.text(), L"Запуск BSP_view");
    EXPECT_EQ(f.Console.text(), L"Открыть консоль для BSP_slicer и BSP_tool");
}

TEST_F(StrathenWindow, AnUnknownLanguageClosesTheWindow) {
    WriteBytes(sdk / L"Strathen.ini", "[General]\nLanguage=5\n");
    TForm1& f = open();
    Pump(100);
    EXPECT_FALSE(IsWindowVisible(f.hwnd()));
    EXPECT_EQ(f.HLEXE_Set.text(), L"");  // no text was set
}

TEST_F(StrathenWindow, BrowsingTakesTheFolderOfTheChosenFile) {
    TForm1& f = open();
    std::vector<std::wstring> answer;
    ui::FileDialogArgs asked;
    ui::SetFileDialogAnswer([&](const ui::FileDialogArgs& args, bool) {
        asked = args;
        return answer;
    });
    answer = {L"C:\\Games\\Half-Life\\hl.exe"};
    f.HLEXE_Set.click();
    EXPECT_EQ(f.HLEXE_Path.text(), L"C:\\Games\\Half-Life");
    EXPECT_EQ(asked.title, L"Open hl.exe");
    EXPECT_EQ(asked.filter, L"Half-Life executable (hl.exe)|hl.exe");
    EXPECT_TRUE(asked.fileMustExist);
    answer = {L"D:\\hl.exe"};
    f.HLEXE_Set.click();
    EXPECT_EQ(f.HLEXE_Path.text(), L"D:");
    answer = {};  // cancelled
    f.HLEXE_Set.click();
    EXPECT_EQ(f.HLEXE_Path.text(), L"D:");
    ui::SetFileDialogAnswer(nullptr);

    PlaceProbe(sdk / L"BSP_view.exe");
    f.BSPview.click();
    EXPECT_EQ(ReadBytes(sdk / L"BSP_slicer.cfg"), "$halflife_dir D:\r\n");
    WaitForProbe(sdk / L"BSP_view.exe");
}

// A stored game folder the window cannot see (a drive not mounted, a share
// offline) shows as an empty field; today Launch then stored the empty
// field over it. It stays unless the user changes the field.
TEST_F(StrathenWindow, AGameFolderItCannotSeeStaysUnlessTheFieldChanges) {
    const std::wstring unseen = L"Q:\\Offline\\Half-Life";
    const struct {
        const char* what;
        const wchar_t* typed;  // nullptr: the field is left alone
        std::wstring stored;
    } cases[] = {
        {"field left alone", nullptr, unseen},
        {"field changed", L"C:\\Games\\Half-Life", L"C:\\Games\\Half-Life"},
    };
    PlaceProbe(sdk / L"BSP_view.exe");
    size_t launches = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(sdk / L"Strathen.ini", "[General]\r\nPath=" + Utf8(unseen) + "\r\n");
        TForm1& f = open();
        EXPECT_EQ(f.HLEXE_Path.text(), L"");
        if (c.typed)
            f.HLEXE_Path.setText(c.typed);
        f.BSPview.click();
        WaitForProbe(sdk / L"BSP_view.exe", ++launches);
        EXPECT_NE(ReadBytes(sdk / L"Strathen.ini").find("Path=" + Utf8(c.stored) + "\r\n"), std::string::npos);
        EXPECT_EQ(ReadBytes(sdk / L"BSP_slicer.cfg"), "$halflife_dir " + Utf8(c.stored) + "\r\n");
    }
}

TEST_F(StrathenWindow, LaunchingTheViewerWritesEverythingThenStartsIt) {
    const std::wstring viewer = sdk / L"BSP_view.exe";
    PlaceProbe(viewer);
    TForm1& f = open();
    f.BSPview.click();
    EXPECT_EQ(ReadBytes(sdk / L"BSP_slicer.cfg"), "$halflife_dir \r\n");
    EXPECT_EQ(ReadBytes(sdk / L"BSP_tool.cfg"), "$spawnpoint info_player_start\r\n$halflife_dir \r\n");
    EXPECT_EQ(ReadBytes(sdk / L"BSP_view.cfg"), Crlf(DefaultViewerLines()));
    EXPECT_EQ(ReadBytes(sdk / L"Strathen.ini"), Crlf(DefaultSettingsLines()));
    const auto runs = WaitForProbe(viewer);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NE(runs[0].commandLine.find(viewer), std::wstring::npos) << Utf8(runs[0].commandLine);
    EXPECT_EQ(runs[0].workingFolder + L"\\", sdk.path());
    EXPECT_TRUE(f.visible());  // the window stays open
}

TEST_F(StrathenWindow, TheConsoleIsAskedForByNameInTheSdkFolder) {
    // The shell looks for a bare program name in the working folder first, so
    // a probe called cmd.exe there shows what the request named and where.
    const std::wstring console = sdk / L"cmd.exe";
    PlaceProbe(console);
    TForm1& f = open();
    f.SpawnEntity.setText(L"info_player_deathmatch");
    f.Console.click();
    EXPECT_EQ(ReadBytes(sdk / L"BSP_tool.cfg"), "$spawnpoint info_player_deathmatch\r\n$halflife_dir \r\n");
    auto viewerLines = DefaultViewerLines();
    viewerLines.back() = "$spawnpoint info_player_deathmatch";
    EXPECT_EQ(ReadBytes(sdk / L"BSP_view.cfg"), Crlf(viewerLines));
    EXPECT_EQ(ReadBspSettings(sdk / L"Strathen.ini").SpawnEntity, L"info_player_deathmatch");
    const auto runs = WaitForProbe(console);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].workingFolder + L"\\", sdk.path());
}

TEST_F(StrathenWindow, WithoutTheScriptNothingIsStartedAndTheSettingsStay) {
    DeleteFileW((sdk / L"Strathen.scr").c_str());
    WriteBytes(sdk / L"BSP_view.cfg", "old view");
    WriteBytes(sdk / L"Strathen.ini", "[General]\r\nSpawnEntity=old\r\n");
    PlaceProbe(sdk / L"BSP_view.exe");
    PlaceProbe(sdk / L"cmd.exe");
    ErrorCapture errors;
    TForm1& f = open();
    f.SpawnEntity.setText(L"new");
    f.BSPview.click();
    f.Console.click();
    ASSERT_EQ(errors.messages.size(), 2u);
    for (const auto& message : errors.messages) {
        EXPECT_NE(message.find(sdk / L"Strathen.scr"), std::wstring::npos) << Utf8(message);
        EXPECT_NE(message.find(common::SystemMessage(ERROR_FILE_NOT_FOUND)), std::wstring::npos);
    }
    EXPECT_EQ(ReadBytes(sdk / L"BSP_slicer.cfg"), "$halflife_dir \r\n");
    EXPECT_EQ(ReadBytes(sdk / L"BSP_tool.cfg"), "$spawnpoint new\r\n$halflife_dir \r\n");
    EXPECT_EQ(ReadBytes(sdk / L"BSP_view.cfg"), "old view");
    EXPECT_EQ(ReadBytes(sdk / L"Strathen.ini"), "[General]\r\nSpawnEntity=old\r\n");
    EXPECT_TRUE(WaitForProbe(sdk / L"BSP_view.exe", 1, 1000).empty());
    EXPECT_TRUE(WaitForProbe(sdk / L"cmd.exe", 1, 0).empty());
    EXPECT_TRUE(f.visible());
}

TEST_F(StrathenWindow, AFailedLaunchIsReportedAfterTheFilesAreWritten) {
    ErrorCapture errors;
    TForm1& f = open();
    f.BSPview.click();  // no BSP_view.exe in the folder
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0],
              ui::Application::withFullStop(common::CannotStartMessage(sdk / L"BSP_view.exe", ERROR_FILE_NOT_FOUND)));
    EXPECT_EQ(ReadBytes(sdk / L"Strathen.ini"), Crlf(DefaultSettingsLines()));
}

// Such text was written as '?' into every file; now no file changes at all.
TEST_F(StrathenWindow, TextWindows1251CannotHoldIsRefusedBeforeAnyFileIsWritten) {
    const wchar_t* files[] = {L"BSP_slicer.cfg", L"BSP_tool.cfg", L"BSP_view.cfg", L"Strathen.ini"};
    for (const wchar_t* name : files)
        WriteBytes(sdk / name, "old");
    PlaceProbe(sdk / L"BSP_view.exe");
    ErrorCapture errors;
    TForm1& f = open();
    const struct {
        ui::Window& field;
        std::wstring text;
        const wchar_t* namedFile;  // the first file the text goes into
    } cases[] = {
        {f.HLEXE_Path, L"C:\\Jeu \u00C9t\u00E9", L"BSP_slicer.cfg"},
        {f.SpawnEntity, L"\u03A9_start", L"BSP_tool.cfg"},
        {f.BSP, L"de_\u65E5", L"BSP_view.cfg"},
    };
    for (const auto& c : cases) {
        c.field.setText(c.text);
        errors.messages.clear();
        f.BSPview.click();
        c.field.setText(L"");
        ASSERT_EQ(errors.messages.size(), 1u) << Utf8(c.text);
        EXPECT_NE(errors.messages[0].find(L"\"" + c.text + L"\""), std::wstring::npos) << Utf8(errors.messages[0]);
        EXPECT_NE(errors.messages[0].find(sdk / c.namedFile), std::wstring::npos) << Utf8(errors.messages[0]);
        for (const wchar_t* name : files)
            EXPECT_EQ(ReadBytes(sdk / name), "old") << Utf8(name) << " after " << Utf8(c.text);
    }
    EXPECT_TRUE(WaitForProbe(sdk / L"BSP_view.exe", 1, 1000).empty());
}
