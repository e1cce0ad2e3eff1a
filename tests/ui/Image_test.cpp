#include "ui/Image.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/Form.h"

namespace {

class ImageForm : public ui::Form {
public:
    ImageForm() { create({.caption = L"Image", .width = 300, .height = 200}); }
};

// The colour the control paints at (x, y) of its client area.
COLORREF PaintedAt(const ui::Image& image, int x, int y) {
    RECT client;
    GetClientRect(image.hwnd(), &client);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    SendMessageW(image.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    const COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return colour;
}

}  // namespace

// A 2 x 1 picture in a 100 x 60 box grows by 50 to 100 x 50, centred with
// the background above and below; a new picture replaces it, clear leaves
// the background alone.
TEST(Image, FitsThePictureByWholeStepsAndCentresIt) {
    ImageForm form;
    ui::Image image;
    image.create(form, {.bounds = {10, 10, 100, 60}, .background = RGB(1, 2, 3)});
    EXPECT_TRUE(image.empty());
    const std::vector<std::uint32_t> pixels{0xFF0000, 0x0000FF};
    image.setPixels(2, 1, pixels);
    EXPECT_FALSE(image.empty());
    RECT client;
    GetClientRect(image.hwnd(), &client);
    ASSERT_EQ(client.right, ui::Scale(100));
    const int middle = client.bottom / 2;
    EXPECT_EQ(PaintedAt(image, 1, middle), RGB(0xFF, 0, 0));
    EXPECT_EQ(PaintedAt(image, client.right - 2, middle), RGB(0, 0, 0xFF));
    EXPECT_EQ(PaintedAt(image, client.right / 2, 0), RGB(1, 2, 3));

    image.setPixels(1, 1, std::vector<std::uint32_t>{0x00FF00});
    EXPECT_EQ(PaintedAt(image, client.right / 2, middle), RGB(0, 0xFF, 0));
    image.setPixels(4, 4, pixels);  // too few pixels: nothing shown
    EXPECT_TRUE(image.empty());
    image.setPixels(1, 1, pixels);
    image.clear();
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(PaintedAt(image, client.right / 2, middle), RGB(1, 2, 3));
}

// At a new DPI the box grows and the picture is drawn again to fill it, not
// left at the size of the old box.
TEST(Image, IsDrawnAgainForTheBoxOfANewDpi) {
    ImageForm form;
    ui::Image image;
    image.create(form, {.bounds = {10, 10, 100, 50}, .background = RGB(1, 2, 3)});
    image.setPixels(2, 1, std::vector<std::uint32_t>{0xFF0000, 0x0000FF});
    RECT suggested{0, 0, 600, 400};
    SendMessageW(form.hwnd(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    RECT client;
    GetClientRect(image.hwnd(), &client);
    ASSERT_EQ(client.right, ui::Scale(100, 192));
    ASSERT_EQ(client.bottom, ui::Scale(50, 192));
    EXPECT_EQ(PaintedAt(image, 1, client.bottom - 2), RGB(0xFF, 0, 0));
    EXPECT_EQ(PaintedAt(image, client.right - 2, client.bottom - 2), RGB(0, 0, 0xFF));
}
