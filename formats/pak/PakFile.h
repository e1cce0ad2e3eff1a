#pragma once
// The Quake/Half-Life package: "PACK", the directory's offset and length,
// then the directory's 64-byte entries (a 56-byte path with forward slashes,
// the file's offset and size). The directory is read without the rest of
// the file, so a package of hundreds of megabytes costs its directory only.
// Bytes in, no Windows header: built natively for the fuzzer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/FormatError.h"

namespace pak {

inline constexpr size_t kHeaderSize = 12;
inline constexpr size_t kEntrySize = 64;
inline constexpr size_t kNameSize = 56;

enum class PakFault {
    NotPak,           // the bytes begin with no "PACK"
    TooShort,         // value: the file's size
    DirectoryBeyond,  // value: the directory's offset, second: its length
    NameWithoutEnd,   // number: the entry
    FileBeyond,       // number and name: the entry
};

using PakError = formats::FormatError<PakFault>;

struct DirectoryPlace {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

struct PakEntry {
    std::string name;  // as stored: forward slashes, any letter case
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

// Where the directory lies, from the first 12 bytes of a file of fileSize
// bytes. Throws PakError.
DirectoryPlace ParsePakHeader(std::string_view header, std::uint64_t fileSize);
// The entries of the directory's bytes; each file is checked to lie inside
// fileSize. Throws PakError.
std::vector<PakEntry> ParsePakDirectory(std::string_view directory, std::uint64_t fileSize);

}  // namespace pak
