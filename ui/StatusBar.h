#pragma once
// A status bar along the bottom of a form, divided into panels of given
// widths; the last panel reaches the right edge.
// https://learn.microsoft.com/windows/win32/controls/status-bars
#include <vector>

#include "Control.h"

namespace ui {

class StatusBar : public Control {
public:
    struct Args {
        std::vector<int> panelWidths;  // designed pixels
    };
    void create(Container& parent, const Args& args);

    std::wstring panelText(int panel) const;
    void setPanelText(int panel, std::wstring_view text);
    // Height in screen pixels; the bar keeps to the bottom when the form resizes.
    int height() const;
    void fitToParent() { send(WM_SIZE); }

    // The font and the panels' widths at the new DPI, and the height that
    // the font asks for; the bar places itself along the bottom.
    void rescale() override;

private:
    void setParts();

    std::vector<int> panelWidths_;
};

}  // namespace ui
