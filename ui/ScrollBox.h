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
    POINT origin() const override { return {0, 0}; }
    // The content's top moves up as the box scrolls down.
    int scrolledBy() const override { return position_; }
    int dpi() const override { return parent_->dpi(); }
    // The content scaled again, scrolled as far into it as before.
    void rescale() override;

    // Places the box in the parent's client area, in screen pixels, instead
    // of its designed place: the program then places it again in its form's
    // onResize, which also follows a change of DPI.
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

    Container* parent_ = nullptr;
    Rect bounds_;
    int designedContentHeight_ = 0;
    bool placedByProgram_ = false;
    bool unclamped_ = false;  // rescaled; the program's place still to come
    int contentHeight_ = 0;   // screen pixels
    int position_ = 0;
    int wheelRest_ = 0;
    Background background_;
};

}  // namespace ui
