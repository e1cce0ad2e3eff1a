#pragma once
// A scrolled area: controls placed on it are positioned in a content taller
// than the box, and a vertical scroll bar (thumb drag, arrows, page clicks,
// the mouse wheel) moves the content. Its window procedure hands control
// notifications on like a form's.
#include "Background.h"
#include "Container.h"

namespace ui {

class ScrollBox : public Container {
public:
    struct Args {
        Rect bounds;            // designed place on the parent
        int contentHeight = 0;  // designed height of the scrolled content
        COLORREF background = CLR_INVALID;
    };
    ScrollBox() = default;
    ~ScrollBox() override;

    void create(Container& parent, const Args& args);

    HWND host() const override { return hwnd_; }
    // The content's top moves up as the box scrolls down.
    POINT origin() const override { return {0, -Unscale(position_)}; }

    // Places the box in the parent's client area, in screen pixels.
    void place(const RECT& pixels);
    // Scroll position in screen pixels from the content's top.
    int position() const { return position_; }
    void scrollTo(int pixels);
    // Scrolls just enough to show a child window whole.
    void scrollIntoView(HWND child);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void updateScrollBar();
    void onScrollBar(WORD code);

    int contentHeight_ = 0;  // screen pixels
    int position_ = 0;
    int wheelRest_ = 0;
    Background background_;
};

}  // namespace ui
