#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

using namespace testing_support;

namespace {
// Types into the input box's text field and presses one of its buttons.
void Answer(const wchar_t* text, int button) {
    AnswerNextWindow([=](HWND box) {
        if (text)
            SetWindowTextW(FindChild(box, L"Edit"), text);
        PressDialogButton(box, button);
    });
}
}  // namespace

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
    Answer(L"\u041C\u0430\u043F\u0435\u0440", IDOK);
    EXPECT_EQ(ui::InputBox(nullptr, L"T", L"P", L"old"), L"\u041C\u0430\u043F\u0435\u0440");
    Answer(L"typed", IDCANCEL);
    EXPECT_EQ(ui::InputBox(nullptr, L"T", L"P", L"old"), L"old");
    Answer(L"typed", IDCANCEL);
    EXPECT_FALSE(ui::InputQuery(nullptr, L"T", L"P", L"old").has_value());
    Answer(L"", IDOK);
    EXPECT_EQ(ui::InputQuery(nullptr, L"T", L"P", L"old"), std::wstring());
}

TEST(Confirm, YesAndNo) {
    AnswerNextWindow([](HWND box) { PressDialogButton(box, IDYES); });
    EXPECT_TRUE(ui::Confirm(nullptr, L"Delete configuration?"));
    AnswerNextWindow([](HWND box) { PressDialogButton(box, IDNO); });
    EXPECT_FALSE(ui::Confirm(nullptr, L"Delete configuration?"));
}
