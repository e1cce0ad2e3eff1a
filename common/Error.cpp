#include "Error.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "FillText.h"
#include "SharedTexts.h"

namespace common {
namespace {

// The reasons a user meets most, worded by the suite in the window's
// language: the system's own text follows the display language of Windows,
// not the window's. Other codes keep the system's text.
struct Reason {
    std::initializer_list<DWORD> codes;
    std::array<const wchar_t*, 3> words;  // English, Ukrainian, Russian
};
const Reason kReasons[] = {
    {{ERROR_ACCESS_DENIED}, {L"Access is denied.", L"Доступ заборонено.", L"Доступ запрещён."}},
    {{ERROR_FILE_NOT_FOUND}, {L"The file does not exist.", L"Файлу не існує.", L"Файл не существует."}},
    {{ERROR_PATH_NOT_FOUND}, {L"The folder does not exist.", L"Папки не існує.", L"Папка не существует."}},
    {{ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL}, {L"The disk is full.", L"Диск заповнено.", L"Диск заполнен."}},
    {{ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION},
     {L"Another program is using the file.", L"Файл використовує інша програма.",
      L"Файл используется другой программой."}},
    {{ERROR_ALREADY_EXISTS, ERROR_FILE_EXISTS},
     {L"The file already exists.", L"Файл уже існує.", L"Файл уже существует."}},
    {{ERROR_INVALID_NAME},
     {L"The file, folder or drive name is not valid.", L"Неприпустиме ім'я файлу, папки або диска.",
      L"Недопустимое имя файла, папки или диска."}},
    {{ERROR_FILENAME_EXCED_RANGE}, {L"The name is too long.", L"Ім'я задовге.", L"Имя слишком длинное."}},
    {{ERROR_NOT_READY}, {L"The drive is not ready.", L"Диск не готовий.", L"Диск не готов."}},
};

}  // namespace

std::wstring SystemMessage(unsigned long code, std::wstring_view subject) {
    for (const Reason& reason : kReasons)
        if (std::find(reason.codes.begin(), reason.codes.end(), code) != reason.codes.end())
            return RowFor(reason.words, MessageLanguage());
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
