#include "FileIO.h"

#include <windows.h>

#include <algorithm>

#include "Error.h"
#include "ScopedHandle.h"

namespace common {

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
    ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return std::nullopt;
        throw Error(L"Cannot open \"" + path + L"\": " + SystemMessage(code));
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        ThrowLastError(L"Cannot read \"" + path + L"\"");
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        if (!ReadFile(file.get(), bytes.data() + done, want, &got, nullptr))
            ThrowLastError(L"Cannot read \"" + path + L"\"");
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

void WriteFileReplacing(const std::wstring& path, std::string_view bytes) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        throw Error(L"Cannot write \"" + path + L"\": " + SystemMessage(ERROR_ACCESS_DENIED));
    const std::wstring temp = path + L".~" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    const std::wstring what = L"Cannot write \"" + path + L"\"";
    {
        ScopedHandle file(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                      nullptr));
        if (!file)
            ThrowLastError(what);
        size_t done = 0;
        while (done < bytes.size()) {
            DWORD put = 0;
            const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
            if (!WriteFile(file.get(), bytes.data() + done, want, &put, nullptr) || put == 0) {
                const DWORD code = GetLastError();
                file.reset();
                DeleteFileW(temp.c_str());
                throw Error(what + L": " + SystemMessage(code));
            }
            done += put;
        }
        if (!FlushFileBuffers(file.get())) {
            const DWORD code = GetLastError();
            file.reset();
            DeleteFileW(temp.c_str());
            throw Error(what + L": " + SystemMessage(code));
        }
    }
    if (!MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD code = GetLastError();
        DeleteFileW(temp.c_str());
        throw Error(what + L": " + SystemMessage(code));
    }
}

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring FolderPart(const std::wstring& path) {
    const size_t at = path.find_last_of(L"\\/:");
    return at == std::wstring::npos ? std::wstring() : path.substr(0, at + 1);
}

std::wstring NamePart(const std::wstring& path) {
    const size_t at = path.find_last_of(L"\\/:");
    return at == std::wstring::npos ? path : path.substr(at + 1);
}

std::wstring ChangeExtension(const std::wstring& path, const std::wstring& extension) {
    const size_t dot = path.find_last_of(L".\\/:");
    if (dot == std::wstring::npos || path[dot] != L'.')
        return path + extension;
    return path.substr(0, dot) + extension;
}

}  // namespace common
