#include "Form.h"

#include <shellapi.h>

#include <utility>

#include "Application.h"
#include "WindowClass.h"
#include "WorkArea.h"
#include "common/Error.h"
#include "common/SystemLibrary.h"

namespace ui {
namespace {
constexpr wchar_t kFormClass[] = L"Mirelka.Form";
constexpr UINT_PTR kLaterWorkTimer = 1;

// The paths of a drop, which is then released. The shell is loaded at the
// first drop rather than imported (common/SystemLibrary.h).
std::vector<std::wstring> DroppedPaths(HDROP drop) {
    static common::SystemFunction<decltype(DragQueryFileW)> dragQueryFile{L"shell32.dll", "DragQueryFileW"};
    static common::SystemFunction<decltype(DragFinish)> dragFinish{L"shell32.dll", "DragFinish"};
    std::vector<std::wstring> paths;
    const UINT count = dragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::wstring path(dragQueryFile(drop, i, nullptr, 0), L'\0');
        dragQueryFile(drop, i, path.data(), static_cast<UINT>(path.size() + 1));
        paths.push_back(std::move(path));
    }
    dragFinish(drop);
    return paths;
}

SIZE OuterSize(const Form::Args& args, DWORD style, DWORD exStyle, int dpi) {
    RECT r{0, 0, Scale(args.width, dpi), Scale(args.height, dpi)};
    if (!args.outerSize)
        AdjustForDpi(r, style, exStyle, dpi);
    return {r.right - r.left, r.bottom - r.top};
}

// The hint window and any other owned window of ours follows its owner; an
// owned form rescales nothing here (it follows its own monitor).
BOOL CALLBACK RescaleIfOwned(HWND window, LPARAM owner) {
    if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(owner))
        if (Window* owned = Window::FromHandle(window))
            owned->rescale();
    return TRUE;
}

}  // namespace

bool RouteToControl(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND: {
        HWND source = reinterpret_cast<HWND>(lParam);
        // Enter and Escape arrive from the dialog manager without a window.
        if (!source && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
            source = GetDlgItem(host, LOWORD(wParam));
        if (Window* control = Window::FromHandle(source)) {
            control->onCommand(source == reinterpret_cast<HWND>(lParam) ? HIWORD(wParam) : BN_CLICKED);
            result = 0;
            return true;
        }
        return false;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (Window* control = Window::FromHandle(header->hwndFrom)) {
            result = control->onNotify(header);
            return true;
        }
        return false;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (Window* control = Window::FromHandle(reinterpret_cast<HWND>(lParam))) {
            control->onScroll(LOWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        if (Window* control = Window::FromHandle(reinterpret_cast<HWND>(lParam))) {
            if (HBRUSH brush = control->onColor(reinterpret_cast<HDC>(wParam))) {
                result = reinterpret_cast<LRESULT>(brush);
                return true;
            }
        }
        return false;
    default: return false;
    }
}

Form::~Form() {
    if (post_)
        post_->close();
    destroy();
}

void Form::create(const Args& args) {
    RegisterWindowClass({.name = kFormClass,
                         .background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                         .style = CS_DBLCLKS,
                         .programIcon = true});
    background_.setColor(args.background);

    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (args.sizable)
        style |= WS_THICKFRAME;
    if (args.minimizeBox)
        style |= WS_MINIMIZEBOX;
    if (args.maximizeBox)
        style |= WS_MAXIMIZEBOX;
    const DWORD exStyle = WS_EX_CONTROLPARENT | (args.acceptFiles ? WS_EX_ACCEPTFILES : 0);

    // Sized for the system DPI until the window is on its monitor, whose
    // DPI it then takes before any control is placed.
    dpi_ = ScreenDpi();
    const SIZE size = OuterSize(args, style, exStyle, dpi_);
    const int x = args.position ? Scale(args.position->x) : CW_USEDEFAULT;
    const int y = args.position ? Scale(args.position->y) : CW_USEDEFAULT;
    HWND hwnd = CreateWindowExW(exStyle, kFormClass, args.caption.c_str(), style, x, y, size.cx, size.cy, args.owner,
                                nullptr, GetModuleHandleW(nullptr), static_cast<Window*>(this));
    if (!hwnd)
        common::ThrowLastError(L"Cannot create the window");
    post_ = std::make_shared<WindowPost>(hwnd);
    if (const int dpi = WindowDpi(hwnd); dpi != dpi_) {
        dpi_ = dpi;
        const SIZE resized = OuterSize(args, style, exStyle, dpi_);
        SetWindowPos(hwnd, nullptr, 0, 0, resized.cx, resized.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Every control is placed again from its designed place and gets its font at
// the new DPI, then the window takes the rectangle the system suggests for
// it; the program's own layout (onResize) comes last, with the new sizes.
void Form::changeDpi(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    RescaleChildren(hwnd_);
    EnumThreadWindows(GetCurrentThreadId(), RescaleIfOwned, reinterpret_cast<LPARAM>(hwnd_));
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (onResize)
        onResize();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Form::show() {
    if (!createWhenShown_) {
        ShowWindow(hwnd_, SW_SHOW);
        return;
    }
    const auto create = std::exchange(createWhenShown_, nullptr);
    const bool handlerFirst = showHandler_ == ShowHandler::BeforeFrame;
    showHandlerWaits_ = !handlerFirst;
    ShowWindow(hwnd_, SW_SHOW);
    showHandlerWaits_ = false;
    {
        // Windows made in a visible form cost Wine a visible region each;
        // with redrawing off the form counts as hidden to them, and the one
        // paint after shows them all.
        SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
        const auto redrawOn = [this] {
            SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
            RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        };
        try {
            create();
        } catch (...) {
            redrawOn();
            throw;
        }
        redrawOn();
    }
    // As from the window procedure: an error of the show handler is shown
    // (over the whole window) and the program goes on.
    if (!handlerFirst)
        Guarded([this] { shown(); });
}

void Form::createPending() {
    if (createWhenShown_)
        std::exchange(createWhenShown_, nullptr)();
}

void Form::createWhenShown(std::function<void()> create, ShowHandler handler) {
    createWhenShown_ = std::move(create);
    showHandler_ = handler;
}

void Form::shown() {
    if (onShow)
        onShow();
    // The menu bar is laid out once, now, with the texts it will show
    // (MainMenu does not redraw a hidden form's bar).
    if (GetMenu(hwnd_))
        SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::hide() { ShowWindow(hwnd_, SW_HIDE); }

void Form::afterFirstPaint(std::function<void()> work) {
    laterWork_.push_back(std::move(work));
    SetTimer(hwnd_, kLaterWorkTimer, USER_TIMER_MINIMUM, nullptr);
}

void Form::close() { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }

void Form::centre() { CentreOnItsMonitor(hwnd_); }

void Form::setSizeLimits(SIZE minimum, SIZE maximum) {
    minSize_ = minimum;
    maxSize_ = maximum;
}

int Form::showModal(HWND owner) {
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled)
        EnableWindow(owner, FALSE);
    modal_ = true;
    modalResult_ = 0;
    show();
    Application::runUntil([this] { return modalResult_ != 0; });
    modal_ = false;
    if (ownerWasEnabled)
        EnableWindow(owner, TRUE);
    hide();
    if (owner)
        SetActiveWindow(owner);
    return modalResult_ ? modalResult_ : IDCANCEL;
}

LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (RouteToControl(hwnd_, message, wParam, lParam, result) || background_.handle(hwnd_, message, wParam, result))
        return result;
    switch (message) {
    case WM_SHOWWINDOW:
        // lParam is set only when the window comes back with its restored
        // owner, which is no new show by the program.
        if (wParam && lParam == 0 && !showHandlerWaits_)
            shown();
        break;
    case WM_COMMAND:
        if (lParam == 0 && HIWORD(wParam) <= 1 && onMenuCommand) {
            onMenuCommand(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_SIZE:
        if (onResize)
            onResize();
        break;
    case WM_DROPFILES: {
        const std::vector<std::wstring> paths = DroppedPaths(reinterpret_cast<HDROP>(wParam));
        if (onDropFiles)
            onDropFiles(paths);
        return 0;
    }
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        if (minSize_.cx)
            info->ptMinTrackSize.x = Scale(minSize_.cx, dpi_);
        if (minSize_.cy)
            info->ptMinTrackSize.y = Scale(minSize_.cy, dpi_);
        if (maxSize_.cx)
            info->ptMaxTrackSize.x = Scale(maxSize_.cx, dpi_);
        if (maxSize_.cy)
            info->ptMaxTrackSize.y = Scale(maxSize_.cy, dpi_);
        return 0;
    }
    case WM_TIMER:
        if (wParam != kLaterWorkTimer)
            break;
        KillTimer(hwnd_, kLaterWorkTimer);
        for (const auto& work : std::exchange(laterWork_, {}))
            work();
        return 0;
    case WM_DPICHANGED: changeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_CLOSE:
        if (modal_) {
            modalResult_ = IDCANCEL;
            return 0;
        }
        if (Application::mainForm() == this)
            DestroyWindow(hwnd_);
        else
            hide();
        return 0;
    case WindowPost::kMessage: post_->runWaiting(); return 0;
    case WM_DESTROY:
        if (post_)
            post_->close();
        if (Application::mainForm() == this)
            PostQuitMessage(0);
        break;
    default: break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace ui
