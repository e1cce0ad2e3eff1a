#pragma once
// A list of text items. https://learn.microsoft.com/windows/win32/controls/list-boxes
#include <functional>
#include <vector>

#include "Control.h"

namespace ui {

class ListBox : public Control {
public:
    struct Args {
        Rect bounds;
        int itemHeight = 13;            // designed pixels
        bool multiSelect = false;       // several items, with Shift and Ctrl
        std::vector<int> tabStops;      // designed pixels from the left; tabs in items line up there
        bool horizontalScroll = false;  // items wider than the list scroll sideways
    };
    void create(Container& parent, const Args& args);

    int count() const { return static_cast<int>(send(LB_GETCOUNT)); }
    void add(std::wstring_view item);
    void insert(int index, std::wstring_view item);
    void remove(int index) { send(LB_DELETESTRING, static_cast<WPARAM>(index)); }
    std::wstring item(int index) const;
    std::vector<std::wstring> items() const;
    void clear() {
        send(LB_RESETCONTENT);
        send(LB_SETHORIZONTALEXTENT, 0);
    }

    // -1 when nothing is selected.
    int selectedIndex() const { return static_cast<int>(send(LB_GETCURSEL)); }
    // Selects without running onSelectionChange, as a program's change does.
    void setSelectedIndex(int index) { send(LB_SETCURSEL, static_cast<WPARAM>(index)); }
    // Selects and runs onSelectionChange, as a user's click does.
    void selectAsUser(int index);
    // A multi-select list's selected items, in list order; its focused item.
    std::vector<int> selectedIndices() const;
    int focusedIndex() const { return static_cast<int>(send(LB_GETCARETINDEX)); }
    // Selects or clears an item of a multi-select list (-1: all of them).
    void setSelected(int index, bool selected) { send(LB_SETSEL, selected ? TRUE : FALSE, static_cast<LPARAM>(index)); }

    std::function<void()> onSelectionChange;
    void onCommand(WORD code) override;
    // A new font sets the items' height to its own: the designed one follows.
    void rescale() override;

private:
    int itemHeight_ = 13;
    bool horizontalScroll_ = false;
};

}  // namespace ui
