// The BSP version 30 layout, little-endian throughout.
#include "BspFile.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "formats/Bytes.h"

namespace bsp {
namespace {

// Reads a map's header into a BspLayout of lump places, reads the entries of its texture lump, and
// writes a map again from fifteen lumps. ParseBsp comes first: lump() and the later steps do not
// check places again and rely on its having refused those outside the file. StrippedBsp joins the
// rest: it looks for bytes that no lump covers, gets the textures from MapTextures, shrinks the
// texture lump if one carries pixels, and hands all lumps in their old file order to BspBytes.
// Layouts and textures only view the caller's bytes, which must outlive them.
constexpr size_t kMiptexHeaderSize = 40;  // name, width, height, four level offsets
constexpr size_t kNameSize = 16;
constexpr std::uint32_t kNoTexture = 0xFFFFFFFF;  // an entry the map leaves empty

using formats::Get16;
using formats::Get32;
using formats::Put32;

// Rounds up to a multiple of 4: 129 becomes 132, and 132 stays.
size_t Aligned4(size_t size) { return (size + 3) & ~size_t{3}; }

// The version as players of other games know it, or nothing when the first
// bytes are no BSP version at all.
std::string VersionName(std::string_view bytes) {
    const std::uint32_t number = Get32(bytes, 0);
    if (number == 29)
        return "29 (Quake)";
    const std::string_view magic = bytes.substr(0, 4);
    if (magic == "BSP2" || magic == "2PSB")
        return std::string(magic).append(" (Quake)");
    if (magic == "VBSP")
        return "VBSP (Source)";
    if (magic == "IBSP" || magic == "RBSP" || magic == "FBSP") {
        std::string name(magic);
        // The magic alone is enough when the file ends before the second number.
        if (bytes.size() < 8)
            return name;
        const std::uint32_t version = Get32(bytes, 4);
        name.append(" ").append(std::to_string(version));
        if (magic == "IBSP" && version == 38)
            name += " (Quake II)";
        else if (magic == "IBSP" && version == 46)
            name += " (Quake III)";
        return name;
    }
    // Quake's test versions and the early Half-Life ones are small numbers.
    return number < 100 ? std::to_string(number) : std::string();
}

struct Span {
    size_t index;
    LumpPlace place;
};

// The lumps that hold bytes, by their place in the file.
std::vector<Span> FileOrder(const BspLayout& map, bool withEmpty) {
    std::vector<Span> spans;
    for (size_t i = 0; i < kLumpCount; ++i)
        if (withEmpty || map.lumps[i].length > 0)
            spans.push_back({i, map.lumps[i]});
    // An empty lump goes before a full one at its place, as it was written
    // there first; so a map written anew reads back in the same order.
    std::stable_sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        // Places that tie on both counts, such as two empty lumps at one offset, keep their header
        // order because the sort is stable.
        return std::pair(a.place.offset, a.place.length > 0) < std::pair(b.place.offset, b.place.length > 0);
    });
    return spans;
}

MapTexture ReadTexture(std::string_view lump, size_t index, size_t offset) {
    // The offset is compared first, so that the subtraction cannot wrap below zero.
    if (offset > lump.size() || lump.size() - offset < kMiptexHeaderSize)
        throw BspError(BspFault::TextureOutside, index);
    const std::string_view from = lump.substr(offset);
    const size_t nameEnd = from.substr(0, kNameSize).find('\0');
    if (nameEnd == std::string_view::npos)
        throw BspError(BspFault::NameWithoutEnd, index);
    MapTexture texture{.index = index,
                       .name = std::string(from.substr(0, nameEnd)),
                       .width = Get32(from, 16),
                       .height = Get32(from, 20)};
    std::uint32_t levelOffsets[4];
    for (size_t level = 0; level < 4; ++level) {
        levelOffsets[level] = Get32(from, 24 + 4 * level);
        // One offset that is not 0 makes the texture embedded, and then all four levels must lie
        // behind the header: a single 0 among them ends in LevelOutside.
        texture.embedded = texture.embedded || levelOffsets[level] != 0;
    }
    if (!texture.embedded) {
        texture.bytes = from.substr(0, kMiptexHeaderSize);
        return texture;
    }
    // 64-bit products: a width and a height of 2^32 - 1 make no overflow.
    std::uint64_t end = kMiptexHeaderSize;
    for (size_t level = 0; level < 4; ++level) {
        // A 64 by 64 texture has levels of 4096, 1024, 256 and 64 pixels, a byte each. Packed
        // behind the header they end at 40 + 5440 = 5480.
        const std::uint64_t pixels = std::uint64_t{texture.width >> level} * (texture.height >> level);
        const std::uint64_t start = levelOffsets[level];
        if (start < kMiptexHeaderSize || start > from.size() || from.size() - start < pixels)
            throw BspError(BspFault::LevelOutside, index, texture.name, level);
        // The levels may come in any order, so the furthest end counts. It never passes
        // from.size(), which keeps the subtractions below from wrapping.
        end = std::max(end, start + pixels);
    }
    // The palette follows the last level: a 16-bit count and the colours.
    if (from.size() - end < 2)
        throw BspError(BspFault::PaletteOutside, index, texture.name);
    const size_t colours = Get16(from, static_cast<size_t>(end));
    if (from.size() - end - 2 < colours * 3)
        throw BspError(BspFault::PaletteOutside, index, texture.name);
    // With an end of 5480 and 256 colours this is 5480 + 2 + 768 = 6250, padded to 6252. The last
    // texture may lack its padding, so the lump's end limits it.
    texture.bytes = from.substr(0, std::min(Aligned4(static_cast<size_t>(end) + 2 + colours * 3), from.size()));
    return texture;
}

std::string StrippedTextureLump(std::string_view lump, const std::vector<MapTexture>& textures) {
    // The count was checked against the lump's size by MapTextures, which must have run on this
    // same lump.
    const size_t count = Get32(lump, 0);
    std::string out(4 + 4 * count, '\0');
    Put32(out, 0, static_cast<std::uint32_t>(count));
    // Entries that are in no MapTexture stay empty, and the others keep their index, by which
    // faces refer to them.
    for (size_t i = 0; i < count; ++i)
        Put32(out, 4 + 4 * i, kNoTexture);
    for (const MapTexture& texture : textures) {
        // The offset is taken before the header is appended. With 3 entries the table fills 16
        // bytes, so the headers start at 16, 56 and 96.
        Put32(out, 4 + 4 * texture.index, static_cast<std::uint32_t>(out.size()));
        // Name (with whatever follows its zero), width and height as they were.
        out.append(texture.bytes.substr(0, 24));
        out.append(16, '\0');
    }
    return out;
}

}  // namespace

BspLayout ParseBsp(std::string_view bytes) {
    if (bytes.size() < 4)
        throw BspError(BspFault::TooShort, 0, {}, bytes.size());
    // The version is judged before the header's size, so that even a short file of another game is
    // named.
    if (Get32(bytes, 0) != kVersion) {
        std::string version = VersionName(bytes);
        if (version.empty())
            throw BspError(BspFault::NoMap);
        throw BspError(BspFault::OtherVersion, 0, std::move(version));
    }
    if (bytes.size() < kHeaderSize)
        throw BspError(BspFault::TooShort, 0, {}, bytes.size());
    BspLayout map{.bytes = bytes};
    for (size_t i = 0; i < kLumpCount; ++i) {
        LumpPlace& place = map.lumps[i];
        place = {Get32(bytes, 4 + 8 * i), Get32(bytes, 8 + 8 * i)};
        if (place.length == 0)
            continue;
        if (place.offset < kHeaderSize)
            throw BspError(BspFault::LumpInHeader, i);
        // Subtracting instead of adding offset and length avoids a 32-bit overflow.
        if (place.offset > bytes.size() || bytes.size() - place.offset < place.length)
            throw BspError(BspFault::LumpOutside, i);
    }
    const std::vector<Span> spans = FileOrder(map, false);
    // Neighbours are enough: the spans are sorted by offset, and the first overlap throws.
    for (size_t i = 1; i < spans.size(); ++i) {
        const Span& before = spans[i - 1];
        if (std::uint64_t{before.place.offset} + before.place.length > spans[i].place.offset)
            throw BspError(BspFault::LumpsOverlap, std::min(before.index, spans[i].index), {},
                           std::max(before.index, spans[i].index));
    }
    return map;
}

std::vector<MapTexture> MapTextures(const BspLayout& map) {
    const std::string_view lump = map.lump(kTextures);
    if (lump.empty())
        return {};
    if (lump.size() < 4)
        throw BspError(BspFault::TextureLumpShort, 0, {}, lump.size());
    const size_t count = Get32(lump, 0);
    // Dividing keeps a huge count from overflowing, and bounds the reserve below: a lump of 12
    // bytes holds at most 2 entries.
    if (count > (lump.size() - 4) / 4)
        throw BspError(BspFault::TooManyTextures, 0, {}, count, lump.size());
    std::vector<MapTexture> textures;
    textures.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const std::uint32_t offset = Get32(lump, 4 + 4 * i);
        if (offset != kNoTexture)
            textures.push_back(ReadTexture(lump, i, offset));
    }
    return textures;
}

std::string StrippedBsp(const BspLayout& map) {
    // The compiler pads each lump to 4 bytes; anything more is not ours to drop.
    size_t end = kHeaderSize;
    // If a lump ends at 129, the next may start as late as 132; one at 135 is refused with 3 bytes
    // from 132 on.
    const auto refuseBeyond = [&](size_t next) {
        if (next > Aligned4(end))
            throw BspError(BspFault::BytesOutsideLumps, 0, {}, next - Aligned4(end), Aligned4(end));
    };
    for (const Span& span : FileOrder(map, false)) {
        refuseBeyond(span.place.offset);
        end = span.place.offset + span.place.length;
    }
    // The end of the file is held to the same rule as the start of a lump.
    refuseBeyond(map.bytes.size());

    const std::vector<MapTexture> textures = MapTextures(map);
    const bool anyEmbedded =
        std::any_of(textures.begin(), textures.end(), [](const MapTexture& t) { return t.embedded; });
    // This string must live until BspBytes returns, since the array below only views it.
    const std::string textureLump =
        anyEmbedded ? StrippedTextureLump(map.lump(kTextures), textures) : std::string(map.lump(kTextures));
    std::array<std::string_view, kLumpCount> lumps;
    for (size_t i = 0; i < kLumpCount; ++i)
        lumps[i] = i == kTextures ? std::string_view(textureLump) : map.lump(i);
    std::array<size_t, kLumpCount> order{};
    // Empty lumps are included here, so that the order names all 15 indices; a gap would be left
    // as 0 and write the first lump twice.
    const std::vector<Span> spans = FileOrder(map, true);
    std::transform(spans.begin(), spans.end(), order.begin(), [](const Span& span) { return span.index; });
    return BspBytes(lumps, order);
}

// The order must name each index once: a lump left out keeps offset and length 0, and one named
// twice is written twice.
std::string BspBytes(const std::array<std::string_view, kLumpCount>& lumps,
                     const std::array<size_t, kLumpCount>& fileOrder) {
    size_t total = kHeaderSize;
    for (const std::string_view lump : lumps)
        total += Aligned4(lump.size());
    // Offsets are 32-bit, so the total, padding included, is checked before anything is copied.
    if (total > std::numeric_limits<std::uint32_t>::max())
        throw BspError(BspFault::TooLarge);
    std::string out(kHeaderSize, '\0');
    out.reserve(total);
    Put32(out, 0, kVersion);
    for (const size_t index : fileOrder) {
        const std::string_view lump = lumps[index];
        Put32(out, 4 + 8 * index, static_cast<std::uint32_t>(out.size()));
        // The length is stored without the padding. As the header's 124 bytes and each padded lump
        // are multiples of 4, every lump starts aligned.
        Put32(out, 8 + 8 * index, static_cast<std::uint32_t>(lump.size()));
        out.append(lump);
        out.append(Aligned4(out.size()) - out.size(), '\0');
    }
    return out;
}

}  // namespace bsp
