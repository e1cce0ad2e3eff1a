// The WAD3 layout, little-endian throughout. Builds without Windows, for the
// fuzzer.
#include "formats/wad/WadFile.h"

#include <cstring>
#include <limits>

#include "formats/Bytes.h"
#include "formats/wad/WadRead.h"

namespace wad {
namespace {

using formats::Append32;

// Throws for a size or offset above 4294967295, which a plain cast would silently cut to its low
// 32 bits.
std::uint32_t Size32(size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw WadError(WadFault::TooLarge);
    return static_cast<std::uint32_t>(size);
}

// Fills the field to exactly kNameSize bytes. The name must be shorter than the field, so at least
// one zero byte ends it.
void PutName(std::vector<std::uint8_t>& out, const std::string& name) {
    if (name.size() >= kNameSize)
        throw WadError(WadFault::NameTooLong);
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), kNameSize - name.size(), 0);
}

void PutPaletteAndPad(std::vector<std::uint8_t>& out, const Palette& palette) {
    out.push_back(0);  // the palette count, 256, as a 16-bit number
    out.push_back(1);
    for (const Colour& colour : palette) {
        out.push_back(colour.r);
        out.push_back(colour.g);
        out.push_back(colour.b);
    }
    // Padding is measured from the start of out, so out must hold the whole lump and nothing else.
    // A 2 by 2 picture has 8 + 4 + 2 + 768 = 782 bytes and gets two zeros, making 784.
    while (out.size() % 4 != 0)
        out.push_back(0);
}

// Each level halves both sides: a 64 by 32 texture must have 8 * 4 = 32 pixels at level 3.
void CheckLevel(const std::vector<std::uint8_t>& pixels, int width, int height, size_t level) {
    if (pixels.size() != static_cast<size_t>(width >> level) * static_cast<size_t>(height >> level))
        throw WadError(WadFault::BadTextureSize);
}

}  // namespace

std::vector<std::uint8_t> MiptexLump(const Miptex& texture) {
    // Sides that are multiples of 16 can be halved three times without a remainder, down to 2 for
    // a side of 16.
    if (texture.width <= 0 || texture.height <= 0 || texture.width % 16 != 0 || texture.height % 16 != 0)
        throw WadError(WadFault::BadTextureSize);
    std::vector<std::uint8_t> lump;
    PutName(lump, texture.name);
    Append32(lump, static_cast<std::uint32_t>(texture.width));
    Append32(lump, static_cast<std::uint32_t>(texture.height));
    // Offsets count from the start of the lump, and all four are written before any pixels. A 16
    // by 16 texture has levels of 256, 64, 16 and 4 bytes, so they start 0, 256, 320 and 336 bytes
    // behind the header.
    size_t offset = kMiptexHeaderSize;
    for (size_t level = 0; level < 4; ++level) {
        CheckLevel(texture.levels[level], texture.width, texture.height, level);
        Append32(lump, Size32(offset));
        offset += texture.levels[level].size();
    }
    for (const std::vector<std::uint8_t>& level : texture.levels)
        lump.insert(lump.end(), level.begin(), level.end());
    PutPaletteAndPad(lump, texture.palette);
    return lump;
}

std::vector<std::uint8_t> QpicLump(const Qpic& picture) {
    if (picture.width <= 0 || picture.height <= 0)
        throw WadError(WadFault::BadTextureSize);
    // A picture has just the full-size level, so its sides need not be multiples of 16.
    CheckLevel(picture.pixels, picture.width, picture.height, 0);
    std::vector<std::uint8_t> lump;
    Append32(lump, static_cast<std::uint32_t>(picture.width));
    Append32(lump, static_cast<std::uint32_t>(picture.height));
    lump.insert(lump.end(), picture.pixels.begin(), picture.pixels.end());
    PutPaletteAndPad(lump, picture.palette);
    return lump;
}

std::string WadBytes(const std::vector<WadLump>& lumps) {
    // The full size is worked out first because the header, written before any lump, must already
    // say where the directory starts.
    size_t total = kHeaderSize + lumps.size() * kEntrySize;
    for (const WadLump& lump : lumps)
        total += lump.data.size();
    std::string bytes;
    bytes.reserve(total);
    bytes += "WAD3";
    Append32(bytes, Size32(lumps.size()));
    // The directory lies behind all the data, so its offset is the total less its own size: two
    // lumps of 100 bytes put it at 12 + 200 = 212.
    Append32(bytes, Size32(total - lumps.size() * kEntrySize));
    std::vector<std::uint8_t> directory;
    directory.reserve(lumps.size() * kEntrySize);
    for (const WadLump& lump : lumps) {
        // The current length of bytes is this lump's offset, so the entry must be made before the
        // data is appended below.
        Append32(directory, Size32(bytes.size()));
        Append32(directory, Size32(lump.data.size()));  // on disk
        Append32(directory, Size32(lump.data.size()));  // in memory: never compressed
        directory.push_back(static_cast<std::uint8_t>(lump.type));
        directory.push_back(0);  // compression
        directory.push_back(0);  // padding
        directory.push_back(0);
        PutName(directory, lump.name);
        bytes.append(reinterpret_cast<const char*>(lump.data.data()), lump.data.size());
    }
    bytes.append(reinterpret_cast<const char*>(directory.data()), directory.size());
    return bytes;
}

// Keeps the order of the directory and copies each entry's bytes into its lump.
std::vector<WadLump> ParseWad(std::string_view bytes) {
    const std::vector<WadEntry> entries = ReadWadDirectory(bytes);
    std::vector<WadLump> lumps;
    lumps.reserve(entries.size());
    for (const WadEntry& entry : entries) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(entry.data.data());
        lumps.push_back({entry.name, static_cast<LumpType>(entry.type), {data, data + entry.data.size()}});
    }
    return lumps;
}

}  // namespace wad
