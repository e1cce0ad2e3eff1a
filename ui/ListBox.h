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
        int itemHeight = 13;  // designed pixels
    };
    void create(Container& parent, const Args& args);

    int count() const { return static_cast<int>(send(LB_GETCOUNT)); }
    void add(std::wstring_view item);
    void insert(int index, std::wstring_view item);
    void remove(int index) { send(LB_DELETESTRING, static_cast<WPARAM>(index)); }
    std::wstring item(int index) const;
    std::vector<std::wstring> items() const;
    void clear() { send(LB_RESETCONTENT); }

    // -1 when nothing is selected.
    int selectedIndex() const { return static_cast<int>(send(LB_GETCURSEL)); }
    // Selects without running onSelectionChange, as a program's change does.
    void setSelectedIndex(int index) { send(LB_SETCURSEL, static_cast<WPARAM>(index)); }
    // Selects and runs onSelectionChange, as a user's click does.
    void selectAsUser(int index);

    std::function<void()> onSelectionChange;
    void onCommand(WORD code) override;
    // A new font sets the items' height to its own: the designed one follows.
    void rescale() override;

private:
    int itemHeight_ = 13;
};

}  // namespace ui
