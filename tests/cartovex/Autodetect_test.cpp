// The autodetection window and the main window's part around it: the search
// beside the game executable, Accept and Cancel, and the program-wide keys
// pressed inside it.
#include <gtest/gtest.h>

#include <algorithm>

#include "Installation.h"
#include "common/Error.h"
#include "ui/FileDialog.h"

using namespace cartovex_test;
using namespace testing_support;
using gamecfg::GameConfig;

namespace {

int EntryNamed(const gamecfg::TForm2& window, const std::wstring& name) {
    for (int i = 0; i < window.CheckListBox1.count(); ++i)
        if (window.CheckListBox1.item(i) == name)
            return i;
    return -1;
}

class Autodetect : public ::testing::Test {
protected:
    void SetUp() override {
        valve = install.config(L"valve", L"Half-Life", L"halflife.fgd");
        cstrike = install.config(L"cstrike", L"Counter-Strike", L"cstrike.fgd");
        mymod = install.config(L"mymod", L"mymod (unrecognized)", L"");
        install.writeConfigs(ListOf({valve}));
    }
    // Autodetect, then Search from the path the main window puts in.
    gamecfg::TForm2& openAndSearch(gamecfg::TForm1& form) {
        form.Button4.click();
        Pump();
        form.Form2().Button2.click();
        return form.Form2();
    }
    void check(gamecfg::TForm2& window, const std::wstring& name) {
        const int entry = EntryNamed(window, name);
        ASSERT_GE(entry, 0) << name;
        window.CheckListBox1.setChecked(entry, true);
    }

    Installation install;
    GameConfig valve, cstrike, mymod;
    ErrorCapture errors;
};

}  // namespace

TEST_F(Autodetect, ShowsItselfWithTheGamePathInsteadOfTheMainWindow) {
    Editor editor(install);
    auto& form = editor.form;
    form.Button4.click();
    Pump();
    EXPECT_TRUE(form.Form2().visible());
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(form.Form2().text(), L"Autodetecting...");
    EXPECT_EQ(form.Form2().LabeledEdit1.text(), install.root + L"hl.exe");
    EXPECT_EQ(form.Form2().Button3.text(), L"Accept");
    EXPECT_EQ(form.Form2().Label1.text(), L"Found mods:");
    // The Search button follows the path field as it is typed.
    EXPECT_TRUE(form.Form2().Button2.enabled());
    form.Form2().LabeledEdit1.setText(install.root + L"hl2.exe");
    EXPECT_FALSE(form.Form2().Button2.enabled());
    form.Form2().LabeledEdit1.setText(install.root + L"hl.exe");
    EXPECT_TRUE(form.Form2().Button2.enabled());
}

TEST_F(Autodetect, APathEndingInABackslashGivesTwoBeforeTheExecutable) {
    WriteBytes(install.sdk + L"SDKConfig.ini", Utf8(L"[General]\r\nPath=" + install.root + L"\r\n"));
    Editor editor(install);
    editor.form.Button4Click();
    EXPECT_EQ(editor.form.Form2().LabeledEdit1.text(), install.root + L"\\hl.exe");
}

TEST_F(Autodetect, SearchListsTheVisibleModFoldersAndMakesTheirMapSourceFolders) {
    Editor editor(install);
    auto& window = openAndSearch(editor.form);
    std::vector<std::wstring> names;
    for (int i = 0; i < window.CheckListBox1.count(); ++i) {
        names.push_back(window.CheckListBox1.item(i));
        EXPECT_FALSE(window.CheckListBox1.checked(i));
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Counter-Strike", L"Half-Life", L"mymod (unrecognized)"}));
    ASSERT_EQ(window.FoundConfigs.size(), 3u);
    EXPECT_EQ(window.FoundConfigs[static_cast<size_t>(EntryNamed(window, L"Counter-Strike"))], cstrike);
    for (const wchar_t* mod : {L"valve", L"cstrike", L"mymod"})
        EXPECT_TRUE(Exists(install.root + mod + L"\\mapsrc")) << mod;
    EXPECT_FALSE(Exists(install.root + L"hiddenmod\\mapsrc"));
    EXPECT_FALSE(Exists(install.root + L"systemmod\\mapsrc"));
}

TEST_F(Autodetect, EveryFoundModLaunchesTheExecutableOfThePathField) {
    // An installation without a valve folder, whose mod has an executable
    // of its own: the path field still wins.
    TempFolder other(L"standalone");
    WriteBytes(other / L"game.exe", "MZ");
    WriteBytes(other / L"solo.exe", "MZ");
    WriteBytes(other / L"solo\\liblist.gam", "game \"Solo\"\r\n");
    Editor editor(install);
    editor.form.Button4Click();
    auto& window = editor.form.Form2();
    window.LabeledEdit1.setText(other / L"game.exe");
    window.Button2.click();
    ASSERT_EQ(window.FoundConfigs.size(), 1u);
    const GameConfig& solo = window.FoundConfigs[0];
    EXPECT_EQ(solo.Name, L"solo (unrecognized)");
    EXPECT_EQ(solo.GameExe, other / L"game.exe");
    EXPECT_EQ(solo.BaseGameFolder, other / L"solo");
    EXPECT_EQ(solo.ModFolder, L"");
}

TEST_F(Autodetect, AcceptAddsTheCheckedModsToTheFileAsItIsOnDiskThen) {
    Editor editor(install);
    auto& form = editor.form;
    auto& window = openAndSearch(form);
    check(window, L"Counter-Strike");
    check(window, L"mymod (unrecognized)");
    // Written by someone else meanwhile: the main window reads it afresh.
    install.writeConfigs(ListOf({valve, valve}));
    window.Button3.click();
    Pump();
    EXPECT_TRUE(form.visible());
    EXPECT_FALSE(window.visible());
    EXPECT_FALSE(window.Accepted);
    // The found entries keep the directory's order.
    const bool csFirst = EntryNamed(window, L"Counter-Strike") < EntryNamed(window, L"mymod (unrecognized)");
    EXPECT_EQ(install.fileBytes(),
              csFirst ? BytesOf({valve, valve, cstrike, mymod}) : BytesOf({valve, valve, mymod, cstrike}));
    EXPECT_EQ(form.CFGList.count(), 4);
    EXPECT_TRUE(errors.messages.empty());

    // Opened again, the window still holds the last search and its marks;
    // accepting at once adds the same mods again.
    form.Button4Click();
    EXPECT_EQ(window.CheckListBox1.count(), 3);
    window.Button3.click();
    Pump();
    EXPECT_EQ(form.Configs.ConfigCount(), 6);
}

// Coming back, the file is read afresh. Without one the accepted mods make
// it; one that cannot be read whole is left alone, so nothing unread is lost.
TEST_F(Autodetect, AcceptWritesAMissingFileButNotOneReadOnlyInPart) {
    Editor editor(install);
    auto& form = editor.form;
    auto& window = openAndSearch(form);
    check(window, L"Counter-Strike");
    DeleteFileW(install.gameCfg().c_str());
    window.Button3.click();
    Pump();
    EXPECT_TRUE(form.visible());
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(L"GameCfg.wc"), std::wstring::npos) << errors.messages[0];
    EXPECT_EQ(install.fileBytes(), BytesOf({cstrike}));

    const std::string whole = BytesOf({valve, valve});
    const std::string cut = whole.substr(0, whole.size() - 100);
    WriteBytes(install.gameCfg(), cut);
    form.Button4Click();
    window.Button3.click();
    Pump();
    EXPECT_TRUE(form.visible());
    // Why the checked mod was not added, the read error included.
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_NE(errors.messages[1].find(L"was not read completely"), std::wstring::npos);
    EXPECT_NE(errors.messages[1].find(L"the file ends before the last of the game configurations it counts"),
              std::wstring::npos);
    EXPECT_EQ(install.fileBytes(), cut);
}

TEST_F(Autodetect, CancelCloseBoxAndAcceptingNothingAddNothingButRewriteTheFile) {
    Editor editor(install);
    auto& form = editor.form;
    const std::vector<std::pair<const char*, std::function<void(gamecfg::TForm2&)>>> ways = {
        {"cancel", [](gamecfg::TForm2& w) { w.Button4.click(); }},
        {"escape", [](gamecfg::TForm2& w) { PostMessageW(w.LabeledEdit1.hwnd(), WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"close box", [](gamecfg::TForm2& w) { PostMessageW(w.hwnd(), WM_CLOSE, 0, 0); }},
        {"accept nothing",
         [](gamecfg::TForm2& w) {
             for (int i = 0; i < w.CheckListBox1.count(); ++i)
                 w.CheckListBox1.setChecked(i, false);
             w.Button3.click();
         }},
    };
    for (const auto& [way, close] : ways) {
        auto& window = openAndSearch(form);
        check(window, L"Counter-Strike");
        WriteBytes(install.gameCfg(), BytesOf({valve}) + "bytes behind the last configuration");
        close(window);
        Pump(100);
        EXPECT_TRUE(form.visible()) << way;
        EXPECT_EQ(install.fileBytes(), BytesOf({valve})) << way;
    }
}

TEST_F(Autodetect, MoreThan255AreRefusedWithAMessageAndTheRestIsKept) {
    gamecfg::ConfigList almostFull;
    for (int i = 0; i < gamecfg::kMaxConfigs - 1; ++i)
        almostFull.AddConfig(valve);
    install.writeConfigs(almostFull);
    Editor editor(install);
    auto& window = openAndSearch(editor.form);
    check(window, L"Counter-Strike");
    check(window, L"mymod (unrecognized)");
    window.Button3.click();
    Pump();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(L"255"), std::wstring::npos) << errors.messages[0];
    gamecfg::ConfigList written;
    ASSERT_TRUE(gamecfg::GameCfgFromBytes(install.fileBytes(), written));
    EXPECT_EQ(written.ConfigCount(), 255);
    EXPECT_EQ(editor.form.CFGList.count(), 255);
}

TEST_F(Autodetect, TheKeysWorkInsideTheWindowAndStillReachItsControls) {
    install.writeConfigs(ListOf({valve, cstrike}));
    Editor editor(install);
    auto& form = editor.form;
    form.CFGList.selectAsUser(1);
    auto& window = openAndSearch(form);

    // Delete in the path field deletes a character there and asks about the
    // configuration still selected in the hidden main window.
    window.LabeledEdit1.setText(L"Xhl.exe");
    SendMessageW(window.LabeledEdit1.hwnd(), EM_SETSEL, 0, 0);
    bool asked = false;
    AnswerNextWindow([&](HWND box) {
        asked = FindChild(box, L"Static", L"Delete the configuration \"Counter-Strike\"?") != nullptr;
        PressDialogButton(box, IDYES);
    });
    PostMessageW(window.LabeledEdit1.hwnd(), WM_KEYDOWN, VK_DELETE, 0);
    Pump(300);
    EXPECT_TRUE(asked);
    EXPECT_EQ(window.LabeledEdit1.text(), L"hl.exe");
    EXPECT_EQ(install.fileBytes(), BytesOf({valve}));

    // F2 asks for a name (nothing is selected now, so nothing is renamed).
    form.CFGList.selectAsUser(0);
    std::wstring title;
    AnswerNextWindow([&](HWND box) {
        title = TextOf(box);
        PressDialogButton(box, IDCANCEL);
    });
    PostMessageW(window.CheckListBox1.hwnd(), WM_KEYDOWN, VK_F2, 0);
    Pump(300);
    EXPECT_EQ(title, L"Rename");

    // Insert opens the liblist.gam dialog.
    int dialogs = 0;
    ui::SetFileDialogAnswer([&](const ui::FileDialogArgs&, bool) {
        ++dialogs;
        return std::vector<std::wstring>{};
    });
    PostMessageW(window.Button2.hwnd(), WM_KEYDOWN, VK_INSERT, 0);
    Pump(100);
    ui::SetFileDialogAnswer(nullptr);
    EXPECT_EQ(dialogs, 1);

    // F1 starts Autodetect over: the path field is filled again.
    window.LabeledEdit1.setText(L"elsewhere");
    PostMessageW(window.LabeledEdit1.hwnd(), WM_KEYDOWN, VK_F1, 0);
    Pump(100);
    EXPECT_EQ(window.LabeledEdit1.text(), install.root + L"hl.exe");
    EXPECT_TRUE(window.visible());
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(errors.messages.empty());
}
