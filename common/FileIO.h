#pragma once
// File access: whole-file reads and writes, and reads and writes in pieces.
// A write never leaves a half-written file: the bytes go to a temporary file
// beside the target, which then replaces it. Path strings are PathText's.
// Free of <windows.h>, so that parsers that read their files through it
// still build natively for fuzzing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Error.h"

namespace common {

// Closes an open file handle.
struct CloseFile {
    void operator()(void* handle) const;
};
using FileHandle = std::unique_ptr<void, CloseFile>;

// The file's bytes, or nothing when there is no such file. Throws Error when
// it exists but cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

// Throws Error("Cannot write <path>: <system text>") and leaves any old file
// as it was when the new one cannot be written completely.
void WriteFileReplacing(const std::wstring& path, std::string_view bytes);

// What the system tells of a file without reading it: with a hash of its
// bytes, enough to notice that another program has written it since.
struct FileState {
    uint64_t size = 0;
    uint64_t lastWrite = 0;  // FILETIME
    bool operator==(const FileState&) const = default;
};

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
    // The next read starts at offset from the file's start (a PAK's
    // directory, one file in it). Throws Error naming the file.
    void seek(uint64_t offset);
    // The size and last-write time of the open file (the target of a link).
    // Throws Error naming the file when the system cannot tell them.
    FileState state() const;

private:
    FileReader(std::wstring path, void* handle) : path_(std::move(path)), file_(handle) {}
    std::wstring path_;
    FileHandle file_;
};

// A file written front to back in pieces with WriteFileReplacing's promise:
// the bytes go to a temporary file that replaces the target only on commit.
// A path that is a symbolic link is written through: the file it points to
// is replaced, or made when it is not there yet, and the link stays; a link
// into a folder that does not exist is refused, naming it. The replaced file keeps its attributes
// (hidden, system, archive, not content indexed), its creation time and its
// security; a read-only file is refused.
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
    // Removes the temporary file, and a target made for this write.
    void discard();
    std::wstring path_;
    std::wstring target_;      // the file behind a symbolic link, else path_
    bool madeTarget_ = false;  // target_ was made empty here and goes if nothing is committed
    std::wstring temp_;
    FileHandle file_;
};

// Error("Cannot open \"<path>\": <system text for a missing file>"), for
// readers to whom a missing file is a failure.
Error FileNotFound(const std::wstring& path);

bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);

}  // namespace common
