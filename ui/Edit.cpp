/*
 * Builds both text fields on the system's edit control: the creation arguments become window
 * styles, and the text itself stays in the control. Memo turns that single text into lines and
 * back, splitting and joining at CR LF.
 */
#include "Edit.h"

namespace ui {

void Edit::create(Container& parent, const Args& args) {
    createControl(parent,
                  {WC_EDITW, static_cast<DWORD>(WS_TABSTOP | ES_AUTOHSCROLL | (args.readOnly ? ES_READONLY : 0)),
                   WS_EX_CLIENTEDGE},
                  args.bounds, args.text);
}

void Edit::onCommand(WORD code) {
    if (code == EN_CHANGE && onChange)
        onChange();
}

void Memo::create(Container& parent, const Args& args) {
    DWORD style = WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    if (args.readOnly)
        style |= ES_READONLY;
    // Without ES_AUTOHSCROLL a multi-line edit control wraps at its width, so wrapping is asked
    // for by leaving the style out.
    if (!args.wordWrap)
        style |= ES_AUTOHSCROLL;
    if (args.scrollBars)
        style |= WS_VSCROLL | (args.wordWrap ? 0 : WS_HSCROLL);
    createControl(parent, {WC_EDITW, style, WS_EX_CLIENTEDGE}, args.bounds, L"");
}

std::vector<std::wstring> Memo::lines() const {
    std::vector<std::wstring> result;
    const std::wstring all = text();
    size_t start = 0;
    // A CR LF at the very end opens no further line: "a", CR LF, "b", CR LF gives two lines, and
    // an empty text gives none.
    while (start <= all.size()) {
        size_t end = all.find(L"\r\n", start);
        if (end == std::wstring::npos) {
            if (start < all.size())
                result.push_back(all.substr(start));
            break;
        }
        result.push_back(all.substr(start, end - start));
        start = end + 2;
    }
    return result;
}

void Memo::setLines(const std::vector<std::wstring>& lines) {
    std::wstring all;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i)
            all += L"\r\n";
        all += lines[i];
    }
    setText(all);
}

}  // namespace ui
