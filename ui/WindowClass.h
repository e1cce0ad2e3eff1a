#pragma once
// The toolkit's own window classes (forms, scroll boxes, panels). Each is
// registered once; one procedure serves them all: it hands every message to
// the Window object behind the window and shows any exception a handler
// throws, so that none unwinds through the system's dispatch. Windows of
// these classes are created with their Window object as creation parameter.
#include <windows.h>

namespace ui {

struct WindowClass {
    const wchar_t* name;
    const wchar_t* cursor = IDC_ARROW;
    HBRUSH background = nullptr;
    UINT style = 0;
    bool programIcon = false;  // the program's own icon (resource 1)
};

void RegisterWindowClass(const WindowClass& windowClass);

}  // namespace ui
