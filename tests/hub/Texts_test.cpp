/*
 * Checks how the hub form turns its settings file into visible texts and how language and nickname
 * changes go back to that file. A case writes INI text with writeSettings, calls LoadSettings and
 * compares captions, hints, check marks and the first status panel, or it drives LanguageClick,
 * Menu20Click or the menu's WM_COMMAND and reads the file again. The answer to the nickname box
 * has to be prepared before the command runs, because the command returns only once the box is
 * closed. The form, the settings() path and errors.messages outlive a loop's single case, so each
 * loop resets what it compares.
 */
#include <functional>

#include "HubFixture.h"
#include "common/Error.h"
#include "common/SdkConfig.h"
#include "ui/Application.h"

using namespace testing_support;

namespace {
// One row of expected texts. The index is both the number written to the file and the number of
// the LangN item that must be checked.
struct LanguageCase {
    int index;
    const wchar_t* menu1;
    const wchar_t* mapping;
    const wchar_t* folder;
    const wchar_t* prompt;
    const wchar_t* wallyHint;  // as the hint shows it
    const wchar_t* codingspHint;
};

const LanguageCase kLanguages[] = {
    {0, L"Language", L"MAPPING", L"Source code folder", L"Enter nickname here:", L"Wally - Game texture editor",
     L"Compile Half-Life singleplayer server library"},
    {1, L"Мова", L"СТВОРЕННЯ КАРТ", L"Папка з вихідним кодом", L"Введіть псевдонім:",
     L"Редактор ігрових текстур\r\nТакож підтримує PAK",
     L"Компіляція серверної бібліотеки Half-Life для одиночної гри"},
    {2, L"Язык", L"КАРТОСТРОЙ", L"Папка с исходным кодом", L"Введите псевдоним:",
     L"Редактор игровых текстур\r\nТакже поддерживает PAK",
     L"Компилировать серверную библиотеку Half-Life для одиночной игры"},
};

}  // namespace

// All rows are loaded into the same form, so a control skipped during a language change would keep
// the previous row's text and fail here.
TEST_F(HubTest, EachStoredLanguageSetsItsTexts) {
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.index);
        writeSettings("[General]\r\nLanguage=" + std::to_string(c.index) + "\r\n");
        form->LoadSettings();
        EXPECT_EQ(form->Menu1.text(), c.menu1);
        EXPECT_EQ(form->MappingGroup.text(), c.mapping);
        EXPECT_EQ(form->coding_folder.text(), c.folder);
        EXPECT_EQ(form->NicknamePrompt, c.prompt);
        EXPECT_EQ(form->Hints.hint(form->Texturing_Wally), c.wallyHint);
        EXPECT_EQ(form->Hints.hint(form->codingsp_hl), c.codingspHint);
        // The three comparisons allow one check mark only: for index 1 they expect false, true,
        // false.
        EXPECT_EQ(form->Lang0.checked(), c.index == 0);
        EXPECT_EQ(form->Lang1.checked(), c.index == 1);
        EXPECT_EQ(form->Lang2.checked(), c.index == 2);
        EXPECT_EQ(form->text(), L"Orvane Mirelka");
        // The file written above has no Nickname key, so the default name stands in, in the same
        // English words for all three languages.
        EXPECT_EQ(form->StatusBar1.panelText(0), L"Unnamed User");
        // The tools' names and the help group never change.
        EXPECT_EQ(form->Mapping_HAMMER.text(), L"Valve Hammer Editor 3.5");
        EXPECT_EQ(form->Hints.hint(form->HL_NET), L"");
    }
}

// 7 lies outside 0 to 2, so no language is applied and the captions the form was built with
// remain. They differ from the English row on purpose of the check: "Mapping" here, "MAPPING"
// after loading index 0.
TEST_F(HubTest, AnUnknownIndexLeavesTheDesignedTextsAndNoCheck) {
    writeSettings("[General]\r\nLanguage=7\r\n[User]\r\nNickname=\r\n");
    form->LoadSettings();
    EXPECT_EQ(form->MappingGroup.text(), L"Mapping");
    EXPECT_EQ(form->coding_folder.text(), L"Folder of source");
    EXPECT_EQ(form->coding_srcres.text(), L"Restore");
    EXPECT_EQ(form->Menu20.text(), L"Change Nickname");
    EXPECT_EQ(form->NicknameCaption, L"");
    EXPECT_EQ(form->Hints.hint(form->Mapping_HAMMER), L"");
    EXPECT_FALSE(form->Lang0.checked() || form->Lang1.checked() || form->Lang2.checked());
    EXPECT_EQ(form->StatusBar1.panelText(0), L"");  // present but empty: no default
}

// The nickname change makes the form read the file again and meet -1. The texts stay Ukrainian,
// yet no item is checked, since none stands for -1.
TEST_F(HubTest, AnIndexThatTurnsBadKeepsThePreviousLanguage) {
    // The click has to come before the file is overwritten: it stores its own index and would
    // replace the -1.
    form->LanguageClick(common::kUkrainian);
    writeSettings("[General]\r\nLanguage=-1\r\n");
    AnswerInputBox(L"Barney", IDOK);
    form->Menu20Click();
    EXPECT_EQ(form->MappingGroup.text(), L"СТВОРЕННЯ КАРТ");
    EXPECT_FALSE(form->Lang0.checked() || form->Lang1.checked() || form->Lang2.checked());
    EXPECT_EQ(form->StatusBar1.panelText(0), L"Barney");
}

TEST_F(HubTest, EnglishAndUkrainianRecentreRussianStays) {
    // Reads the left edge afresh at each call, because GetWindowRect copies the rectangle and an
    // older copy would not follow a move.
    const auto left = [&] {
        RECT r;
        GetWindowRect(form->hwnd(), &r);
        return r.left;
    };
    form->FormShow();
    const int centred = left();
    // With SWP_NOSIZE the two zero sizes are ignored and only the position changes. An edge other
    // than 3 afterwards means the form moved itself.
    SetWindowPos(form->hwnd(), nullptr, 3, 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    form->LanguageClick(common::kRussian);
    EXPECT_EQ(left(), 3);
    EXPECT_EQ(common::ReadLanguage(settings()), 2);
    form->LanguageClick(common::kUkrainian);
    EXPECT_EQ(left(), centred);
    // Moved away again, because the Ukrainian click has just centred the window and the English
    // one would prove nothing from there.
    SetWindowPos(form->hwnd(), nullptr, 3, 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    form->LanguageClick(common::kEnglish);
    EXPECT_EQ(left(), centred);
    EXPECT_EQ(common::ReadLanguage(settings()), 0);
    // Back from Ukrainian, every English text returns.
    EXPECT_EQ(form->CFGGroup.text(), L"CONFIGURATION");
    EXPECT_EQ(form->coding_srcres.text(), L"Restore sources");
}

TEST_F(HubTest, TheNicknameBoxAsksInTheLanguageAndStoresTheAnswer) {
    writeSettings("[General]\r\nLanguage=1\r\n[User]\r\nNickname=Gordon\r\n");
    form->LoadSettings();
    std::wstring title, initial;
    // The handler runs while Menu20Click is waiting for its box. Title and first text are copied
    // there, as the box is gone when the call returns.
    AnswerNextWindow([&](HWND box) {
        title = TextOf(box);
        initial = TextOf(FindChild(box, L"Edit"));
        SetWindowTextW(FindChild(box, L"Edit"), L"Мапер");
        PressDialogButton(box, IDOK);
    });
    form->Menu20Click();
    EXPECT_EQ(title, L"Псевдонім користувача");
    EXPECT_EQ(initial, L"Gordon");
    EXPECT_EQ(common::ReadNickname(settings(), L""), L"Мапер");
    EXPECT_EQ(form->StatusBar1.panelText(0), L"Мапер");

    AnswerInputBox(L"", IDOK);  // an empty answer keeps the nickname
    form->Menu20Click();
    EXPECT_EQ(common::ReadNickname(settings(), L""), L"Мапер");
    // The hint is still Ukrainian: storing a nickname must not reset the language.
    EXPECT_EQ(form->Hints.hint(form->Cfg_Game), L"Редагування ігрових конфігурацій");
}

// Such a nickname was stored as "?" with no word; now the hub shows the
// refusal and the file stays as it was.
TEST_F(HubTest, ANicknameWindows1251CannotHoldIsRefusedAndTheFileStays) {
    const std::string before = "[General]\r\nLanguage=0\r\n[User]\r\nNickname=Gordon\r\n";
    writeSettings(before);
    form->LoadSettings();
    // The nickname command is found by position, as the first item of the third popup. Sent
    // through the window, its refusal ends up in errors.messages, whereas LanguageClick called
    // directly in the last test lets common::Error out.
    const HMENU user = GetSubMenu(GetMenu(form->hwnd()), 2);
    // Windows-1251 has neither é (U+00E9) nor the Greek capital omega (U+03A9); the other letters
    // of both names fit.
    for (const std::wstring nickname : {L"Ren\u00E9", L"\u03A9mega"}) {
        errors.messages.clear();
        AnswerInputBox(nickname, IDOK);
        SendMessageW(form->hwnd(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(user, 0), 0), 0);
        // ASSERT, because the next lines index the list and an empty one has no element 0.
        ASSERT_EQ(errors.messages.size(), 1u) << Utf8(nickname);
        EXPECT_NE(errors.messages[0].find(L"\"" + nickname + L"\""), std::wstring::npos) << Utf8(errors.messages[0]);
        EXPECT_NE(errors.messages[0].find(settings()), std::wstring::npos) << Utf8(errors.messages[0]);
        EXPECT_EQ(ReadBytes(settings()), before);
        EXPECT_EQ(form->StatusBar1.panelText(0), L"Gordon");
    }
}

// Written, such a nickname came back otherwise: 10,000 characters were read
// back as 2,047 and the cut one written back at the next change. Now it is
// refused and the file stays as it was.
TEST_F(HubTest, ANicknameThatWouldNotReadBackWholeIsRefused) {
    const std::string before = "[General]\r\nLanguage=0\r\n[User]\r\nNickname=Gordon\r\n";
    // The limit is tested on both sides: 2,048 characters are refused and 2,047 stored. Windows'
    // own INI reading drops blanks at the end of a value and one matching pair of quotation marks
    // or apostrophes around it, while marks inside stay.
    const struct {
        const char* what;
        std::wstring nickname;
        bool stored;
    } cases[] = {
        {"10,000 characters", std::wstring(10000, L'n'), false},
        {"2,048 characters", std::wstring(2048, L'n'), false},
        {"a space at its end", L"Gordon ", false},
        {"quotation marks around it", L"\"Gordon\"", false},
        {"apostrophes around it", L"'Gordon'", false},
        {"2,047 characters", std::wstring(2047, L'n'), true},
        {"quotation marks inside", L"Gordon \"Free\"man", true},
    };
    const HMENU user = GetSubMenu(GetMenu(form->hwnd()), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from Gordon again, since a stored nickname would change the bytes the
        // next refusal is compared with.
        writeSettings(before);
        form->LoadSettings();
        errors.messages.clear();
        AnswerInputBox(c.nickname, IDOK);
        SendMessageW(form->hwnd(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(user, 0), 0), 0);
        if (c.stored) {
            EXPECT_TRUE(errors.messages.empty());
            EXPECT_EQ(common::ReadNickname(settings(), L""), c.nickname);
            continue;
        }
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_EQ(errors.messages[0], L"The nickname was not saved: [User] Nickname in \"" + settings() +
                                          L"\" would not read back as typed. A nickname has at most 2047 "
                                          L"characters, no space at either end and no quotation marks around it.");
        EXPECT_EQ(ReadBytes(settings()), before);
        EXPECT_EQ(form->StatusBar1.panelText(0), L"Gordon");
    }
}

// Today each of these rewrote SDKConfig.ini, and Cancel made one where there
// was none.
TEST_F(HubTest, CancelTheSameNicknameAndTheCheckedLanguageWriteNothing) {
    // Blanks around "=" show any rewrite of the line.
    const std::string spaced = "[General]\r\nLanguage = 1\r\n[User]\r\nNickname = Gordon\r\n";
    const struct {
        const char* what;
        const char* file;  // nullptr: no settings file
        std::function<void()> act;
    } cases[] = {
        {"Cancel", spaced.c_str(),
         [this] {
             AnswerInputBox(L"typed", IDCANCEL);
             form->Menu20Click();
         }},
        {"Cancel without a settings file", nullptr,
         [this] {
             AnswerInputBox(L"typed", IDCANCEL);
             form->Menu20Click();
         }},
        {"the same nickname", spaced.c_str(),
         [this] {
             AnswerInputBox(L"Gordon", IDOK);
             form->Menu20Click();
         }},
        {"the checked language", spaced.c_str(), [this] { form->LanguageClick(common::kUkrainian); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A file left by the case before would hide whether "Cancel without a settings file"
        // creates one.
        DeleteFileW(settings().c_str());
        if (c.file)
            writeSettings(c.file);
        // Loading without a file must not create one either; the check after the action covers
        // both steps.
        form->LoadSettings();
        c.act();
        EXPECT_TRUE(errors.messages.empty());
        if (c.file)
            EXPECT_EQ(ReadBytes(settings()), c.file);
        else
            EXPECT_FALSE(Exists(settings()));
        EXPECT_EQ(form->StatusBar1.panelText(0), c.file ? L"Gordon" : L"Unnamed User");
    }
}

// The file has to be written before the screen changes. If the texts were set first, MappingGroup
// would be Ukrainian when the error comes.
TEST_F(HubTest, AnUnwritableSettingsFileLeavesTheScreenAsItWas) {
    writeSettings("[General]\r\nLanguage=0\r\n");
    form->LoadSettings();
    SetFileAttributesW(settings().c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_THROW(form->LanguageClick(common::kUkrainian), common::Error);
    // Windows does not delete a read-only file, so the attribute is reset. EXPECT_THROW lets this
    // line run even when the click does not throw.
    SetFileAttributesW(settings().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(form->MappingGroup.text(), L"MAPPING");
}
