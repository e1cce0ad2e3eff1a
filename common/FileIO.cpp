#include "FileIO.h"

#include <windows.h>

#include <algorithm>

#include "Error.h"
#include "FillText.h"
#include "SharedTexts.h"

namespace common {
namespace {

// Nothing for a handle that failed to open.
FileHandle Owned(HANDLE handle) { return FileHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle); }

}  // namespace

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
    const FileHandle file =
        Owned(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return std::nullopt;
        throw Error(FillText(Shared().cannotOpen, {path, SystemMessage(code)}), code);
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        ThrowLastError(FillText(Shared().cannotRead, {path}));
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        if (!ReadFile(file.get(), bytes.data() + done, want, &got, nullptr))
            ThrowLastError(FillText(Shared().cannotRead, {path}));
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

std::optional<FileReader> FileReader::open(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return std::nullopt;
        throw Error(FillText(Shared().cannotOpen, {path, SystemMessage(code)}), code);
    }
    return FileReader(path, file);
}

size_t FileReader::read(char* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
        if (!ReadFile(file_.get(), out + done, want, &got, nullptr))
            ThrowLastError(FillText(Shared().cannotRead, {path_}));
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

namespace {

// Attributes that the replacing file takes over from the file it replaces
// (read-only files are refused before, folders cannot be replaced).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE;

// The file a symbolic link finally points to: replacing the link itself
// would cut it off, and the program reading its target would never see the
// new contents. Any other existing file resolves to itself; a missing one
// (or one the system cannot name) is written where the path says.
std::wstring FinalTarget(const std::wstring& path) {
    const FileHandle file = Owned(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file)
        return path;
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.get(), target.data(), static_cast<DWORD>(target.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return path;
        if (length < target.size()) {
            target.resize(length);
            return target;
        }
        target.resize(length);
    }
}

}  // namespace

void CloseFile::operator()(void* handle) const { CloseHandle(handle); }

ReplacingFileWriter::ReplacingFileWriter(std::wstring path) : path_(std::move(path)), target_(FinalTarget(path_)) {
    const DWORD attributes = GetFileAttributesW(target_.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        throw Error(FillText(Shared().cannotWrite, {path_}) + L": " + SystemMessage(ERROR_ACCESS_DENIED),
                    ERROR_ACCESS_DENIED);
    const DWORD kept = attributes == INVALID_FILE_ATTRIBUTES ? 0 : attributes & kKeptAttributes;
    temp_ = target_ + L".~" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    file_ = Owned(CreateFileW(temp_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              kept ? kept : FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file_)
        ThrowLastError(FillText(Shared().cannotWrite, {path_}));
}

ReplacingFileWriter::~ReplacingFileWriter() {
    if (file_) {
        file_.reset();
        DeleteFileW(temp_.c_str());
    }
}

void ReplacingFileWriter::fail(unsigned long code) {
    file_.reset();
    DeleteFileW(temp_.c_str());
    throw Error(FillText(Shared().cannotWrite, {path_}) + L": " + SystemMessage(code), code);
}

void ReplacingFileWriter::write(std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD put = 0;
        const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        if (!WriteFile(file_.get(), bytes.data() + done, want, &put, nullptr) || put == 0)
            fail(GetLastError());
        done += put;
    }
}

void ReplacingFileWriter::commit() {
    if (!FlushFileBuffers(file_.get()))
        fail(GetLastError());
    file_.reset();
    // An existing file is replaced so that it keeps its identity: creation
    // time, security and the rest that a plain rename would drop.
    const bool replaced =
        GetFileAttributesW(target_.c_str()) != INVALID_FILE_ATTRIBUTES
            ? ReplaceFileW(target_.c_str(), temp_.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
            : MoveFileExW(temp_.c_str(), target_.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!replaced) {
        const DWORD code = GetLastError();
        DeleteFileW(temp_.c_str());
        throw Error(FillText(Shared().cannotWrite, {path_}) + L": " + SystemMessage(code), code);
    }
}

void WriteFileReplacing(const std::wstring& path, std::string_view bytes) {
    ReplacingFileWriter file(path);
    file.write(bytes);
    file.commit();
}

Error FileNotFound(const std::wstring& path) {
    return Error(FillText(Shared().cannotOpen, {path, SystemMessage(ERROR_FILE_NOT_FOUND)}), ERROR_FILE_NOT_FOUND);
}

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace common
