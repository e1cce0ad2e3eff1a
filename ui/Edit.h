#pragma once
// Text fields: one line (Edit) or several (Memo).
// https://learn.microsoft.com/windows/win32/controls/edit-controls
#include <functional>
#include <vector>

#include "Control.h"

namespace ui {

class Edit : public Control {
public:
    struct Args {
        Rect bounds;
        std::wstring text;
        bool readOnly = false;
    };
    void create(Container& parent, const Args& args);

    // Runs on every change of the text, by the user or by the program.
    std::function<void()> onChange;
    void onCommand(WORD code) override;
};

class Memo : public Control {
public:
    struct Args {
        Rect bounds;
        bool readOnly = false;
        bool wordWrap = false;
        bool scrollBars = true;
    };
    void create(Container& parent, const Args& args);

    std::vector<std::wstring> lines() const;
    // Lines are shown with CR LF between them.
    void setLines(const std::vector<std::wstring>& lines);
    void clear() { setText(L""); }
};

}  // namespace ui
