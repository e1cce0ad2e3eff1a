#include <gtest/gtest.h>

#include "common/SharedTexts.h"
#include "tests/support/TestSupport.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

using namespace testing_support;

TEST(InputBox, ShowsTitlePromptAndInitialText) {
    std::wstring title, prompt, initial;
    AnswerNextWindow([&](HWND box) {
        title = TextOf(box);
        prompt = TextOf(FindChild(box, L"Static"));
        initial = TextOf(FindChild(box, L"Edit"));
        PressDialogButton(box, IDOK);
    });
    EXPECT_EQ(ui::InputBox(nullptr, L"User Nickname", L"Enter nickname here:", L"Bob"), L"Bob");
    EXPECT_EQ(title, L"User Nickname");
    EXPECT_EQ(prompt, L"Enter nickname here:");
    EXPECT_EQ(initial, L"Bob");
}

TEST(InputBox, ReturnsTheTextOnOkAndTheInitialTextOnCancel) {
    AnswerInputBox(L"\u041C\u0430\u043F\u0435\u0440", IDOK);
    EXPECT_EQ(ui::InputBox(nullptr, L"T", L"P", L"old"), L"\u041C\u0430\u043F\u0435\u0440");
    AnswerInputBox(L"typed", IDCANCEL);
    EXPECT_EQ(ui::InputBox(nullptr, L"T", L"P", L"old"), L"old");
    AnswerInputBox(L"typed", IDCANCEL);
    EXPECT_FALSE(ui::InputQuery(nullptr, L"T", L"P", L"old").has_value());
    AnswerInputBox(L"", IDOK);
    EXPECT_EQ(ui::InputQuery(nullptr, L"T", L"P", L"old"), std::wstring());
}

TEST(Confirm, YesAndNo) {
    AnswerNextWindow([](HWND box) { PressDialogButton(box, IDYES); });
    EXPECT_TRUE(ui::Confirm(nullptr, L"Delete configuration?"));
    AnswerNextWindow([](HWND box) { PressDialogButton(box, IDNO); });
    EXPECT_FALSE(ui::Confirm(nullptr, L"Delete configuration?"));
}

// The box is the suite's own: its buttons once stayed English in Ukrainian
// and Russian windows.
TEST(InputBox, TheButtonsSpeakTheMessageLanguage) {
    const struct {
        common::LanguageIndex language;
        const wchar_t* ok;
        const wchar_t* cancel;
    } cases[] = {
        {common::kEnglish, L"OK", L"Cancel"},
        {common::kUkrainian, L"OK", L"Скасувати"},
        {common::kRussian, L"ОК", L"Отмена"},
    };
    for (const auto& c : cases) {
        common::SetMessageLanguage(c.language);
        std::wstring ok, cancel;
        AnswerNextWindow([&](HWND box) {
            ok = TextOf(GetDlgItem(box, IDOK));
            cancel = TextOf(GetDlgItem(box, IDCANCEL));
            PressDialogButton(box, IDCANCEL);
        });
        ui::InputBox(nullptr, L"T", L"P", L"old");
        EXPECT_EQ(ok, c.ok) << c.language;
        EXPECT_EQ(cancel, c.cancel) << c.language;
    }
    common::SetMessageLanguage(common::kEnglish);
}
