#include <gtest/gtest.h>

#include "GameCfgMove.h"
#include "PathReset.h"
#include "Unit1.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/IniFile.h"
#include "tests/support/TestSupport.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

using namespace testing_support;

namespace {

// A temporary root folder with blanks and Cyrillic in its name and its SDK
// folder below.
class GameFolder {
public:
    std::wstring root() const { return root_.path().substr(0, root_.path().size() - 1); }  // no trailing backslash
    std::wstring sdk() const { return root_ / L"SDK\\"; }
    std::wstring file(const std::wstring& name) const { return sdk() + name; }

    explicit GameFolder(const std::wstring& name = L"\u0413\u0440\u0430 Half-Life") : root_(name) {
        MakeFolders(sdk());
    }

private:
    TempFolder root_;
};

std::string Cp1251(const std::wstring& text) { return common::WideToCp1251(text); }

// The four entries as a fresh SDK folder gets them, byte for byte.
void ExpectFreshFiles(const GameFolder& game) {
    const std::string root = Cp1251(game.root());
    EXPECT_EQ(ReadBytes(game.file(L"SDKConfig.ini")), "[General]\r\nPath=" + root + "\r\n");
    EXPECT_EQ(ReadBytes(game.file(L"Strathen.ini")), "[General]\r\nPath=" + root + "\r\n");
    EXPECT_EQ(ReadBytes(game.file(L"hlmv.ini")),
              "[Paths]\r\nDecompiler=" + root + "\\SDK\\mdldec.exe\r\nCompiler=" + root + "\\SDK\\studiomdl.exe\r\n");
}

void ExpectNothingWritten(const GameFolder& game) {
    for (const wchar_t* name : {L"SDKConfig.ini", L"Strathen.ini", L"hlmv.ini"})
        EXPECT_FALSE(Exists(game.file(name))) << Utf8(name);
}

// Answers the next confirmation box with button and keeps its text.
struct ConfirmationAnswer {
    explicit ConfirmationAnswer(int button) {
        AnswerNextWindow([this, button](HWND box) {
            asked = true;
            text = TextOf(GetDlgItem(box, 0xFFFF));  // the message text of a message box
            hasYesAndNo = GetDlgItem(box, IDYES) && GetDlgItem(box, IDNO);
            PressDialogButton(box, button);
        });
    }
    bool asked = false;
    bool hasYesAndNo = false;
    std::wstring text;
};

}  // namespace

TEST(SilentSwitch, DashOrSlashAndTheWordInAnyCase) {
    struct Case {
        std::vector<std::wstring> parameters;
        bool silent;
    };
    const Case cases[] = {
        {{L"/silent"}, true},
        {{L"-silent"}, true},
        {{L"/SILENT"}, true},
        {{L"-Silent"}, true},
        {{L"other", L"/silent", L"more"}, true},
        {{}, false},
        {{L"silent"}, false},
        {{L"--silent"}, false},
        {{L"//silent"}, false},
        {{L"/silently"}, false},
        {{L"/silen"}, false},
        {{L"/ silent"}, false},
        {{L"/silent "}, false},
        {{L"\\silent"}, false},
        {{L"/"}, false},
        {{L""}, false},
        // Only Latin letters fold: the long s does not spell "silent".
        {{L"/\u017Filent"}, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& p : c.parameters)
            shown.append(Utf8(p)).append(" | ");
        EXPECT_EQ(pathreset::HasSilentSwitch(c.parameters), c.silent) << shown;
    }
}

TEST(RootFolder, IsTheFolderAboveTheProgramFolder) {
    EXPECT_EQ(pathreset::RootFolder(L"C:\\Games\\Half-Life\\SDK\\"), L"C:\\Games\\Half-Life");
    EXPECT_EQ(pathreset::RootFolder(L"D:\\X\\Tools\\"), L"D:\\X");
    EXPECT_EQ(pathreset::RootFolder(L"C:\\\u0406\u0433\u0440\u0438 \u0442\u0430 \u043C\u043E\u0434\u0438\\SDK\\"),
              L"C:\\\u0406\u0433\u0440\u0438 \u0442\u0430 \u043C\u043E\u0434\u0438");
    EXPECT_EQ(pathreset::RootFolder(L"\\\\server\\share\\HL\\SDK\\"), L"\\\\server\\share\\HL");
}

TEST(WriteStoredPaths, NamesSdkFilesEvenFromAFolderOfAnotherName) {
    TempFolder tools(L"Tools");
    pathreset::WriteStoredPaths(tools.path());
    std::wstring root = tools.path();
    root.pop_back();
    root = root.substr(0, root.find_last_of(L'\\'));
    common::IniFile hlmv(tools / L"hlmv.ini");
    EXPECT_EQ(hlmv.readString(L"Paths", L"Decompiler", L""), root + L"\\SDK\\mdldec.exe");
    EXPECT_EQ(hlmv.readString(L"Paths", L"Compiler", L""), root + L"\\SDK\\studiomdl.exe");
    EXPECT_EQ(common::IniFile(tools / L"SDKConfig.ini").readString(L"General", L"Path", L""), root);
}

TEST(WriteStoredPaths, CreatesTheThreeFiles) {
    GameFolder game;
    pathreset::WriteStoredPaths(game.sdk());
    ExpectFreshFiles(game);
}

TEST(WriteStoredPaths, KeepsEveryOtherLineByteForByte) {
    GameFolder game;
    WriteBytes(game.file(L"SDKConfig.ini"),
               "[General]\r\nLanguage=1\r\npath = D:\\Old\r\n; "
               "\xEA\xEE\xEC\xE5\xED\xF2\r\n[User]\r\nNickname=\xC2\xE0\xF1\xFF");
    WriteBytes(game.file(L"Strathen.ini"), "[BSP_view]\nResolution=2\n[General]\nSpawnEntity=info_player_start\n");
    WriteBytes(
        game.file(L"hlmv.ini"),
        "[Colors]\r\nBackground=0 0 0\r\n\r\n[Paths]\r\nCompiler=old\r\nTextures=C:\\t\r\n\r\n[Other]\r\nx=1\r\n");
    pathreset::WriteStoredPaths(game.sdk());
    const std::string root = Cp1251(game.root());
    EXPECT_EQ(ReadBytes(game.file(L"SDKConfig.ini")),
              "[General]\r\nLanguage=1\r\nPath=" + root +
                  "\r\n; \xEA\xEE\xEC\xE5\xED\xF2\r\n[User]\r\nNickname=\xC2\xE0\xF1\xFF");
    EXPECT_EQ(ReadBytes(game.file(L"Strathen.ini")),
              "[BSP_view]\nResolution=2\n[General]\nSpawnEntity=info_player_start\nPath=" + root + "\r\n");
    EXPECT_EQ(ReadBytes(game.file(L"hlmv.ini")), "[Colors]\r\nBackground=0 0 0\r\n\r\n[Paths]\r\nCompiler=" + root +
                                                     "\\SDK\\studiomdl.exe\r\nTextures=C:\\t\r\nDecompiler=" + root +
                                                     "\\SDK\\mdldec.exe\r\n\r\n[Other]\r\nx=1\r\n");
}

// A file that cannot be written stops the run there: the writes before it
// stay, the later files are not touched, and the message names the file.
TEST(Yarlen, StopsAtTheFirstFileThatCannotBeWritten) {
    struct Case {
        const wchar_t* readOnly;
        std::vector<const wchar_t*> writtenBefore;
        std::vector<const wchar_t*> untouchedAfter;
    };
    const Case cases[] = {
        {L"SDKConfig.ini", {}, {L"Strathen.ini", L"hlmv.ini"}},
        {L"Strathen.ini", {L"SDKConfig.ini"}, {L"hlmv.ini"}},
        {L"hlmv.ini", {L"SDKConfig.ini", L"Strathen.ini"}, {}},
    };
    for (const Case& c : cases) {
        GameFolder game;
        const std::string old = "[General]\r\nPath=old\r\n";
        WriteBytes(game.file(c.readOnly), old);
        SetFileAttributesW(game.file(c.readOnly).c_str(), FILE_ATTRIBUTE_READONLY);
        ErrorCapture errors;
        pathreset::TForm1 form(game.sdk(), {L"/silent"});
        EXPECT_EQ(ui::RunWithoutShowing(form), 1);

        // The message says why, and which files hold the new root already.
        std::wstring written;
        for (const wchar_t* name : c.writtenBefore)
            written += (written.empty() ? L"\"" : L", \"") + game.file(name) + L"\"";
        ASSERT_EQ(errors.messages.size(), 1u) << Utf8(c.readOnly);
        EXPECT_EQ(
            errors.messages[0],
            ui::Application::withFullStop(
                L"Unable to write to " + game.file(c.readOnly) + L": " + common::SystemMessage(ERROR_ACCESS_DENIED) +
                (written.empty() ? L"" : L"\n\nThe new paths are already written to " + written + L".")));
        EXPECT_EQ(ReadBytes(game.file(c.readOnly)), old);
        for (const wchar_t* name : c.writtenBefore)
            EXPECT_NE(ReadBytes(game.file(name)).find("Path=" + Cp1251(game.root())), std::string::npos) << Utf8(name);
        for (const wchar_t* name : c.untouchedAfter)
            EXPECT_FALSE(Exists(game.file(name))) << Utf8(name);
        SetFileAttributesW(game.file(c.readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(Yarlen, AsksInTheStoredLanguageAndWritesOnlyOnYes) {
    struct Case {
        std::string sdkConfig;
        std::wstring question;
    };
    const Case cases[] = {
        {"", L"Set the stored paths to where the SDK is now?"},
        {"[General]\r\nLanguage=1\r\n", L"Записати в налаштування шляхи до поточного розташування SDK?"},
        {"[General]\r\nLanguage=$2\r\n", L"Записать в настройки пути к текущему расположению SDK?"},
        {"[General]\r\nLanguage=7\r\n", L""},
    };
    for (const Case& c : cases) {
        GameFolder game;
        if (!c.sdkConfig.empty())
            WriteBytes(game.file(L"SDKConfig.ini"), c.sdkConfig);
        pathreset::TForm1 form(game.sdk(), {});
        ConfirmationAnswer no(IDNO);
        EXPECT_EQ(ui::RunWithoutShowing(form), 0);
        EXPECT_TRUE(no.asked);
        EXPECT_TRUE(no.hasYesAndNo);
        EXPECT_EQ(no.text, c.question) << c.sdkConfig;
        EXPECT_EQ(ReadBytes(game.file(L"SDKConfig.ini")), c.sdkConfig) << "No writes nothing";
        EXPECT_FALSE(Exists(game.file(L"Strathen.ini")));
        EXPECT_FALSE(Exists(game.file(L"hlmv.ini")));

        ConfirmationAnswer yes(IDYES);
        EXPECT_EQ(ui::RunWithoutShowing(form), 0);
        EXPECT_TRUE(yes.asked);
        EXPECT_EQ(common::IniFile(game.file(L"hlmv.ini")).readString(L"Paths", L"Compiler", L""),
                  game.root() + L"\\SDK\\studiomdl.exe");
    }
}

TEST(Yarlen, SilentWritesWithoutAsking) {
    GameFolder game;
    pathreset::TForm1 form(game.sdk(), {L"-SILENT"});
    ConfirmationAnswer no(IDNO);
    EXPECT_EQ(ui::RunWithoutShowing(form), 0);
    EXPECT_FALSE(no.asked);
    EXPECT_FALSE(IsWindowVisible(form.hwnd()));
    ExpectFreshFiles(game);
    // Hand the waiting answer a box of our own, so no later test meets it.
    ui::Confirm(nullptr, L"clear the waiting answer");
}

namespace {
// Runs Yarlen.exe copied into the SDK folder with the parameters; answers a
// confirmation box with button. Returns the exit code and whether a box came.
struct ProgramRun {
    DWORD exitCode = ~0u;
    bool asked = false;
};
ProgramRun RunYarlen(const GameFolder& game, const std::wstring& parameters, int button = IDNO) {
    ProgramRun run;
    run.exitCode = RunProgramCopy(L"Yarlen.exe", game.file(L"Yarlen.exe"), parameters,
                                  {.workingFolder = game.sdk(),
                                   .watch =
                                       [&] {
                                           if (HWND box = FindWindowW(L"#32770", L"Yarlen")) {
                                               run.asked = true;
                                               PressDialogButton(box, button);
                                           }
                                       },
                                   .timeoutMs = 30000});
    return run;
}
}  // namespace

// The real program reads its own command line: only the switch spellings
// count, quoted or not. Its box, found by its caption, is the program's title.
TEST(YarlenProgram, RunsSilentlyFromItsSdkFolder) {
    for (const wchar_t* parameters : {L"/silent", L"x \"-Silent\""}) {
        GameFolder game;
        const ProgramRun run = RunYarlen(game, parameters);
        EXPECT_EQ(run.exitCode, 0u) << Utf8(parameters);
        EXPECT_FALSE(run.asked) << Utf8(parameters);
        ExpectFreshFiles(game);
    }
}

TEST(YarlenProgram, AsksWithoutTheSwitch) {
    for (const wchar_t* parameters : {L"silent", L"--silent", L"/silently"}) {
        GameFolder game;
        const ProgramRun run = RunYarlen(game, parameters, IDNO);
        EXPECT_EQ(run.exitCode, 0u) << Utf8(parameters);
        EXPECT_TRUE(run.asked) << Utf8(parameters);
        ExpectNothingWritten(game);
    }
}

namespace {

const std::wstring kOldRoot = L"C:\\\u0406\u0433\u0440\u0438\\Half-Life";

// Yarlen run silently in game with SDKConfig.ini naming oldRoot and the
// GameCfg.wc bytes given; returns the messages shown.
std::vector<std::wstring> RunAfterMove(const GameFolder& game, const std::string& gameCfg,
                                       const std::string& sdkConfig = "") {
    WriteBytes(game.file(L"SDKConfig.ini"),
               sdkConfig.empty() ? "[General]\r\nPath=" + Cp1251(kOldRoot) + "\r\n" : sdkConfig);
    if (!gameCfg.empty())
        WriteBytes(game.file(L"GameCfg.wc"), gameCfg);
    ErrorCapture errors;
    pathreset::TForm1 form(game.sdk(), {L"/silent"});
    ui::RunWithoutShowing(form);
    return errors.messages;
}

// The bytes of two configurations with the second one's FGD count set to
// count and the entries beyond its own two added at the end.
std::string WithFgdCount(const std::string& bytes, uint32_t count) {
    const size_t second = 36 + 1676;  // the first has no FGD files
    std::string out = bytes;
    for (int i = 0; i < 4; ++i)
        out[second + 128 + static_cast<size_t>(i)] = static_cast<char>(count >> (8 * i) & 0xFF);
    return out + std::string((count - 2) * 128, '\0');
}

gamecfg::ConfigList ListOf(std::initializer_list<gamecfg::GameConfig> configs) {
    gamecfg::ConfigList list;
    for (const auto& c : configs)
        list.AddConfig(c);
    return list;
}

}  // namespace

// Fields below the old root (any letter case, Cyrillic too) move with it;
// a folder that only shares its beginning, other places and every other
// byte of the file stay as they were.
TEST(YarlenGameCfg, MovesEveryFieldBelowTheOldRootAndNothingElse) {
    GameFolder game;
    const std::wstring root = game.root();
    gamecfg::GameConfig mod;
    mod.Name = L"My mod";
    mod.GameExe = L"c:\\\u0456\u0413\u0420\u0418\\HALF-LIFE\\hl.exe";
    mod.GameFolder = kOldRoot;
    mod.MapSourceFolder = L"C:\\\u0406\u0433\u0440\u0438\\Half-Life2\\mod\\mapsrc";
    mod.CompiledMapFolder = L"D:\\\u0406\u0433\u0440\u0438\\Half-Life\\mod\\maps";
    mod.BspTool = kOldRoot + L"\\SDK\\hlbsp.exe";
    mod.DefaultBrushEntity = L"func_wall";
    mod.FgdCount = 3;
    mod.FgdFiles[0] = kOldRoot + L"\\SDK\\halflife.fgd";
    mod.FgdFiles[1] = L"relative.fgd";
    mod.FgdFiles[2] = kOldRoot + L"Extra\\x.fgd";
    gamecfg::GameConfig base;
    base.Name = L"Half-Life";
    base.BaseGameFolder = kOldRoot + L"\\valve";

    gamecfg::GameConfig movedMod = mod;
    movedMod.GameExe = root + L"\\hl.exe";
    movedMod.GameFolder = root;
    movedMod.BspTool = root + L"\\SDK\\hlbsp.exe";
    movedMod.FgdFiles[0] = root + L"\\SDK\\halflife.fgd";
    gamecfg::GameConfig movedBase = base;
    movedBase.BaseGameFolder = root + L"\\valve";

    // Bytes that other writers leave behind a text's zero stay too.
    const auto withForeignBytes = [](std::string bytes) {
        bytes[30] = '\x07';             // header version
        bytes[36 + 268 + 10] = '\xCC';  // behind "func_wall"
        bytes[36 + 136] = '\x09';       // the constant 3
        return bytes;
    };
    const std::vector<std::wstring> errors =
        RunAfterMove(game, withForeignBytes(gamecfg::GameCfgToBytes(ListOf({mod, base})) + "tail"));
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Utf8(errors[0]));
    EXPECT_EQ(ReadBytes(game.file(L"GameCfg.wc")),
              withForeignBytes(gamecfg::GameCfgToBytes(ListOf({movedMod, movedBase}))) + "tail");
    ExpectFreshFiles(game);
}

// GameCfg.wc is left byte for byte when it was not read whole or a moved path
// would not fit its field; the message says why and names the configuration
// by its place and name, even when silent. SDKConfig.ini keeps the old root
// (today the new one, after which no later run could move the file); the
// other two settings files are still written.
TEST(YarlenGameCfg, LeavesTheFileAndTheOldRootAsTheyWereWhenAPathCannotMove) {
    GameFolder game;
    gamecfg::GameConfig fits;
    fits.Name = L"Half-Life";
    fits.GameFolder = kOldRoot;
    gamecfg::GameConfig full;
    full.Name = L"Half-Life";
    full.FgdCount = 2;
    full.FgdFiles[1] = kOldRoot + L"\\" + std::wstring(128 - kOldRoot.size() - 1, L'f');
    const std::wstring moved = game.root() + full.FgdFiles[1].substr(kOldRoot.size());
    const std::string whole = gamecfg::GameCfgToBytes(ListOf({fits, full}));
    const std::wstring gameCfg = game.file(L"GameCfg.wc");
    const std::wstring sdkConfig = game.file(L"SDKConfig.ini");
    const std::wstring keptEnglish = L"\n\n[General] Path in \"" + sdkConfig + L"\" still names \"" + kOldRoot +
                                     L"\", so that running Yarlen again once this is put right moves these paths";

    const struct {
        const char* what;
        std::string bytes;
        std::string sdkConfig;
        std::wstring message;
    } cases[] = {
        {"a path that no longer fits", whole, "",
         L"The paths in \"" + gameCfg +
             L"\" were not moved and the file is unchanged: in configuration 2, "
             L"\"Half-Life\", the field \"FGD file 2\" would become \"" +
             moved + L"\", longer than the 128 characters the field holds." + keptEnglish},
        {"the same in Russian", whole, "[General]\r\nLanguage=2\r\nPath=" + Cp1251(kOldRoot) + "\r\n",
         L"Пути в \"" + gameCfg +
             L"\" не перенесены, файл не изменён: в конфигурации 2, \"Half-Life\", поле "
             L"\"Файл FGD 2\" стало бы \"" +
             moved +
             L"\", длиннее 128 символов, которые вмещает поле.\n\n"
             L"[General] Path в \"" +
             sdkConfig + L"\" по-прежнему указывает на \"" + kOldRoot +
             L"\", чтобы повторный запуск Yarlen, когда причина будет устранена, перенёс эти пути."},
        {"a cut-short file", whole.substr(0, whole.size() - 1), "",
         L"The paths in \"" + gameCfg +
             L"\" were not moved and the file is unchanged, because it could not be read whole: the file ends before "
             L"the last of the game configurations it counts." +
             keptEnglish},
        // Whole in Ukrainian: the reason once came in English.
        {"a cut-short file in Ukrainian", whole.substr(0, whole.size() - 1),
         "[General]\r\nLanguage=1\r\nPath=" + Cp1251(kOldRoot) + "\r\n",
         L"Шляхи в \"" + gameCfg +
             L"\" не перенесено, файл не змінено, бо його не вдалося прочитати повністю: файл закінчується раніше, "
             L"ніж остання з ігрових конфігурацій, які він налічує.\n\n[General] Path у \"" +
             sdkConfig + L"\" досі вказує на \"" + kOldRoot +
             L"\", щоб повторний запуск Yarlen, коли причину буде усунено, переніс ці шляхи"},
        {"22 FGD files beyond what a configuration holds, in Russian", WithFgdCount(whole, 277),
         "[General]\r\nLanguage=2\r\nPath=" + Cp1251(kOldRoot) + "\r\n",
         L"Пути в \"" + gameCfg +
             L"\" не перенесены, файл не изменён, так как его не удалось прочитать полностью: игровая конфигурация 2 "
             L"насчитывает 277 файлов FGD, больше, чем 255, которые можно вместить.\n\n[General] Path в \"" +
             sdkConfig + L"\" по-прежнему указывает на \"" + kOldRoot +
             L"\", чтобы повторный запуск Yarlen, когда причина будет устранена, перенёс эти пути"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::wstring> errors = RunAfterMove(game, c.bytes, c.sdkConfig);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], ui::Application::withFullStop(c.message));
        EXPECT_EQ(ReadBytes(gameCfg), c.bytes);
        EXPECT_EQ(common::IniFile(game.file(L"hlmv.ini")).readString(L"Paths", L"Compiler", L""),
                  game.root() + L"\\SDK\\studiomdl.exe");
        EXPECT_EQ(common::IniFile(sdkConfig).readString(L"General", L"Path", L""), kOldRoot);
    }

    // Once the file is whole again, the next run moves it from the root kept.
    WriteBytes(gameCfg, whole.substr(0, whole.size() - 1));
    RunAfterMove(game, "", "");
    gamecfg::GameConfig movedFits = fits;
    movedFits.GameFolder = game.root();
    const std::vector<std::wstring> errors =
        RunAfterMove(game, gamecfg::GameCfgToBytes(ListOf({fits})), ReadBytes(sdkConfig));
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Utf8(errors[0]));
    EXPECT_EQ(ReadBytes(gameCfg), gamecfg::GameCfgToBytes(ListOf({movedFits})));
    ExpectFreshFiles(game);
}

// A GameCfg.wc that cannot be written stops the run before any other file,
// and the message says that the old root is kept for a later run.
TEST(YarlenGameCfg, AFileThatCannotBeWrittenKeepsTheOldRootAndSaysSo) {
    GameFolder game;
    gamecfg::GameConfig config;
    config.Name = L"Half-Life";
    config.GameFolder = kOldRoot;
    const std::string bytes = gamecfg::GameCfgToBytes(ListOf({config}));
    const std::wstring gameCfg = game.file(L"GameCfg.wc");
    const std::wstring sdkConfig = game.file(L"SDKConfig.ini");
    WriteBytes(gameCfg, bytes);
    SetFileAttributesW(gameCfg.c_str(), FILE_ATTRIBUTE_READONLY);
    const std::vector<std::wstring> errors = RunAfterMove(game, "");
    SetFileAttributesW(gameCfg.c_str(), FILE_ATTRIBUTE_NORMAL);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], L"Cannot write \"" + gameCfg + L"\": " + common::SystemMessage(ERROR_ACCESS_DENIED) +
                             L"\n\nNo other file was changed: [General] Path in \"" + sdkConfig + L"\" still names \"" +
                             kOldRoot + L"\", so that running Yarlen again once this is put right moves the paths.");
    EXPECT_EQ(ReadBytes(gameCfg), bytes);
    EXPECT_EQ(common::IniFile(sdkConfig).readString(L"General", L"Path", L""), kOldRoot);
    EXPECT_FALSE(Exists(game.file(L"Strathen.ini")));
    EXPECT_FALSE(Exists(game.file(L"hlmv.ini")));
}

// Without an old root that differs from the new one, or without the file,
// GameCfg.wc is not touched and nothing is said.
TEST(YarlenGameCfg, NothingToMoveChangesNothing) {
    GameFolder game;
    gamecfg::GameConfig config;
    config.GameFolder = kOldRoot;
    const std::string bytes = gamecfg::GameCfgToBytes(ListOf({config}));
    std::wstring sameRootOtherCase = game.root();
    for (wchar_t& ch : sameRootOtherCase)
        ch = static_cast<wchar_t>(towupper(ch));
    const struct {
        const char* what;
        std::string gameCfg;
        std::string sdkConfig;
    } cases[] = {
        {"no old Path", bytes, "[General]\r\nLanguage=0\r\n"},
        {"an empty old Path", bytes, "[General]\r\nPath=\r\n"},
        {"the same root in capitals", gamecfg::GameCfgToBytes(ListOf({gamecfg::GameConfig{.GameFolder = game.root()}})),
         "[General]\r\nPath=" + Cp1251(sameRootOtherCase) + "\r\n"},
        {"no GameCfg.wc", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileW(game.file(L"GameCfg.wc").c_str());
        const std::vector<std::wstring> errors = RunAfterMove(game, c.gameCfg, c.sdkConfig);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Utf8(errors[0]));
        EXPECT_EQ(ReadBytes(game.file(L"GameCfg.wc")), c.gameCfg);
    }
}

// A GameCfg.wc with nothing in it to move lets [General] Path move on; today
// an empty file (0 bytes: an empty list, which Cartovex starts anew) was
// taken as not read whole and kept the old root for good.
TEST(YarlenGameCfg, AFileWithNoConfigurationsLetsThePathMove) {
    const struct {
        const char* what;
        std::string gameCfg;
    } cases[] = {
        {"0 bytes", ""},
        {"a list of none", gamecfg::GameCfgToBytes(ListOf({}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder game;
        WriteBytes(game.file(L"GameCfg.wc"), c.gameCfg);
        const std::vector<std::wstring> errors = RunAfterMove(game, c.gameCfg);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Utf8(errors[0]));
        EXPECT_EQ(ReadBytes(game.file(L"GameCfg.wc")), c.gameCfg);
        EXPECT_EQ(ReadBytes(game.file(L"SDKConfig.ini")), "[General]\r\nPath=" + Cp1251(game.root()) + "\r\n");
    }
}

// A root that Windows-1251 cannot hold, or none at all above a drive's top,
// is refused before the first write: no file changes.
TEST(Yarlen, RefusesARootItCannotStoreBeforeAnyWrite) {
    GameFolder game(L"Jeu \u00C9t\u00E9");
    gamecfg::GameConfig config;
    config.GameFolder = kOldRoot;
    const std::string gameCfg = gamecfg::GameCfgToBytes(ListOf({config}));
    const std::string sdkConfig = "[General]\r\nPath=" + Cp1251(kOldRoot) + "\r\n";
    WriteBytes(game.file(L"Strathen.ini"), "[General]\r\nPath=old\r\n");
    const std::vector<std::wstring> errors = RunAfterMove(game, gameCfg, sdkConfig);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              L"The root folder \"" + game.root() + L"\" cannot be stored in \"" + game.file(L"SDKConfig.ini") +
                  L"\": the character \"\u00C9\" is not in the Windows-1251 code page. No file was changed.");
    EXPECT_EQ(ReadBytes(game.file(L"SDKConfig.ini")), sdkConfig);
    EXPECT_EQ(ReadBytes(game.file(L"Strathen.ini")), "[General]\r\nPath=old\r\n");
    EXPECT_FALSE(Exists(game.file(L"hlmv.ini")));
    EXPECT_EQ(ReadBytes(game.file(L"GameCfg.wc")), gameCfg);

    ErrorCapture driveRoot;
    pathreset::TForm1 form(L"Q:\\", {L"/silent"});
    ui::RunWithoutShowing(form);
    EXPECT_EQ(driveRoot.messages,
              std::vector<std::wstring>{L"Yarlen is in \"Q:\\\", the top of a drive: there is no root folder above it "
                                        L"whose path could be stored. No file was changed."});
}

TEST(RootFolder, NoneAboveTheTopOfADriveOrShare) {
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"R:\\", false},
        {L"\\\\server\\share\\", false},
        {L"C:\\SDK\\", true},
        {L"C:\\Games\\Half-Life\\SDK\\", true},
        {L"\\\\server\\share\\HL\\", true},
    };
    for (const auto& [folder, has] : cases)
        EXPECT_EQ(pathreset::HasRootFolder(folder), has) << Utf8(folder);
}
