#pragma once
// Path strings, taken apart and put together without touching the disk.
// One separator rule for all of them, as Windows' own path functions split
// a path: the backslash and the drive colon separate; a slash belongs to the
// name. Platform-neutral, so that parsers using them build natively too.
#include <string>
#include <string_view>

namespace common {

// Everything up to and including the last backslash or colon.
std::wstring FolderPart(std::wstring_view path);
// Everything behind the last backslash or colon.
std::wstring NamePart(std::wstring_view path);
// The name part's extension: from its last dot, the dot included; empty
// when the name has no dot. ".png" is a name of extension ".png" and no stem.
std::wstring ExtensionPart(std::wstring_view path);
// The name part without its extension.
std::wstring StemPart(std::wstring_view path);
// The text with A to Z made small and every other character, Cyrillic too,
// as it is: the letters that Windows and the game compare without case.
std::wstring LowerLatin(std::wstring_view text);
// The path with its extension (from the last dot of the name part) replaced.
std::wstring ChangeExtension(std::wstring_view path, std::wstring_view extension);
// The text without any trailing backslashes and forward slashes.
std::wstring StripTrailingSeparators(std::wstring_view text);

}  // namespace common
