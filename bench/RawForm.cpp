// RawForm <control list> [/exit]: the raw floor of a windowed program. Creates
// the windows of a form's control list (FormDump.cpp, format in
// ControlList.h) with plain CreateWindowExW and WM_SETFONT: the same classes,
// styles, places, texts, fonts, items, menu, status bar and tool tips, and
// none of the toolkit. Shows the form where the program did: after its
// windows, or at the list's "show" line. Built like
// EmptyWindow (same manifest, static runtime, common controls 6).
#include <windows.h>
#include <commctrl.h>

#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "ControlList.h"

namespace {

// With MIRELKA_PHASE_TIMES set to a file, the milliseconds since the process
// was created are appended to it at each phase (bench/README.md).
struct PhaseTimes {
    // An empty path means timing is off: stamp, add and write then return at once, so an ordinary
    // run formats nothing and touches no file.
    wchar_t path[MAX_PATH] = {};
    std::wstring line;
    double created = 0;
    // FILETIME counts steps of 100 ns, so 10,000 of them make one millisecond. The wall clock is
    // used because GetProcessTimes reports the creation time on the same scale; a performance
    // counter value could not be subtracted from it.
    static double NowMs() {
        FILETIME t;
        GetSystemTimePreciseAsFileTime(&t);
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
    }
    PhaseTimes() {
        if (!GetEnvironmentVariableW(L"MIRELKA_PHASE_TIMES", path, MAX_PATH))
            return;
        FILETIME c, e, k, u;
        GetProcessTimes(GetCurrentProcess(), &c, &e, &k, &u);
        created =
            static_cast<double>((static_cast<unsigned long long>(c.dwHighDateTime) << 32) | c.dwLowDateTime) / 1e4;
    }
    // Times are cumulative since process creation, not per phase: "main=12.00 commctrl=15.50"
    // means that InitCommonControlsEx took about 3.5 ms. The text stays in memory until write, so
    // no file access falls between two stamps.
    void stamp(const wchar_t* phase) {
        if (!*path)
            return;
        wchar_t text[64];
        swprintf(text, 64, L"%ls=%.2f ", phase, NowMs() - created);
        line += text;
    }
    // The milliseconds of each kind of line (of each class for windows),
    // summed: where the replay's time goes.
    std::vector<std::pair<std::wstring, double>> kinds;
    // A linear search keeps the kinds in the order of their first appearance, which is also the
    // order write prints them in. These are sums of durations, unlike the points in time from
    // stamp.
    void add(const std::wstring& kind, double ms) {
        if (!*path)
            return;
        for (auto& k : kinds)
            if (k.first == kind) {
                k.second += ms;
                return;
            }
        kinds.emplace_back(kind, ms);
    }
    // Adds the sums after the stamps and ends the line, so one run gives one line. It changes the
    // collected text, so call it once, after the last stamp.
    void write() {
        if (!*path)
            return;
        for (const auto& k : kinds) {
            wchar_t text[128];
            swprintf(text, 128, L"%ls=%.2f ", k.first.c_str(), k.second);
            line += text;
        }
        line += L"\n";
        // Opened with append access alone, so the data goes to the end of the file and the lines
        // of earlier runs stay.
        HANDLE f =
            CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
        const std::string bytes = bench::Utf8(line);
        DWORD written;
        WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(f);
    }
};
PhaseTimes gTimes;

// Without the quit message the loop in wWinMain would go on after the form is closed.
LRESULT CALLBACK FormProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A file that can't be opened gives an empty string; the replay loop then makes no window and
// wWinMain returns 1.
std::wstring ReadList(const wchar_t* path) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD got = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(file);
    // Cuts the buffer to what was really read, so that no zero padding is parsed as list text.
    bytes.resize(got);
    return bench::Wide(bytes);
}

// The view is copied because wcstoll needs a terminating zero. Parsing in 64 bits and then
// narrowing keeps the bit pattern of unsigned values: 2147483648 (WS_POPUP) keeps its top bit,
// where a 32-bit wcstol would stop at 2147483647. A field without digits gives 0.
int Int(std::wstring_view field) { return static_cast<int>(std::wcstoll(std::wstring(field).c_str(), nullptr, 10)); }

// Window class names ignore case in Windows, so the list may spell them either way.
bool Is(const std::wstring& cls, const wchar_t* name) { return _wcsicmp(cls.c_str(), name) == 0; }

// Lines of the list refer to windows and fonts by number, which is the order of their creation
// counted from 0. windows, classes and comboTexts therefore grow together, one entry per window
// line, and window 0 is the form.
struct Replay {
    HINSTANCE instance;
    std::vector<HWND> windows;
    std::vector<std::wstring> classes;
    std::vector<HFONT> fonts;
    std::vector<HMENU> menus;  // the open menu of each depth
    std::vector<int> edges;

    // The window must have been created by an earlier line; the number is used as an index without
    // a check.
    LRESULT send(int window, UINT message, WPARAM w = 0, LPARAM l = 0) const {
        return SendMessageW(windows[static_cast<size_t>(window)], message, w, l);
    }
    const std::wstring& classOf(int window) const { return classes[static_cast<size_t>(window)]; }

    // Replays one line of the list, chosen by its first field. Unknown kinds and lines with too
    // few fields are skipped; "show" is one of these, as wWinMain acts on it itself.
    void record(const std::vector<std::wstring_view>& f) {
        const std::wstring_view kind = f[0];
        if (kind == L"class" && f.size() >= 3) {
            const std::wstring name(f[1]);
            WNDCLASSW wc{};
            wc.style = static_cast<UINT>(Int(f[2]));
            // Classes registered before the first window get the procedure that ends the program,
            // since the form is made from one of them. Later classes get the default one, so
            // destroying such a window does not quit.
            wc.lpfnWndProc = windows.empty() ? FormProcedure : DefWindowProcW;
            wc.hInstance = instance;
            wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            wc.lpszClassName = name.c_str();
            RegisterClassW(&wc);
        } else if (kind == L"font" && f.size() >= 9) {
            LOGFONTW font{};
            font.lfHeight = Int(f[2]);
            font.lfWeight = Int(f[3]);
            font.lfItalic = static_cast<BYTE>(Int(f[4]));
            font.lfUnderline = static_cast<BYTE>(Int(f[5]));
            font.lfCharSet = static_cast<BYTE>(Int(f[6]));
            font.lfPitchAndFamily = static_cast<BYTE>(Int(f[7]));
            // Copies at most 31 characters; the last one stays zero from the initialisation above,
            // so a long face name is still terminated.
            wcsncpy(font.lfFaceName, std::wstring(f[8]).c_str(), LF_FACESIZE - 1);
            fonts.push_back(CreateFontIndirectW(&font));
        } else if (kind == L"window" && f.size() >= 13) {
            window(f);
        } else if (kind == L"menu" && f.size() >= 6) {
            menu(f);
        } else if (kind == L"item" && f.size() >= 3) {
            const int w = Int(f[1]);
            const std::wstring text = bench::Unescape(f[2]);
            if (Is(classOf(w), WC_COMBOBOXW))
                send(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            else if (Is(classOf(w), WC_LISTBOXW))
                send(w, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            else {
                // A class that is neither a combo box nor a list box is taken for a list view. The
                // row count serves as the new index, which appends: with 3 rows present the next
                // one gets index 3.
                LVITEMW row{};
                row.mask = LVIF_TEXT;
                row.iItem = static_cast<int>(send(w, LVM_GETITEMCOUNT));
                row.pszText = const_cast<wchar_t*>(text.c_str());
                send(w, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row));
            }
        } else if (kind == L"select" && f.size() >= 3) {
            const int w = Int(f[1]);
            send(w, Is(classOf(w), WC_COMBOBOXW) ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(Int(f[2])));
            // An editable combo box shows its own text, which the selection replaced.
            if (Is(classOf(w), WC_COMBOBOXW) &&
                (GetWindowLongPtrW(windows[static_cast<size_t>(w)], GWL_STYLE) & 3) == CBS_DROPDOWN)
                SetWindowTextW(windows[static_cast<size_t>(w)], comboTexts[static_cast<size_t>(w)].c_str());
        } else if (kind == L"check" && f.size() >= 3) {
            send(Int(f[1]), BM_SETCHECK, static_cast<WPARAM>(Int(f[2])));
        } else if (kind == L"range" && f.size() >= 6) {
            const int w = Int(f[1]);
            // The range goes first because a track bar clips its position to the current range:
            // with the default 0 to 100, a position of 150 would become 100. Hence field 5 is sent
            // before field 4. Only the last message asks for a redraw.
            send(w, TBM_SETRANGEMIN, FALSE, Int(f[2]));
            send(w, TBM_SETRANGEMAX, FALSE, Int(f[3]));
            send(w, TBM_SETTICFREQ, static_cast<WPARAM>(Int(f[5])));
            send(w, TBM_SETPOS, TRUE, Int(f[4]));
        } else if (kind == L"lvstyle" && f.size() >= 3) {
            const int w = Int(f[1]);
            // The same number is the mask and the value, so the listed bits are switched on and
            // the others keep their state.
            send(w, LVM_SETEXTENDEDLISTVIEWSTYLE, static_cast<WPARAM>(Int(f[2])), Int(f[2]));
            // In report view a list view shows its rows only if it has a column.
            LVCOLUMNW column{};
            column.mask = LVCF_WIDTH;
            column.cx = 100;
            send(w, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
        } else if (kind == L"parts" && f.size() >= 2) {
            // The fields from the third on are the right edges of the parts, in pixels, with -1
            // reaching to the end of the bar: "100, 250, -1" makes three parts.
            edges.clear();
            for (size_t i = 2; i < f.size(); ++i)
                edges.push_back(Int(f[i]));
            send(Int(f[1]), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
        } else if (kind == L"part" && f.size() >= 4) {
            const std::wstring text = bench::Unescape(f[3]);
            send(Int(f[1]), SB_SETTEXTW, static_cast<WPARAM>(Int(f[2])), reinterpret_cast<LPARAM>(text.c_str()));
        } else if (kind == L"tool" && f.size() >= 5) {
            std::wstring text = bench::Unescape(f[4]);
            const HWND owner = windows.front();
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof(tool);
            tool.uFlags = static_cast<UINT>(Int(f[3]));
            tool.hwnd = owner;
            // The tool is identified by the control's window handle, so that control must already
            // have been created.
            tool.uId = reinterpret_cast<UINT_PTR>(windows[static_cast<size_t>(Int(f[2]))]);
            tool.lpszText = text.data();
            send(Int(f[1]), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        } else if (kind == L"scroll" && f.size() >= 5) {
            // The list gives the maximum, page and position; the minimum is fixed at 0.
            SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0,
                            Int(f[2]),    static_cast<UINT>(Int(f[3])),   Int(f[4])};
            SetScrollInfo(windows[static_cast<size_t>(Int(f[1]))], SB_VERT, &info, TRUE);
        } else if (kind == L"icon" && f.size() >= 2) {
            const int w = Int(f[1]);
            RECT r;
            // The icon is loaded at the size of the control's client area, so it fills the
            // control.
            GetClientRect(windows[static_cast<size_t>(w)], &r);
            send(w, STM_SETICON,
                 reinterpret_cast<WPARAM>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, r.right, r.bottom, 0)));
        }
    }

    // The text of each combo box, and an empty string for other windows, so that the index matches
    // windows. "select" needs it to put back the text of an editable box.
    std::vector<std::wstring> comboTexts;

    // Creates the window of one line and gives it the next number. A parent of -1 means none. Font
    // lines must come before the windows that use them.
    void window(const std::vector<std::wstring_view>& f) {
        const int parent = Int(f[2]);
        std::wstring cls(f[3]);
        auto style = static_cast<DWORD>(std::wcstoul(std::wstring(f[4]).c_str(), nullptr, 10));
        const auto exStyle = static_cast<DWORD>(std::wcstoul(std::wstring(f[5]).c_str(), nullptr, 10));
        const bool form = windows.empty();
        if (form)
            style &= ~WS_VISIBLE;  // shown once everything is on it
        const std::wstring text = bench::Unescape(f[12]);
        // A tool tip is owned by the form; child windows sit on their parent.
        const HWND parentWindow = parent >= 0 ? windows[static_cast<size_t>(parent)] : form ? nullptr : windows.front();
        // For a child window the menu argument is its control ID; for others it would be a menu
        // handle, so it is null and the form gets its menu from the menu lines.
        HWND hwnd =
            CreateWindowExW(exStyle, cls.c_str(), Is(cls, WC_COMBOBOXW) ? L"" : text.c_str(), style, Int(f[6]),
                            Int(f[7]), Int(f[8]), Int(f[9]), parentWindow,
                            (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(Int(f[10]))) : nullptr,
                            instance, nullptr);
        const int font = Int(f[11]);
        if (hwnd && font >= 0)
            SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[static_cast<size_t>(font)]), FALSE);
        // Stored even if creation failed and the handle is null; otherwise the numbers in later
        // lines would point to the wrong windows.
        windows.push_back(hwnd);
        classes.push_back(cls);
        comboTexts.push_back(Is(cls, WC_COMBOBOXW) ? text : std::wstring());
        // The low two bits of a combo box style hold its type; 2 is the editable drop-down, whose
        // text is separate from its items.
        if (Is(cls, WC_COMBOBOXW) && (style & 3) == CBS_DROPDOWN)
            SetWindowTextW(hwnd, text.c_str());
    }

    // Items come in reading order with their depth. For File (0), Open (1), Edit (0): File goes
    // into the bar and its drop-down becomes the menu at depth 1, Open goes into that, then Edit
    // cuts the list back to the bar and opens its own drop-down. A line may go at most one level
    // below the last opened menu.
    void menu(const std::vector<std::wstring_view>& f) {
        const auto depth = static_cast<size_t>(Int(f[1]));
        if (menus.empty()) {
            menus.push_back(CreateMenu());
            SetMenu(windows.front(), menus.front());
        }
        // Forgets the deeper menus of the previous branch. Only the handles leave the vector; the
        // menus stay attached to their items.
        menus.resize(depth + 1);
        const std::wstring text = bench::Unescape(f[5]);
        MENUITEMINFOW info{sizeof(info)};
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
        info.fType = static_cast<UINT>(Int(f[2]));
        info.fState = static_cast<UINT>(Int(f[3]));
        info.wID = static_cast<UINT>(Int(f[4]));
        info.dwTypeData = const_cast<wchar_t*>(text.c_str());
        // Every item of depth 0 opens a drop-down menu (the hub's bar).
        if (depth == 0 || (info.wID == 0 && !(info.fType & MFT_SEPARATOR))) {
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = CreatePopupMenu();
        }
        HMENU into = menus[depth];
        InsertMenuItemW(into, static_cast<UINT>(GetMenuItemCount(into)), TRUE, &info);
        if (info.hSubMenu)
            menus.push_back(info.hSubMenu);
    }
};

}  // namespace

// Returns 2 without a list path, 1 if the form was not created, otherwise 0.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    // The list's path, quoted or not, then /exit or nothing.
    std::wstring path = commandLine;
    // Runs before and after /exit is cut off. For "my list.txt" /exit in quotes, the second call
    // removes the space and closing quote left behind, and the opening quote goes separately
    // below.
    const auto trim = [&path] {
        while (!path.empty() && (path.back() == L' ' || path.back() == L'"'))
            path.pop_back();
    };
    trim();
    const bool exitShown = path.size() >= 5 && path.compare(path.size() - 5, 5, L"/exit") == 0;
    if (exitShown)
        path.resize(path.size() - 5);
    trim();
    if (!path.empty() && path.front() == L'"')
        path.erase(0, 1);
    if (path.empty())
        return 2;
    gTimes.stamp(L"main");
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    gTimes.stamp(L"commctrl");
    const std::wstring list = ReadList(path.c_str());
    gTimes.stamp(L"read");
    // The braces fill the members in the order of their declaration, so a new member must keep
    // instance first.
    Replay replay{instance, {}, {}, {}, {}, {}, {}};
    size_t start = 0;
    bool toolsStamped = false;
    bool shown = false;  // the list says where the program showed its form
    while (start < list.size()) {
        size_t end = list.find(L'\n', start);
        if (end == std::wstring::npos)
            end = list.size();
        const auto fields = bench::Fields(std::wstring_view(list).substr(start, end - start));
        const bool first = replay.windows.empty();
        // Taken before the "show" check, so the cost of ShowWindow counts towards the sum of the
        // "show" lines.
        const double before = PhaseTimes::NowMs();
        // Acts once, and only after a window line; a "show" that comes earlier is passed over and
        // the form is shown after the loop instead.
        if (fields[0] == L"show" && !shown && !replay.windows.empty()) {
            gTimes.stamp(L"all");
            ShowWindow(replay.windows.front(), SW_SHOW);
            gTimes.stamp(L"shown");
            shown = true;
        }
        replay.record(fields);
        gTimes.add(fields[0] == L"window" && fields.size() > 3 ? std::wstring(fields[3]) : std::wstring(fields[0]),
                   PhaseTimes::NowMs() - before);
        if (first && !replay.windows.empty())
            gTimes.stamp(L"form");
        // Stamped after the first tool tip line, so "windows" includes that one line; a list
        // without tool tips has no such stamp.
        if (fields[0] == L"tool" && !toolsStamped) {
            gTimes.stamp(L"windows");
            toolsStamped = true;
        }
        start = end + 1;
    }
    if (replay.windows.empty() || !replay.windows.front())
        return 1;
    if (!shown) {
        gTimes.stamp(L"all");
        ShowWindow(replay.windows.front(), SW_SHOW);
        gTimes.stamp(L"shown");
    } else {
        // Marks the end of the lines replayed after the form was already visible.
        gTimes.stamp(L"later");
    }
    // The first paint, for the phase times only.
    if (*gTimes.path) {
        // WM_PAINT is delivered once no other posted messages wait, so emptying the queue makes
        // the form paint before the stamp.
        MSG pending;
        while (PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&pending);
        gTimes.stamp(L"painted");
    }
    // Written before the message loop, so the line is on disk even if the process is later ended
    // from outside.
    gTimes.write();
    if (exitShown)
        return 0;
    MSG message;
    // GetMessageW gives 0 for the quit message and -1 for an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles Tab and the other dialog keys between the controls. A message it has processed
        // must not be dispatched a second time.
        if (!IsDialogMessageW(replay.windows.front(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
