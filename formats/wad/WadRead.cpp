// Reading WADs back, little-endian throughout. Builds without Windows, for
// the fuzzer.
#include "formats/wad/WadRead.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "formats/Bytes.h"

namespace wad {
namespace {

// Turns the bytes of a WAD into directory entries, pictures and textures, and builds a changed WAD
// from an old one. ReadWadDirectory checks the whole layout first and hands out views, which
// UpdatedWad then copies into a new file with fresh offsets. WadDirectoryPlace and WadLumpNames
// get the names alone, in two steps, from the header and the directory bytes. The lump readers
// trust nothing from the directory: they test each size and offset against the lump's own length
// before Bytes copies pixels, and then read the palette.
constexpr size_t kQpicHeaderSize = 8;
// Width, height, row count, row height, then a start and a width for each of 256 glyphs.
constexpr size_t kFontHeaderSize = 16 + 256 * 4;

using formats::Get32;
using formats::Put32;

// Copies without a range check, so the caller must already have shown that at + size lies within
// the view.
std::vector<std::uint8_t> Bytes(std::string_view from, size_t at, size_t size) {
    const auto* begin = reinterpret_cast<const std::uint8_t*>(from.data() + at);
    return {begin, begin + size};
}

// A lump's size fields: refused unless both are from 1 to 2^31 - 1, so that
// the int fields of the plain types hold them.
void CheckSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        throw WadError(WadFault::NoPixels, 0, {}, width, height);
}

// The palette at `at`: a 16-bit count of 256, then the colours.
Palette ReadPalette(std::string_view lump, std::uint64_t at) {
    // The position is tested before the subtraction, which is unsigned and would wrap for a
    // palette placed beyond the lump. It is 64-bit because a start plus a pixel count can pass 32
    // bits.
    if (at > lump.size() || lump.size() - at < 2)
        throw WadError(WadFault::PaletteOutside);
    const size_t count = formats::Get16(lump, static_cast<size_t>(at));
    if (count != 256)
        throw WadError(WadFault::PaletteCount, 0, {}, count);
    if (lump.size() - at - 2 < 3 * 256)
        throw WadError(WadFault::PaletteOutside);
    Palette palette;
    for (size_t i = 0; i < 256; ++i) {
        const size_t c = at + 2 + 3 * i;
        palette[i] = {static_cast<std::uint8_t>(lump[c]), static_cast<std::uint8_t>(lump[c + 1]),
                      static_cast<std::uint8_t>(lump[c + 2])};
    }
    return palette;
}

// A picture of width x height indices at `at` (after a header), its palette right after.
Qpic ReadPicture(std::string_view lump, size_t at) {
    const std::uint32_t width = Get32(lump, 0), height = Get32(lump, 4);
    CheckSize(width, height);
    // Widened before multiplying: 65536 x 65536 would come out as 0 in 32 bits and pass the next
    // test.
    const std::uint64_t pixels = std::uint64_t{width} * height;
    // The subtraction cannot wrap, because both callers run CheckHeader with this same `at` first.
    if (lump.size() - at < pixels)
        throw WadError(WadFault::PixelsOutside);
    return {.width = static_cast<int>(width),
            .height = static_cast<int>(height),
            .pixels = Bytes(lump, at, static_cast<size_t>(pixels)),
            .palette = ReadPalette(lump, at + pixels)};
}

void CheckHeader(std::string_view lump, size_t header) {
    if (lump.size() < header)
        throw WadError(WadFault::LumpShort, 0, {}, lump.size());
}

// Changes A to Z only; bytes above 0x7F stay as they are, so names that differ in such letters
// remain different.
std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::vector<WadEntry> ReadWadDirectory(std::string_view bytes) {
    if (bytes.size() < kHeaderSize || (bytes.substr(0, 4) != "WAD3" && bytes.substr(0, 4) != "WAD2"))
        throw WadError(WadFault::NotWad);
    const size_t count = Get32(bytes, 4);
    const size_t directory = Get32(bytes, 8);
    // Dividing the room left avoids an overflowing product. With 100 bytes and a directory at 36,
    // (100 - 36) / 32 gives 2, so a count of 3 is refused. An empty WAD may give an offset inside
    // the header.
    if ((count > 0 && directory < kHeaderSize) || directory > bytes.size() ||
        (bytes.size() - directory) / kEntrySize < count)
        throw WadError(WadFault::DirectoryBeyond, 0, {}, count);
    const size_t directoryEnd = directory + count * kEntrySize;
    std::vector<WadEntry> entries;
    // Reserving is bounded by now: the count passed above is at most the file's size divided by
    // 32.
    entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const std::string_view entry = bytes.substr(directory + i * kEntrySize, kEntrySize);
        const size_t offset = Get32(entry, 0);
        const size_t diskSize = Get32(entry, 4);
        if (offset > bytes.size() || bytes.size() - offset < diskSize)
            throw WadError(WadFault::LumpBeyond, i);
        if (entry[13] != 0)
            throw WadError(WadFault::LumpCompressed, i);
        const std::string_view name = entry.substr(16, kNameSize);
        const size_t end = name.find('\0');
        if (end == std::string_view::npos)
            throw WadError(WadFault::NameWithoutEnd, i);
        // Ranges are half open, so touching is allowed: with a directory at 100, a lump at 90 may
        // have 10 bytes but not 11. An empty lump occupies nothing and may point anywhere within
        // the file.
        if (diskSize > 0 && (offset < kHeaderSize || (offset < directoryEnd && offset + diskSize > directory)))
            throw WadError(WadFault::LumpOnDirectory, i);
        // Entry and data are views into the caller's bytes, which must outlive the returned
        // entries; only the name is copied.
        entries.push_back({.name = std::string(name.substr(0, end)),
                           .type = static_cast<std::uint8_t>(entry[12]),
                           .entry = entry,
                           .data = bytes.substr(offset, diskSize)});
    }
    // Indices are sorted instead of the entries, so the result keeps directory order and errors
    // can give directory numbers.
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return entries[a].data.data() < entries[b].data.data(); });
    // Each lump against the one reaching furthest before it: an empty lump
    // between two others takes no room and so hides no overlap.
    std::optional<size_t> furthest;
    for (const size_t i : order) {
        const std::string_view data = entries[i].data;
        if (data.empty())
            continue;
        if (furthest) {
            const std::string_view before = entries[*furthest].data;
            // Two entries that share the same non-empty data count as overlapping too. The lower
            // directory number is reported first.
            if (before.data() + before.size() > data.data())
                throw WadError(WadFault::LumpsOverlap, std::min(*furthest, i), {}, std::max(*furthest, i));
        }
        if (!furthest || data.data() + data.size() > entries[*furthest].data.data() + entries[*furthest].data.size())
            furthest = i;
    }
    return entries;
}

// Makes the same directory tests as ReadWadDirectory, but against a size passed in, so the header
// alone is enough. The returned range is what WadLumpNames expects to be given.
DirectoryPlace WadDirectoryPlace(std::string_view header, std::uint64_t fileSize) {
    if (header.size() < kHeaderSize || (header.substr(0, 4) != "WAD3" && header.substr(0, 4) != "WAD2"))
        throw WadError(WadFault::NotWad);
    const std::uint64_t count = Get32(header, 4);
    const std::uint64_t directory = Get32(header, 8);
    if ((count > 0 && directory < kHeaderSize) || directory > fileSize || (fileSize - directory) / kEntrySize < count)
        throw WadError(WadFault::DirectoryBeyond, 0, {}, count);
    return {directory, count * kEntrySize};
}

std::vector<std::string> WadLumpNames(std::string_view directory) {
    std::vector<std::string> names;
    names.reserve(directory.size() / kEntrySize);
    for (size_t i = 0; i < directory.size() / kEntrySize; ++i) {
        const std::string_view name = directory.substr(i * kEntrySize + 16, kNameSize);
        const size_t end = name.find('\0');
        if (end == std::string_view::npos)
            throw WadError(WadFault::NameWithoutEnd, i);
        names.emplace_back(name.substr(0, end));
    }
    return names;
}

Qpic ReadQpic(std::string_view lump) {
    CheckHeader(lump, kQpicHeaderSize);
    return ReadPicture(lump, kQpicHeaderSize);
}

// The glyph table is passed over unread; width and height sit in the first eight bytes, as in a
// Qpic.
Qpic ReadFont(std::string_view lump) {
    CheckHeader(lump, kFontHeaderSize);
    return ReadPicture(lump, kFontHeaderSize);
}

Miptex ReadMiptex(std::string_view lump) {
    CheckHeader(lump, kMiptexHeaderSize);
    const size_t nameEnd = lump.substr(0, kNameSize).find('\0');
    const std::uint32_t width = Get32(lump, 16), height = Get32(lump, 20);
    CheckSize(width, height);
    // A name without a zero is cut to 15 bytes here, not refused as in the directory: npos loses
    // to kNameSize - 1.
    Miptex miptex{.name = std::string(lump.substr(0, std::min(nameEnd, kNameSize - 1))),
                  .width = static_cast<int>(width),
                  .height = static_cast<int>(height)};
    // Levels may lie in any order, so the palette is sought after the one that ends last. For 16 x
    // 16 with levels packed from byte 40, that is 40 + 256 + 64 + 16 + 4 = 380.
    std::uint64_t end = kMiptexHeaderSize;
    for (size_t level = 0; level < 4; ++level) {
        // Sides need not be multiples of 16 here; a side of 1 shifts to 0 at level 1 and gives an
        // empty level, whose start is still checked.
        const std::uint64_t pixels = std::uint64_t{width >> level} * (height >> level);
        const std::uint64_t start = Get32(lump, 16 + 8 + 4 * level);
        if (start < kMiptexHeaderSize || start > lump.size() || lump.size() - start < pixels)
            throw WadError(WadFault::LevelOutside, 0, {}, level);
        miptex.levels[level] = Bytes(lump, static_cast<size_t>(start), static_cast<size_t>(pixels));
        end = std::max(end, start + pixels);
    }
    miptex.palette = ReadPalette(lump, end);
    return miptex;
}

std::string UpdatedWad(std::string_view bytes, const std::vector<WadLump>& lumps) {
    const std::vector<WadEntry> entries = ReadWadDirectory(bytes);
    std::vector<bool> placed(lumps.size());
    std::string data(bytes.substr(0, 4));
    // Room for the count and the directory's offset, filled in at the end once both are known.
    data.append(8, '\0');
    std::string directory;
    // Keeps all of the entry but its first four bytes, which get the lump's new offset. Lumps are
    // packed one after another, so gaps in the old file are not carried over.
    const auto add = [&](std::string_view entry, std::string_view lump) {
        const size_t at = directory.size();
        directory.append(entry);
        if (data.size() > std::numeric_limits<std::uint32_t>::max() - lump.size())
            throw WadError(WadFault::TooLarge);
        Put32(directory, at, static_cast<std::uint32_t>(data.size()));
        data.append(lump);
    };
    // A new lump's entry as WadBytes writes it; its data are the lump's own.
    const auto put = [&](const WadLump& lump) {
        // In a WAD of one lump the last 32 bytes are its entry. The offset in it is replaced by
        // add.
        const std::string one = WadBytes({lump});
        add(std::string_view(one).substr(one.size() - kEntrySize),
            std::string_view(reinterpret_cast<const char*>(lump.data.data()), lump.data.size()));
    };
    for (const WadEntry& entry : entries) {
        const std::string name = LowerAscii(entry.name);
        const auto replacing = std::find_if(lumps.begin(), lumps.end(),
                                            [&](const WadLump& lump) { return LowerAscii(lump.name) == name; });
        if (replacing == lumps.end()) {
            add(entry.entry, entry.data);
            continue;
        }
        const size_t index = static_cast<size_t>(replacing - lumps.begin());
        if (placed[index])
            continue;  // a second lump of that name gives way to the one put in
        placed[index] = true;
        put(*replacing);
    }
    for (size_t i = 0; i < lumps.size(); ++i) {
        if (!placed[i])
            put(lumps[i]);
    }
    // Counted from the entries actually written, since dropped duplicates and added lumps change
    // the number.
    Put32(data, 4, static_cast<std::uint32_t>(directory.size() / kEntrySize));
    // Must be read before the directory is joined on: the size of data is exactly where the
    // directory will start.
    Put32(data, 8, static_cast<std::uint32_t>(data.size()));
    return data + directory;
}

}  // namespace wad
