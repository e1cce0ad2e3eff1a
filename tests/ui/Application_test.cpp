#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

using namespace testing_support;

TEST(Application, AFullStopIsAddedAfterCharactersThatSortAfterIt) {
    const struct {
        const wchar_t* message;
        const wchar_t* shown;
    } cases[] = {{L"File not found", L"File not found."},
                 {L"Done.", L"Done."},
                 {L"Really?", L"Really?."},  // '?' sorts after '.'
                 {L"Stop!", L"Stop!"},       // '!' sorts before '.'
                 {L"Unable to write to C:\\x\\SDKConfig.ini", L"Unable to write to C:\\x\\SDKConfig.ini."},
                 {L"", L""}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::Application::withFullStop(c.message), c.shown) << c.message;
}

TEST(Application, TheKeyFilterSeesKeysInsideMessageBoxesWithoutTakingThem) {
    std::vector<UINT> keys;
    ui::Application::setKeyFilter([&](UINT key) { keys.push_back(key); });
    AnswerNextWindow([](HWND box) {
        PostMessageW(box, WM_KEYDOWN, VK_F2, 0);
        PostMessageW(box, WM_SYSKEYDOWN, VK_INSERT, 0);  // with Alt held
        PressDialogButton(box, IDNO);
    });
    ui::Confirm(nullptr, L"Question");
    EXPECT_EQ(keys, (std::vector<UINT>{VK_F2, VK_INSERT}));

    // The system's file dialogs pause the filter: their keys are theirs alone.
    keys.clear();
    {
        const ui::Application::KeyFilterPause pause;
        AnswerNextWindow([](HWND box) {
            PostMessageW(box, WM_KEYDOWN, VK_DELETE, 0);
            PressDialogButton(box, IDNO);
        });
        ui::Confirm(nullptr, L"Question");
    }
    ui::Application::setKeyFilter(nullptr);
    EXPECT_TRUE(keys.empty());
}

TEST(Application, ShowErrorUsesTheSinkInTests) {
    ErrorCapture errors;
    ui::Guarded([] { throw std::runtime_error("plain"); });
    EXPECT_EQ(errors.messages, std::vector<std::wstring>{L"plain."});
}
