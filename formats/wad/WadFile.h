#pragma once
// The WAD3 file the level editor and the game read: a header, the lumps, a
// directory of 32-byte entries at the end. Plain bytes: what the pixels mean
// is the texture code's business.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wad {

// A font is a picture of 256 glyphs in rows, with each glyph's place.
enum class LumpType : std::uint8_t { Qpic = 0x42, Miptex = 0x43, Font = 0x46 };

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
// Throws common::Error when a side is no multiple of 16 or a level does not
// fit the size.
std::vector<std::uint8_t> MiptexLump(const Miptex& texture);
// A picture lump: width, height, the pixels, the palette count and palette.
std::vector<std::uint8_t> QpicLump(const Qpic& picture);

std::string WadBytes(const std::vector<WadLump>& lumps);
// Every lump copied out of a WAD as ReadWadDirectory (WadRead.h) reads it;
// throws common::Error saying what is wrong, in the message language.
std::vector<WadLump> ParseWad(std::string_view bytes);

}  // namespace wad
