#pragma once
// Whole-file reads and writes. A write never leaves a half-written file: the
// bytes go to a temporary file beside the target, which then replaces it.
#include <optional>
#include <string>
#include <string_view>

#include "ScopedHandle.h"

namespace common {

// The file's bytes, or nothing when there is no such file. Throws Error when
// it exists but cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

// Throws Error("Cannot write <path>: <system text>") and leaves any old file
// as it was when the new one cannot be written completely.
void WriteFileReplacing(const std::wstring& path, std::string_view bytes);

// A file read front to back in pieces, for formats that are decoded in one
// pass without holding the whole file.
class FileReader {
public:
    // Nothing when there is no such file; throws Error when it exists but
    // cannot be opened.
    static std::optional<FileReader> open(const std::wstring& path);
    // Up to size bytes into out; fewer only at the end of the file. Throws
    // Error naming the file when the read fails.
    size_t read(char* out, size_t size);

private:
    FileReader(std::wstring path, void* handle) : path_(std::move(path)), file_(handle) {}
    std::wstring path_;
    ScopedHandle file_;
};

// A file written front to back in pieces with WriteFileReplacing's promise:
// the bytes go to a temporary file that replaces the target only on commit.
// Dropped without commit, it removes the temporary file and the target
// stays as it was. Errors throw Error("Cannot write <path>: <system text>").
class ReplacingFileWriter {
public:
    explicit ReplacingFileWriter(std::wstring path);
    ~ReplacingFileWriter();
    ReplacingFileWriter(const ReplacingFileWriter&) = delete;
    ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;
    void write(std::string_view bytes);
    void commit();

private:
    [[noreturn]] void fail(unsigned long code);
    std::wstring path_;
    std::wstring temp_;
    ScopedHandle file_;
};

bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);

// Everything up to and including the last backslash, slash or colon.
std::wstring FolderPart(const std::wstring& path);
// Everything behind the last backslash, slash or colon.
std::wstring NamePart(const std::wstring& path);
// The path with its extension (from the last dot of the name part) replaced.
std::wstring ChangeExtension(const std::wstring& path, const std::wstring& extension);

}  // namespace common
