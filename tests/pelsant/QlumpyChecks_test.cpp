/*
 * Tests the checks that tell whether qlumpy can take a texture's name and bitmap, comparing the
 * findings with their arguments and in their order. Name checks work on plain strings. Bitmap
 * checks work on entries that EntryOf fills from bytes built in memory, so no bitmap file is
 * needed on disk. CheckEntries joins both and returns one list of findings per entry, in the order
 * of the entries.
 */
#include "wadscript/QlumpyChecks.h"

#include <gtest/gtest.h>

#include "BitmapFiles.h"
#include "tests/support/TestSupport.h"

using namespace wadscript;
using pelsant_test::BmpShape;
using pelsant_test::MakeBmp;
using pelsant_test::MakeRle;
using testing_support::Utf8;

namespace {

// Drops the arguments but keeps the order, for a test that cares only which problems were found.
std::vector<Problem> ProblemsOf(const std::vector<Finding>& findings) {
    std::vector<Problem> problems;
    for (const Finding& f : findings)
        problems.push_back(f.problem);
    return problems;
}

// The entry that Add makes of the bitmap file's bytes.
Lumpy EntryOf(const std::string& bytes) {
    const auto info = ParseBitmap(bytes);
    EXPECT_TRUE(info);
    // The fatal ASSERT macros of gtest need a void function, so the failure is recorded above and
    // an empty entry returned; going on would read an empty optional.
    if (!info)
        return {};
    return {.SourcePath = L"C:\\t.bmp",
            .TextureName = L"t",
            .Width = info->width,
            .Height = info->height,
            .Format = info->format};
}

}  // namespace

TEST(QlumpyChecks, NamesQlumpyCannotKeepWhole) {
    struct Case {
        std::wstring name;
        std::vector<Finding> findings;
    };
    // The limit lies between "fifteen_chars_x" with 15 characters, which passes, and the second
    // name with 16, whose finding carries that length. A # counts as a comment only at the start,
    // and a command must match as a whole, in either letter case: $LoadBmp is found, $dest2 is
    // not.
    const Case cases[] = {
        {L"brick", {}},
        {L"+0~Wall_{x}!-(1)", {{Problem::NameTooLong, {L"16"}}}},
        {L"{fence-(tex)#1", {}},
        {L"fifteen_chars_x", {}},
        {L"", {{Problem::NameEmpty, {}}}},
        {L"my wall", {{Problem::NameHasBlank, {}}}},
        {L"tab\there", {{Problem::NameHasBlank, {}}}},
        // Read as blanks: only "2" of it would stay.
        {L"Стена2", {{Problem::NameHasOtherCharacter, {L"\"С\", \"т\", \"е\", \"н\", \"а\""}}}},
        {L"a\"b;c", {{Problem::NameHasOtherCharacter, {L"\"\"\", \";\""}}}},
        // Read as a comment, or as a command of the script.
        {L"#1wall", {{Problem::NameReadAsComment, {L"#"}}}},
        {L"//wall", {{Problem::NameReadAsComment, {L"//"}}}},
        {L"wall#1", {}},
        {L"$LoadBmp", {{Problem::NameIsCommand, {L"$loadbmp"}}}},
        {L"$dest", {{Problem::NameIsCommand, {L"$dest"}}}},
        {L"$dest2", {}},
        {L"é wall with a long name",
         {{Problem::NameTooLong, {L"23"}}, {Problem::NameHasBlank, {}}, {Problem::NameHasOtherCharacter, {L"\"é\""}}}},
    };
    // Order counts in this comparison: the last name gives length first, then blank, then other
    // characters.
    for (const Case& c : cases)
        EXPECT_EQ(CheckName(c.name), c.findings) << Utf8(c.name);
}

TEST(QlumpyChecks, NamesEqualButForLetterCaseBecomeOne) {
    // Only the names are set; the other fields keep their defaults, which raise no bitmap finding
    // in the whole-list check below.
    const std::vector<Lumpy> entries{
        {.TextureName = L"Wall"}, {.TextureName = L"brick"}, {.TextureName = L"WALL"}, {.TextureName = L"wall2"}};
    // npos stands for a name not yet in the list, so no entry is skipped. "wAll" clashes with
    // entries 0 and 2, and the first one is reported.
    EXPECT_EQ(CheckNameIsOwn(L"wAll", entries, std::string::npos),
              (std::vector<Finding>{{Problem::NameSameButCase, {L"Wall"}}}));
    // Entry 0 is left out of its own comparison, which leaves WALL at index 2 as the clash.
    EXPECT_EQ(CheckNameIsOwn(L"Wall", entries, 0), (std::vector<Finding>{{Problem::NameSameButCase, {L"WALL"}}}));
    EXPECT_TRUE(CheckNameIsOwn(L"Brick", entries, 1).empty());  // renamed in place
    EXPECT_TRUE(CheckNameIsOwn(L"wall3", entries, std::string::npos).empty());

    // Over a whole list every entry of a clash is named, each with another.
    const auto all = CheckEntries(entries, wad::LumpType::Qpic);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], (std::vector<Finding>{{Problem::NameSameButCase, {L"WALL"}}}));
    EXPECT_TRUE(all[1].empty());
    EXPECT_EQ(all[2], (std::vector<Finding>{{Problem::NameSameButCase, {L"Wall"}}}));
    EXPECT_TRUE(all[3].empty());
}

TEST(QlumpyChecks, BitmapsQlumpyCannotReadOrHold) {
    const BmpShape good{.width = 64, .height = 64, .bits = 8};
    struct Case {
        const char* what;
        std::string bytes;
        wad::LumpType kind;
        std::vector<Finding> findings;
    };
    // The pixel offsets are sums: file header 14, info header 40 and 256 colours of 4 bytes give
    // 1078, and a gap of 4 makes 1082. With a 108-byte header and 16 colours it is 14 + 108 + 64 =
    // 186, and 188 with a gap of 2. For the lump size, 640 x 510 gives 8 + 326400 + 2 + 768 =
    // 327178 and passes, while 640 x 512 gives 328458 and does not. The four levels of 496 x 496
    // make 327550 and pass too.
    const Case cases[] = {
        {"8-bit, 40-byte header, bottom-up", MakeBmp(good), wad::LumpType::Miptex, {}},
        {"24-bit",
         MakeBmp({.width = 64, .height = 64, .bits = 24}),
         wad::LumpType::Qpic,
         {{Problem::NotEightBit, {L"24"}}}},
        {"RLE8", MakeRle(64, 64, 8), wad::LumpType::Qpic, {{Problem::Compressed, {L"RLE8"}}}},
        {"RLE4",
         MakeRle(64, 64, 4),
         wad::LumpType::Qpic,
         {{Problem::NotEightBit, {L"4"}}, {Problem::Compressed, {L"RLE4"}}}},
        {"V4 header",
         MakeBmp({.width = 64, .height = 64, .bits = 8, .headerSize = 108}),
         wad::LumpType::Qpic,
         {{Problem::HeaderNotForty, {L"108"}}}},
        {"core header",
         MakeBmp({.width = 64, .height = 64, .bits = 8, .headerSize = 12}),
         wad::LumpType::Qpic,
         {{Problem::HeaderNotForty, {L"12"}}}},
        {"top-down", MakeBmp({.width = 64, .height = -64, .bits = 8}), wad::LumpType::Qpic, {{Problem::TopDown, {}}}},
        {"width 66",
         MakeBmp({.width = 66, .height = 64, .bits = 8}),
         wad::LumpType::Qpic,
         {{Problem::WidthNotMultipleOf4, {L"66"}}}},
        // The lump counts, not the pixels: header, palette and mip levels too.
        {"qpic 640 x 510", MakeBmp({.width = 640, .height = 510, .bits = 8}), wad::LumpType::Qpic, {}},
        {"qpic 640 x 512",
         MakeBmp({.width = 640, .height = 512, .bits = 8}),
         wad::LumpType::Qpic,
         {{Problem::LumpTooLarge, {L"640", L"512", L"328458"}}}},
        {"miptex 496 x 496", MakeBmp({.width = 496, .height = 496, .bits = 8}), wad::LumpType::Miptex, {}},
        {"miptex 512 x 512",
         MakeBmp({.width = 512, .height = 512, .bits = 8}),
         wad::LumpType::Miptex,
         {{Problem::LumpTooLarge, {L"512", L"512", L"348970"}}}},
        // qlumpy reads the pixels right after the palette, wherever they are.
        {"16 colours, pixels after them",
         MakeBmp({.width = 64, .height = 64, .bits = 8, .coloursUsed = 16}),
         wad::LumpType::Qpic,
         {}},
        {"a gap before the pixels",
         MakeBmp({.width = 64, .height = 64, .bits = 8, .gap = 4}),
         wad::LumpType::Qpic,
         {{Problem::PixelsNotAfterPalette, {L"1082", L"1078"}}}},
        {"V4 header, 16 colours, a gap",
         MakeBmp({.width = 64, .height = 64, .bits = 8, .headerSize = 108, .coloursUsed = 16, .gap = 2}),
         wad::LumpType::Qpic,
         {{Problem::HeaderNotForty, {L"108"}}, {Problem::PixelsNotAfterPalette, {L"188", L"186"}}}},
        {"40 x 24 as a picture", MakeBmp({.width = 40, .height = 24, .bits = 8}), wad::LumpType::Qpic, {}},
        {"40 x 24 as a map texture",
         MakeBmp({.width = 40, .height = 24, .bits = 8}),
         wad::LumpType::Miptex,
         {{Problem::SizeNotMultipleOf16, {L"40", L"24"}}}},
        {"64 x 24 as a map texture",
         MakeBmp({.width = 64, .height = 24, .bits = 8}),
         wad::LumpType::Miptex,
         {{Problem::SizeNotMultipleOf16, {L"64", L"24"}}}},
    };
    // The kind matters as much as the bitmap: 40 x 24 passes as a picture but not as a map
    // texture. That finding names both sides even if one of them fits, as with 64 x 24.
    for (const Case& c : cases)
        EXPECT_EQ(CheckBitmap(EntryOf(c.bytes), c.kind), c.findings) << c.what;

    // Another kind of picture: qlumpy cannot read it at all.
    const Lumpy png{.SourcePath = L"C:\\Tex\\brick.png",
                    .TextureName = L"brick",
                    .Width = 64,
                    .Height = 64,
                    .Format = {.bitsPerPixel = 32, .bmpFile = false}};
    // This finding stands alone: the 32 bits add no NotEightBit. "PNG" can come only from the
    // ending of the path, since the format just says that it is no BMP.
    EXPECT_EQ(CheckBitmap(png, wad::LumpType::Qpic), (std::vector<Finding>{{Problem::NotBmpFile, {L"PNG"}}}));
}

TEST(QlumpyChecks, LumpBytesOfTheWadFormat) {
    // 8-byte size header or 40-byte miptex header, the pixels of every
    // level, then the palette count and 256 colours.
    EXPECT_EQ(LumpBytes(64, 64, wad::LumpType::Qpic), 8 + 4096 + 2 + 768);
    // Each level halves both sides, 64, 32, 16 and 8, so the pixels come to 5440 and the lump to
    // 6250 bytes.
    EXPECT_EQ(LumpBytes(64, 64, wad::LumpType::Miptex), 40 + 4096 + 1024 + 256 + 64 + 2 + 768);
    // The levels are 40 x 24, 20 x 12, 10 x 6 and 5 x 3, together 1275 pixels and 2085 bytes. The
    // size is worked out even though CheckBitmap refuses these sides for a map texture.
    EXPECT_EQ(LumpBytes(40, 24, wad::LumpType::Miptex), 40 + 960 + 20 * 12 + 10 * 6 + 5 * 3 + 2 + 768);
}

TEST(QlumpyChecks, AWholeListGathersNameAndBitmapFindingsPerEntry) {
    Lumpy good = EntryOf(MakeBmp({.width = 64, .height = 64, .bits = 8}));
    // Breaks two bitmap rules at once: 24 bits instead of 8, and a width of 30, which 4 does not
    // divide.
    Lumpy bad = EntryOf(MakeBmp({.width = 30, .height = 64, .bits = 24}));
    bad.TextureName = L"my wall";
    const auto all = CheckEntries({good, bad}, wad::LumpType::Qpic);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].empty());
    // Name findings come before bitmap findings.
    EXPECT_EQ(ProblemsOf(all[1]),
              (std::vector<Problem>{Problem::NameHasBlank, Problem::NotEightBit, Problem::WidthNotMultipleOf4}));
}
