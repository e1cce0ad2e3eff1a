/*
 * Checks ParseSprite and SpriteBytes against sprite files put together by hand, so that a mistake
 * shared by reader and writer still shows. U32 and F32 make the little-endian numbers, Header,
 * PaletteBytes and FrameBytes join them into parts, and TwoEntrySprite joins the parts into a file
 * with one single frame and one group. The tests read that file field by field, compare the
 * writer's output with bytes built the same way, and send files through both directions. The last
 * test cuts or alters the parts and expects the fault, the offending number and the entry.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "formats/spr/SprFile.h"

using namespace spr;

namespace {

// The expected bytes are spelled out here independently of the writer.
std::string U32(std::uint32_t v) {
    std::string out;
    // The low byte goes first whatever the machine's own order: U32(3) gives 03 00 00 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}
std::string F32(float f) {
    std::uint32_t bits = 0;
    // Copying the bits is the defined way to see a float as an integer. 2.5f is 0x40200000,
    // written 00 00 20 40.
    std::memcpy(&bits, &f, 4);
    return U32(bits);
}

// A palette whose colour n is (n, 255 - n, n / 2), so a shifted palette shows.
std::string PaletteBytes() {
    std::string out;
    for (int n = 0; n < 256; ++n) {
        out.push_back(static_cast<char>(n));
        out.push_back(static_cast<char>(255 - n));
        out.push_back(static_cast<char>(n / 2));
    }
    return out;
}

std::string Header(std::uint32_t version, std::uint32_t type, std::uint32_t format, std::uint32_t frames,
                   std::uint32_t sync = 0, std::uint16_t colours = 256) {
    // The ten four-byte fields fill offsets 0 to 39, with the width at 20, the height at 24 and
    // the frame count at 28. The colour count adds two bytes, so the palette starts at 42.
    return "IDSP" + U32(version) + U32(type) + U32(format) + F32(2.5f) + U32(3) + U32(4) + U32(frames) + F32(0.75f) +
           U32(sync) + std::string{static_cast<char>(colours & 0xFF), static_cast<char>(colours >> 8)};
}

std::string FrameBytes(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, char first) {
    std::string pixels;
    // A product of zero or less adds no pixels, which lets a case ask for a width of 0. Pixel
    // values count up from first, so pixels in the wrong order show.
    for (std::int32_t i = 0; i < w * h; ++i)
        pixels.push_back(static_cast<char>(first + i));
    // Negative origins go through the unsigned cast as two's complement: -1 becomes FF FF FF FF.
    return U32(static_cast<std::uint32_t>(x)) + U32(static_cast<std::uint32_t>(y)) +
           U32(static_cast<std::uint32_t>(w)) + U32(static_cast<std::uint32_t>(h)) + pixels;
}

// Two entries: a single 3 x 2 frame, then a group of two 1 x 1 frames at
// 0.1 s and 0.3 s.
std::string TwoEntrySprite() {
    // The number before an entry is its kind, 0 for a single frame and 1 for a group. A group then
    // has its count, the intervals together, and the frames behind them. The header's count of 2
    // is that of entries, although the file has three pictures.
    return Header(2, 3, 2, 2) + PaletteBytes() + U32(0) + FrameBytes(-1, 1, 3, 2, 10) + U32(1) + U32(2) + F32(0.1f) +
           F32(0.3f) + FrameBytes(0, 0, 1, 1, 20) + FrameBytes(-5, 7, 1, 1, 30);
}

}  // namespace

TEST(SprFile, ReadsEveryFieldFromItsPlace) {
    const ReadResult read = ParseSprite(TwoEntrySprite());
    ASSERT_TRUE(read) << static_cast<int>(read.fault);
    const Sprite& s = read.sprite;
    EXPECT_EQ(s.type, Type::Oriented);
    EXPECT_EQ(s.format, TextureFormat::IndexAlpha);
    EXPECT_EQ(s.boundingRadius, 2.5f);
    EXPECT_EQ(s.maxWidth, 3);
    EXPECT_EQ(s.maxHeight, 4);
    EXPECT_EQ(s.beamLength, 0.75f);
    EXPECT_EQ(s.sync, Sync::Synchronized);
    EXPECT_EQ(s.palette[0], (Colour{0, 255, 0}));
    EXPECT_EQ(s.palette[201], (Colour{201, 54, 100}));
    EXPECT_EQ(s.palette[255], (Colour{255, 0, 127}));
    ASSERT_EQ(s.entries.size(), 2u);
    EXPECT_FALSE(s.entries[0].group);
    EXPECT_TRUE(s.entries[0].intervals.empty());
    EXPECT_EQ(s.entries[0].frames, (std::vector<Frame>{{-1, 1, 3, 2, {10, 11, 12, 13, 14, 15}}}));
    EXPECT_TRUE(s.entries[1].group);
    EXPECT_EQ(s.entries[1].intervals, (std::vector<float>{0.1f, 0.3f}));
    EXPECT_EQ(s.entries[1].frames, (std::vector<Frame>{{0, 0, 1, 1, {20}}, {-5, 7, 1, 1, {30}}}));
    // One single frame and the two of the group, where entries.size() is 2.
    EXPECT_EQ(PictureCount(s), 3u);
    EXPECT_TRUE(s.trailing.empty());
}

TEST(SprFile, WritesTheLayoutTheGameReads) {
    Sprite s;
    s.type = Type::ParallelUpright;
    s.format = TextureFormat::AlphaTest;
    s.boundingRadius = 2.5f;
    s.maxWidth = 3;
    s.maxHeight = 4;
    s.beamLength = 0.75f;
    s.sync = Sync::Random;
    for (int n = 0; n < 256; ++n)
        s.palette[static_cast<size_t>(n)] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(255 - n),
                                             static_cast<std::uint8_t>(n / 2)};
    s.entries.push_back({false, {}, {{-1, 1, 3, 2, {10, 11, 12, 13, 14, 15}}}});
    s.entries.push_back({true, {0.1f, 0.3f}, {{0, 0, 1, 1, {20}}, {-5, 7, 1, 1, {30}}}});
    const std::string bytes = SpriteBytes(s);
    // The header arguments are the numbers behind the enum values set above: type 0, format 3,
    // sync 1. The frame count of 2 comes from entries.size().
    EXPECT_EQ(bytes, Header(2, 0, 3, 2, 1) + PaletteBytes() + U32(0) + FrameBytes(-1, 1, 3, 2, 10) + U32(1) + U32(2) +
                         F32(0.1f) + F32(0.3f) + FrameBytes(0, 0, 1, 1, 20) + FrameBytes(-5, 7, 1, 1, 30));
    // The places an attribute change patches.
    EXPECT_EQ(bytes.substr(kTypeOffset, 4), U32(0));
    EXPECT_EQ(bytes.substr(kFormatOffset, 4), U32(3));
    // kHeaderSize ends before the colour count, here 256 written low byte first as 00 01. The
    // explicit lengths keep the zero bytes, at which a plain literal would end.
    EXPECT_EQ(bytes.substr(kHeaderSize, 2), std::string("\x00\x01", 2));
    EXPECT_EQ(bytes.substr(kPaletteOffset, 3), std::string("\x00\xFF\x00", 3));
}

TEST(SprFile, ASpriteReadAndWrittenBackIsTheSameFile) {
    // Odd header values and bytes behind the frames come back as they were.
    for (const std::string& bytes : {TwoEntrySprite(), TwoEntrySprite() + "tail",
                                     Header(2, 4, 1, 1, 1) + PaletteBytes() + U32(0) + FrameBytes(9, -9, 2, 1, 0)}) {
        // The third file gives 3 x 4 as its largest size although its frame is 2 x 1, so a writer
        // that worked the header out from the frames would fail here. "tail" has to survive in
        // trailing.
        const ReadResult read = ParseSprite(bytes);
        ASSERT_TRUE(read) << static_cast<int>(read.fault);
        EXPECT_EQ(SpriteBytes(read.sprite), bytes);
    }
}

TEST(SprFile, RefusesWhatTheGameCannotLoad) {
    struct Case {
        const char* what;
        std::string bytes;
        Fault fault;
        // 64 bits hold both the unsigned count 0xFFFFFFFF and the negative INT32_MIN.
        std::int64_t value;
        // Index of the entry with the fault, or -1 when it was found before the entries.
        int entry;
    };
    const std::string good = TwoEntrySprite();
    const std::string palette = PaletteBytes();
    // 24 bytes: kind, four numbers and 2 x 2 pixels. Cut to 21 it keeps one pixel, enough for the
    // frame count to look possible, so the fault is found in the frame itself.
    const std::string oneFrame = U32(0) + FrameBytes(0, 0, 2, 2, 0);
    // Counts are checked against the bytes left before the frames are read. A group frame needs at
    // least 21: 4 for its interval, 16 for its numbers and 1 pixel. The good group has 42 bytes
    // for two frames, and with one byte less the fault is TooManyFrames, not FrameOutside. The
    // empty group has 40 bytes behind it, so its fault cannot come from missing data.
    const Case cases[] = {
        {"empty", "", Fault::CutShort, 0, -1},
        {"only the magic", "IDSP", Fault::CutShort, 0, -1},
        {"a bitmap", "BM" + std::string(60, '\0'), Fault::NotASprite, 0, -1},
        {"Quake's sprite", "IDSP" + U32(1) + std::string(100, '\0'), Fault::QuakeSprite, 0, -1},
        {"version 3", Header(3, 0, 0, 1) + palette + oneFrame, Fault::UnknownVersion, 3, -1},
        {"type 5", Header(2, 5, 0, 1) + palette + oneFrame, Fault::UnknownType, 5, -1},
        {"format 4", Header(2, 0, 4, 1) + palette + oneFrame, Fault::UnknownFormat, 4, -1},
        {"sync 2", Header(2, 0, 0, 1, 2) + palette + oneFrame, Fault::UnknownSync, 2, -1},
        {"16 colours", Header(2, 0, 0, 1, 0, 16) + palette + oneFrame, Fault::PaletteCount, 16, -1},
        {"header cut", good.substr(0, 30), Fault::CutShort, 0, -1},
        {"palette cut", good.substr(0, 500), Fault::CutShort, 0, -1},
        {"no frames", Header(2, 0, 0, 0) + palette, Fault::NoFrames, 0, -1},
        {"a count no file holds", Header(2, 0, 0, 0xFFFFFFFF) + palette + oneFrame, Fault::TooManyFrames, 0xFFFFFFFF,
         -1},
        {"a group count no file holds", Header(2, 0, 0, 1) + palette + U32(1) + U32(0x40000000) + std::string(44, '\0'),
         Fault::TooManyFrames, 0x40000000, 0},
        {"an empty group", Header(2, 0, 0, 1) + palette + U32(1) + U32(0) + std::string(40, '\0'), Fault::NoFrames, 0,
         0},
        {"kind 2", Header(2, 0, 0, 1) + palette + U32(2) + FrameBytes(0, 0, 2, 2, 0), Fault::UnknownFrameKind, 2, 0},
        {"pixels cut", Header(2, 0, 0, 1) + palette + U32(0) + FrameBytes(0, 0, 4, 4, 0).substr(0, 31),
         Fault::FrameOutside, 0, 0},
        {"a group cut short", good.substr(0, good.size() - 1), Fault::TooManyFrames, 2, 1},
        {"frame past the end", Header(2, 0, 0, 1) + palette + U32(0) + FrameBytes(0, 0, 1000, 1000, 0).substr(0, 40),
         Fault::FrameOutside, 0, 0},
        {"second entry missing", Header(2, 0, 0, 2) + palette + oneFrame + oneFrame.substr(0, 21), Fault::FrameOutside,
         0, 1},
        {"zero width", Header(2, 0, 0, 1) + palette + U32(0) + FrameBytes(0, 0, 0, 4, 0) + "xxxx", Fault::BadFrameSize,
         0, 0},
        {"negative height", Header(2, 0, 0, 1) + palette + U32(0) + U32(0) + U32(0) + U32(1) + U32(0xFFFFFFFF) + "x",
         Fault::BadFrameSize, 0, 0},
        {"an interval of 0", Header(2, 0, 0, 1) + palette + U32(1) + U32(1) + F32(0) + FrameBytes(0, 0, 1, 1, 0),
         Fault::BadInterval, 0, 0},
        {"a negative width in the header", Header(2, 0, 0, 1).replace(20, 4, U32(0xFFFFFFFB)) + palette + oneFrame,
         Fault::BadSize, -5, -1},
        {"a negative height in the header", Header(2, 0, 0, 1).replace(24, 4, U32(0x80000000)) + palette + oneFrame,
         Fault::BadSize, INT32_MIN, -1},
    };
    for (const Case& c : cases) {
        const ReadResult read = ParseSprite(c.bytes);
        EXPECT_EQ(read.fault, c.fault) << c.what;
        EXPECT_EQ(read.value, c.value) << c.what;
        EXPECT_EQ(read.entry, c.entry) << c.what;
        // No half-read sprite comes back, even when entry 0 was good and the fault lies in entry
        // 1.
        EXPECT_TRUE(read.sprite.entries.empty()) << c.what;
    }
}
