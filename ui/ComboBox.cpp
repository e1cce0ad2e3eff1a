#include "ComboBox.h"

namespace ui {

void ComboBox::create(Container& parent, const Args& args) {
    dropDownItems_ = args.dropDownItems;
    Rect bounds = args.bounds;
    // The window's height includes the dropped list.
    bounds.height += dropDownItems_ * 16;
    createControl(parent,
                  {WC_COMBOBOXW, static_cast<DWORD>(WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL |
                                                    (args.editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST))},
                  bounds, L"");
    setItems(args.items);
}

void ComboBox::setItems(const std::vector<std::wstring>& items) {
    send(CB_RESETCONTENT);
    for (const auto& item : items)
        send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

std::wstring ComboBox::item(int index) const {
    const LRESULT length = send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (length == CB_ERR)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT got = send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(got == CB_ERR ? 0 : static_cast<size_t>(got));
    return text;
}

void ComboBox::onCommand(WORD code) {
    if (code == CBN_SELCHANGE && onSelectionChange)
        onSelectionChange();
    if (code == CBN_EDITCHANGE && onChange)
        onChange();
}

}  // namespace ui
