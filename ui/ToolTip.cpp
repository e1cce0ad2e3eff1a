#include "ToolTip.h"

#include <commctrl.h>

#include "common/Error.h"

namespace ui {
namespace {
TTTOOLINFOW ToolFor(HWND owner, const Window& control) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control.hwnd());
    return tool;
}

// The tooltip breaks lines only at a line feed; a lone carriage return
// would show as nothing.
std::wstring WithLineFeeds(std::wstring_view text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == L'\r' && (i + 1 == text.size() || text[i + 1] != L'\n'))
            out += L'\n';
    }
    return out;
}
}  // namespace

ToolTip::~ToolTip() {
    destroy();
    if (font_)
        DeleteObject(font_);
}

void ToolTip::create(const Window& owner) {
    owner_ = &owner;
    HWND hwnd = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner.hwnd(), nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        common::ThrowLastError(L"Cannot create the hint window");
    attach(hwnd);
    // The system gives the hint window the font of the system DPI.
    if (dpi() != ScreenDpi())
        rescale();
    else
        SendMessageW(hwnd, TTM_SETMAXTIPWIDTH, 0, Scale(600, dpi()));
}

void ToolTip::rescale() {
    // A maximum width turns on line breaks; wide enough that hints break only where asked.
    SendMessageW(hwnd_, TTM_SETMAXTIPWIDTH, 0, Scale(600, dpi()));
    if (HFONT font = StatusFontForDpi(dpi())) {
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (font_)
            DeleteObject(font_);
        font_ = font;
    }
}

bool ToolTip::has(const Window& control) const {
    TTTOOLINFOW tool = ToolFor(GetWindow(hwnd_, GW_OWNER), control);
    return SendMessageW(hwnd_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ToolTip::setHint(const Window& control, std::wstring_view hint) {
    std::wstring text = WithLineFeeds(hint);
    TTTOOLINFOW tool = ToolFor(GetWindow(hwnd_, GW_OWNER), control);
    tool.lpszText = text.data();
    SendMessageW(hwnd_, has(control) ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::wstring ToolTip::hint(const Window& control) const {
    if (!has(control))
        return {};
    std::wstring text(1024, L'\0');
    TTTOOLINFOW tool = ToolFor(GetWindow(hwnd_, GW_OWNER), control);
    tool.lpszText = text.data();
    // TTM_GETTEXTW has no buffer size before comctl32 6: 1024 is ample for a hint.
    SendMessageW(hwnd_, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    text.resize(wcslen(text.c_str()));
    return text;
}

}  // namespace ui
