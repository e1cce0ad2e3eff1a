#pragma once
// A list with a check box in front of every item: a one-column list view
// without a header, so that the system draws the boxes and toggles them on
// click and Space. https://learn.microsoft.com/windows/win32/controls/extended-list-view-styles
#include <functional>
#include <string>
#include <vector>

#include "Control.h"

namespace ui {

class CheckListBox : public Control {
public:
    struct Args {
        Rect bounds;
    };
    void create(Container& parent, const Args& args);

    int count() const { return static_cast<int>(send(LVM_GETITEMCOUNT)); }
    // Appends an item, unchecked unless asked otherwise.
    void add(std::wstring_view item, bool checked = false);
    std::wstring item(int index) const;
    void clear() { send(LVM_DELETEALLITEMS); }
    // Replaces all items by these, unchecked, drawing the list once.
    void setItems(const std::vector<std::wstring>& items);

    bool checked(int index) const;
    // Changes the mark as a user's click does: onCheckChange runs.
    void setChecked(int index, bool checked);

    std::function<void(int index)> onCheckChange;
    LRESULT onNotify(NMHDR* header) override;
    void rescale() override;

private:
    int columnWidth() const;
};

}  // namespace ui
