#pragma once
// Something that controls are placed on. A container either is the real
// parent window of its controls (a form, a scroll box) or only moves their
// origin (a group box, whose controls are children of the group box's own
// host window, so that their notifications reach our window procedures).
#include "Window.h"

namespace ui {

class Container : public Window {
public:
    // The window that is the parent of the controls placed here.
    virtual HWND host() const = 0;
    // Where this container's designed (0, 0) lies in the host's client area,
    // in designed pixels, when the host is not scrolled.
    virtual POINT origin() const = 0;
    // How far the host's content is scrolled up, in screen pixels.
    virtual int scrolledBy() const { return 0; }

    // Where a designed place on this container lies in the host's client
    // area, in screen pixels.
    RECT pixelsOf(Rect bounds) const {
        RECT r = ScaleRect(origin(), bounds, dpi());
        OffsetRect(&r, 0, -scrolledBy());
        return r;
    }
};

}  // namespace ui
