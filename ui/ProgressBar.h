#pragma once
// A progress bar: how much of a known amount of work is done, or, marquee,
// that work of unknown length goes on.
// https://learn.microsoft.com/windows/win32/controls/progress-bar-control-reference
#include "Control.h"

namespace ui {

class ProgressBar : public Control {
public:
    struct Args {
        Rect bounds;
        int maximum = 100;
        bool visible = true;
    };
    void create(Container& parent, const Args& args);

    int maximum() const { return static_cast<int>(send(PBM_GETRANGE, FALSE)); }
    int position() const { return static_cast<int>(send(PBM_GETPOS)); }
    void setMaximum(int maximum);
    void setPosition(int position);
    // Moves on its own, with no position, until a position is set.
    void setMarquee(bool on);
    bool marquee() const { return marquee_; }
    void setVisible(bool visible);

private:
    bool marquee_ = false;
};

}  // namespace ui
