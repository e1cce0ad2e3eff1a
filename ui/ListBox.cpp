#include "ListBox.h"

#include <algorithm>

#include "Font.h"

namespace ui {

void ListBox::create(Container& parent, const Args& args) {
    horizontalScroll_ = args.horizontalScroll;
    const DWORD style = WS_TABSTOP | WS_VSCROLL | (args.horizontalScroll ? WS_HSCROLL : 0) | LBS_NOTIFY |
                        LBS_NOINTEGRALHEIGHT | (args.multiSelect ? LBS_EXTENDEDSEL : 0) |
                        (args.tabStops.empty() ? 0 : LBS_USETABSTOPS);
    createControl(parent, {WC_LISTBOXW, style, WS_EX_CLIENTEDGE}, args.bounds, L"");
    itemHeight_ = args.itemHeight;
    send(LB_SETITEMHEIGHT, 0, Scale(itemHeight_, dpi()));
    if (!args.tabStops.empty()) {
        // Tab stops are in dialog units: a quarter of the font's average character width.
        const int unit = std::max(1, static_cast<int>(LOWORD(GetDialogBaseUnits())));
        std::vector<int> stops;
        for (const int pixels : args.tabStops)
            stops.push_back(MulDiv(Scale(pixels, dpi()), 4, unit));
        send(LB_SETTABSTOPS, stops.size(), reinterpret_cast<LPARAM>(stops.data()));
    }
}

void ListBox::rescale() {
    Control::rescale();
    send(LB_SETITEMHEIGHT, 0, Scale(itemHeight_, dpi()));
}

std::vector<int> ListBox::selectedIndices() const {
    const auto count = static_cast<int>(send(LB_GETSELCOUNT));
    if (count <= 0)
        return {};
    std::vector<int> indices(static_cast<size_t>(count));
    send(LB_GETSELITEMS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(indices.data()));
    return indices;
}

void ListBox::add(std::wstring_view item) {
    send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::wstring(item).c_str()));
    if (!horizontalScroll_)
        return;
    // The list scrolls as far as its widest item, in its own font.
    HDC dc = GetDC(hwnd());
    SIZE size{};
    {
        const FontSelection font(dc, reinterpret_cast<HFONT>(send(WM_GETFONT)));
        GetTextExtentPoint32W(dc, item.data(), static_cast<int>(item.size()), &size);
    }
    ReleaseDC(hwnd(), dc);
    const LONG wanted = size.cx + 6;
    if (wanted > static_cast<LONG>(send(LB_GETHORIZONTALEXTENT)))
        send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(wanted));
}

void ListBox::insert(int index, std::wstring_view item) {
    send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(std::wstring(item).c_str()));
}

std::wstring ListBox::item(int index) const {
    const LRESULT length = send(LB_GETTEXTLEN, static_cast<WPARAM>(index));
    if (length == LB_ERR)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT got = send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(got == LB_ERR ? 0 : static_cast<size_t>(got));
    return text;
}

std::vector<std::wstring> ListBox::items() const {
    std::vector<std::wstring> all;
    for (int i = 0; i < count(); ++i)
        all.push_back(item(i));
    return all;
}

void ListBox::selectAsUser(int index) {
    setSelectedIndex(index);
    onCommand(LBN_SELCHANGE);
}

void ListBox::onCommand(WORD code) {
    if (code == LBN_SELCHANGE && onSelectionChange)
        onSelectionChange();
}

}  // namespace ui
