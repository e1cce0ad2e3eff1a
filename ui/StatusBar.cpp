#include "StatusBar.h"

namespace ui {

void StatusBar::create(Container& parent, const Args& args) {
    panelWidths_ = args.panelWidths;
    createControl(parent, {STATUSCLASSNAMEW, CCS_BOTTOM}, {}, L"");
    setParts();
}

void StatusBar::setParts() {
    std::vector<int> edges;
    int edge = 0;
    for (size_t i = 0; i < panelWidths_.size(); ++i) {
        edge += Scale(panelWidths_[i], dpi());
        edges.push_back(i + 1 == panelWidths_.size() ? -1 : edge);
    }
    send(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void StatusBar::rescale() {
    Window::rescale();
    setParts();
    fitToParent();
}

std::wstring StatusBar::panelText(int panel) const {
    const auto length = LOWORD(send(SB_GETTEXTLENGTHW, static_cast<WPARAM>(panel)));
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    send(SB_GETTEXTW, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return text;
}

void StatusBar::setPanelText(int panel, std::wstring_view text) {
    send(SB_SETTEXTW, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(std::wstring(text).c_str()));
}

int StatusBar::height() const {
    RECT r;
    GetWindowRect(hwnd_, &r);
    return r.bottom - r.top;
}

}  // namespace ui
