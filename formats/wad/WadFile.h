#pragma once
// The WAD3 file the level editor and the game read: a header, the lumps, a
// directory of 32-byte entries at the end. Plain bytes: what the pixels mean
// is the texture code's business.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/FormatError.h"

namespace wad {

// The layout's fixed sizes, in bytes.
inline constexpr size_t kHeaderSize = 12;        // "WAD3", the lump count, the directory's offset
inline constexpr size_t kEntrySize = 32;         // one directory entry
inline constexpr size_t kNameSize = 16;          // a lump name with its closing zero
inline constexpr size_t kMiptexHeaderSize = 40;  // name, width, height, four level offsets

// A font is a picture of 256 glyphs in rows, with each glyph's place.
enum class LumpType : std::uint8_t { Qpic = 0x42, Miptex = 0x43, Font = 0x46 };

// Why bytes could not be made into a WAD or read as one; the program words
// it in its language. The lump's number (from 0, in directory order) and the
// values say which and how much.
enum class WadFault {
    TooLarge,         // the WAD would pass 4 GB, more than its offsets hold
    NameTooLong,      // a lump name of 16 characters or more
    BadTextureSize,   // sides that are no multiple of 16 (miptex), or none, or
                      // pixels that do not fill the size
    NotWad,           // the bytes begin with neither "WAD3" nor "WAD2"
    DirectoryBeyond,  // value: the lump count; the directory ends beyond the bytes
    LumpBeyond,       // lump: its data lie beyond the end of the bytes
    LumpCompressed,   // lump
    NameWithoutEnd,   // lump: its name has no closing zero
    LumpsOverlap,     // lump and value: the other lump
    LumpOnDirectory,  // lump: its data overlap the header or the directory
    // One lump's own bytes, read without its directory entry:
    LumpShort,       // value: the lump's size; it ends before its header does
    NoPixels,        // value and second: the width and height the header gives
    LevelOutside,    // value: the mip level (0-3)
    PixelsOutside,   //
    PaletteOutside,  //
    PaletteCount,    // value: the count the palette gives in place of 256
};
inline constexpr size_t kWadFaultCount = static_cast<size_t>(WadFault::PaletteCount) + 1;

using WadError = formats::FormatError<WadFault>;

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};
using Palette = std::array<Colour, 256>;

// A map texture: level n is (width >> n) x (height >> n) palette indices.
struct Miptex {
    std::string name;  // at most 15 bytes
    int width = 0;
    int height = 0;
    std::array<std::vector<std::uint8_t>, 4> levels;
    Palette palette{};
};

// A picture lump: one level of indices and its palette.
struct Qpic {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    Palette palette{};
};

struct WadLump {
    std::string name;  // at most 15 bytes, stored with a closing zero
    LumpType type = LumpType::Miptex;
    std::vector<std::uint8_t> data;
};

// A map texture lump: 40-byte header (name, size, four offsets), four
// levels, the palette count 256, the palette and padding to 4 bytes.
// Throws WadError when a side is no multiple of 16 or a level does not fit
// the size, or the name is too long.
std::vector<std::uint8_t> MiptexLump(const Miptex& texture);
// A picture lump: width, height, the pixels, the palette count and palette.
// Throws WadError for a size of 0 or pixels that do not fill it.
std::vector<std::uint8_t> QpicLump(const Qpic& picture);

// Throws WadError for a name too long or a WAD beyond 4 GB.
std::string WadBytes(const std::vector<WadLump>& lumps);
// Every lump copied out of a WAD as ReadWadDirectory (WadRead.h) reads it;
// throws WadError saying what is wrong.
std::vector<WadLump> ParseWad(std::string_view bytes);

}  // namespace wad
