#pragma once
// Half-Life maps (BSP version 30) as bytes: the header with its 15 lumps,
// the texture lump, and the map written again without the textures it
// carries. Builds without Windows, for the fuzzer; every offset read from a
// file is checked against the bytes before it is used, and nothing is
// allocated beyond what the file's own size allows.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/FormatError.h"

namespace bsp {

inline constexpr std::int32_t kVersion = 30;
inline constexpr size_t kLumpCount = 15;
// The version and the 15 lump places.
inline constexpr size_t kHeaderSize = 4 + kLumpCount * 8;

// The lumps in header order.
enum Lump : size_t {
    kEntities,
    kPlanes,
    kTextures,
    kVertexes,
    kVisibility,
    kNodes,
    kTexinfo,
    kFaces,
    kLighting,
    kClipnodes,
    kLeaves,
    kMarksurfaces,
    kEdges,
    kSurfedges,
    kModels,
};

// Why bytes could not be read as a map or written as one; the program words
// it in its language. The number, the name and the values say which and how
// much.
enum class BspFault {
    TooShort,           // value: the file's size in bytes
    OtherVersion,       // name: the version as its game's players know it
    NoMap,              // the bytes begin with no BSP version at all
    LumpOutside,        // number: the lump; it ends beyond the file
    LumpInHeader,       // number: the lump
    LumpsOverlap,       // number and value: the two lumps, the lower first
    TextureLumpShort,   // value: the texture lump's size, too short for its count
    TooManyTextures,    // value: the count it gives, second: its size
    TextureOutside,     // number: the texture; its header ends beyond the lump
    NameWithoutEnd,     // number: the texture
    LevelOutside,       // number and name: the texture, value: the level (0-3)
    PaletteOutside,     // number and name: the texture
    BytesOutsideLumps,  // value: how many, second: the offset of the first
    TooLarge,           // a map written anew would pass 4 GB
    EntityWithoutEnd,   // number: the entity; the text ends inside it
    EntityText,         // number: the entity, value: the byte where a brace or a word belongs
    TooManyEntities,    // value: the most the reader takes
};
inline constexpr size_t kBspFaultCount = static_cast<size_t>(BspFault::TooManyEntities) + 1;

using BspError = formats::FormatError<BspFault>;

struct LumpPlace {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// A map's bytes and where its lumps lie in them; the bytes are not owned.
struct BspLayout {
    std::string_view bytes;
    std::array<LumpPlace, kLumpCount> lumps{};

    // An empty lump may name any place; it has no bytes there.
    std::string_view lump(size_t index) const {
        return lumps[index].length == 0 ? std::string_view() : bytes.substr(lumps[index].offset, lumps[index].length);
    }
};

// One entry of the texture lump. A map either carries a texture's pixels
// (embedded) or only its name and size, the pixels then coming from a WAD.
struct MapTexture {
    size_t index = 0;  // in the texture lump, as the map's faces count it
    std::string name;  // the bytes before the name's zero
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool embedded = false;
    // The texture's bytes in the texture lump: for an embedded texture the
    // 40-byte header, the four levels, the palette and the padding to 4
    // bytes where the map holds it (a WAD's miptex lump, as the compiler
    // copied it); for a referenced one the 40-byte header alone.
    std::string_view bytes;
};

// The header of a map. Throws BspError: another BSP version (named), a
// short file, a lump outside the file or inside the header, two lumps that
// overlap.
BspLayout ParseBsp(std::string_view bytes);

// The entries of the texture lump in lump order; an entry the map leaves
// empty (offset -1) is skipped. Throws BspError naming the texture when an
// entry, its levels or its palette lie outside the lump.
std::vector<MapTexture> MapTextures(const BspLayout& map);

// The map without the pixels of its embedded textures: each keeps its name
// and size with level offsets 0, as the compiler writes a texture it takes
// from a WAD. Every other lump is copied byte for byte, in the order of the
// file, each starting on a 4-byte boundary. Throws BspError when the map
// holds bytes outside its lumps (beyond the padding to 4 bytes), which the
// new file would lose.
std::string StrippedBsp(const BspLayout& map);

// The lumps in the order of the header, the file order of a map that keeps it.
inline constexpr std::array<size_t, kLumpCount> kHeaderOrder = [] {
    std::array<size_t, kLumpCount> order{};
    for (size_t i = 0; i < kLumpCount; ++i)
        order[i] = i;
    return order;
}();

// A map's header and lumps, the lumps in the given file order, each
// starting on a 4-byte boundary (zeros pad the one before). Throws BspError
// for a map beyond 4 GB.
std::string BspBytes(const std::array<std::string_view, kLumpCount>& lumps,
                     const std::array<size_t, kLumpCount>& fileOrder);

}  // namespace bsp
