#include "CheckListBox.h"

namespace ui {

void CheckListBox::create(Container& parent, const Args& args) {
    createControl(parent,
                  {WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                   WS_EX_CLIENTEDGE},
                  args.bounds, L"");
    send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT,
         LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = columnWidth();
    send(LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}

// One column as wide as the list, less room for the vertical scroll bar,
// so long names are cut at the edge instead of scrolling sideways.
int CheckListBox::columnWidth() const {
    RECT client;
    GetClientRect(hwnd_, &client);
    return client.right - MetricForDpi(SM_CXVSCROLL, dpi());
}

void CheckListBox::rescale() {
    Control::rescale();
    send(LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(columnWidth(), 0));
}

void CheckListBox::add(std::wstring_view item, bool checked) {
    std::wstring text(item);
    LVITEMW row{};
    row.mask = LVIF_TEXT;
    row.iItem = count();
    row.pszText = text.data();
    const int index = static_cast<int>(send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row)));
    if (index >= 0 && checked)
        setChecked(index, true);
}

void CheckListBox::setItems(const std::vector<std::wstring>& items) {
    send(WM_SETREDRAW, FALSE);
    clear();
    send(LVM_SETITEMCOUNT, items.size());
    for (const std::wstring& text : items)
        add(text);
    send(WM_SETREDRAW, TRUE);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

std::wstring CheckListBox::item(int index) const {
    std::wstring text(1024, L'\0');
    LVITEMW row{};
    row.iSubItem = 0;
    row.pszText = text.data();
    row.cchTextMax = static_cast<int>(text.size());
    const LRESULT length = send(LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row));
    text.resize(static_cast<size_t>(length));
    return text;
}

// The check mark is the item's state image: 1 unchecked, 2 checked.
bool CheckListBox::checked(int index) const {
    const auto state = static_cast<UINT>(send(LVM_GETITEMSTATE, static_cast<WPARAM>(index), LVIS_STATEIMAGEMASK));
    return (state >> 12) == 2;
}

void CheckListBox::setChecked(int index, bool checked) {
    LVITEMW row{};
    row.stateMask = LVIS_STATEIMAGEMASK;
    row.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
    send(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row));
}

LRESULT CheckListBox::onNotify(NMHDR* header) {
    if (header->code == LVN_ITEMCHANGED) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
        const bool markChanged = (change->uChanged & LVIF_STATE) &&
                                 ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) &&
                                 (change->uOldState & LVIS_STATEIMAGEMASK);  // not the first mark of a new item
        if (markChanged && change->iItem >= 0 && onCheckChange)
            onCheckChange(change->iItem);
    }
    return 0;
}

}  // namespace ui
