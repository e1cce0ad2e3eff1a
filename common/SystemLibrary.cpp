#include "SystemLibrary.h"

#include <objbase.h>

#include <string>

#include "Error.h"

namespace common {

FARPROC SystemProcedure(const wchar_t* library, const char* name) {
    HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module)
        ThrowLastError(L"Cannot load \"" + std::wstring(library) + L"\"");
    FARPROC procedure = GetProcAddress(module, name);
    if (!procedure)
        ThrowLastError(L"Cannot find \"" + std::wstring(name, name + std::char_traits<char>::length(name)) +
                       L"\" in \"" + library + L"\"");
    return procedure;
}

void InitializeComOnce() {
    static SystemFunction<decltype(CoInitializeEx)> coInitializeEx{L"ole32.dll", "CoInitializeEx"};
    thread_local bool initialized = false;
    if (initialized)
        return;
    initialized = true;
    // S_FALSE or RPC_E_CHANGED_MODE: the thread has COM already, which is all we need.
    coInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
}

}  // namespace common
