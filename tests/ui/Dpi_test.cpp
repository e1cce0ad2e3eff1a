#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/ScrollBox.h"
#include "ui/StatusBar.h"
#include "ui/ToolTip.h"

using testing_support::Utf8;

namespace {

constexpr int kClientWidth = 300;
constexpr int kClientHeight = 200;

// The scroll box fills the lower half of the client area above the status
// bar, placed by the form as the hub places its own.
class DpiForm : public ui::Form {
public:
    DpiForm() {
        create({.caption = L"Dpi", .width = kClientWidth, .height = kClientHeight});
        Button1.create(*this, {.bounds = {8, 8, 75, 25}, .text = L"Go"});
        Bold.create(*this, {.bounds = {90, 8, 75, 25}, .text = L"Run", .bold = true});
        Group.create(*this, {.bounds = {8, 40, 150, 50}, .text = L"Group"});
        Check.create(Group, {.bounds = {8, 16, 100, 17}, .text = L"Check"});
        Caption.create(*this, {.bounds = {170, 40, 120, 13}, .text = L"Caption"});
        List.create(*this, {.bounds = {210, 8, 80, 30}});
        Status.create(*this, {.panelWidths = {150, 150}});
        Box.create(*this, {.contentHeight = 400});
        Inside.create(Box, {.bounds = {8, 360, 75, 25}, .text = L"Inside"});
        Hints.create(*this);
        onResize = [this] { LayOut(); };
        LayOut();
    }

    void LayOut() {
        Status.fitToParent();
        RECT client;
        GetClientRect(hwnd_, &client);
        client.bottom -= Status.height();
        client.top = client.bottom / 2;
        Box.place(client);
    }

    ui::Button Button1, Bold;
    ui::GroupBox Group;
    ui::CheckBox Check;
    ui::Label Caption;
    ui::ListBox List;
    ui::StatusBar Status;
    ui::ScrollBox Box;
    ui::Button Inside;
    ui::ToolTip Hints;
};

RECT RectIn(HWND parent, HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof(font), &font);
    return font;
}

// What the system hands a window that moved to a monitor of another DPI.
RECT MoveToDpi(const ui::Form& form, int dpi) {
    RECT suggested{40, 30, 40 + ui::Scale(kClientWidth, dpi), 30 + ui::Scale(kClientHeight, dpi)};
    AdjustWindowRectEx(&suggested, static_cast<DWORD>(GetWindowLongPtrW(form.hwnd(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(form.hwnd(), GWL_EXSTYLE)));
    SendMessageW(form.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    return suggested;
}

}  // namespace

// Each new DPI lays the form out from the same designed places, so that a
// trip through several monitors and back ends exactly where it began.
TEST(Dpi, AFormIsLaidOutAgainFromItsDesignedPlacesAtEachNewDpi) {
    DpiForm form;
    for (const int dpi : {144, 192, 120, 96}) {
        SCOPED_TRACE(dpi);
        const RECT suggested = MoveToDpi(form, dpi);
        EXPECT_EQ(form.dpi(), dpi);
        RECT window;
        GetWindowRect(form.hwnd(), &window);
        EXPECT_TRUE(EqualRect(&window, &suggested));

        const struct {
            const ui::Window& control;
            ui::Rect designed;  // in the form's client area
        } places[] = {
            {form.Button1, {8, 8, 75, 25}},  {form.Bold, {90, 8, 75, 25}},       {form.Group, {8, 40, 150, 50}},
            {form.Check, {16, 56, 100, 17}}, {form.Caption, {170, 40, 120, 13}}, {form.List, {210, 8, 80, 30}},
        };
        for (const auto& place : places) {
            const RECT expected = ui::ScaleRect({0, 0}, place.designed, dpi);
            const RECT got = RectIn(form.hwnd(), place.control.hwnd());
            EXPECT_TRUE(EqualRect(&got, &expected))
                << Utf8(place.control.text()) << " at " << got.left << "," << got.top << " " << got.right - got.left
                << "x" << got.bottom - got.top;
        }

        const int height = -MulDiv(8, dpi, 72);
        const ui::Window* const normal[] = {&form.Button1, &form.Group, &form.Check, &form.Caption, &form.Inside};
        for (const ui::Window* control : normal)
            EXPECT_EQ(FontOf(control->hwnd()).lfHeight, height) << Utf8(control->text());
        EXPECT_EQ(FontOf(form.Bold.hwnd()).lfHeight, height);
        EXPECT_EQ(FontOf(form.Bold.hwnd()).lfWeight, FW_BOLD);

        EXPECT_EQ(SendMessageW(form.List.hwnd(), LB_GETITEMHEIGHT, 0, 0), ui::Scale(13, dpi));
        int edges[2] = {};
        ASSERT_EQ(SendMessageW(form.Status.hwnd(), SB_GETPARTS, 2, reinterpret_cast<LPARAM>(edges)), 2);
        EXPECT_EQ(edges[0], ui::Scale(150, dpi));
        EXPECT_EQ(SendMessageW(form.Hints.hwnd(), TTM_GETMAXTIPWIDTH, 0, 0), ui::Scale(600, dpi));
        // The status bar keeps to the bottom with the height of its new font.
        RECT client, status;
        GetClientRect(form.hwnd(), &client);
        status = RectIn(form.hwnd(), form.Status.hwnd());
        EXPECT_EQ(status.bottom, client.bottom);
    }
}

// The scrolled content keeps its place across DPIs, held to the limits of
// the box's new size (not of the size it had), and a control inside lies
// where its designed place says.
TEST(Dpi, AScrolledContentKeepsItsPlaceAcrossDpis) {
    DpiForm form;
    MoveToDpi(form, 192);
    form.Box.scrollTo(ui::Scale(290, 192));
    ASSERT_EQ(form.Box.position(), ui::Scale(290, 192));
    for (const int dpi : {96, 144, 192}) {
        SCOPED_TRACE(dpi);
        MoveToDpi(form, dpi);
        EXPECT_EQ(form.Box.position(), ui::Scale(290, dpi));
        SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS};
        GetScrollInfo(form.Box.hwnd(), SB_VERT, &info);
        EXPECT_EQ(info.nMax + 1, ui::Scale(400, dpi));
        EXPECT_EQ(info.nPos, form.Box.position());
        const RECT inside = RectIn(form.Box.hwnd(), form.Inside.hwnd());
        EXPECT_EQ(inside.top, ui::Scale(360, dpi) - form.Box.position());
        EXPECT_EQ(inside.bottom - inside.top, ui::Scale(25, dpi));
    }
}
