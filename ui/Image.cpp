#include "Image.h"

#include <algorithm>

namespace ui {
namespace {

std::uint32_t Bgr(COLORREF colour) {
    return static_cast<std::uint32_t>(GetRValue(colour)) << 16 | static_cast<std::uint32_t>(GetGValue(colour)) << 8 |
           GetBValue(colour);
}

}  // namespace

Image::~Image() {
    destroy();
    if (bitmap_)
        DeleteObject(bitmap_);
}

void Image::create(Container& parent, const Args& args) {
    background_ = args.background;
    // SS_CENTERIMAGE keeps the designed size; the bitmap is made to fill it.
    createControl(parent, {WC_STATICW, SS_BITMAP | SS_CENTERIMAGE}, args.bounds, L"");
    clear();
}

void Image::clear() { setPixels(0, 0, {}); }

void Image::setPixels(int width, int height, std::span<const std::uint32_t> pixels) {
    width_ = width;
    height_ = height;
    pixels_.assign(pixels.begin(), pixels.end());
    render();
}

void Image::rescale() {
    Control::rescale();
    render();
}

void Image::render() {
    int width = width_;
    int height = height_;
    const std::span<const std::uint32_t> pixels = pixels_;
    RECT client;
    GetClientRect(hwnd_, &client);
    const int boxWidth = client.right;
    const int boxHeight = client.bottom;
    empty_ = width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height);
    if (empty_)
        width = height = 0;
    // Whole steps up when the picture fits; a fraction down when it does not.
    double scale =
        empty_ ? 1 : std::min(static_cast<double>(boxWidth) / width, static_cast<double>(boxHeight) / height);
    if (scale >= 1)
        scale = static_cast<int>(scale);
    const int shownWidth = empty_ ? 0 : std::max(1, static_cast<int>(width * scale));
    const int shownHeight = empty_ ? 0 : std::max(1, static_cast<int>(height * scale));
    const int left = (boxWidth - shownWidth) / 2;
    const int top = (boxHeight - shownHeight) / 2;

    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), boxWidth, -boxHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap =
        boxWidth > 0 && boxHeight > 0 ? CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (!bitmap) {
        empty_ = true;
        show(nullptr);
        return;
    }
    auto* out = static_cast<std::uint32_t*>(bits);
    std::fill(out, out + static_cast<size_t>(boxWidth) * boxHeight, Bgr(background_));
    for (int y = 0; y < shownHeight; ++y) {
        const int from = std::min(height - 1, static_cast<int>(y / scale));
        std::uint32_t* row = out + static_cast<size_t>(top + y) * boxWidth + left;
        for (int x = 0; x < shownWidth; ++x)
            row[x] =
                pixels[static_cast<size_t>(from) * width + std::min(width - 1, static_cast<int>(x / scale))] & 0xFFFFFF;
    }
    show(bitmap);
}

void Image::show(HBITMAP bitmap) {
    // Pixels without alpha, so the control keeps our bitmap rather than a
    // copy; should it hand back one of its own, that is freed too.
    auto* previous = reinterpret_cast<HBITMAP>(send(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    if (previous && previous != bitmap_)
        DeleteObject(previous);
    if (bitmap_)
        DeleteObject(bitmap_);
    bitmap_ = bitmap;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace ui
