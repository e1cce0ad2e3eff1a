#pragma once
// Static text. An ampersand marks a shortcut letter; "&&" shows as "&".
// https://learn.microsoft.com/windows/win32/controls/static-controls
#include "Control.h"

namespace ui {

class Label : public Control {
public:
    enum class Align { Left, Right, Centre };
    struct Args {
        Rect bounds;
        std::wstring text;
        Align align = Align::Left;
        bool wordWrap = false;
    };
    void create(Container& parent, const Args& args);
};

}  // namespace ui
