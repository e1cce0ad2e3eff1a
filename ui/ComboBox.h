#pragma once
// Combo boxes: a drop-down list (pick one item) or a text field with a list.
// https://learn.microsoft.com/windows/win32/controls/combo-boxes
#include <functional>
#include <vector>

#include "Control.h"

namespace ui {

class ComboBox : public Control {
public:
    struct Args {
        Rect bounds;  // height is that of the closed box; the list drops below
        std::vector<std::wstring> items;
        bool editable = false;  // false: a drop-down list
        int dropDownItems = 8;
    };
    void create(Container& parent, const Args& args);

    int count() const { return static_cast<int>(send(CB_GETCOUNT)); }
    void setItems(const std::vector<std::wstring>& items);  // clears the selection
    std::wstring item(int index) const;
    // -1 when nothing is selected.
    int selectedIndex() const { return static_cast<int>(send(CB_GETCURSEL)); }
    void setSelectedIndex(int index) { send(CB_SETCURSEL, static_cast<WPARAM>(index)); }

    std::function<void()> onSelectionChange;
    std::function<void()> onChange;  // the text of an editable box changed
    void onCommand(WORD code) override;

private:
    int dropDownItems_ = 8;
};

}  // namespace ui
