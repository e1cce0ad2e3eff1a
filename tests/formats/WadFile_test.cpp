/*
 * Checks that WAD files are written and read back exactly, and that unfit input is refused with
 * the right fault. The helpers build small pictures whose bytes are known beforehand; MiptexLump
 * and QpicLump turn them into lump data, WadBytes joins lumps into a file, and ParseWad,
 * ReadMiptex, ReadQpic and ReadFont go the other way. The refusal tests damage valid data, often
 * at a fixed offset, and compare the fault and numbers carried by the thrown WadError. Those
 * offsets follow from the sizes of the helpers' pictures, so changing a picture shifts them.
 */
#include "formats/wad/WadFile.h"
#include "formats/wad/WadRead.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/TestSupport.h"

using namespace wad;

namespace {

// Each level filled with its own number, palette entry i = (i, 255 - i, 7);
// levels past `levels` left empty.
Palette TestPalette() {
    Palette palette;
    // The first two components run in opposite directions, so a swapped channel or a shifted entry
    // shows: entry 1 is 01 FE 07, entry 255 is FF 00 07.
    for (int i = 0; i < 256; ++i)
        palette[static_cast<size_t>(i)] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7};
    return palette;
}

// Halves both sides once per level and fills with level + 1, which keeps zero for padding. For 32
// x 16, level 3 is 4 x 2: eight bytes of value 4.
std::vector<std::uint8_t> Level(int width, int height, int level) {
    return std::vector<std::uint8_t>(static_cast<size_t>((width >> level) * (height >> level)),
                                     static_cast<std::uint8_t>(level + 1));
}

// Checks no size itself, so that a bad size or a missing level gets as far as MiptexLump and is
// refused there.
Miptex MakeMiptex(const std::string& name, int width, int height, int levels) {
    Miptex texture{.name = name, .width = width, .height = height, .levels = {}, .palette = TestPalette()};
    for (int level = 0; level < levels; ++level)
        texture.levels[static_cast<size_t>(level)] = Level(width, height, level);
    return texture;
}

// `levels` only decides whether there are pixels: 0 gives a picture with a size but no pixels,
// anything above 0 one full-size level filled with 1.
Qpic MakeQpic(int width, int height, int levels) {
    return {.width = width,
            .height = height,
            .pixels = levels > 0 ? Level(width, height, 0) : std::vector<std::uint8_t>{},
            .palette = TestPalette()};
}

// Little-endian, gathered from the highest byte down: 01 02 00 00 gives 0x201. The cast to an
// unsigned byte matters where char is signed, as 0xFF would otherwise spread ones over the higher
// bits.
std::uint32_t U32(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}
unsigned U16(const std::string& bytes, size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

}  // namespace

// The bytes as the game and the level editor read them: a 32 x 16 map
// texture and an 8 x 3 picture.
TEST(WadFile, WritesTheWad3LayoutByteForByte) {
    // The name is given twice for the map texture: once for its directory entry and once for the
    // header inside the lump. Both copies are checked below.
    const std::vector<WadLump> lumps{
        {"{fence", LumpType::Miptex, MiptexLump(MakeMiptex("{fence", 32, 16, 4))},
        {"LOGO", LumpType::Qpic, QpicLump(MakeQpic(8, 3, 1))},
    };
    const std::string wad = WadBytes(lumps);
    // Miptex: 40-byte header, 512 + 128 + 32 + 8 pixels, count, palette: 1490, padded to 1492.
    // Qpic: 8-byte size, 24 pixels, count, palette: 802, padded to 804.
    const size_t miptex = 12, qpic = miptex + 1492, directory = qpic + 804;
    // 12 + 1492 + 804 + 64 = 2372 bytes. It is an ASSERT because the reads below index the string
    // by offset and need it to be this long.
    ASSERT_EQ(wad.size(), directory + 2 * 32);
    struct Field {
        const char* what;
        size_t at;
        std::uint32_t value;
        int bytes = 4;
    };
    // A directory entry takes 32 bytes: offset, size on disk, size, type, compression, two bytes
    // of padding, then the name at 16. Inside the miptex the four levels take 680 bytes, so the
    // last pixel is at 40 + 679 and the palette count at 720. Palette entries are read as
    // little-endian numbers: 01 FE 07 becomes 0x07FE01.
    const Field fields[] = {
        {"lump count", 4, 2},
        {"directory offset", 8, static_cast<std::uint32_t>(directory)},
        {"entry 1 offset", directory, static_cast<std::uint32_t>(miptex)},
        {"entry 1 size on disk", directory + 4, 1492},
        {"entry 1 size", directory + 8, 1492},
        {"entry 1 type", directory + 12, 0x43, 1},
        {"entry 1 compression", directory + 13, 0, 1},
        {"entry 1 padding", directory + 14, 0, 2},
        {"entry 2 offset", directory + 32, static_cast<std::uint32_t>(qpic)},
        {"entry 2 size", directory + 40, 804},
        {"entry 2 type", directory + 44, 0x42, 1},
        {"miptex width", miptex + 16, 32},
        {"miptex height", miptex + 20, 16},
        {"mip 0 offset", miptex + 24, 40},
        {"mip 1 offset", miptex + 28, 40 + 512},
        {"mip 2 offset", miptex + 32, 40 + 512 + 128},
        {"mip 3 offset", miptex + 36, 40 + 512 + 128 + 32},
        {"mip 0 first pixel", miptex + 40, 1, 1},
        {"mip 1 first pixel", miptex + 40 + 512, 2, 1},
        {"mip 3 last pixel", miptex + 40 + 679, 4, 1},
        {"miptex palette count", miptex + 720, 256, 2},
        {"miptex palette entry 1", miptex + 722 + 3, 0x0007FE01, 3},
        {"miptex padding", miptex + 1490, 0, 2},
        {"qpic width", qpic, 8},
        {"qpic height", qpic + 4, 3},
        {"qpic pixel", qpic + 8, 1, 1},
        {"qpic palette count", qpic + 32, 256, 2},
        {"qpic last palette entry", qpic + 34 + 765, 0x0700FF, 3},
    };
    for (const Field& f : fields) {
        // Three-byte values take two bytes from the first read and only the low byte of the
        // second. That second read also touches the byte after the value, which for the last qpic
        // palette entry is still inside the lump's padding.
        const std::uint32_t value = f.bytes == 4   ? U32(wad, f.at)
                                    : f.bytes == 2 ? U16(wad, f.at)
                                    : f.bytes == 3 ? (U16(wad, f.at) | (U16(wad, f.at + 2) & 0xFF) << 16)
                                                   : static_cast<std::uint8_t>(wad[f.at]);
        EXPECT_EQ(value, f.value) << f.what;
    }
    EXPECT_EQ(wad.substr(0, 4), "WAD3");
    // The length is passed because the text holds zeros: built from the literal alone, the string
    // would stop after "{fence" and lose the ten zeros that fill the field.
    EXPECT_EQ(wad.substr(directory + 16, 16), std::string("{fence\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(wad.substr(miptex, 16), std::string("{fence\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(wad.substr(directory + 48, 16), std::string("LOGO\0\0\0\0\0\0\0\0\0\0\0\0", 16));

    // Reading the file back must give the lumps that went in, in the same order.
    const std::vector<WadLump> read = ParseWad(wad);
    ASSERT_EQ(read.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read[i].name, lumps[i].name);
        EXPECT_EQ(read[i].type, lumps[i].type);
        EXPECT_EQ(read[i].data, lumps[i].data);
    }
    // A file without lumps is valid: it reads back as an empty list and is not refused.
    EXPECT_EQ(ParseWad(WadBytes({})).size(), 0u);
}

TEST(WadFile, RefusesLumpsItCannotWrite) {
    // Gives the fault of a WadError, or an empty optional when nothing is thrown. An exception of
    // another type passes through and fails the test.
    const auto refused = [](auto make) {
        try {
            make();
        } catch (const WadError& e) {
            return std::optional<WadFault>(e.fault());
        }
        return std::optional<WadFault>();
    };
    // Only the width is unusual here: 24 x 16 still halves to whole sizes down to 3 x 2, so the
    // refusal does not come from a level that cannot be divided.
    EXPECT_EQ(refused([] { MiptexLump(MakeMiptex("odd", 24, 16, 4)); }), WadFault::BadTextureSize);
    // The size is good, but the fourth level is left empty.
    EXPECT_EQ(refused([] { MiptexLump(MakeMiptex("short", 16, 16, 3)); }), WadFault::BadTextureSize);
    // Sixteen letters would fill the 16-byte name field and leave no room for the ending zero.
    // Fifteen, in the last check, is the longest name that fits.
    EXPECT_EQ(refused([] { MiptexLump(MakeMiptex("sixteen_letters_", 16, 16, 4)); }), WadFault::NameTooLong);
    EXPECT_EQ(refused([] { QpicLump(MakeQpic(8, 8, 0)); }), WadFault::BadTextureSize);
    EXPECT_EQ(refused([] { MiptexLump(MakeMiptex("fifteen_letters", 16, 16, 4)); }), std::nullopt);
}

TEST(WadFile, RefusesDamagedWadsSayingWhy) {
    // The one lump has 40 + 340 + 2 + 768 = 1150 bytes, padded to 1152. After the 12-byte header
    // that puts the directory at 1164 and the end of the file at 1196.
    const std::string good =
        WadBytes({{"a", LumpType::Miptex, MiptexLump(MakeMiptex("a", 16, 16, 4))}});  // directory at 1164
    // Overwrites bytes without changing the file's length, so the offsets used by the cases stay
    // right. The patch must end within the file, or substr throws.
    const auto with = [&](size_t at, const std::string& bytes) {
        return good.substr(0, at) + bytes + good.substr(at + bytes.size());
    };
    struct Case {
        std::string bytes;
        WadFault fault;
        size_t lump;
    };
    // The numbers are chosen at the edges. A lump at 20 ends at 1172, eight bytes into the
    // directory. A lump at 0xFFFFFFF0 would end at 1136 if the sum were kept in 32 bits, and so
    // seem to fit. In the overlap cases the first lump covers 12 to 20 and the second is moved to
    // 16; the empty third one at 14 sorts between them, so comparing neighbours alone would find
    // nothing.
    const Case cases[] = {
        {"", WadFault::NotWad, 0},
        {"WAD1" + good.substr(4), WadFault::NotWad, 0},
        {good.substr(0, good.size() - 1), WadFault::DirectoryBeyond, 0},
        {with(4, std::string("\xFF\xFF\xFF\x0F", 4)), WadFault::DirectoryBeyond, 0},
        {with(8, std::string("\xFF\xFF\xFF\xFF", 4)), WadFault::DirectoryBeyond, 0},
        {with(1164, std::string("\x04\x00\x00\x00", 4)), WadFault::LumpOnDirectory, 0},
        {with(1164, std::string("\x14\x00\x00\x00", 4)), WadFault::LumpOnDirectory, 0},
        {WadBytes(
             {{"a", LumpType::Qpic, std::vector<std::uint8_t>(8)}, {"b", LumpType::Qpic, std::vector<std::uint8_t>(8)}})
             .replace(12 + 16 + 32, 4, std::string("\x10\x00\x00\x00", 4)),
         WadFault::LumpsOverlap, 0},
        // An empty lump that sorts between two overlapping ones hides nothing.
        {WadBytes({{"a", LumpType::Qpic, std::vector<std::uint8_t>(8)},
                   {"b", LumpType::Qpic, std::vector<std::uint8_t>(8)},
                   {"c", LumpType::Qpic, {}}})
             .replace(28 + 32, 4, std::string("\x10\x00\x00\x00", 4))
             .replace(28 + 64, 4, std::string("\x0E\x00\x00\x00", 4)),
         WadFault::LumpsOverlap, 0},
        {with(1164, std::string("\xF0\xFF\xFF\xFF", 4)), WadFault::LumpBeyond, 0},
        {with(1168, std::string("\x00\x10\x00\x00", 4)), WadFault::LumpBeyond, 0},
        {with(1164 + 13, "\x01"), WadFault::LumpCompressed, 0},
        {with(1164 + 16, "0123456789abcdef"), WadFault::NameWithoutEnd, 0},
    };
    for (const Case& c : cases) {
        try {
            ParseWad(c.bytes);
            ADD_FAILURE() << "accepted, expected fault " << static_cast<int>(c.fault);
        } catch (const WadError& e) {
            EXPECT_EQ(e.fault(), c.fault);
            // The number is the lump's index from zero. The overlaps expect 0 although the patched
            // entries are later ones.
            EXPECT_EQ(e.number(), c.lump);
        }
    }
}

// Lumps read back into their pictures, every offset checked against the lump.
TEST(WadRead, ReadsEachKindAndRefusesOffsetsOutsideTheLump) {
    // Width and height differ so that swapping them shows, and the capital in the name shows that
    // its case is kept.
    const Miptex miptex = MakeMiptex("{Grate", 16, 32, 4);
    const std::vector<std::uint8_t> lump = MiptexLump(miptex);
    // A view into `lump`, not a copy, so `lump` has to outlive it; the cases below still read from
    // it.
    const std::string_view bytes(reinterpret_cast<const char*>(lump.data()), lump.size());
    const Miptex read = ReadMiptex(bytes);
    EXPECT_EQ(read.name, "{Grate");
    EXPECT_EQ(read.width, 16);
    EXPECT_EQ(read.height, 32);
    EXPECT_EQ(read.levels, miptex.levels);
    EXPECT_EQ(read.palette, miptex.palette);

    // Six different pixels, so that a wrong row length or start shows.
    const Qpic qpic{.width = 3, .height = 2, .pixels = {1, 2, 3, 4, 5, 6}, .palette = miptex.palette};
    const std::vector<std::uint8_t> qpicLump = QpicLump(qpic);
    const Qpic readQpic = ReadQpic({reinterpret_cast<const char*>(qpicLump.data()), qpicLump.size()});
    EXPECT_EQ(readQpic.pixels, qpic.pixels);
    EXPECT_EQ(readQpic.palette, qpic.palette);
    // A font: the picture's size, row count and height, 256 glyph places, the picture.
    std::string font(16 + 1024, '\0');
    // Sets the low bytes of the little-endian width and height. The row count, row height and
    // glyph places stay zero.
    font[0] = 3;
    font[4] = 2;
    font += std::string("\x01\x02\x03\x04\x05\x06", 6);
    // Borrows the palette part of the picture lump: its 8-byte size and 6 pixels are skipped,
    // which leaves the count and the colours.
    font += std::string(qpicLump.begin() + 14, qpicLump.end());
    EXPECT_EQ(ReadFont(font).pixels, qpic.pixels);

    const auto with = [&](size_t at, const std::string& value) {
        std::string changed(bytes);
        return changed.replace(at, value.size(), value);
    };
    // What `value` and `second` hold depends on the fault: the lump's length for LumpShort, width
    // and height for NoPixels, the level for LevelOutside, the count read for PaletteCount. Offset
    // 0x27 is 39, the last byte of the header. The final case keeps the levels and the count but
    // only 98 of the 768 palette bytes.
    const struct {
        std::string lump;
        WadFault fault;
        std::uint64_t value, second;
    } cases[] = {
        {std::string(bytes.substr(0, 39)), WadFault::LumpShort, 39, 0},
        {with(16, std::string(4, '\0')), WadFault::NoPixels, 0, 32},
        {with(16, std::string("\xFF\xFF\xFF\x7F", 4)), WadFault::LevelOutside, 0, 0},
        {with(28, std::string("\xFF\xFF\xFF\xFF", 4)), WadFault::LevelOutside, 1, 0},
        {with(36, std::string("\x27\x00\x00\x00", 4)), WadFault::LevelOutside, 3, 0},
        {with(40 + 680, std::string("\x00\x02", 2)), WadFault::PaletteCount, 512, 0},
        {std::string(bytes.substr(0, 40 + 680 + 100)), WadFault::PaletteOutside, 0, 0},
    };
    for (const auto& c : cases) {
        try {
            ReadMiptex(c.lump);
            ADD_FAILURE() << "accepted, expected fault " << static_cast<int>(c.fault);
        } catch (const WadError& e) {
            EXPECT_EQ(e.fault(), c.fault);
            EXPECT_EQ(e.value(), c.value);
            EXPECT_EQ(e.second(), c.second);
        }
    }
}

// Another tool's WAD (WAD2, a name with bytes after its zero) updated:
// the lump of the list's name replaced in its place, one added, the others
// kept byte for byte with their directory entries.
TEST(WadRead, UpdatingKeepsEveryOtherLumpByteForByte) {
    // The lumps hold a few loose bytes and no real pictures, and the third type is given by
    // number: updating has to work without understanding the contents.
    std::string wad = WadBytes({{"KEEP", LumpType::Qpic, {1, 2, 3}},
                                {"Brick", LumpType::Miptex, {4, 5}},
                                {"pal", static_cast<LumpType>(0x40), {6}}});
    wad.replace(0, 4, "WAD2");
    // The directory comes last, with three entries of 32 bytes.
    const size_t directory = wad.size() - 96;
    wad.replace(directory + 16 + 5, 3, "xyz");  // after KEEP's zero
    wad[directory + 14] = 7;                    // what another tool left in the padding

    // "BRICK" has to find "Brick", so names are matched without regard to case; "new" matches
    // nothing and is added.
    const std::string updated =
        UpdatedWad(wad, {{"BRICK", LumpType::Miptex, {9, 9, 9, 9}}, {"new", LumpType::Miptex, {8}}});
    const std::vector<WadEntry> entries = ReadWadDirectory(updated);
    ASSERT_EQ(entries.size(), 4u);
    const std::vector<WadEntry> before = ReadWadDirectory(wad);
    EXPECT_EQ(updated.substr(0, 4), "WAD2");
    EXPECT_EQ(entries[0].data, before[0].data);
    // The first four bytes of an entry are the lump's offset, which may change when other lumps
    // grow. The rest, with the odd padding and the bytes after the name's zero, must not.
    EXPECT_EQ(entries[0].entry.substr(4), before[0].entry.substr(4));
    // The replaced lump keeps its place but takes the spelling of the new list.
    EXPECT_EQ(entries[1].name, "BRICK");
    EXPECT_EQ(entries[1].data, std::string("\x09\x09\x09\x09", 4));
    EXPECT_EQ(entries[2].entry.substr(4), before[2].entry.substr(4));
    EXPECT_EQ(entries[2].data, before[2].data);
    EXPECT_EQ(entries[3].name, "new");
}
