#pragma once
// Hints: the small windows that show a control's hint while the mouse
// rests on it. One ToolTip serves every control of a form.
// https://learn.microsoft.com/windows/win32/controls/tooltip-controls
#include <string>

#include "Window.h"

namespace ui {

class ToolTip : public Window {
public:
    void create(const Window& owner);

    // An empty hint shows nothing. A line break ("\r", "\n" or both) shows
    // as a new line.
    void setHint(const Window& control, std::wstring_view hint);
    // The hint as it shows: a lone "\r" comes back as "\r\n".
    std::wstring hint(const Window& control) const;

private:
    bool has(const Window& control) const;
};

}  // namespace ui
