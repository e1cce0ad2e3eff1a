#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Error.h"
#include "tests/support/TestSupport.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/WorkArea.h"

using namespace testing_support;

namespace {

class SampleForm : public ui::Form {
public:
    SampleForm() {
        create({.caption = L"Sample", .width = 300, .height = 200});
        Group.create(*this, {.bounds = {8, 40, 200, 100}, .text = L"Group"});
        Check.create(Group, {.bounds = {8, 16, 100, 17}, .text = L"Check"});
        Button1.create(*this, {.bounds = {8, 8, 75, 25}, .text = L"Go"});
        Name.create(*this, {.bounds = {100, 8, 100, 21}});
        List.create(*this, {.bounds = {210, 8, 80, 100}});
        Caption.create(*this, {.bounds = {8, 150, 200, 13}, .text = L"Help && Links"});
        Button1.onClick = [this] { Button1Click(); };
        Name.onChange = [this] { ++changes; };
        List.onSelectionChange = [this] { ++selections; };
        onShow = [this] { ++shows; };
    }

    void Button1Click() {
        ++clicks;
        if (fail)
            fail();
        afterThrow = true;
    }

    ui::GroupBox Group;
    ui::CheckBox Check;
    ui::Button Button1;
    ui::Edit Name;
    ui::ListBox List;
    ui::Label Caption;
    int clicks = 0, changes = 0, selections = 0, shows = 0;
    std::function<void()> fail;
    bool afterThrow = false;
};

class OwnedForm : public ui::Form {
public:
    explicit OwnedForm(HWND owner) {
        create({.caption = L"Owned", .width = 200, .height = 100, .owner = owner});
        onShow = [this] { ++shows; };
    }
    int shows = 0;
};

RECT ClientRect(HWND parent, HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace

TEST(Form, ControlsAreRealChildWindowsAtTheirDesignedPlaces) {
    SampleForm form;
    RECT client;
    GetClientRect(form.hwnd(), &client);
    EXPECT_EQ(client.right, ui::Scale(300));
    EXPECT_EQ(client.bottom, ui::Scale(200));
    EXPECT_EQ(FindChild(form.hwnd(), L"Button", L"Go"), form.Button1.hwnd());
    // A control on a group box is placed relative to the box, on the form.
    EXPECT_EQ(GetParent(form.Check.hwnd()), form.hwnd());
    const RECT check = ClientRect(form.hwnd(), form.Check.hwnd());
    EXPECT_EQ(check.left, ui::Scale(16));
    EXPECT_EQ(check.top, ui::Scale(56));
    EXPECT_EQ(form.Caption.text(), L"Help && Links");
}

TEST(Form, NotificationsReachTheControlsHandlers) {
    SampleForm form;
    SendMessageW(form.Button1.hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(form.clicks, 1);
    form.Name.setText(L"abc");
    EXPECT_EQ(form.changes, 1);
    form.List.add(L"one");
    form.List.add(L"two");
    form.List.selectAsUser(1);
    EXPECT_EQ(form.selections, 1);
    EXPECT_EQ(form.List.selectedIndex(), 1);
    form.List.setSelectedIndex(0);  // a program's change runs no handler
    EXPECT_EQ(form.selections, 1);
    form.Check.click();
    EXPECT_TRUE(form.Check.checked());
}

// Whatever a handler throws, the window procedure shows it and the window
// goes on: an exception that left it would end the program.
TEST(Form, AThrowingHandlerIsShownAndTheProgramGoesOn) {
    const struct {
        std::function<void()> fail;
        std::wstring shown;
    } cases[] = {
        {[] { throw common::Error(L"Broken handler"); }, L"Broken handler."},
        {[] { throw std::runtime_error("plain"); }, L"plain."},
        {[] { throw 42; }, L"An unexpected error ended the action."},
    };
    for (const auto& c : cases) {
        ErrorCapture errors;
        SampleForm form;
        form.fail = c.fail;
        form.Button1.click();
        ASSERT_EQ(errors.messages.size(), 1u) << Utf8(c.shown);
        EXPECT_EQ(errors.messages[0], c.shown);
        EXPECT_FALSE(form.afterThrow);
        form.fail = nullptr;
        form.Button1.click();
        EXPECT_TRUE(form.afterThrow);
        EXPECT_EQ(errors.messages.size(), 1u);
    }
}

TEST(Form, ShowRunsTheShowHandlerEachTimeAndCentres) {
    SampleForm form;
    form.show();
    form.hide();
    form.show();
    EXPECT_EQ(form.shows, 2);
    SetWindowPos(form.hwnd(), nullptr, 3, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    form.centre();
    RECT r;
    GetWindowRect(form.hwnd(), &r);
    const common::Origin centred =
        ui::CentredOnWorkArea(ui::WorkAreaOf(form.hwnd()), r.right - r.left, r.bottom - r.top);
    EXPECT_EQ(r.left, centred.left);
    EXPECT_EQ(r.top, centred.top);
    form.hide();
}

// An owned window that comes back with its restored owner was never hidden
// by the program: its show handler (centring, reloading) must not run again.
TEST(Form, ComingBackWithItsOwnerIsNoNewShow) {
    SampleForm owner;
    OwnedForm owned(owner.hwnd());
    owner.show();
    owned.show();
    ASSERT_EQ(owned.shows, 1);
    ShowWindow(owner.hwnd(), SW_MINIMIZE);
    ShowWindow(owner.hwnd(), SW_RESTORE);
    Pump();
    // What the system sends an owned window when its owner opens again
    // (Wine's null display driver leaves the owned window as it is).
    SendMessageW(owned.hwnd(), WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
    EXPECT_EQ(owned.shows, 1);
    owned.hide();
    owned.show();
    EXPECT_EQ(owned.shows, 2);
}

// Later work waits until nothing the form shows waits to be painted, and runs
// once, in the order given, even when the queue already holds other messages.
TEST(Form, LaterWorkRunsAfterTheFirstPaintInOrder) {
    SampleForm form;
    std::vector<std::wstring> done;
    const auto unpainted = [&form] {
        return GetUpdateRect(form.hwnd(), nullptr, FALSE) || GetUpdateRect(form.Button1.hwnd(), nullptr, FALSE);
    };
    form.afterFirstPaint([&] { done.push_back(unpainted() ? L"first, unpainted" : L"first"); });
    form.afterFirstPaint([&] { done.push_back(L"second"); });
    form.show();
    EXPECT_TRUE(done.empty());
    PostMessageW(form.hwnd(), WM_NULL, 0, 0);
    ui::Application::runUntil([&] { return done.size() == 2; });
    Pump();
    EXPECT_EQ(done, (std::vector<std::wstring>{L"first", L"second"}));
    form.hide();
}

// A form that makes its windows when first shown: its frame went on screen
// first, and they exist, and the show handler has run, once show returns with
// the form visible and nothing yet painted; a later show makes nothing again.
// An error of the show handler is shown and the form stays.
TEST(Form, WindowsMadeWhenShownAreThereBeforeTheFirstPaint) {
    class LateForm : public ui::Form {
    public:
        LateForm() {
            create({.caption = L"Late", .width = 300, .height = 200});
            createWhenShown([this] {
                ++makes;
                Button1.create(*this, {.bounds = {8, 8, 75, 25}, .text = L"Go"});
            });
            onShow = [this] {
                seen.push_back({frameShown, Button1.hwnd() != nullptr});
                if (fail)
                    throw common::Error(L"cannot read the settings");
            };
        }
        ui::Button Button1;
        int makes = 0;
        bool fail = true;
        bool frameShown = false;
        std::vector<std::pair<bool, bool>> seen;  // frame shown, button made

    protected:
        LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_WINDOWPOSCHANGED)
                frameShown = (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) || frameShown;
            if (message == WM_SHOWWINDOW && !wParam)
                frameShown = false;
            return ui::Form::handleMessage(message, wParam, lParam);
        }
    };
    std::vector<std::wstring> errors;
    ui::Application::setErrorSink([&](const std::wstring& text) { errors.push_back(text); });
    LateForm form;
    EXPECT_EQ(form.Button1.hwnd(), nullptr);
    form.show();
    EXPECT_EQ(form.makes, 1);
    EXPECT_TRUE(IsWindowVisible(form.hwnd()));
    EXPECT_TRUE(IsWindowVisible(form.Button1.hwnd()));
    EXPECT_TRUE(GetUpdateRect(form.Button1.hwnd(), nullptr, FALSE)) << "painted before show returned";
    EXPECT_EQ(form.seen, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(errors, std::vector<std::wstring>{L"cannot read the settings."});
    form.fail = false;
    form.hide();
    form.show();
    EXPECT_EQ(form.makes, 1);
    EXPECT_EQ(form.seen.size(), 2u);
    EXPECT_FALSE(form.seen.back().first) << "a later show runs its handler before the frame is shown";
    ui::Application::setErrorSink(nullptr);
    form.hide();
}

// A show handler that sets what the frame shows runs first, before the frame
// is visible and the windows are made.
TEST(Form, AShowHandlerForTheFrameRunsBeforeTheWindowsAreMade) {
    class MenuForm : public ui::Form {
    public:
        MenuForm() {
            create({.caption = L"Menu", .width = 300, .height = 200});
            createWhenShown(
                [this] {
                    Button1.create(*this, {.bounds = {8, 8, 75, 25}, .text = L"Go"});
                },
                ShowHandler::BeforeFrame);
            onShow = [this] { seen = {IsWindowVisible(hwnd()) != FALSE, Button1.hwnd() != nullptr}; };
        }
        ui::Button Button1;
        std::pair<bool, bool> seen{true, true};  // visible, button made
    };
    MenuForm form;
    form.show();
    EXPECT_EQ(form.seen, std::make_pair(false, false));
    EXPECT_TRUE(IsWindowVisible(form.Button1.hwnd()));
    form.hide();
}

// A list made to scroll sideways scrolls as far as its widest item, and no
// further once emptied.
TEST(ListBox, ScrollsSidewaysToItsWidestItem) {
    class Lists : public ui::Form {
    public:
        Lists() {
            create({.caption = L"Lists", .width = 200, .height = 100});
            Wide.create(*this, {.bounds = {0, 0, 100, 60}, .horizontalScroll = true});
        }
        ui::ListBox Wide;
    } form;
    const auto extent = [&] { return SendMessageW(form.Wide.hwnd(), LB_GETHORIZONTALEXTENT, 0, 0); };
    form.Wide.add(L"short");
    const LRESULT narrow = extent();
    form.Wide.add(std::wstring(200, L'W'));
    EXPECT_GT(extent(), 100);
    EXPECT_GT(extent(), narrow);
    form.Wide.add(L"short again");
    EXPECT_GT(extent(), 100) << "a narrower item keeps the widest";
    form.Wide.clear();
    EXPECT_EQ(extent(), 0);
}
