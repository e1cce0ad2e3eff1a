#pragma once
// WADs from any tool read back: the directory wherever it lies, lumps in any
// order, names of any letter case with anything after their zero, WAD2
// files whose lumps are of the WAD3 kinds; and each lump's pixels and
// palette, every offset checked against the lump's own bytes. Errors are
// WadError (WadFile.h); the caller words them and names the file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/wad/WadFile.h"

namespace wad {

// One directory entry as the file holds it; the bytes are not copied.
struct WadEntry {
    std::string name;        // the bytes before the name's zero
    std::uint8_t type = 0;   // LumpType for the kinds Pelsant knows
    std::string_view entry;  // the 32 bytes of the directory entry
    std::string_view data;   // the lump's bytes in the file
};

// The entries in directory order. Refuses a directory or a lump outside the
// file, a compressed lump, a name without its zero, lumps that overlap each
// other, the header or the directory.
std::vector<WadEntry> ReadWadDirectory(std::string_view bytes);

// Where the directory of a WAD of fileSize bytes lies, from its first 12
// bytes; and the lump names of that directory: which textures a WAD holds,
// read without its lumps. Throw WadError (NotWad, DirectoryBeyond,
// NameWithoutEnd).
struct DirectoryPlace {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};
DirectoryPlace WadDirectoryPlace(std::string_view header, std::uint64_t fileSize);
std::vector<std::string> WadLumpNames(std::string_view directory);

// A picture lump and a font (a picture of 256 glyphs in rows) read as the
// picture they hold.
Qpic ReadQpic(std::string_view lump);
Qpic ReadFont(std::string_view lump);
// The name is the one in the lump's header.
Miptex ReadMiptex(std::string_view lump);

// The WAD with the given lumps put in: a lump of the same name (letter case
// ignored) is replaced in its place, the others are added at the end, and
// every other lump is kept byte for byte with its directory entry.
std::string UpdatedWad(std::string_view bytes, const std::vector<WadLump>& lumps);

}  // namespace wad
