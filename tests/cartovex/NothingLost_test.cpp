// Nothing the user has is lost: a GameCfg.wc that was not read whole is never
// written, an action whose window is gone writes nothing, and a mod folder or
// a name that GameCfg.wc cannot hold exactly is refused before anything
// changes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Installation.h"
#include "common/Error.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"

using namespace cartovex_test;
using namespace testing_support;
using gamecfg::GameConfig;

namespace {

bool Contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

// File contents compared without printing them whole.
testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the file has " << actual.size() << " bytes, expected " << expected.size()
                                       << (actual.size() == expected.size() ? " (other bytes)" : "");
}

// Runs an action as the window would, its error shown (here: captured).
void AsFromWindow(const std::function<void()>& action) { ui::Guarded(action); }

// Answers a box that the action should not open at all (OK, or Yes), and
// tells afterwards whether one opened.
class UnexpectedBox {
public:
    UnexpectedBox() {
        AnswerNextWindow([this](HWND box) {
            opened_ = true;
            PressDialogButton(box, FindChild(box, L"Edit") ? IDOK : IDYES);
        });
    }
    bool opened() {
        const bool was = opened_;
        if (!was)  // the answer still waits: give it a box of its own
            ui::ShowMessage(nullptr, L"-", MB_YESNO, L"no box");
        return was;
    }

private:
    bool opened_ = false;
};

class FileDialogAnswer {
public:
    explicit FileDialogAnswer(const std::vector<std::wstring>& files) {
        ui::SetFileDialogAnswer([this, files](const ui::FileDialogArgs&, bool) {
            ++runs;
            return files;
        });
    }
    ~FileDialogAnswer() { ui::SetFileDialogAnswer(nullptr); }
    int runs = 0;
};

// A folder below the game root whose own path is exactly length characters.
std::wstring ModFolderOfLength(const Installation& install, size_t length) {
    return install.root + std::wstring(length - install.root.size(), L'm');
}

class NothingLost : public ::testing::Test {
protected:
    void SetUp() override {
        valve = install.config(L"valve", L"Half-Life", L"halflife.fgd");
        cstrike = install.config(L"cstrike", L"Counter-Strike", L"cstrike.fgd");
        install.writeConfigs(ListOf({valve, cstrike}));
    }
    Installation install;
    GameConfig valve, cstrike;
    ErrorCapture errors;
};

// Opens the autodetection window and presses its Search button.
gamecfg::TForm2& SearchInAutodetection(Editor& editor) {
    editor.form.Button4Click();
    Pump();
    editor.form.Form2().Button2.click();
    return editor.form.Form2();
}

struct Action {
    const char* name;
    std::function<void(gamecfg::TForm1&, const Installation&)> run;
};

void PressKey(gamecfg::TForm1& form, UINT key) {
    PostMessageW(form.CFGList.hwnd(), WM_KEYDOWN, key, 0);
    Pump(200);
}

// Every action that writes GameCfg.wc, each with a configuration selected
// when there is one.
const Action kWritingActions[] = {
    {"Rename", [](gamecfg::TForm1& f, const Installation&) { AsFromWindow([&] { f.Button1Click(); }); }},
    {"Delete", [](gamecfg::TForm1& f, const Installation&) { AsFromWindow([&] { f.Button2Click(); }); }},
    {"Create", [](gamecfg::TForm1& f, const Installation&) { AsFromWindow([&] { f.Button3Click(); }); }},
    {"F2", [](gamecfg::TForm1& f, const Installation&) { PressKey(f, VK_F2); }},
    {"Delete key", [](gamecfg::TForm1& f, const Installation&) { PressKey(f, VK_DELETE); }},
    {"Insert", [](gamecfg::TForm1& f, const Installation&) { PressKey(f, VK_INSERT); }},
};

}  // namespace

// Today the list holds only what was read, and the next change replaces the
// file with that part.
TEST_F(NothingLost, AFileNotReadWholeIsNeverWrittenOver) {
    const std::string whole = BytesOf({valve, cstrike});
    // A file another program wrote with 256 configurations: the low byte of
    // its count is 0.
    std::string counts256 = gamecfg::GameCfgToBytes(gamecfg::ConfigList());
    const std::string record = BytesOf({valve}).substr(36);
    for (int i = 0; i < 256; ++i)
        counts256 += record;
    counts256[33] = 1;

    struct Fault {
        const char* name;
        std::string bytes;
        bool heldOpenAtStart;
    };
    const Fault faults[] = {
        {"held open by another program", whole, true},
        {"cut short", whole.substr(0, whole.size() - 100), false},
        {"counting 256", counts256, false},
    };
    for (const Fault& fault : faults) {
        for (const Action& action : kWritingActions) {
            const std::string what = std::string(fault.name) + ", " + action.name;
            WriteBytes(install.gameCfg(), fault.bytes);
            errors.messages.clear();
            HANDLE holder = INVALID_HANDLE_VALUE;
            if (fault.heldOpenAtStart)
                holder = CreateFileW(install.gameCfg().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            Editor editor(install);
            if (holder != INVALID_HANDLE_VALUE)
                CloseHandle(holder);  // readable now, but the list holds nothing of it
            auto& form = editor.form;
            if (form.CFGList.count() > 0)
                form.CFGList.selectAsUser(0);
            FileDialogAnswer dialog({install.root + L"mymod\\liblist.gam"});
            UnexpectedBox box;
            action.run(form, install);

            EXPECT_FALSE(box.opened()) << what;
            EXPECT_EQ(dialog.runs, 0) << what;
            EXPECT_TRUE(SameBytes(install.fileBytes(), fault.bytes)) << what;
            EXPECT_FALSE(Exists(install.root + L"mymod\\mapsrc")) << what;
            ASSERT_EQ(errors.messages.size(), 2u) << what;  // the read error, then the refusal
            EXPECT_TRUE(Contains(errors.messages[1], L"\"" + install.gameCfg() + L"\" was not read completely"))
                << what << ": " << Utf8(errors.messages[1]);
            EXPECT_TRUE(Contains(errors.messages[1], errors.messages[0].substr(0, errors.messages[0].size() - 1)))
                << what << ": the reason";
        }
    }
}

TEST_F(NothingLost, AcceptedModsAreNotWrittenIntoAFileReadInPartAndTheRefusalSaysSo) {
    Editor editor(install);
    auto& form = editor.form;
    form.Button4Click();
    Pump();
    form.Form2().Button2.click();
    form.Form2().CheckListBox1.setChecked(0, true);
    const std::string whole = BytesOf({valve, cstrike, valve});
    const std::string cut = whole.substr(0, whole.size() - 1);
    WriteBytes(install.gameCfg(), cut);
    form.Form2().Button3.click();
    Pump(100);
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(SameBytes(install.fileBytes(), cut));
    // One message: the refusal holds the reason the file was not read.
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_TRUE(Contains(errors.messages[0],
                         L"was not read completely, so nothing was written to it. Remove or "
                         L"restore the file"))
        << Utf8(errors.messages[0]);
}

TEST_F(NothingLost, ALaterShowThatReadsTheFileWholeLiftsTheBlock) {
    HANDLE holder = CreateFileW(install.gameCfg().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    Editor editor(install);
    CloseHandle(holder);
    auto& form = editor.form;
    AsFromWindow([&] { form.Button1Click(); });
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(form.CFGList.count(), 0);

    // Autodetect and back shows the window again, which reads the file.
    form.Button4Click();
    Pump();
    form.Form2().Button4.click();
    Pump(100);
    EXPECT_EQ(form.CFGList.count(), 2);
    form.CFGList.selectAsUser(1);
    AnswerInputBox(L"CS", IDOK);
    form.Button1Click();
    GameConfig renamed = cstrike;
    renamed.Name = L"CS";
    EXPECT_TRUE(SameBytes(install.fileBytes(), BytesOf({valve, renamed})));
    EXPECT_EQ(errors.messages.size(), 2u);
}

// Closing the main window while its box waits ends the program. Today the
// rename then lands on configuration 0 and is written.
TEST_F(NothingLost, ClosingTheMainWindowWhileABoxIsOpenWritesNothing) {
    const struct {
        const char* box;
        UINT key;
    } cases[] = {{"rename name box", VK_F2}, {"create name box", VK_INSERT}, {"delete confirmation", VK_DELETE}};
    // Bytes behind the last configuration show any rewrite.
    const std::string before = BytesOf({valve, cstrike}) + "bytes behind the last configuration";
    for (const auto& c : cases) {
        WriteBytes(install.gameCfg(), before);
        Editor editor(install);
        auto& form = editor.form;
        form.CFGList.selectAsUser(1);
        FileDialogAnswer dialog({install.root + L"mymod\\liblist.gam"});
        bool boxOpened = false;
        AnswerNextWindow([&](HWND box) {
            boxOpened = true;
            if (HWND field = FindChild(box, L"Edit"))
                SetWindowTextW(field, L"Typed before closing");
            PostMessageW(form.hwnd(), WM_CLOSE, 0, 0);
        });
        PostMessageW(form.CFGList.hwnd(), WM_KEYDOWN, c.key, 0);
        ui::Application::run(form);  // returns once the program ends

        EXPECT_TRUE(boxOpened) << c.box;
        EXPECT_FALSE(IsWindow(form.hwnd())) << c.box;
        EXPECT_TRUE(SameBytes(install.fileBytes(), before)) << c.box;
        EXPECT_FALSE(Exists(install.root + L"mymod\\mapsrc")) << c.box;
        EXPECT_TRUE(errors.messages.empty()) << c.box;
    }
}

// The map source folder is the longest path taken from the mod folder: the
// mod folder's path plus "\mapsrc" must fit 128 characters.
TEST_F(NothingLost, CreateRefusesAModFolderWhosePathsDoNotFit) {
    const struct {
        size_t length;
        bool fits;
    } cases[] = {{121, true}, {122, false}, {130, false}};
    for (const auto& c : cases) {
        const std::wstring mod = ModFolderOfLength(install, c.length);
        WriteBytes(mod + L"\\liblist.gam", "game \"Long\"\r\n");
        install.writeConfigs(ListOf({valve}));
        errors.messages.clear();
        Editor editor(install);
        FileDialogAnswer dialog({mod + L"\\liblist.gam"});
        std::optional<UnexpectedBox> box;
        if (c.fits)
            AnswerInputBox(L"", IDOK);
        else
            box.emplace();  // the name is not asked for
        AsFromWindow([&] { editor.form.Button3Click(); });

        if (c.fits) {
            ASSERT_TRUE(errors.messages.empty()) << c.length;
            gamecfg::ConfigList written;
            ASSERT_TRUE(gamecfg::GameCfgFromBytes(install.fileBytes(), written));
            ASSERT_EQ(written.ConfigCount(), 2) << c.length;
            EXPECT_EQ(written.GetConfig(1).MapSourceFolder, mod + L"\\mapsrc");
            EXPECT_EQ(written.GetConfig(1).ModFolder, mod);
            EXPECT_TRUE(Exists(mod + L"\\mapsrc"));
        } else {
            EXPECT_FALSE(box->opened()) << c.length;
            EXPECT_TRUE(SameBytes(install.fileBytes(), BytesOf({valve}))) << c.length;
            EXPECT_EQ(editor.form.Configs.ConfigCount(), 1) << c.length;
            ASSERT_EQ(errors.messages.size(), 1u) << c.length;
            const std::wstring& message = errors.messages[0];
            EXPECT_TRUE(Contains(message, L"\"" + mod + L"\"")) << Utf8(message);
            EXPECT_TRUE(Contains(message, std::to_wstring(c.length + 7) + L" characters")) << Utf8(message);
            EXPECT_TRUE(Contains(message, L"at most 128 characters")) << Utf8(message);
            // No stray folder at the cut path, nor at the real one.
            EXPECT_FALSE(Exists(mod + L"\\mapsrc"));
            EXPECT_FALSE(Exists(gamecfg::FitText(mod + L"\\mapsrc")));
        }
        RemoveTree(mod + L"\\");
    }
}

// Today the configuration is added and its map source folder made, and only
// the write then fails.
TEST_F(NothingLost, CreateRefusesAModFolderWhosePathWindows1251CannotHold) {
    const std::wstring mod = install.root + L"Jeu \u00C9t\u00E9";
    WriteBytes(mod + L"\\liblist.gam", "game \"Jeu\"\r\n");
    Editor editor(install);
    const std::string before = install.fileBytes();
    FileDialogAnswer dialog({mod + L"\\liblist.gam"});
    UnexpectedBox box;  // the name is not asked for
    AsFromWindow([&] { editor.form.Button3Click(); });

    EXPECT_FALSE(box.opened());
    EXPECT_TRUE(SameBytes(install.fileBytes(), before));
    EXPECT_EQ(editor.form.Configs.ConfigCount(), 2);
    EXPECT_FALSE(Exists(mod + L"\\mapsrc"));
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], L"The mod folder \"" + mod + L"\" cannot be used. Map source folder: \"" + mod +
                                      L"\\mapsrc\" holds the character \"\u00C9\", which GameCfg.wc (Windows-1251) "
                                      L"cannot hold. Nothing was added.");
}

TEST_F(NothingLost, AutodetectionLeavesOutModFoldersThatDoNotFitAndSaysHowMany) {
    const std::wstring longMod = ModFolderOfLength(install, 130);
    const std::wstring longerMod = ModFolderOfLength(install, 140);
    for (const std::wstring* mod : {&longMod, &longerMod})
        WriteBytes(*mod + L"\\liblist.gam", "game \"Long\"\r\n");
    Editor editor(install);
    auto& window = SearchInAutodetection(editor);

    EXPECT_EQ(window.CheckListBox1.count(), 3);  // valve, cstrike, mymod
    EXPECT_EQ(window.FoundConfigs.size(), 3u);
    for (const std::wstring* mod : {&longMod, &longerMod}) {
        EXPECT_FALSE(Exists(*mod + L"\\mapsrc"));
        EXPECT_FALSE(Exists(gamecfg::FitText(*mod + L"\\mapsrc")));
    }
    ASSERT_EQ(errors.messages.size(), 1u);
    // Either folder may be listed first.
    const std::wstring& first = Contains(errors.messages[0], longerMod) ? longerMod : longMod;
    EXPECT_EQ(errors.messages[0], L"2 mod folders in \"" + install.root +
                                      L"\" were left out: a path of their configurations would be longer than the "
                                      L"128 characters a field of GameCfg.wc holds. The first: Map source folder \"" +
                                      first + L"\\mapsrc\", " + std::to_wstring(first.size() + 7) + L" characters.");
}

// Today such a folder is listed, and Accept leaves a configuration in the
// list that no later write can store.
TEST_F(NothingLost, AutodetectionLeavesOutModFoldersWhosePathsWindows1251CannotHold) {
    const std::wstring mod = install.root + L"Jeu \u00C9t\u00E9";
    WriteBytes(mod + L"\\liblist.gam", "game \"Jeu\"\r\n");
    Editor editor(install);
    auto& window = SearchInAutodetection(editor);

    EXPECT_EQ(window.CheckListBox1.count(), 3);  // valve, cstrike, mymod
    EXPECT_FALSE(Exists(mod + L"\\mapsrc"));
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], L"1 mod folder in \"" + install.root +
                                      L"\" was left out: a path of its configuration holds a character that "
                                      L"GameCfg.wc (Windows-1251) cannot hold: Map source folder \"" +
                                      mod + L"\\mapsrc\", the character \"\u00C9\"");
}

// Today the name is kept on screen but stored as "?".
TEST_F(NothingLost, ANameWindows1251CannotHoldIsRefusedBeforeTheListChanges) {
    const struct {
        const wchar_t* name;
        const wchar_t* character;
    } cases[] = {{L"Café", L"é"}, {L"Ω mod", L"Ω"}, {L"日本 maps", L"日"}};
    Editor editor(install);
    auto& form = editor.form;
    const std::string before = install.fileBytes();
    for (const auto& c : cases) {
        errors.messages.clear();
        form.CFGList.selectAsUser(1);
        AnswerInputBox(c.name, IDOK);
        AsFromWindow([&] { form.Button1Click(); });
        FileDialogAnswer dialog({install.root + L"mymod\\liblist.gam"});
        AnswerInputBox(c.name, IDOK);
        AsFromWindow([&] { form.Button3Click(); });

        EXPECT_TRUE(SameBytes(install.fileBytes(), before)) << Utf8(c.name);
        EXPECT_EQ(form.Configs.ConfigCount(), 2);
        EXPECT_EQ(form.Configs.GetConfig(1).Name, L"Counter-Strike");
        EXPECT_FALSE(Exists(install.root + L"mymod\\mapsrc"));
        ASSERT_EQ(errors.messages.size(), 2u) << Utf8(c.name);
        for (const std::wstring& message : errors.messages)
            EXPECT_EQ(message, L"The name \"" + std::wstring(c.name) + L"\" cannot be stored in \"" +
                                   install.gameCfg() + L"\": the character \"" + c.character +
                                   L"\" is not in the Windows-1251 code page. Nothing was written.");
    }
    // Cyrillic is what Windows-1251 is for.
    form.CFGList.selectAsUser(1);
    AnswerInputBox(L"Контр-Страйк", IDOK);
    form.Button1Click();
    GameConfig renamed = cstrike;
    renamed.Name = L"Контр-Страйк";
    EXPECT_TRUE(SameBytes(install.fileBytes(), BytesOf({valve, renamed})));
}

TEST_F(NothingLost, TheMessagesFollowTheLanguage) {
    const struct {
        const char* language;
        const wchar_t* notReadWhole;
        const wchar_t* nameRefused;
        const wchar_t* tooLong;
    } cases[] = {
        {"1", L"не вдалося прочитати повністю", L"Назву \"Café\" не можна зберегти",
         L"\" не можна використати. Інструмент BSP: \""},
        {"2", L"не удалось прочитать полностью", L"Название \"Café\" нельзя сохранить",
         L"\" нельзя использовать. Инструмент BSP: \""},
    };
    for (const auto& c : cases) {
        WriteBytes(install.sdk + L"Cartovex.ini", std::string("[General]\r\nLanguage=") + c.language + "\r\n");
        install.writeConfigs(ListOf({valve}));
        errors.messages.clear();
        Editor editor(install);
        editor.form.CFGList.selectAsUser(0);
        AnswerInputBox(L"Café", IDOK);
        AsFromWindow([&] { editor.form.Button1Click(); });
        WriteBytes(install.gameCfg(), "cut");
        editor.form.Button4Click();
        Pump();
        editor.form.Form2().Button4.click();
        Pump(100);
        AsFromWindow([&] { editor.form.Button2Click(); });
        ASSERT_EQ(errors.messages.size(), 3u) << c.language;
        EXPECT_TRUE(Contains(errors.messages[0], c.nameRefused)) << Utf8(errors.messages[0]);
        EXPECT_TRUE(Contains(errors.messages[1], c.notReadWhole)) << Utf8(errors.messages[1]);
        EXPECT_TRUE(Contains(errors.messages[2], c.notReadWhole)) << Utf8(errors.messages[2]);

        // Create's refusal of a path too long for its field.
        install.writeConfigs(ListOf({valve}));
        WriteBytes(install.sdk + L"Cartovex.ini", std::string("[General]\r\nLanguage=") + c.language +
                                                      "\r\n[Compilers]\r\nbsp=" + std::string(130, 't') + "\r\n");
        editor.form.Button4Click();
        Pump();
        editor.form.Form2().Button4.click();
        Pump(100);
        FileDialogAnswer dialog({install.root + L"mymod\\liblist.gam"});
        AsFromWindow([&] { editor.form.Button3Click(); });
        ASSERT_EQ(errors.messages.size(), 4u) << c.language;
        EXPECT_TRUE(Contains(errors.messages[3], c.tooLong)) << Utf8(errors.messages[3]);
    }
}

namespace {

// Cartovex.ini with long compile tool and FGD paths for mymod.
std::string SettingsWithLongPaths(const std::wstring& bspTool, const std::wstring& fgd) {
    return "[Compilers]\r\nbsp=" + Utf8(bspTool) + "\r\n[mymod0]\r\ncheckfile=liblist.gam\r\nautoname=My mod\r\n" +
           "fgd_num=1\r\nfgd0=" + Utf8(fgd) + "\r\n";
}

}  // namespace

// Today the tool and FGD paths are cut at 128 characters ("...\hlbsp.ex")
// and stored without a word.
TEST_F(NothingLost, CreateRefusesEveryTextTooLongNamingTheFieldItsPathAndTheLimit) {
    const std::wstring longTool = std::wstring(140 - install.sdk.size(), L't') + L".exe";
    const std::wstring longFgd = L"C:\\" + std::wstring(130, L'f') + L".fgd";
    const struct {
        const char* what;
        std::wstring bspTool, fgd;
        std::wstring field, path;
    } cases[] = {
        {"a compile tool", longTool, L"halflife.fgd", L"BSP tool", install.sdk + longTool},
        {"an FGD file", L"hlbsp.exe", longFgd, L"FGD file 1", longFgd},
    };
    const std::wstring mod = install.root + L"mymod";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(install.sdk + L"Cartovex.ini", SettingsWithLongPaths(c.bspTool, c.fgd));
        errors.messages.clear();
        Editor editor(install);
        const std::string before = install.fileBytes();
        FileDialogAnswer dialog({mod + L"\\liblist.gam"});
        UnexpectedBox box;  // the name is not asked for
        AsFromWindow([&] { editor.form.Button3Click(); });

        EXPECT_FALSE(box.opened());
        EXPECT_TRUE(SameBytes(install.fileBytes(), before));
        EXPECT_EQ(editor.form.Configs.ConfigCount(), 2);
        EXPECT_FALSE(Exists(mod + L"\\mapsrc"));
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_EQ(errors.messages[0], L"The mod folder \"" + mod + L"\" cannot be used. " + c.field + L": \"" + c.path +
                                          L"\" would take " + std::to_wstring(c.path.size()) +
                                          L" characters, and a field of GameCfg.wc holds at most 128 characters. "
                                          L"Nothing was added.");
    }
}

// The game executable is the path field's: when it cannot be stored, every
// mod is left out, and the message names it, not the mod folders. Today a
// long one is stored cut, and "hé.exe" is blamed on the mod folders.
TEST_F(NothingLost, AutodetectionNamesTheGameExecutableThatCannotBeStored) {
    const std::wstring longExe = install.root + std::wstring(130 - install.root.size() - 4, L'h') + L".exe";
    const std::wstring accented = install.root + L"h\u00E9.exe";
    const struct {
        const char* what;
        std::wstring exe;
        std::wstring message;
    } cases[] = {
        {"too long", longExe,
         L"3 mod folders in \"" + install.root +
             L"\" were left out: a path of their configurations would be longer than the 128 characters a field of "
             L"GameCfg.wc holds. The first: Game EXE \"" +
             longExe + L"\", 130 characters."},
        {"a character Windows-1251 lacks", accented,
         L"3 mod folders in \"" + install.root +
             L"\" were left out: a path of their configurations holds a character that GameCfg.wc (Windows-1251) "
             L"cannot hold. The first: Game EXE \"" +
             accented + L"\", the character \"\u00E9\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(c.exe, "MZ");
        errors.messages.clear();
        Editor editor(install);
        editor.form.Button4Click();
        Pump();
        auto& window = editor.form.Form2();
        window.LabeledEdit1.setText(c.exe);
        window.Button2.click();
        EXPECT_EQ(window.CheckListBox1.count(), 0);
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_EQ(errors.messages[0], c.message);
        window.Button4.click();
        Pump(100);
    }
}

// An empty GameCfg.wc blocked every write for good, with advice to reopen.
// Now an action offers to start a new file: No writes nothing, Yes writes an
// empty list and the action goes on.
TEST_F(NothingLost, AnEmptyFileIsOfferedToStartAnew) {
    WriteBytes(install.gameCfg(), "");
    Editor editor(install);
    auto& form = editor.form;
    ASSERT_EQ(errors.messages.size(), 1u);  // the read error at start
    FileDialogAnswer dialog({install.root + L"mymod\\liblist.gam"});

    std::wstring offer;
    AnswerNextWindow([&](HWND box) {
        offer = TextOf(GetDlgItem(box, 0xFFFF));
        PressDialogButton(box, IDNO);
    });
    AsFromWindow([&] { form.Button3Click(); });
    EXPECT_EQ(offer, L"\"" + install.gameCfg() +
                         L"\" is empty (0 bytes): it holds no configurations, and nothing was written to it.\n\nStart "
                         L"a new GameCfg.wc with no configurations in its place? No leaves the file as it is.");
    EXPECT_EQ(dialog.runs, 0);
    EXPECT_EQ(install.fileBytes(), "");
    EXPECT_EQ(errors.messages.size(), 1u);

    AnswerNextWindow([&](HWND box) {
        AnswerInputBox(L"", IDOK);
        PressDialogButton(box, IDYES);
    });
    AsFromWindow([&] { form.Button3Click(); });
    EXPECT_EQ(dialog.runs, 1);
    EXPECT_TRUE(SameBytes(install.fileBytes(), BytesOf({install.config(L"mymod", L"mymod (unrecognized)", L"")})));
    EXPECT_EQ(errors.messages.size(), 1u);
}

// Back from autodetection through Cancel, a file not read whole is not
// written either; today only the read error is shown, which says neither
// that nothing was written nor what to do. An empty one is offered anew.
TEST_F(NothingLost, CancelledAutodetectionSaysWhatWasNotWrittenAndWhatToDo) {
    Editor editor(install);
    auto& form = editor.form;
    const std::string cut = BytesOf({valve, cstrike}).substr(0, 2000);
    WriteBytes(install.gameCfg(), cut);
    form.Button4Click();
    Pump();
    form.Form2().Button4.click();
    Pump(100);
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(SameBytes(install.fileBytes(), cut));
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0],
              ui::Application::withFullStop(
                  L"\"" + install.gameCfg() +
                  L"\" was not read completely, so nothing was written to it. Remove or restore the file, or close "
                  L"the program that holds it open; Cartovex reads it again when it opens and when you come back "
                  L"from Autodetect.\n\nCannot read all of \"" +
                  install.gameCfg() + L"\": the file ends before the last of the game configurations it counts."));

    WriteBytes(install.gameCfg(), "");
    form.Button4Click();
    Pump();
    bool offered = false;
    AnswerNextWindow([&](HWND box) {
        offered = Contains(TextOf(GetDlgItem(box, 0xFFFF)), L"is empty (0 bytes)");
        PressDialogButton(box, IDYES);
    });
    form.Form2().Button4.click();
    Pump(300);
    EXPECT_TRUE(offered);
    EXPECT_TRUE(SameBytes(install.fileBytes(), BytesOf({})));
    EXPECT_EQ(errors.messages.size(), 1u);
}

namespace {

// GameCfg.wc bytes whose count at offset at is set to count.
std::string WithCount(std::string bytes, size_t at, uint32_t count) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>(count >> (8 * i) & 0xFF);
    return bytes;
}

std::vector<std::wstring> NamesOf(const std::vector<GameConfig>& configs) {
    std::vector<std::wstring> names;
    for (const GameConfig& config : configs)
        names.push_back(config.Name);
    return names;
}

std::string BytesOfList(const std::vector<GameConfig>& configs) {
    gamecfg::ConfigList list;
    for (const GameConfig& config : configs)
        list.AddConfig(config);
    return gamecfg::GameCfgToBytes(list);
}

void AnswerYes() {
    AnswerNextWindow([](HWND box) { PressDialogButton(box, IDYES); });
}

// Another program's write that leaves the file's size and last-write time as
// they were: only the bytes tell it.
void WriteKeepingSizeAndTime(const std::wstring& path, const std::string& bytes) {
    WIN32_FILE_ATTRIBUTE_DATA before;
    ASSERT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &before));
    ASSERT_EQ(bytes.size(), before.nFileSizeLow);
    WriteBytes(path, bytes);
    HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &before.ftLastWriteTime));
    CloseHandle(file);
}

// Another program moved every path from the game's folder to another drive.
GameConfig Moved(GameConfig config) {
    config.GameFolder = L"D:\\Moved\\Half-Life";
    config.GameExe = L"D:\\Moved\\Half-Life\\hl.exe";
    return config;
}

}  // namespace

// The reasons came from the file reader in English, alone at start-up and
// behind Ukrainian and Russian refusals; each count takes its form.
TEST_F(NothingLost, WhyTheFileWasNotReadWholeIsSaidInTheWindowsLanguage) {
    gamecfg::ConfigList full;
    for (int i = 0; i < gamecfg::kMaxConfigs; ++i)
        full.AddConfig(valve);
    const std::string fullBytes = gamecfg::GameCfgToBytes(full);
    // One configuration without FGD files, then 301 counted ones.
    GameConfig bare = valve;
    bare.FgdCount = 0;
    const std::string fgdBytes = WithCount(BytesOf({bare}), 36 + 128, 301) + std::string(301 * 128, '\0');
    const std::string cutBytes = BytesOf({valve, cstrike}).substr(0, 2000);

    const std::wstring file = install.gameCfg();
    const struct {
        const char* language;
        std::string bytes;
        std::wstring shown;
    } cases[] = {
        {"0", cutBytes,
         L"Cannot read all of \"" + file + L"\": the file ends before the last of the game configurations it counts."},
        {"1", cutBytes,
         L"Не вдається прочитати весь \"" + file +
             L"\": файл закінчується раніше, ніж остання з ігрових конфігурацій, які він налічує."},
        {"2", cutBytes,
         L"Не удаётся прочитать весь \"" + file +
             L"\": файл заканчивается раньше, чем последняя из игровых конфигураций, которые он насчитывает."},
        {"0", WithCount(fullBytes, 32, 256),
         L"Cannot read all of \"" + file +
             L"\": it counts 256 game configurations, more than the 255 it can hold; only the first 255 were read."},
        {"1", WithCount(fullBytes, 32, 302),
         L"Не вдається прочитати весь \"" + file +
             L"\": він налічує 302 ігрові конфігурації, більше за 255, які можна вмістити; прочитано лише перші 255."},
        {"2", WithCount(fullBytes, 32, 301),
         L"Не удаётся прочитать весь \"" + file +
             L"\": он насчитывает 301 игровую конфигурацию, больше, чем 255, которые можно вместить; прочитаны "
             L"только первые 255."},
        {"2", WithCount(fullBytes, 32, 256),
         L"Не удаётся прочитать весь \"" + file +
             L"\": он насчитывает 256 игровых конфигураций, больше, чем 255, которые можно вместить; прочитаны "
             L"только первые 255."},
        {"0", fgdBytes,
         L"Cannot read all of \"" + file +
             L"\": game configuration 1 counts 301 FGD files, more than the 255 it can hold; only the first 255 were "
             L"read."},
        {"1", fgdBytes,
         L"Не вдається прочитати весь \"" + file +
             L"\": ігрова конфігурація 1 налічує 301 файл FGD, більше за 255, які можна вмістити; прочитано лише "
             L"перші 255."},
        {"2", fgdBytes,
         L"Не удаётся прочитать весь \"" + file +
             L"\": игровая конфигурация 1 насчитывает 301 файл FGD, больше, чем 255, которые можно вместить; "
             L"прочитаны только первые 255."},
    };
    for (const auto& c : cases) {
        WriteBytes(install.sdk + L"Cartovex.ini", std::string("[General]\r\nLanguage=") + c.language + "\r\n");
        WriteBytes(file, c.bytes);
        errors.messages.clear();
        Editor editor(install);
        ASSERT_EQ(errors.messages.size(), 1u) << c.language;
        EXPECT_EQ(errors.messages[0], c.shown) << Utf8(errors.messages[0]);
    }
}

// Today a failed write kept the change in memory only: the list box showed
// the file, the list the change, and the next write stored both, so deleting
// "Half-Life" after a failed delete of it removed Counter-Strike as well.
TEST_F(NothingLost, AfterAFailedWriteTheListBoxTheListAndTheFileAgree) {
    const struct {
        const char* name;
        std::function<void(gamecfg::TForm1&)> run;
    } cases[] = {
        {"Rename",
         [](gamecfg::TForm1& f) {
             AnswerInputBox(L"Renamed", IDOK);
             AsFromWindow([&] { f.Button1Click(); });
         }},
        {"Delete",
         [](gamecfg::TForm1& f) {
             AnswerYes();
             AsFromWindow([&] { f.Button2Click(); });
         }},
        {"Create",
         [this](gamecfg::TForm1& f) {
             FileDialogAnswer dialog({install.root + L"mymod\\liblist.gam"});
             AnswerInputBox(L"", IDOK);
             AsFromWindow([&] { f.Button3Click(); });
         }},
    };
    const std::vector<std::wstring> inFile = {L"Half-Life", L"Counter-Strike"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        install.writeConfigs(ListOf({valve, cstrike}));
        errors.messages.clear();
        Editor editor(install);
        auto& form = editor.form;
        ASSERT_TRUE(SetFileAttributesW(install.gameCfg().c_str(), FILE_ATTRIBUTE_READONLY));
        form.CFGList.selectAsUser(0);
        c.run(form);

        EXPECT_EQ(errors.messages.size(), 1u);  // the refused write
        EXPECT_TRUE(SameBytes(install.fileBytes(), BytesOf({valve, cstrike})));
        EXPECT_EQ(form.CFGList.items(), inFile);
        EXPECT_EQ(NamesOf(form.Configs.items()), inFile);
        form.CFGList.selectAsUser(0);
        ASSERT_GE(form.CFGInfo.lines().size(), 2u);
        EXPECT_EQ(form.CFGInfo.lines()[1], L"Half-Life");

        ASSERT_TRUE(SetFileAttributesW(install.gameCfg().c_str(), FILE_ATTRIBUTE_NORMAL));
        std::wstring question;
        AnswerNextWindow([&](HWND box) {
            question = TextOf(GetDlgItem(box, 0xFFFF));
            PressDialogButton(box, IDYES);
        });
        AsFromWindow([&] { form.Button2Click(); });
        EXPECT_EQ(question, L"Delete the configuration \"Half-Life\"?");
        EXPECT_TRUE(SameBytes(install.fileBytes(), BytesOf({cstrike})));
        EXPECT_EQ(errors.messages.size(), 1u);
    }
}

// The level editor, Yarlen or a second Cartovex writes GameCfg.wc while this
// one is open. Today the next change wrote the old list back: an added
// configuration went, and moved paths came back old.
TEST_F(NothingLost, AChangeGoesIntoWhatTheFileHoldsNowWhenAnotherProgramWroteIt) {
    const GameConfig other = install.config(L"othermod", L"Other mod", L"");
    const GameConfig created = install.config(L"mymod", L"mymod (unrecognized)", L"");
    const struct {
        const char* name;
        std::vector<GameConfig> list;
        bool keepsSizeAndTime;
    } writers[] = {
        {"another program adds a configuration", {valve, cstrike, other}, false},
        {"Yarlen moves every path", {Moved(valve), Moved(cstrike)}, false},
        {"a path changes, size and time stay", {Moved(valve), cstrike}, true},
    };
    const struct {
        const char* name;
        std::function<void(gamecfg::TForm1&)> run;
        std::function<void(std::vector<GameConfig>&)> change;
    } actions[] = {
        {"rename Counter-Strike",
         [](gamecfg::TForm1& f) {
             f.CFGList.selectAsUser(1);
             AnswerInputBox(L"CS", IDOK);
             AsFromWindow([&] { f.Button1Click(); });
         },
         [](std::vector<GameConfig>& list) { list[1].Name = L"CS"; }},
        {"delete Half-Life",
         [](gamecfg::TForm1& f) {
             f.CFGList.selectAsUser(0);
             AnswerYes();
             AsFromWindow([&] { f.Button2Click(); });
         },
         [](std::vector<GameConfig>& list) { list.erase(list.begin()); }},
        {"create",
         [this](gamecfg::TForm1& f) {
             FileDialogAnswer dialog({install.root + L"mymod\\liblist.gam"});
             AnswerInputBox(L"", IDOK);
             AsFromWindow([&] { f.Button3Click(); });
         },
         [&created](std::vector<GameConfig>& list) { list.push_back(created); }},
    };
    for (const auto& writer : writers) {
        for (const auto& action : actions) {
            SCOPED_TRACE(std::string(writer.name) + ", " + action.name);
            install.writeConfigs(ListOf({valve, cstrike}));
            errors.messages.clear();
            Editor editor(install);
            if (writer.keepsSizeAndTime)
                WriteKeepingSizeAndTime(install.gameCfg(), BytesOfList(writer.list));
            else
                WriteBytes(install.gameCfg(), BytesOfList(writer.list));
            action.run(editor.form);

            std::vector<GameConfig> expected = writer.list;
            action.change(expected);
            EXPECT_TRUE(errors.messages.empty()) << Utf8(errors.messages.empty() ? L"" : errors.messages[0]);
            EXPECT_TRUE(SameBytes(install.fileBytes(), BytesOfList(expected)));
            EXPECT_EQ(editor.form.CFGList.items(), NamesOf(expected));
            EXPECT_EQ(editor.form.Configs.items(), expected);
        }
    }
}

// What the user picked is gone from the file: nothing is written, the
// message names it, and the list shows what the file holds.
TEST_F(NothingLost, AConfigurationAnotherProgramRemovedIsNeitherRenamedNorDeleted) {
    const GameConfig other = install.config(L"othermod", L"Other mod", L"");
    const struct {
        const char* name;
        std::function<void(gamecfg::TForm1&)> run;
    } actions[] = {
        {"rename",
         [](gamecfg::TForm1& f) {
             AnswerInputBox(L"CS", IDOK);
             AsFromWindow([&] { f.Button1Click(); });
         }},
        {"delete",
         [](gamecfg::TForm1& f) {
             AnswerYes();
             AsFromWindow([&] { f.Button2Click(); });
         }},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        install.writeConfigs(ListOf({valve, cstrike}));
        errors.messages.clear();
        Editor editor(install);
        editor.form.CFGList.selectAsUser(1);
        const std::string now = BytesOf({valve, other});
        WriteBytes(install.gameCfg(), now);
        action.run(editor.form);

        EXPECT_TRUE(SameBytes(install.fileBytes(), now));
        EXPECT_EQ(editor.form.CFGList.items(), (std::vector<std::wstring>{L"Half-Life", L"Other mod"}));
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_EQ(errors.messages[0], L"\"" + install.gameCfg() +
                                          L"\" was changed by another program after Cartovex read it, and the "
                                          L"configuration \"Counter-Strike\" can no longer be found in it. Nothing "
                                          L"was written; the list now shows what the file holds.");
    }
}

// Today the link was replaced by a plain file, and the level editor reading
// the link's target never saw the configuration.
TEST_F(NothingLost, CreateThroughALinkWhoseTargetIsNotMadeYetMakesTheTargetAndKeepsTheLink) {
    const std::wstring target = install.root + L"shared\\GameCfg.wc";
    MakeFolders(install.root + L"shared");
    DeleteFileW(install.gameCfg().c_str());
    if (!MakeSymbolicLink(install.gameCfg(), target))
        GTEST_SKIP() << "no symbolic link can be made here";
    Editor editor(install);
    errors.messages.clear();  // the read error of a missing file
    FileDialogAnswer dialog({install.root + L"mymod\\liblist.gam"});
    AnswerInputBox(L"", IDOK);
    AsFromWindow([&] { editor.form.Button3Click(); });

    EXPECT_TRUE(errors.messages.empty());
    EXPECT_TRUE(SameBytes(ReadBytes(target), BytesOf({install.config(L"mymod", L"mymod (unrecognized)", L"")})));
    WriteBytes(target, "later");
    EXPECT_EQ(install.fileBytes(), "later");
}
