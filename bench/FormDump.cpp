// Linked into a bench-only build of a windowed program (<Program>_dump.exe:
// the program's own main.cpp and library plus this file). When the program
// takes its first message with its form on screen, every window of the
// program is written to the file named by the environment variable
// MIRELKA_CONTROL_LIST (format in ControlList.h) and the program ends.
// RawForm.exe replays that list without the toolkit: the program's raw floor,
// taken from the form itself so that it cannot drift from it.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ControlList.h"
#include "ui/Form.h"

namespace {

class Writer {
public:
    explicit Writer(const wchar_t* path) : file_(_wfopen(path, L"wb")) {}
    ~Writer() {
        if (file_)
            std::fclose(file_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    bool ok() const { return file_ != nullptr; }

    template <typename... Fields>
    void line(const wchar_t* kind, const Fields&... fields) {
        std::wstring text = kind;
        ((text += L'\t', text += Field(fields)), ...);
        text += L'\n';
        const std::string bytes = bench::Utf8(text);
        std::fwrite(bytes.data(), 1, bytes.size(), file_);
    }

private:
    static std::wstring Field(const std::wstring& text) { return bench::Escape(text); }
    static std::wstring Field(const wchar_t* text) { return bench::Escape(text); }
    template <typename Number>
    static std::wstring Field(Number n) {
        return std::to_wstring(n);
    }
    std::FILE* file_;
};

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return name;
}

std::wstring TextOf(HWND hwnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool IsClass(HWND hwnd, const wchar_t* name) { return _wcsicmp(ClassOf(hwnd).c_str(), name) == 0; }

class Dump {
public:
    explicit Dump(Writer& out) : out_(out) {}

    // early: the windows that existed when the form showed. They come
    // first, then a "show" line and the windows made after the show.
    void form(HWND form, const std::set<HWND>& early) {
        early_ = &early;
        add(form, -1);
        menu(GetMenu(form), 0);
        // Tool tips are top-level windows owned by the form.
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND hwnd, LPARAM self) {
                if (IsClass(hwnd, TOOLTIPS_CLASSW))
                    reinterpret_cast<Dump*>(self)->add(hwnd, -1);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(this));
        // Forms the program built before its first window and keeps hidden
        // until needed (Cartovex's autodetection window) are part of its start.
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND hwnd, LPARAM self) {
                auto* dump = reinterpret_cast<Dump*>(self);
                if (!dump->index_.count(hwnd) && dump->early_->count(hwnd) && ClassOf(hwnd).rfind(L"Mirelka.", 0) == 0)
                    dump->add(hwnd, -1);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(this));
        for (const HWND tip : tips_)
            tools(tip);
        std::map<int, HWND> shown;
        for (const auto& [hwnd, index] : index_)
            shown[index] = hwnd;
        early_ = nullptr;
        bool showLine = false;
        for (const auto& [index, parent] : shown) {
            for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
                if (index_.count(c) || IsClass(parent, WC_COMBOBOXW) || IsClass(parent, WC_LISTVIEWW))
                    continue;
                if (!showLine)
                    out_.line(L"show");
                showLine = true;
                add(c, index);
            }
        }
        for (const HWND tip : tips_)
            tools(tip);
    }

private:
    int add(HWND hwnd, int parent) {
        const int index = static_cast<int>(index_.size());
        index_[hwnd] = index;
        const std::wstring cls = ClassOf(hwnd);
        if (cls.rfind(L"Mirelka.", 0) == 0 && !classes_.count(cls)) {
            classes_[cls] = true;
            out_.line(L"class", cls, GetClassLongPtrW(hwnd, GCL_STYLE));
        }
        RECT r;
        GetWindowRect(hwnd, &r);
        const bool child = GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD;
        if (child)
            MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
        if (IsClass(hwnd, WC_COMBOBOXW)) {
            RECT dropped;
            SendMessageW(hwnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
            r.bottom = r.top + (dropped.bottom - dropped.top);
        }
        const int font = fontIndex(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
        const bool hasText = !IsClass(hwnd, TOOLTIPS_CLASSW) && !IsClass(hwnd, STATUSCLASSNAMEW);
        out_.line(L"window", index, parent, cls, GetWindowLongPtrW(hwnd, GWL_STYLE),
                  GetWindowLongPtrW(hwnd, GWL_EXSTYLE), r.left, r.top, r.right - r.left, r.bottom - r.top,
                  child ? GetDlgCtrlID(hwnd) : 0, font, hasText ? TextOf(hwnd) : std::wstring());
        details(hwnd, index);
        if (IsClass(hwnd, TOOLTIPS_CLASSW))
            tips_.push_back(hwnd);
        // The inner windows of a combo box or list view are its own.
        if (!IsClass(hwnd, WC_COMBOBOXW) && !IsClass(hwnd, WC_LISTVIEWW))
            for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                if (!early_ || early_->count(c))
                    add(c, index);
        return index;
    }

    int fontIndex(HFONT font) {
        if (!font)
            return -1;
        if (const auto it = fonts_.find(font); it != fonts_.end())
            return it->second;
        LOGFONTW f{};
        GetObjectW(font, sizeof(f), &f);
        const int index = static_cast<int>(fonts_.size());
        fonts_[font] = index;
        out_.line(L"font", index, f.lfHeight, f.lfWeight, f.lfItalic, f.lfUnderline, f.lfCharSet, f.lfPitchAndFamily,
                  std::wstring(f.lfFaceName));
        return index;
    }

    void details(HWND hwnd, int index) {
        const auto send = [hwnd](UINT message, WPARAM w = 0, LPARAM l = 0) {
            return SendMessageW(hwnd, message, w, l);
        };
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
        if (IsClass(hwnd, WC_COMBOBOXW) || IsClass(hwnd, WC_LISTBOXW)) {
            const bool combo = IsClass(hwnd, WC_COMBOBOXW);
            const LRESULT count = send(combo ? CB_GETCOUNT : LB_GETCOUNT);
            for (LRESULT i = 0; i < count; ++i) {
                std::wstring text(static_cast<size_t>(send(combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i)) + 1, L'\0');
                text.resize(static_cast<size_t>(
                    send(combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
                out_.line(L"item", index, text);
            }
            const LRESULT selected = send(combo ? CB_GETCURSEL : LB_GETCURSEL);
            if (selected >= 0)
                out_.line(L"select", index, selected);
        } else if (IsClass(hwnd, WC_LISTVIEWW)) {
            out_.line(L"lvstyle", index, send(LVM_GETEXTENDEDLISTVIEWSTYLE));
            const LRESULT count = send(LVM_GETITEMCOUNT);
            for (LRESULT i = 0; i < count; ++i) {
                std::wstring text(1024, L'\0');
                LVITEMW row{};
                row.pszText = text.data();
                row.cchTextMax = 1024;
                text.resize(static_cast<size_t>(send(LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&row))));
                out_.line(L"item", index, text);
            }
        } else if (IsClass(hwnd, WC_BUTTONW)) {
            const DWORD kind = style & BS_TYPEMASK;
            if (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX || kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON)
                out_.line(L"check", index, send(BM_GETCHECK));
        } else if (IsClass(hwnd, TRACKBAR_CLASSW)) {
            const LRESULT minimum = send(TBM_GETRANGEMIN), maximum = send(TBM_GETRANGEMAX);
            const LRESULT tics = send(TBM_GETNUMTICS);
            const LRESULT frequency = tics > 2 ? (maximum - minimum) / (tics - 1) : 1;
            out_.line(L"range", index, minimum, maximum, send(TBM_GETPOS), frequency);
        } else if (IsClass(hwnd, STATUSCLASSNAMEW)) {
            const auto count = static_cast<int>(send(SB_GETPARTS));
            std::vector<int> edges(static_cast<size_t>(count));
            send(SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
            std::wstring line;
            for (const int edge : edges)
                line += (line.empty() ? L"" : L"\t") + std::to_wstring(edge);
            out_.line(L"parts", index, line);
            for (int i = 0; i < count; ++i) {
                std::wstring text(LOWORD(send(SB_GETTEXTLENGTHW, i)) + 1u, L'\0');
                send(SB_GETTEXTW, i, reinterpret_cast<LPARAM>(text.data()));
                text.resize(wcslen(text.c_str()));
                out_.line(L"part", index, i, text);
            }
        } else if (ClassOf(hwnd).rfind(L"Mirelka.", 0) == 0 && (style & WS_VSCROLL)) {
            SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS};
            GetScrollInfo(hwnd, SB_VERT, &info);
            out_.line(L"scroll", index, info.nMax, info.nPage, info.nPos);
        } else if (IsClass(hwnd, WC_STATICW) && (style & SS_TYPEMASK) == SS_ICON && send(STM_GETICON)) {
            out_.line(L"icon", index);
        }
    }

    void tools(HWND tip) {
        const LRESULT count = SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            wchar_t text[1024] = {};
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof(tool);
            tool.lpszText = text;
            if (!SendMessageW(tip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool)))
                continue;
            const auto it = index_.find(reinterpret_cast<HWND>(tool.uId));
            if (it != index_.end() && toolsWritten_.insert(it->first).second)
                out_.line(L"tool", index_[tip], it->second, tool.uFlags, std::wstring(text));
        }
    }

    void menu(HMENU menu, int depth) {
        if (!menu)
            return;
        for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
            wchar_t text[256] = {};
            MENUITEMINFOW info{sizeof(info)};
            info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
            info.dwTypeData = text;
            info.cch = 256;
            GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
            out_.line(L"menu", depth, info.fType, info.fState, info.hSubMenu ? 0u : info.wID, std::wstring(text));
            this->menu(info.hSubMenu, depth + 1);
        }
    }

    Writer& out_;
    std::map<HWND, int> index_;
    std::map<HFONT, int> fonts_;
    std::map<std::wstring, bool> classes_;
    std::vector<HWND> tips_;
    std::set<HWND> toolsWritten_;
    const std::set<HWND>* early_ = nullptr;
};

HWND VisibleForm() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM result) {
            if (IsWindowVisible(hwnd) && (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) {
                *reinterpret_cast<HWND*>(result) = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

double MsSinceProcessStart() {
    const auto ms = [](FILETIME t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
    };
    FILETIME created, exited, kernel, user, now;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    GetSystemTimePreciseAsFileTime(&now);
    return ms(now) - ms(created);
}

HHOOK gHook = nullptr;
// Milliseconds from the process's creation to the static initialisation of
// this file, just before the program's own code runs.
const double gStarted = MsSinceProcessStart();

// With MIRELKA_PHASE_TIMES instead, "main=<ms> shown=<ms> painted=<ms>"
// (since the process was created) is appended to that file: the time to the
// program's code, to its first message with the form on screen and to the
// end of its first paint. The hook is only called from the message loop, so
// it costs nothing before.
void WritePhaseTimes(const wchar_t* path, double shown) {
    const double painted = MsSinceProcessStart();
    wchar_t line[128];
    swprintf(line, 128, L"main=%.2f shown=%.2f painted=%.2f\n", gStarted, shown, painted);
    HANDLE file =
        CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
    const std::string bytes = bench::Utf8(line);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

void WriteControlList(HWND form, const std::set<HWND>& early) {
    wchar_t path[MAX_PATH] = {};
    GetEnvironmentVariableW(L"MIRELKA_CONTROL_LIST", path, MAX_PATH);
    Writer out(path);
    if (out.ok())
        Dump(out).form(form, early);
    std::fflush(nullptr);
    ExitProcess(out.ok() ? 0 : 3);
}

std::set<HWND> ThreadWindows() {
    std::set<HWND> windows;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM result) {
            auto* all = reinterpret_cast<std::set<HWND>*>(result);
            all->insert(hwnd);
            EnumChildWindows(
                hwnd,
                [](HWND child, LPARAM into) {
                    reinterpret_cast<std::set<HWND>*>(into)->insert(child);
                    return TRUE;
                },
                result);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The windows there were when the form went on screen: taken as its show
// message returns (the show handler has made what it makes), so those a
// form makes once its frame is visible (ui::Form::createWhenShown) are
// replayed after the show, as the program makes them.
std::optional<std::set<HWND>> gAtShow;
HHOOK gShowHook = nullptr;

LRESULT CALLBACK OnShowReturned(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && !gAtShow && call->message == WM_SHOWWINDOW && call->wParam &&
        (GetWindowLongPtrW(call->hwnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION)
        gAtShow = ThreadWindows();
    return CallNextHookEx(gShowHook, code, wParam, lParam);
}

// Runs work once the form's first paint is done (at once for a form that is
// not the toolkit's).
void AfterFirstPaint(HWND form, std::function<void()> work) {
    if (auto* shown = dynamic_cast<ui::Form*>(ui::Window::FromHandle(form)))
        shown->afterFirstPaint(std::move(work));
    else
        work();
}

// The list is written once the form's first paint is done and the windows
// the program makes after it (ui::Form::afterFirstPaint, queued before this)
// exist; those made after the show are marked as such.
LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam) {
    static bool seen = false;
    if (code == HC_ACTION && !seen) {
        if (HWND form = VisibleForm()) {
            seen = true;
            wchar_t path[MAX_PATH] = {};
            if (GetEnvironmentVariableW(L"MIRELKA_PHASE_TIMES", path, MAX_PATH)) {
                AfterFirstPaint(form, [path = std::wstring(path), shown = MsSinceProcessStart()] {
                    WritePhaseTimes(path.c_str(), shown);
                    ExitProcess(0);
                });
                return CallNextHookEx(gHook, code, wParam, lParam);
            }
            AfterFirstPaint(form,
                            [form, early = gAtShow ? *gAtShow : ThreadWindows()] { WriteControlList(form, early); });
        }
    }
    return CallNextHookEx(gHook, code, wParam, lParam);
}

const bool gInstalled = [] {
    gShowHook = SetWindowsHookExW(WH_CALLWNDPROCRET, OnShowReturned, nullptr, GetCurrentThreadId());
    gHook = SetWindowsHookExW(WH_GETMESSAGE, OnMessage, nullptr, GetCurrentThreadId());
    return gHook != nullptr;
}();

}  // namespace
