#pragma once
// A push button. https://learn.microsoft.com/windows/win32/controls/buttons
#include <functional>

#include "Control.h"

namespace ui {

class Button : public Control {
public:
    struct Args {
        Rect bounds;
        std::wstring text;
        int id = 0;  // IDOK / IDCANCEL for Enter and Escape
        bool isDefault = false;
        bool bold = false;
    };
    void create(Container& parent, const Args& args);
    // Presses the button as a click would.
    void click() { send(BM_CLICK); }

    std::function<void()> onClick;

    void onCommand(WORD code) override;
};

}  // namespace ui
