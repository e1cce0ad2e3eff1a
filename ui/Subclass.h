#pragma once
// Subclassing by hand through GWLP_WNDPROC, for the controls a form has many
// of: SetWindowSubclass looks its data up in a window property at every
// message, a trip to the window server under Wine. Each window keeps the
// procedure it had before (windows of one class may have different ones:
// another version of the class, or a subclass of someone else's), and gets
// it back when it is destroyed.
#include <windows.h>

namespace ui {

// Puts procedure in front of hwnd's own.
void Subclass(HWND hwnd, WNDPROC procedure);

// What procedure (given to Subclass for hwnd) calls for every message it
// does not keep: the procedure the window had before it. At WM_NCDESTROY
// that one is the window's procedure again before it gets the message.
LRESULT CallPrevious(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace ui
