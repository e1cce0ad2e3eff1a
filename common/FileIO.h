#pragma once
// Whole-file reads and writes. A write never leaves a half-written file: the
// bytes go to a temporary file beside the target, which then replaces it.
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The file's bytes, or nothing when there is no such file. Throws Error when
// it exists but cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

// Throws Error("Cannot write <path>: <system text>") and leaves any old file
// as it was when the new one cannot be written completely.
void WriteFileReplacing(const std::wstring& path, std::string_view bytes);

bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);

// Everything up to and including the last backslash, slash or colon.
std::wstring FolderPart(const std::wstring& path);
// Everything behind the last backslash, slash or colon.
std::wstring NamePart(const std::wstring& path);
// The path with its extension (from the last dot of the name part) replaced.
std::wstring ChangeExtension(const std::wstring& path, const std::wstring& extension);

}  // namespace common
