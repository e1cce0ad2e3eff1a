// The main window driven through its real controls over a sample
// installation; every change is checked in GameCfg.wc byte for byte.
#include <gtest/gtest.h>

#include "Installation.h"
#include "common/Error.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"

using namespace cartovex_test;
using namespace testing_support;
using gamecfg::GameConfig;

namespace {

// Types an answer into the next input box and presses OK or Cancel.
void AnswerNameBox(const std::wstring& text, int button, std::wstring* shownName = nullptr) {
    AnswerInputBox(text, button, shownName);
}

// Presses a button of the next message box, noting whether it asked question.
void AnswerConfirmation(int button, const wchar_t* question = L"Delete the configuration \"Half-Life\"?",
                        bool* asked = nullptr) {
    AnswerNextWindow([=](HWND box) {
        if (asked)
            *asked = FindChild(box, L"Static", question) != nullptr;
        PressDialogButton(box, button);
    });
}

class FileDialogAnswer {
public:
    explicit FileDialogAnswer(const std::vector<std::wstring>& files) {
        ui::SetFileDialogAnswer([this, files](const ui::FileDialogArgs& args, bool) {
            asked = args;
            ++runs;
            return files;
        });
    }
    ~FileDialogAnswer() { ui::SetFileDialogAnswer(nullptr); }
    ui::FileDialogArgs asked;
    int runs = 0;
};

std::vector<std::wstring> ListItems(const gamecfg::TForm1& form) { return form.CFGList.items(); }

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        valve = install.config(L"valve", L"Half-Life", L"halflife.fgd");
        cstrike = install.config(L"cstrike", L"Counter-Strike", L"cstrike.fgd");
        install.makeWhole(valve);
        install.makeWhole(cstrike);
        install.writeConfigs(ListOf({valve, cstrike}));
    }
    Installation install;
    GameConfig valve, cstrike;
    ErrorCapture errors;
};

}  // namespace

TEST_F(MainWindow, StartListsTheConfigurationsWithRenameAndDeleteDisabled) {
    Editor editor(install);
    auto& form = editor.form;
    EXPECT_EQ(ListItems(form), (std::vector<std::wstring>{L"Half-Life", L"Counter-Strike"}));
    EXPECT_EQ(form.text(), L"Cartovex   v 1.5");
    EXPECT_EQ(form.Button1.text(), L"Rename");
    EXPECT_EQ(form.Button4.text(), L"Autodetect");
    EXPECT_EQ(form.Form2().LabeledEdit1Label.text(), L"Game EXE path:");
    EXPECT_FALSE(form.Button1.enabled());
    EXPECT_FALSE(form.Button2.enabled());
    EXPECT_TRUE(form.Button3.enabled());
    EXPECT_TRUE(form.Button4.enabled());
    // Without SDKConfig.ini the game is the parent of the program folder.
    EXPECT_EQ(form.SuiteRoot, install.root);
    EXPECT_FALSE(form.Form2().visible());
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MainWindow, SelectingShowsFourteenLinesForTheBaseGameAndSeventeenForAMod) {
    Editor editor(install);
    auto& form = editor.form;
    form.CFGList.selectAsUser(0);
    EXPECT_TRUE(form.Button1.enabled());
    EXPECT_TRUE(form.Button2.enabled());
    const std::wstring root = install.root.substr(0, install.root.size() - 1);
    EXPECT_EQ(form.CFGInfo.lines(),
              (std::vector<std::wstring>{L"Configuration name:", L"Half-Life", L"", L"Path to game:", root, L"",
                                         L"EXE used for launch:", L"hl.exe", L"", L"Path to map sources:",
                                         install.root + L"valve\\mapsrc", L"", L"Path to compiled maps:",
                                         install.root + L"valve\\maps"}));
    form.CFGList.selectAsUser(1);
    const auto lines = form.CFGInfo.lines();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[1], L"Counter-Strike");
    EXPECT_EQ(lines[14], L"");
    EXPECT_EQ(lines[15], L"Mod folder name:");
    EXPECT_EQ(lines[16], L"cstrike");
}

TEST_F(MainWindow, TextsFollowTheLanguageOfCartovexIni) {
    struct Case {
        const char* language;
        const wchar_t* button1;
        const wchar_t* search;
        const wchar_t* firstLabel;
    };
    const Case cases[] = {
        {"1", L"Перейменувати", L"Пошук", L"Назва конфігурації:"},
        {"2", L"Переименовать", L"Поиск", L"Название конфигурации:"},
        {"0x0", L"Rename", L"Search", L"Configuration name:"},
    };
    for (const Case& c : cases) {
        WriteBytes(install.sdk + L"Cartovex.ini", std::string("[General]\r\nLanguage=") + c.language + "\r\n");
        Editor editor(install);
        auto& form = editor.form;
        EXPECT_EQ(form.Button1.text(), c.button1) << c.language;
        EXPECT_EQ(form.Form2().Button2.text(), c.search) << c.language;
        form.CFGList.selectAsUser(0);
        EXPECT_EQ(form.CFGInfo.lines().at(0), c.firstLabel) << c.language;
    }
}

TEST_F(MainWindow, LanguageIndexThreeSetsNoText) {
    WriteBytes(install.sdk + L"Cartovex.ini", "[General]\r\nLanguage=3\r\n");
    Editor editor(install);
    auto& form = editor.form;
    for (const ui::Button* button : {&form.Button1, &form.Button2, &form.Button3, &form.Button4})
        EXPECT_EQ(button->text(), L"Button1");
    form.CFGList.selectAsUser(0);
    const auto lines = form.CFGInfo.lines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], L"");
    EXPECT_EQ(lines[1], L"Half-Life");
    FileDialogAnswer dialog({});
    form.Button3Click();
    EXPECT_EQ(dialog.asked.title, L"");
}

TEST_F(MainWindow, TheLanguageFallbackFileKeepsItsNameWhateverTheProgramIsCalled) {
    WriteBytes(install.sdk + L"Cartovex.ini", "[General]\r\nLanguage=2\r\n");
    WriteBytes(install.sdk + L"Renamed.ini", "[General]\r\nLanguage=1\r\n");
    gamecfg::TForm1 form(install.sdk, install.sdk + L"Renamed.exe");
    form.show();
    EXPECT_EQ(form.Button2.text(), L"Удалить");
}

TEST_F(MainWindow, RenameTrimsTheNewNameAndWritesTheFile) {
    Editor editor(install);
    auto& form = editor.form;
    form.CFGList.selectAsUser(1);
    std::wstring shown;
    AnswerNameBox(L"  CS 1.6  ", IDOK, &shown);
    form.Button1.click();
    EXPECT_EQ(shown, L"Counter-Strike");
    GameConfig renamed = cstrike;
    renamed.Name = L"CS 1.6";
    EXPECT_EQ(install.fileBytes(), BytesOf({valve, renamed}));
    EXPECT_EQ(ListItems(form), (std::vector<std::wstring>{L"Half-Life", L"CS 1.6"}));
    EXPECT_TRUE(form.CFGInfo.lines().empty());
    EXPECT_FALSE(form.Button1.enabled());

    // Only spaces, or Cancel, keep the name.
    form.CFGList.selectAsUser(0);
    AnswerNameBox(L"   ", IDOK);
    form.Button1.click();
    form.CFGList.selectAsUser(0);
    AnswerNameBox(L"Other", IDCANCEL);
    form.Button1.click();
    EXPECT_EQ(install.fileBytes(), BytesOf({valve, renamed}));
}

TEST_F(MainWindow, RenameCutsTheNameTo128Characters) {
    Editor editor(install);
    editor.form.CFGList.selectAsUser(0);
    AnswerNameBox(std::wstring(130, L'n'), IDOK);
    editor.form.Button1Click();
    GameConfig renamed = valve;
    renamed.Name = std::wstring(128, L'n');
    EXPECT_EQ(install.fileBytes(), BytesOf({renamed, cstrike}));
}

TEST_F(MainWindow, DeleteAsksAndRemovesOnlyOnYes) {
    Editor editor(install);
    auto& form = editor.form;
    form.CFGList.selectAsUser(0);
    bool asked = false;
    AnswerConfirmation(IDNO, L"Delete the configuration \"Half-Life\"?", &asked);
    form.Button2.click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(install.fileBytes(), BytesOf({valve, cstrike}));
    EXPECT_EQ(form.CFGList.count(), 2);

    form.CFGList.selectAsUser(0);
    AnswerConfirmation(IDYES);
    form.Button2.click();
    EXPECT_EQ(install.fileBytes(), BytesOf({cstrike}));
    EXPECT_EQ(ListItems(form), std::vector<std::wstring>{L"Counter-Strike"});
}

TEST_F(MainWindow, RenameAndDeleteWithNothingSelectedOnlyRewriteTheFile) {
    WriteBytes(install.gameCfg(), BytesOf({valve, cstrike}) + "trailing bytes");
    Editor editor(install);
    editor.form.Button1Click();
    EXPECT_EQ(install.fileBytes(), BytesOf({valve, cstrike}));
    WriteBytes(install.gameCfg(), BytesOf({valve, cstrike}) + "trailing bytes");
    editor.form.Button2Click();
    EXPECT_EQ(install.fileBytes(), BytesOf({valve, cstrike}));
}

TEST_F(MainWindow, CreateBuildsFromLiblistNamesItAndMakesTheMapSourceFolder) {
    Editor editor(install);
    auto& form = editor.form;
    form.CFGList.selectAsUser(1);
    const auto detailsBefore = form.CFGInfo.lines();
    FileDialogAnswer dialog({install.root + L"mymod\\liblist.gam"});
    std::wstring shown;
    AnswerNameBox(L" My Mod ", IDOK, &shown);
    form.Button3.click();

    EXPECT_EQ(dialog.asked.title, L"Open liblist.gam");
    EXPECT_EQ(dialog.asked.filter, L"liblist.gam|liblist.gam");
    EXPECT_EQ(shown, L"mymod (unrecognized)");
    GameConfig mymod = install.config(L"mymod", L"My Mod", L"");
    EXPECT_EQ(install.fileBytes(), BytesOf({valve, cstrike, mymod}));
    EXPECT_EQ(install.fileBytes().size(), 36u + 3 * 1676 + 2 * 128);
    EXPECT_TRUE(Exists(install.root + L"mymod\\mapsrc"));
    EXPECT_EQ(form.CFGList.count(), 3);
    EXPECT_EQ(form.CFGInfo.lines(), detailsBefore);
}

TEST_F(MainWindow, CreateKeepsTheBuiltNameWhenTheNameBoxIsCancelled) {
    Editor editor(install);
    FileDialogAnswer dialog({install.root + L"valve\\liblist.gam"});
    AnswerNameBox(L"ignored", IDCANCEL);
    editor.form.Button3Click();
    EXPECT_EQ(install.fileBytes(), BytesOf({valve, cstrike, valve}));
}

TEST_F(MainWindow, CreateCancelledInTheOpenDialogChangesNothing) {
    Editor editor(install);
    FileDialogAnswer dialog({});
    editor.form.Button3Click();
    EXPECT_EQ(dialog.runs, 1);
    EXPECT_EQ(install.fileBytes(), BytesOf({valve, cstrike}));
}

TEST_F(MainWindow, AConfigurationBeyond255IsRefusedAndNothingIsLost) {
    gamecfg::ConfigList full;
    for (int i = 0; i < gamecfg::kMaxConfigs; ++i) {
        GameConfig c = valve;
        c.Name = L"Config " + std::to_wstring(i);
        full.AddConfig(c);
    }
    install.writeConfigs(full);
    const std::string before = install.fileBytes();
    Editor editor(install);
    FileDialogAnswer dialog({install.root + L"mymod\\liblist.gam"});
    editor.form.Button3.click();
    EXPECT_EQ(dialog.runs, 0);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(L"255"), std::wstring::npos) << errors.messages[0];
    EXPECT_EQ(editor.form.Configs.ConfigCount(), 255);
    EXPECT_EQ(install.fileBytes(), before);
}

TEST_F(MainWindow, AFileCutShortShowsTheErrorAndWhatWasRead) {
    const std::string whole = BytesOf({valve, cstrike});
    WriteBytes(install.gameCfg(), whole.substr(0, whole.size() - 100));
    Editor editor(install);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_TRUE(editor.form.visible());
    EXPECT_EQ(ListItems(editor.form), std::vector<std::wstring>{L"Half-Life"});
}

TEST_F(MainWindow, AMissingFileShowsTheErrorAndAnEmptyList) {
    DeleteFileW(install.gameCfg().c_str());
    Editor editor(install);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(L"GameCfg.wc"), std::wstring::npos) << errors.messages[0];
    EXPECT_EQ(editor.form.CFGList.count(), 0);
    // The first change creates the file.
    FileDialogAnswer dialog({install.root + L"cstrike\\liblist.gam"});
    AnswerNameBox(L"", IDOK);
    editor.form.Button3Click();
    EXPECT_EQ(install.fileBytes(), BytesOf({cstrike}));
}

TEST_F(MainWindow, TheKeysRunTheirActionsFromTheMainWindowAndInsideTheBoxes) {
    Editor editor(install);
    auto& form = editor.form;
    form.CFGList.selectAsUser(0);
    // F2 in the list opens the name box; Delete inside that box asks about
    // the configuration still selected behind it. Yes deletes it, and the
    // rename then finds nothing selected any more.
    bool asked = false;
    AnswerNextWindow([&](HWND nameBox) {
        AnswerNextWindow([&, nameBox](HWND confirmation) {
            asked = FindChild(confirmation, L"Static", L"Delete the configuration \"Half-Life\"?") != nullptr;
            PressDialogButton(confirmation, IDYES);
            PressDialogButton(nameBox, IDOK);
        });
        PostMessageW(FindChild(nameBox, L"Edit"), WM_KEYDOWN, VK_DELETE, 0);
    });
    PostMessageW(form.CFGList.hwnd(), WM_KEYDOWN, VK_F2, 0);
    Pump(300);
    EXPECT_TRUE(asked);
    EXPECT_EQ(install.fileBytes(), BytesOf({cstrike}));
    EXPECT_EQ(ListItems(form), std::vector<std::wstring>{L"Counter-Strike"});

    // Insert runs Create, whose open dialog is asked for.
    FileDialogAnswer dialog({});
    PostMessageW(form.CFGList.hwnd(), WM_KEYDOWN, VK_INSERT, 0);
    Pump(200);
    EXPECT_EQ(dialog.runs, 1);

    // F1 runs Autodetect.
    PostMessageW(form.CFGList.hwnd(), WM_KEYDOWN, VK_F1, 0);
    Pump(200);
    EXPECT_TRUE(form.Form2().visible());
    EXPECT_FALSE(form.visible());
    form.Form2().Button4.click();
    Pump(200);
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(errors.messages.empty());
}

// Below the details: what would make the level editor fail with the
// selected configuration. The other configurations are not looked at.
TEST_F(MainWindow, TheDetailsListTheProblemsOfTheSelectedConfiguration) {
    GameConfig broken = cstrike;
    broken.Name = L"Broken";
    broken.FgdCount = 3;
    broken.FgdFiles[1] = L"";                                      // an entry left empty
    broken.FgdFiles[2] = install.root + L"missing\\absolute.fgd";  // absolute: not looked for in SDK
    broken.DefaultPointEntity = std::wstring(128, L'p');
    broken.BspTool = install.sdk + L"tools\\hlbsp.exe";
    DeleteFileW((install.sdk + L"cstrike.fgd").c_str());
    RemoveDirectoryW(broken.MapSourceFolder.c_str());
    install.writeConfigs(ListOf({valve, broken}));
    Editor editor(install);
    auto& form = editor.form;

    form.CFGList.selectAsUser(1);
    const auto lines = form.CFGInfo.lines();
    ASSERT_EQ(lines.size(), 17u + 8u);
    EXPECT_EQ(std::vector<std::wstring>(lines.begin() + 17, lines.end()),
              (std::vector<std::wstring>{
                  L"",
                  L"Problems:",
                  L"Map source folder: no folder \"" + broken.MapSourceFolder + L"\"",
                  L"BSP tool: no file \"" + broken.BspTool + L"\"",
                  L"FGD file 1: no file \"" + install.sdk + L"cstrike.fgd\"",
                  L"FGD file 2: empty",
                  L"FGD file 3: no file \"" + broken.FgdFiles[2] + L"\"",
                  L"Default point entity fills all 128 characters and may have been cut",
              }));

    // All is well with the other one: nothing is added.
    form.CFGList.selectAsUser(0);
    EXPECT_EQ(form.CFGInfo.lines().size(), 14u);
}

TEST_F(MainWindow, TheProblemListFollowsTheLanguage) {
    const struct {
        const char* language;
        const wchar_t* heading;
        const wchar_t* problem;
    } cases[] = {
        {"1", L"Проблеми:", L"Інструмент BSP: немає файлу \""},
        {"2", L"Проблемы:", L"Инструмент BSP: нет файла \""},
    };
    DeleteFileW(valve.BspTool.c_str());
    for (const auto& c : cases) {
        WriteBytes(install.sdk + L"Cartovex.ini", std::string("[General]\r\nLanguage=") + c.language + "\r\n");
        Editor editor(install);
        editor.form.CFGList.selectAsUser(0);
        const auto lines = editor.form.CFGInfo.lines();
        ASSERT_EQ(lines.size(), 17u) << c.language;
        EXPECT_EQ(lines[15], c.heading);
        EXPECT_EQ(lines[16], c.problem + valve.BspTool + L"\"");
    }
}
