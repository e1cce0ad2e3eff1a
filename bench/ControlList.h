#pragma once
// The control list of a form, as FormDump.cpp writes it and RawForm.cpp
// replays it: UTF-8 text, one record a line, fields separated by tabs, the
// record's kind first. Texts escape "\", tab, CR and LF as \\ \t \r \n.
//   class   <name> <class style>                       one of the program's own window classes
//   font    <index> <height> <weight> <italic> <underline> <charset> <pitch and family> <face>
//   window  <index> <parent or -1> <class> <style> <ex style> <x> <y> <width> <height> <id> <font or -1> <text>
//   menu    <depth> <type> <state> <id> <text>          the form's menu, depth first
//   item    <window> <text>                             a list, combo box or list view row
//   select  <window> <index>
//   check   <window> <state>
//   range   <window> <minimum> <maximum> <position> <tick frequency>
//   lvstyle <window> <extended list view style>
//   parts   <window> <right edges...>
//   part    <window> <part> <text>
//   tool    <tooltip window> <tool window> <flags> <text>
//   scroll  <window> <maximum> <page> <position>        a scroll box's vertical bar
//   icon    <window>                                    a static that shows the program icon
//   show                                                the form is shown here
// Windows are listed parents first, siblings in creation (z) order; the
// first is the form, shown after every window that existed when the program
// showed it. Tool tips and forms kept hidden follow as further top-level
// windows, owned by the form. Windows the program made after its form's
// first paint come after a "show" line, with their own details and tools.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/Utf8.h"

namespace bench {

inline std::string Utf8(std::wstring_view text) { return common::ToUtf8Replacing(text); }

inline std::wstring Wide(std::string_view text) {
    bool whole = false;
    return common::FromUtf8(text, whole);
}

inline std::wstring Escape(std::wstring_view text) {
    std::wstring out;
    for (const wchar_t c : text) {
        switch (c) {
        case L'\\': out += L"\\\\"; break;
        case L'\t': out += L"\\t"; break;
        case L'\r': out += L"\\r"; break;
        case L'\n': out += L"\\n"; break;
        default: out += c;
        }
    }
    return out;
}

inline std::wstring Unescape(std::wstring_view text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const wchar_t c = text[++i];
        out += c == L't' ? L'\t' : c == L'r' ? L'\r' : c == L'n' ? L'\n' : c;
    }
    return out;
}

// The tab-separated fields of one line.
inline std::vector<std::wstring_view> Fields(std::wstring_view line) {
    std::vector<std::wstring_view> fields;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find(L'\t', start);
        fields.push_back(line.substr(start, tab == std::wstring_view::npos ? tab : tab - start));
        if (tab == std::wstring_view::npos)
            return fields;
        start = tab + 1;
    }
}

}  // namespace bench
