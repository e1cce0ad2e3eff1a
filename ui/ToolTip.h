#pragma once
// Hints: the small windows that show a control's hint while the mouse
// rests on it. One ToolTip serves every control of a form.
// https://learn.microsoft.com/windows/win32/controls/tooltip-controls
#include <string>

#include "Window.h"

namespace ui {

class ToolTip : public Window {
public:
    ToolTip() = default;
    ~ToolTip() override;
    void create(const Window& owner);

    // An empty hint shows nothing. A line break ("\r", "\n" or both) shows
    // as a new line.
    void setHint(const Window& control, std::wstring_view hint);
    // The hint as it shows: a lone "\r" comes back as "\r\n".
    std::wstring hint(const Window& control) const;

    // Follows its owner's DPI: the system's hint font and the line width at it.
    int dpi() const override { return owner_ ? owner_->dpi() : ScreenDpi(); }
    void rescale() override;

private:
    bool has(const Window& control) const;

    const Window* owner_ = nullptr;
    HFONT font_ = nullptr;  // ours, once the owner's DPI is not the system's
};

}  // namespace ui
