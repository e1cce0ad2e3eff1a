#pragma once
// A coloured panel with a centred caption that acts as a big button: a
// press of any mouse button reports MouseDown, its release MouseUp, and a
// left click inside the panel runs onClick between the two, so that the
// pressed look lasts while the click's work is done. Tab reaches it;
// Enter and Space click it.
#include <functional>

#include "Control.h"

namespace ui {

enum class MouseButton { Left, Right, Middle };

class Panel : public Control {
public:
    struct Args {
        Rect bounds;
        std::wstring text;
        COLORREF color = RGB(0xF0, 0xF0, 0xF0);
        COLORREF textColor = RGB(0, 0, 0);
    };
    void create(Container& parent, const Args& args);

    COLORREF color() const { return color_; }
    COLORREF textColor() const { return textColor_; }
    // Repaints at once, so a new look shows before a long handler runs.
    void setColors(COLORREF color, COLORREF textColor);

    // A left click as the mouse or the keyboard makes it: MouseDown, Click, MouseUp.
    void click();

    std::function<void()> onClick;
    std::function<void(MouseButton)> onMouseDown;
    std::function<void(MouseButton)> onMouseUp;

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint();
    void press(MouseButton button);
    void release(MouseButton button, POINT at);

    COLORREF color_ = 0;
    COLORREF textColor_ = 0;
    HFONT font_ = nullptr;  // shared, not ours to delete
    int buttonsDown_ = 0;   // bit per MouseButton
    bool secondOfDoubleClick_ = false;
};

}  // namespace ui
