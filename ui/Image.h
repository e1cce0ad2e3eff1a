#pragma once
// A picture of true-colour pixels, fitted into the control keeping its
// proportions and centred on the control's background: small pictures grow
// by whole steps so that every pixel stays a sharp square.
// https://learn.microsoft.com/windows/win32/controls/stm-setimage
#include <cstdint>
#include <span>
#include <vector>

#include "Control.h"

namespace ui {

class Image : public Control {
public:
    struct Args {
        Rect bounds;
        COLORREF background = RGB(0xF0, 0xF0, 0xF0);
    };
    ~Image() override;
    void create(Container& parent, const Args& args);

    // Rows from the top, each pixel 0x00RRGGBB; width * height of them.
    void setPixels(int width, int height, std::span<const std::uint32_t> pixels);
    // Shows the background alone.
    void clear();
    bool empty() const { return empty_; }

    // The picture drawn again for the control's new size.
    void rescale() override;

private:
    void render();
    void show(HBITMAP bitmap);

    // Kept, so that the picture can be drawn again at another size.
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;

    HBITMAP bitmap_ = nullptr;
    bool empty_ = true;
    COLORREF background_ = 0;
};

}  // namespace ui
