/*
 * Drives the hub window with window messages and checks its layout, the look of the panels during
 * clicks and keys, scrolling, the menu and the clock. SendMessageW returns after the message is
 * handled, so the next line can check the result. Launches show in two ways: a probe placed under
 * a tool's file name records its runs, and without one the failed launch is reported to the error
 * sink. Positions are taken relative to the scroll box, so the window's place on the screen does
 * not matter.
 */
#include "HubFixture.h"
#include "common/SdkConfig.h"
#include "ui/Application.h"

using namespace testing_support;
using hub::kToolPanels;

namespace {
// Colours of a panel at rest, then of one held down. A COLORREF keeps red in its lowest byte, so
// kNormal reads 0x006D5649 in a debugger.
constexpr COLORREF kNormal = RGB(0x49, 0x56, 0x6D);
constexpr COLORREF kNormalCaption = RGB(0xFF, 0xFF, 0xCC);
constexpr COLORREF kPressed = RGB(0x70, 0x80, 0x9E);
constexpr COLORREF kPressedCaption = RGB(0xFF, 0xFF, 0x55);

// Gives a window's rectangle in the client coordinates of another. GetWindowRect answers in screen
// coordinates, which the nullptr source stands for, and MapWindowPoints takes the RECT as two
// points.
RECT RectIn(HWND window, HWND reference) {
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, reference, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Packs client coordinates into an lParam. The casts keep the low 16 bits, so a negative value
// survives as two's complement: -20 becomes 0xFFEC and is read back as -20 when taken as signed.
LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
}  // namespace

TEST_F(HubTest, WindowAndPanelsSitWhereDesigned) {
    RECT outer;
    GetWindowRect(form->hwnd(), &outer);
    EXPECT_EQ(outer.right - outer.left, 330);
    EXPECT_EQ(outer.bottom - outer.top, 483);

    const HWND box = form->ScrollBox1.hwnd();
    const RECT mapping = RectIn(form->MappingGroup.hwnd(), box);
    EXPECT_EQ(mapping.left, 8);
    EXPECT_EQ(mapping.top, 8);
    const RECT help = RectIn(form->HLGroup.hwnd(), box);
    EXPECT_EQ(help.top, 1099);
    EXPECT_EQ(help.bottom - help.top, 129);
    EXPECT_EQ(RectIn(form->Coding_mpGroup.hwnd(), box).top, 755 + 96);

    // The table holds pointers to members, which ->* applies to this form. Tops are measured from
    // the group's corner, so moving a whole group leaves them valid.
    for (const auto& tool : kToolPanels) {
        SCOPED_TRACE(tool.name);
        const ui::Panel& panel = form.get()->*tool.panel;
        const RECT group = RectIn((form.get()->*tool.group).hwnd(), box);
        const RECT r = RectIn(panel.hwnd(), box);
        EXPECT_EQ(r.left - group.left, 8);
        EXPECT_EQ(r.top - group.top, tool.top);
        EXPECT_EQ(r.bottom - r.top, 25);
        EXPECT_EQ(r.right - r.left,
                  tool.group == &hub::TForm1::Coding_spGroup || tool.group == &hub::TForm1::Coding_mpGroup ? 249 : 265);
        EXPECT_EQ(panel.text(), tool.caption);
        EXPECT_EQ(panel.color(), kNormal);
    }
    EXPECT_EQ(form->orvlink.text(), L"twhl.info site archive");
    // Windows takes a single ampersand in a caption as the mark of an access key, so the text
    // holds two to show one.
    EXPECT_EQ(form->HLGroup.text(), L"Help && Links");
}

// The pressed look lasts while the click's work runs (seen here when the
// failed launch is reported) and goes when the button is released.
TEST_F(HubTest, ALeftClickLaunchesWhileThePanelLooksPressed) {
    COLORREF colorDuringLaunch = 0, captionDuringLaunch = 0;
    // No hammer.exe is placed, so the launch fails and this sink runs inside the WM_LBUTTONUP
    // call, while the panel is still pressed. It writes to locals by reference and must not be
    // called after the test ends.
    ui::Application::setErrorSink([&](const std::wstring&) {
        colorDuringLaunch = form->Mapping_HAMMER.color();
        captionDuringLaunch = form->Mapping_HAMMER.textColor();
    });
    const HWND panel = form->Mapping_HAMMER.hwnd();
    SendMessageW(panel, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    EXPECT_EQ(form->Mapping_HAMMER.color(), kPressed);
    SendMessageW(panel, WM_LBUTTONUP, 0, At(5, 5));
    EXPECT_EQ(colorDuringLaunch, kPressed);
    EXPECT_EQ(captionDuringLaunch, kPressedCaption);
    EXPECT_EQ(form->Mapping_HAMMER.color(), kNormal);
    EXPECT_EQ(form->Mapping_HAMMER.textColor(), kNormalCaption);
}

TEST_F(HubTest, AReleaseOutsideOrAnotherButtonOnlyChangesTheColours) {
    PlaceProbe(sdk / L"hammer.exe");
    const HWND panel = form->Mapping_HAMMER.hwnd();
    SendMessageW(panel, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    // The point lies outside the panel. In real use such a release arrives only while the panel
    // holds the mouse capture.
    SendMessageW(panel, WM_LBUTTONUP, 0, At(-20, 300));
    EXPECT_EQ(form->Mapping_HAMMER.color(), kNormal);

    SendMessageW(panel, WM_RBUTTONDOWN, MK_RBUTTON, At(5, 5));
    EXPECT_EQ(form->Mapping_HAMMER.color(), kPressed);
    EXPECT_EQ(form->Mapping_HAMMER.textColor(), kPressedCaption);
    SendMessageW(panel, WM_RBUTTONUP, 0, At(5, 5));
    EXPECT_EQ(form->Mapping_HAMMER.color(), kNormal);

    EXPECT_TRUE(WaitForProbe(sdk / L"hammer.exe", 1, 1500).empty());
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(HubTest, ADoubleClickStartsTheToolOnce) {
    PlaceProbe(sdk / L"hammer.exe");
    const HWND panel = form->Mapping_HAMMER.hwnd();
    SendMessageW(panel, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    SendMessageW(panel, WM_LBUTTONUP, 0, At(5, 5));
    // Windows sends WM_LBUTTONDBLCLK in place of the second button-down. The panel must look
    // pressed again, but the release after it must not launch.
    SendMessageW(panel, WM_LBUTTONDBLCLK, MK_LBUTTON, At(5, 5));
    EXPECT_EQ(form->Mapping_HAMMER.color(), kPressed);
    SendMessageW(panel, WM_LBUTTONUP, 0, At(5, 5));
    EXPECT_EQ(form->Mapping_HAMMER.color(), kNormal);
    // Two runs are asked for so that the wait does not end with the first one and a second launch
    // would be seen.
    EXPECT_EQ(WaitForProbe(sdk / L"hammer.exe", 2, 1500).size(), 1u);
}

TEST_F(HubTest, EnterAndSpaceStartTheFocusedPanel) {
    form->show();
    form->HL_ZHLT.setFocus();
    // Tab reached a panel far down: the scroll box brings it into view.
    RECT r = RectIn(form->HL_ZHLT.hwnd(), form->ScrollBox1.hwnd());
    RECT client;
    GetClientRect(form->ScrollBox1.hwnd(), &client);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.bottom, client.bottom);

    // No tools\documentation.html here: the panel rests dimmed.
    const COLORREF resting = form->HL_ZHLT.color();
    // The control is asked about a key still on its way. DLGC_WANTMESSAGE keeps dialog key
    // handling from using Enter for itself, so the panel gets it.
    MSG enter{form->HL_ZHLT.hwnd(), WM_KEYDOWN, VK_RETURN, 1};
    EXPECT_EQ(SendMessageW(enter.hwnd, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)), DLGC_WANTMESSAGE);
    SendMessageW(enter.hwnd, WM_KEYDOWN, VK_RETURN, 1);
    SendMessageW(enter.hwnd, WM_KEYDOWN, VK_SPACE, 1);
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(form->HL_ZHLT.color(), resting);
}

TEST_F(HubTest, TheWheelAndTheScrollBarMoveTheContent) {
    form->show();
    const HWND box = form->ScrollBox1.hwnd();
    const int before = RectIn(form->HLGroup.hwnd(), box).top;
    // The high word is the wheel's turn; a negative one is towards the user and moves the content
    // up.
    SendMessageW(box, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    const int moved = form->ScrollBox1.position();
    EXPECT_GT(moved, 0);
    EXPECT_EQ(RectIn(form->HLGroup.hwnd(), box).top, before - moved);

    SendMessageW(box, WM_VSCROLL, SB_BOTTOM, 0);
    RECT client;
    GetClientRect(box, &client);
    EXPECT_EQ(RectIn(form->Image1.hwnd(), box).bottom, client.bottom - 8);
    SendMessageW(box, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(RectIn(form->HLGroup.hwnd(), box).top, before);

    // With the wheel set to scroll one screen at a time, a notch down is a page down.
    UINT lines = 3;
    // This setting belongs to the user's session, not to the test, so it is read first and put
    // back right after the message, with no ASSERT between that could leave early.
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, WHEEL_PAGESCROLL, nullptr, 0);
    SendMessageW(box, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
    // SB_TOP left the position at 0, so one page down equals the height of the client area.
    EXPECT_EQ(form->ScrollBox1.position(), client.bottom);
}

TEST_F(HubTest, MenuCommandsReachTheirItems) {
    const HMENU language = GetSubMenu(GetMenu(form->hwnd()), 1);
    SendMessageW(form->hwnd(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(language, 2), 0), 0);
    EXPECT_EQ(common::ReadLanguage(settings()), 2);
    EXPECT_TRUE(form->Lang2.checked());
    EXPECT_EQ(form->Menu1.text(), L"\u042F\u0437\u044B\u043A");

    form->show();
    const HMENU file = GetSubMenu(GetMenu(form->hwnd()), 0);
    SendMessageW(form->hwnd(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(file, 0), 0), 0);
    // Messages still queued by the exit command are handled before the window's state is read.
    Pump(100);
    EXPECT_FALSE(form->visible());
}

TEST_F(HubTest, TheExitItemShowsItsShortcut) {
    wchar_t text[64] = {};
    // The tab parts the caption from the shortcut, which the menu draws in its own column;
    // Menu00.text() holds the caption alone.
    GetMenuStringW(GetSubMenu(GetMenu(form->hwnd()), 0), 0, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"Exit\tAlt+F4");
    EXPECT_EQ(form->Menu00.text(), L"Exit");
}

TEST(HubClock, HoursAndYearUnpaddedTheRestInTwoDigits) {
    struct Case {
        SYSTEMTIME time;
        const wchar_t* text;
    };
    // The values follow SYSTEMTIME's order: year, month, weekday, day, hour, minute, second,
    // milliseconds. The weekday stays 0 whatever the date and must not affect the text.
    const Case cases[] = {
        {{2009, 3, 0, 7, 9, 5, 3, 0}, L"9:05:03  07.03.2009"},
        {{2024, 12, 0, 31, 23, 59, 59, 999}, L"23:59:59  31.12.2024"},
        {{2025, 1, 0, 1, 0, 0, 5, 0}, L"0:00:05  01.01.2025"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hub::ClockText(c.time), c.text);
}

TEST_F(HubTest, TheClockShowsTheTimeInTheSecondPanel) {
    SYSTEMTIME now;
    // Taken before the handler runs, so the seconds may already differ; only the two blanks and
    // the year are compared.
    GetLocalTime(&now);
    form->Timer1Timer();
    const std::wstring shown = form->StatusBar1.panelText(1);
    EXPECT_NE(shown.find(L"  "), std::wstring::npos) << shown;
    EXPECT_NE(shown.find(std::to_wstring(now.wYear)), std::wstring::npos) << shown;
    // Re-armed for the next second, not polling.
    EXPECT_TRUE(form->Timer1.running());
}
