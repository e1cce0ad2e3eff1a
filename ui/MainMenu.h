#pragma once
// A form's menu bar. Each item is an object of its own (a member of the
// form, named as the item is): its caption, check mark and onClick. The
// menu hands each chosen command to its item.
// https://learn.microsoft.com/windows/win32/menurc/menus
#include <functional>
#include <map>
#include <string>

#include <windows.h>

namespace ui {

class Form;
class MainMenu;

class MenuItem {
public:
    MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    struct Args {
        std::wstring text;
        std::wstring shortcut;  // shown at the right, e.g. "Alt+F4"
        bool radio = false;     // a round mark instead of a tick
    };
    // Adds a command item to this item's drop-down menu.
    void add(MenuItem& item, const Args& args);

    std::wstring text() const;
    void setText(std::wstring_view text);
    bool checked() const;
    void setChecked(bool checked);
    // Chooses the item as the user does.
    void click();

    std::function<void()> onClick;

private:
    friend class MainMenu;
    void attachTo(MainMenu& menu, HMENU parent, UINT position, std::wstring shortcut);

    MainMenu* menu_ = nullptr;
    HMENU parent_ = nullptr;
    HMENU popup_ = nullptr;  // this item's drop-down menu, once it has items
    UINT position_ = 0;
    std::wstring shortcut_;
};

class MainMenu {
public:
    MainMenu() = default;
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    // Gives the form this menu bar; the form's menu commands come here.
    void create(Form& form);
    // Adds a drop-down heading to the bar.
    void add(MenuItem& item, const std::wstring& text);

    // Runs the item of a command ID; false when none has it.
    bool choose(int id);

private:
    friend class MenuItem;
    UINT registerItem(MenuItem& item);
    void redraw() const;

    HWND window_ = nullptr;
    HMENU bar_ = nullptr;  // destroyed with the window
    std::map<UINT, MenuItem*> items_;
    UINT nextId_ = 40000;  // clear of IDOK/IDCANCEL and control IDs
};

}  // namespace ui
