#include "FileIO.h"

#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Error.h"
#include "FillText.h"
#include "PathText.h"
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

void FileReader::seek(uint64_t offset) {
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(file_.get(), to, nullptr, FILE_BEGIN))
        ThrowLastError(FillText(Shared().cannotRead, {path_}));
}

FileState FileReader::state() const {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file_.get(), &info))
        ThrowLastError(FillText(Shared().cannotRead, {path_}));
    return {(uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
            (uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) | info.ftLastWriteTime.dwLowDateTime};
}

namespace {

// Attributes that the replacing file takes over from the file it replaces
// (read-only files are refused before, folders cannot be replaced).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct Target {
    std::wstring path;
    bool made = false;
};

// What a symbolic link gives as its target, as it was made; empty where the
// system shows no link (Wine hides one whose target cannot be reached).
std::wstring LinkText(const std::wstring& path) {
    const FileHandle link = Owned(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    std::vector<std::uint8_t> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD got = 0;
    // The tag, the data's size and a reserved word, then the symbolic link's
    // name offsets and lengths in bytes, its flags and the names.
    constexpr size_t kNames = 20;
    if (!link ||
        !DeviceIoControl(link.get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(), static_cast<DWORD>(data.size()),
                         &got, nullptr) ||
        got < kNames)
        return L"";
    const auto u16 = [&](size_t at) { return static_cast<size_t>(data[at] | (data[at + 1] << 8)); };
    const std::uint32_t tag = static_cast<std::uint32_t>(u16(0) | (u16(2) << 16));
    const size_t offset = u16(12), length = u16(14);
    if (tag != IO_REPARSE_TAG_SYMLINK || kNames + offset + length > got)
        return L"";
    std::wstring text(length / 2, L'\0');
    std::memcpy(text.data(), data.data() + kNames + offset, text.size() * 2);
    return text;
}

// A path whose own folder is there but that can be neither opened nor made
// is a symbolic link into a folder that is not: writing beside it would put
// a plain file in the link's place.
[[noreturn]] void RefuseLinkIntoNoFolder(const std::wstring& path, DWORD code) {
    const std::wstring target = LinkText(path);
    throw Error(
        FillText(Shared().cannotWrite, {path}) + L": " +
            (target.empty() ? std::wstring(Shared().pathIntoNoFolder) : FillText(Shared().linkIntoNoFolder, {target})),
        code);
}

// The file a symbolic link finally points to: replacing the link itself
// would cut it off, and the program reading its target would never see the
// new contents. Any other existing file resolves to itself. Where there is no
// file, one is made through the path: a link whose target is yet to be made
// then leads to it and keeps leading to it (Wine does not show such a link at
// all, only what opening it makes). A path the system cannot open or name is
// written where it says.
Target FinalTarget(const std::wstring& path) {
    Target result{path};
    FileHandle file =
        Owned(CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) {
        if (GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND)
            return result;
        // Not CREATE_NEW: on a link without its target that reports the link
        // as an existing file.
        file = Owned(
            CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            const DWORD code = GetLastError();
            const std::wstring folder = FolderPart(path);
            if ((code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) &&
                FolderExists(folder.empty() ? L"." : folder))
                RefuseLinkIntoNoFolder(path, code);
            return result;
        }
        result.made = true;
    }
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.get(), target.data(), static_cast<DWORD>(target.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return result;
        if (length < target.size()) {
            target.resize(length);
            result.path = std::move(target);
            return result;
        }
        target.resize(length);
    }
}

// An empty file made for a write that did not happen goes again; one that
// another program has filled meanwhile stays.
void RemoveIfEmpty(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) && data.nFileSizeHigh == 0 &&
        data.nFileSizeLow == 0)
        DeleteFileW(path.c_str());
}

}  // namespace

void CloseFile::operator()(void* handle) const { CloseHandle(handle); }

ReplacingFileWriter::ReplacingFileWriter(std::wstring path) : path_(std::move(path)) {
    Target target = FinalTarget(path_);
    target_ = std::move(target.path);
    madeTarget_ = target.made;
    const DWORD attributes = GetFileAttributesW(target_.c_str());
    // A folder is named as one, not by the system's "access denied".
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw Error(FillText(Shared().cannotWrite, {path_}) + L": " + Shared().isAFolder, ERROR_ACCESS_DENIED);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        throw Error(FillText(Shared().cannotWrite, {path_}) + L": " + SystemMessage(ERROR_ACCESS_DENIED),
                    ERROR_ACCESS_DENIED);
    const DWORD kept = attributes == INVALID_FILE_ATTRIBUTES ? 0 : attributes & kKeptAttributes;
    temp_ = target_ + L".~" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    file_ = Owned(CreateFileW(temp_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              kept ? kept : FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file_) {
        const DWORD code = GetLastError();
        if (madeTarget_)
            RemoveIfEmpty(target_);
        throw Error(FillText(Shared().cannotWrite, {path_}) + L": " + SystemMessage(code), code);
    }
}

ReplacingFileWriter::~ReplacingFileWriter() {
    if (file_)
        discard();
}

void ReplacingFileWriter::discard() {
    file_.reset();
    DeleteFileW(temp_.c_str());
    if (madeTarget_)
        RemoveIfEmpty(target_);
}

void ReplacingFileWriter::fail(unsigned long code) {
    discard();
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
        discard();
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
