// The floor of a program whose only window is the system's open dialog:
// common controls 6, COM for the shell, then the same dialog as the sprite
// attribute launcher shows (same flags, a hook, a filter) and nothing else.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <objbase.h>

static UINT_PTR CALLBACK Hook(HWND, UINT, WPARAM, LPARAM) { return 0; }

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    wchar_t file[MAX_PATH] = L"";
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.lpstrFilter = L"Sprite file (*.spr)\0*.spr\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLEHOOK;
    ofn.lpfnHook = Hook;
    return GetOpenFileNameW(&ofn) ? 0 : 1;
}
