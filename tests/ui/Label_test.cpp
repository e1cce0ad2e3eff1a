#include <gtest/gtest.h>

#include "ui/Font.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/LabelText.h"

namespace {

const wchar_t kLoadMap[] =
    L"\u0417\u0430\u0432\u0430\u043D\u0442\u0430\u0436\u0438\u0442\u0438 \u043A\u0430\u0440\u0442\u0443";

class LabelForm : public ui::Form {
public:
    LabelForm() { create({.caption = L"Labels", .width = 500, .height = 200}); }
};

// The columns that hold text (dark pixels) when the label paints itself
// into a bitmap of its own size.
struct Ink {
    int left = -1;
    int right = -1;
    int width() const { return right - left + 1; }
};

Ink InkOf(const ui::Label& label) {
    RECT client;
    GetClientRect(label.hwnd(), &client);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    SendMessageW(label.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    GdiFlush();
    Ink ink;
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            if ((pixels[y * client.right + x] & 0xFF) < 0x80) {
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return ink;
}

}  // namespace

// Under Wine the system's static control placed right-aligned text by one
// measure and drew it wider: the Ukrainian "Load map" label of Strathen
// lost its last letter at its right edge.
TEST(Label, AlignedTextIsDrawnWhereItWasMeasured) {
    LabelForm form;
    ui::Label reference, right, centre;
    reference.create(form, {.bounds = {0, 0, 480, 13}, .text = kLoadMap});
    right.create(form, {.bounds = {0, 20, 296, 13}, .text = kLoadMap, .align = ui::Label::Align::Right});
    centre.create(form, {.bounds = {0, 40, 120, 13}, .text = kLoadMap, .align = ui::Label::Align::Centre});

    const Ink whole = InkOf(reference);
    ASSERT_GE(whole.left, 0) << "nothing drawn";
    ASSERT_LT(whole.right, 470);
    for (const ui::Label* label : {&right, &centre}) {
        const Ink ink = InkOf(*label);
        EXPECT_EQ(ink.width(), whole.width()) << "text clipped";
        EXPECT_LT(ink.right, label->bounds().width - 1);
        EXPECT_GT(ink.left, 0);
    }
}

TEST(Label, ShortcutMarksAreNotShown) {
    const struct {
        const wchar_t* text;
        const wchar_t* shown;
    } cases[] = {{L"Help && Links", L"Help & Links"}, {L"&File", L"File"}, {L"end&", L"end"}, {L"&&&x", L"&x"}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::WithoutShortcutMarks(c.text), c.shown);
}

TEST(Label, LinesBreakAtLineEndsAndBetweenWords) {
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, ui::DefaultFont());
    SIZE size{};
    GetTextExtentPoint32W(dc, L"one two", 7, &size);
    const auto texts = [](const std::vector<ui::TextLine>& lines) {
        std::vector<std::wstring> result;
        for (const auto& line : lines)
            result.push_back(line.text);
        return result;
    };
    using Lines = std::vector<std::wstring>;
    EXPECT_EQ(texts(ui::LayoutText(dc, L"one two three", size.cx, true)), (Lines{L"one two", L"three"}));
    EXPECT_EQ(texts(ui::LayoutText(dc, L"one two three", size.cx, false)), (Lines{L"one two three"}));
    EXPECT_EQ(texts(ui::LayoutText(dc, L"a\nb\r\nc\rd", 1000, true)), (Lines{L"a", L"b", L"c", L"d"}));
    EXPECT_EQ(texts(ui::LayoutText(dc, L"unbreakable", 5, true)), (Lines{L"unbreakable"}));
    const auto measured = ui::LayoutText(dc, L"one two", 1000, false);
    ASSERT_EQ(measured.size(), 1u);
    EXPECT_EQ(measured[0].width, size.cx);
    EXPECT_EQ(measured[0].advances.size(), 7u);
    SelectObject(dc, previous);
    DeleteDC(dc);
}
