/*
 * Reads a package's directory in two steps: the header yields the directory's place, and the bytes
 * found there are then parsed into entries. Both steps check offsets against the size of the whole
 * file, which is passed as a number so that the package need not be in memory.
 */
#include "formats/pak/PakFile.h"

#include <algorithm>

#include "formats/Bytes.h"

namespace pak {

using formats::Get32;

DirectoryPlace ParsePakHeader(std::string_view header, std::uint64_t fileSize) {
    if (header.substr(0, 4) != "PACK") {
        // A beginning of the magic counts as a file cut short: "PA" gives TooShort with 2, while
        // "PX" or no bytes at all give NotPak.
        if (header.empty() || !std::string_view("PACK").starts_with(header))
            throw PakError(PakFault::NotPak);
        throw PakError(PakFault::TooShort, 0, {}, header.size());
    }
    if (header.size() < kHeaderSize || fileSize < kHeaderSize)
        throw PakError(PakFault::TooShort, 0, {}, std::min<std::uint64_t>(header.size(), fileSize));
    const DirectoryPlace place{Get32(header, 4), Get32(header, 8)};
    // The offset is tested first because the unsigned subtraction would wrap if it lay beyond the
    // file. With 100 bytes and offset 36, a length of 64 just fits.
    if (place.offset < kHeaderSize || place.offset > fileSize || fileSize - place.offset < place.length ||
        place.length % kEntrySize != 0)
        throw PakError(PakFault::DirectoryBeyond, 0, {}, place.offset, place.length);
    return place;
}

std::vector<PakEntry> ParsePakDirectory(std::string_view directory, std::uint64_t fileSize) {
    std::vector<PakEntry> entries;
    entries.reserve(directory.size() / kEntrySize);
    for (size_t i = 0; i < directory.size() / kEntrySize; ++i) {
        const std::string_view entry = directory.substr(i * kEntrySize, kEntrySize);
        const size_t end = entry.substr(0, kNameSize).find('\0');
        if (end == std::string_view::npos)
            throw PakError(PakFault::NameWithoutEnd, i);
        PakEntry read{std::string(entry.substr(0, end)), Get32(entry, kNameSize), Get32(entry, kNameSize + 4)};
        if (read.offset > fileSize || fileSize - read.offset < read.size)
            throw PakError(PakFault::FileBeyond, i, std::move(read.name));
        entries.push_back(std::move(read));
    }
    return entries;
}

}  // namespace pak
