#pragma once
// Check boxes and radio buttons. Radio buttons that follow one another form
// a group; the first of a group has firstInGroup set.
// https://learn.microsoft.com/windows/win32/controls/button-styles
#include <functional>

#include "Control.h"

namespace ui {

class CheckBox : public Control {
public:
    struct Args {
        Rect bounds;
        std::wstring text;
        bool checked = false;
        bool enabled = true;
    };
    void create(Container& parent, const Args& args);

    bool checked() const { return send(BM_GETCHECK) == BST_CHECKED; }
    // Changes the mark without running onClick.
    void setChecked(bool checked) { send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
    // Toggles the mark as a user's click does, running onClick.
    void click() { send(BM_CLICK); }

    std::function<void()> onClick;
    void onCommand(WORD code) override;

protected:
    void createButton(Container& parent, const Args& args, DWORD style);
};

class RadioButton : public CheckBox {
public:
    struct Args {
        Rect bounds;
        std::wstring text;
        bool checked = false;
        bool enabled = true;
        bool firstInGroup = false;
    };
    void create(Container& parent, const Args& args);
};

}  // namespace ui
