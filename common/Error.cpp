#include "Error.h"

#include <windows.h>

#include "FillText.h"

namespace common {

std::wstring SystemMessage(unsigned long code, std::wstring_view subject) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text;
    if (length != 0 && buffer) {
        text.assign(buffer, length);
        LocalFree(buffer);
    }
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    if (text.empty())
        text = L"System error " + std::to_wstring(code);
    // The places are left as they are when reading (an argument array would
    // have to match each text's own count and types) and filled here.
    return subject.empty() ? text : FillText(text, {subject});
}

void ThrowLastError(const std::wstring& what) {
    const DWORD code = GetLastError();
    throw Error(what + L": " + SystemMessage(code), code);
}

std::wstring MessageOf(const std::exception& e) {
    if (auto* error = dynamic_cast<const Error*>(&e))
        return error->message();
    std::wstring text;
    for (const char* p = e.what(); *p; ++p)
        text += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    return text;
}

}  // namespace common
