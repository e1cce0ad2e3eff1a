/*
 * Checks the picture readers with files built byte by byte, and with ready-made PNG, JPEG and GIF
 * data. Tga and Bmp join a shape, whose defaults describe a plain 24-bit picture of 2 x 2 pixels,
 * with the stored pixels, so a case names only the fields it is about. TGA bytes go straight to
 * DecodeTga or MeasurePicture, the rest through a temporary folder to LoadPicture. Many cases
 * expect the same kQuarters, listed row by row from the top, however the file orders or packs
 * them. Refusals are recognised by the text of common::Error.
 */
#include "imaging/Picture.h"
#include "imaging/Tga.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "tests/support/PictureFiles.h"
#include "common/Error.h"
#include "tests/support/TestSupport.h"

using namespace imaging;
using testing_support::TempFolder;
using testing_support::Utf8;
using testing_support::WriteBytes;

namespace {

// The alpha left out here counts as 255: these colours are expected from files without alpha, and
// the hasAlpha check below takes them as opaque.
constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};
// The picture most cases hold: red, green on top; blue, white below.
const std::vector<Rgba> kQuarters{kRed, kGreen, kBlue, kWhite};

// Low byte first, as TGA and BMP store numbers: 300 is 0x012C and gives 2C 01. The braces make a
// string of exactly two characters, so zero bytes are kept. Values above 0xFFFF lose their upper
// bits.
std::string Le16(unsigned value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }
// Low half first: 2835 is 0x0B13 and gives 13 0B 00 00.
std::string Le32(std::uint32_t value) { return Le16(value & 0xFFFF) + Le16(value >> 16); }

// The header fields a case may change. Designated initialisers have to name them in this order, so
// moving a member breaks the cases that set it together with others.
struct TgaShape {
    // 1 is colour-mapped, 2 true colour and 3 grey; 9, 10 and 11 are their run-length coded forms.
    int type = 2;
    int depth = 24;
    unsigned width = 2, height = 2;
    int descriptor = 0;  // 0x20 top origin, 0x10 right to left, low bits alpha bits
    std::string map;     // colour map entries as stored
    int mapDepth = 0;
    // The index the first stored entry answers to. Pixel values count from here, not from 0.
    unsigned mapFirst = 0;
    std::string id;
};

// Writes the 18-byte header, then the id, the colour map and the pixels. Nothing is checked for
// sense, which lets the refusal cases build headers that contradict their data. The id's length
// takes one byte, so an id may have at most 255 characters.
std::string Tga(const TgaShape& s, const std::string& pixels) {
    // An entry takes whole bytes, rounded up: 24 bits give (24 + 7) / 8 = 3, and 12 bits give 2,
    // so six bytes of 12-bit map count as three entries. A mapDepth of 0 means no map and must
    // skip the division, whose divisor would be 0.
    const unsigned mapEntries = s.mapDepth ? static_cast<unsigned>(s.map.size() / ((s.mapDepth + 7) / 8)) : 0;
    std::string bytes;
    bytes += static_cast<char>(s.id.size());
    bytes += static_cast<char>(s.mapDepth ? 1 : 0);
    bytes += static_cast<char>(s.type);
    bytes += Le16(s.mapFirst) + Le16(mapEntries) + static_cast<char>(s.mapDepth);
    bytes += Le16(0) + Le16(0) + Le16(s.width) + Le16(s.height);
    bytes += static_cast<char>(s.depth);
    bytes += static_cast<char>(s.descriptor);
    return bytes + s.id + s.map + pixels;
}

// Pixels as stored: blue, green, red (and alpha) for true colour.
const std::string kBgrRed("\x00\x00\xFF", 3), kBgrGreen("\x00\xFF\x00", 3), kBgrBlue("\xFF\x00\x00", 3),
    kBgrWhite("\xFF\xFF\xFF", 3);

}  // namespace

TEST(Tga, DecodesEveryKindDepthAndOrigin) {
    const std::string map24 = kBgrRed + kBgrGreen + kBgrBlue + kBgrWhite;
    // 16-bit pixels: the top bit is alpha (when the descriptor counts one), then 5 bits each of red, green, blue.
    const std::string sixteen = Le16(0x001F) + Le16(0xFFFF) + Le16(0xFC00) + Le16(0x83E0);  // bottom row first
    // Among the 16-bit words above, blue (0x001F) is the one with its top bit clear. Counting an
    // alpha bit makes it alone see-through; with no alpha bits counted the same bytes give four
    // opaque colours.
    const Rgba seeThroughBlue{0, 0, 255, 0};
    struct Case {
        const char* what;
        TgaShape shape;
        std::string pixels;
        // Row by row from the top and left to right, whatever order the file stores.
        std::vector<Rgba> expected;
    };
    // With 0x20 the rows start at the top and with 0x10 they run right to left, so 0x30 stores the
    // quarters as green, red, white, blue. In 0x28 the low bits count 8 alpha bits. With a map
    // starting at 10, index 0x0C means entry 2, blue, the first pixel of the bottom row. A
    // run-length count is one less than the pixels: 0x82 repeats one pixel 3 times, 0x01 is
    // followed by 2 plain ones.
    const Case cases[] = {
        {"24-bit from the bottom", {}, kBgrBlue + kBgrWhite + kBgrRed + kBgrGreen, kQuarters},
        {"24-bit from the top, after an id field",
         {.descriptor = 0x20, .id = "made by hand"},
         kBgrRed + kBgrGreen + kBgrBlue + kBgrWhite,
         kQuarters},
        {"24-bit from the top right", {.descriptor = 0x30}, kBgrGreen + kBgrRed + kBgrWhite + kBgrBlue, kQuarters},
        {"24-bit from the bottom right", {.descriptor = 0x10}, kBgrWhite + kBgrBlue + kBgrGreen + kBgrRed, kQuarters},
        {"32-bit with alpha",
         {.depth = 32, .descriptor = 0x28},
         kBgrRed + '\xFF' + kBgrGreen + '\x80' + kBgrBlue + '\x00' + kBgrWhite + '\xFF',
         {kRed, {0, 255, 0, 128}, seeThroughBlue, kWhite}},
        {"32-bit whose alpha is all zero is opaque",
         {.depth = 32, .descriptor = 0x20},
         kBgrRed + '\0' + kBgrGreen + '\0' + kBgrBlue + '\0' + kBgrWhite + '\0',
         kQuarters},
        {"16-bit with an alpha bit",
         {.depth = 16, .descriptor = 0x01},
         sixteen,
         {kRed, kGreen, seeThroughBlue, kWhite}},
        {"16-bit without alpha bits", {.depth = 16}, sixteen, kQuarters},
        {"15-bit", {.depth = 15}, sixteen, kQuarters},
        {"colour-mapped",
         {.type = 1, .depth = 8, .map = map24, .mapDepth = 24},
         std::string("\x02\x03\x00\x01", 4),
         kQuarters},
        {"colour-mapped from index 10",
         {.type = 1, .depth = 8, .map = map24, .mapDepth = 24, .mapFirst = 10},
         std::string("\x0C\x0D\x0A\x0B", 4),
         kQuarters},
        {"colour-mapped with 16-bit entries",
         {.type = 1, .depth = 8, .map = Le16(0x7C00) + Le16(0x03E0) + Le16(0x001F) + Le16(0x7FFF), .mapDepth = 16},
         std::string("\x02\x03\x00\x01", 4),
         kQuarters},
        {"colour-mapped with 16-bit indices",
         {.type = 1, .depth = 16, .map = map24, .mapDepth = 24},
         Le16(2) + Le16(3) + Le16(0) + Le16(1),
         kQuarters},
        {"colour-mapped with 16-bit indices from index 300",
         {.type = 1, .depth = 16, .map = map24, .mapDepth = 24, .mapFirst = 300},
         Le16(302) + Le16(303) + Le16(300) + Le16(301),
         kQuarters},
        {"run-length colour-mapped with 16-bit indices",
         {.type = 9, .depth = 16, .descriptor = 0x20, .map = map24, .mapDepth = 24},
         '\x81' + Le16(0) + '\x01' + Le16(2) + Le16(3),
         {kRed, kRed, kBlue, kWhite}},
        {"a true-colour picture with a colour map it does not use",
         {.map = map24, .mapDepth = 24},
         kBgrBlue + kBgrWhite + kBgrRed + kBgrGreen,
         kQuarters},
        {"grey",
         {.type = 3, .depth = 8, .descriptor = 0x20},
         std::string("\x00\x55\xAA\xFF", 4),
         {{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}}},
        {"grey with alpha",
         {.type = 3, .depth = 16, .descriptor = 0x28},
         std::string("\x10\xFF\x20\x00\x30\x80\x40\xFF", 8),
         {{16, 16, 16}, {32, 32, 32, 0}, {48, 48, 48, 128}, {64, 64, 64}}},
        // Run-length coded: a count byte (top bit: one pixel repeated), then the pixels.
        {"run-length, plain packets across rows",
         {.type = 10},
         '\x00' + kBgrBlue + '\x01' + kBgrWhite + kBgrRed + '\x00' + kBgrGreen,
         kQuarters},
        {"run-length, a repeated pixel",
         {.type = 10, .descriptor = 0x20},
         '\x82' + kBgrRed + '\x00' + kBgrGreen,
         {kRed, kRed, kRed, kGreen}},
        {"run-length colour-mapped",
         {.type = 9, .depth = 8, .descriptor = 0x20, .map = map24, .mapDepth = 24},
         std::string("\x81\x00\x01\x02\x03", 5),
         {kRed, kRed, kBlue, kWhite}},
        {"run-length grey",
         {.type = 11, .depth = 8, .descriptor = 0x20},
         std::string("\x83\x40", 2),
         {{64, 64, 64}, {64, 64, 64}, {64, 64, 64}, {64, 64, 64}}},
        {"run-length 32-bit",
         {.type = 10, .depth = 32, .descriptor = 0x28},
         '\x83' + kBgrBlue + '\x40',
         {{0, 0, 255, 64}, {0, 0, 255, 64}, {0, 0, 255, 64}, {0, 0, 255, 64}}},
    };
    for (const Case& c : cases) {
        Picture picture;
        try {
            picture = DecodeTga(Tga(c.shape, c.pixels));
        } catch (const common::Error& e) {
            // A refusal counts against this case only and the loop goes on, so one failing kind
            // does not hide the others.
            ADD_FAILURE() << c.what << ": " << Utf8(e.message());
            continue;
        }
        EXPECT_EQ(picture.width, 2) << c.what;
        EXPECT_EQ(picture.height, 2) << c.what;
        EXPECT_EQ(picture.pixels, c.expected) << c.what;
        // The flag must follow the pixels, not the depth: a 32-bit file whose alpha is all zero is
        // expected opaque, with hasAlpha false.
        const bool seeThrough = std::any_of(c.expected.begin(), c.expected.end(), [](Rgba p) { return p.a != 255; });
        EXPECT_EQ(picture.hasAlpha, seeThrough) << c.what;
    }
}

TEST(Tga, RefusesDamagedAndUnreadFilesSayingWhy) {
    const std::string pixels = kBgrBlue + kBgrWhite + kBgrRed + kBgrGreen;
    struct Case {
        std::string bytes;
        // A part of the message, found at any place in it.
        const wchar_t* reason;
    };
    // The cuts are one byte short: 17 of the 18 header bytes, and 11 of the 2 x 2 x 3 = 12 pixel
    // bytes. 8000 x 8000 is within the size limit, so its refusal has to come from the data: the
    // one packet 0xFF yields 128 pixels at most. The overlong packets each reach a fifth pixel of
    // four: 0x84 repeats 5, 0x82 and 0x01 give 3 + 2, and 0x04 brings 5 plain ones.
    const Case cases[] = {
        {"", L"the file ends before its pixels do"},
        {Tga({}, pixels).substr(0, 17), L"the file ends before its pixels do"},
        {Tga({}, pixels.substr(0, 11)), L"the file ends before its pixels do"},
        {Tga({.type = 10}, '\x83' + kBgrRed.substr(0, 2)), L"the file ends before its pixels do"},
        // A short file that claims 64 million pixels is refused before they are made.
        {Tga({.type = 10, .width = 8000, .height = 8000}, '\xFF' + kBgrRed), L"the file ends before its pixels do"},
        {Tga({.width = 9000, .height = 9000}, pixels), L"9000 × 9000 is more than Mirelka reads (8192 × 8192 pixels)"},
        {Tga({.type = 32}, pixels), L"it is a TGA of image type 32"},
        {Tga({.type = 0}, pixels), L"it is a TGA of image type 0"},
        {Tga({.depth = 8}, pixels), L"a depth of 8 bits per pixel is not read"},
        {Tga({.type = 1, .depth = 8}, std::string("\x00\x01\x02\x03", 4)), L"its header or pixel data is damaged"},
        {Tga({.type = 1, .depth = 8, .map = kBgrRed, .mapDepth = 24}, std::string("\x00\x01\x00\x00", 4)),
         L"its header or pixel data is damaged"},
        {Tga({.type = 1, .depth = 8, .map = kBgrRed + kBgrRed, .mapDepth = 12}, std::string(4, '\0')),
         L"a depth of 12 bits per pixel"},
        {Tga({.width = 0}, pixels), L"it has no pixels"},
        // Run-length packets that run past the last pixel: a damaged file,
        // whatever the extra pixels hold.
        {Tga({.type = 10}, '\x84' + kBgrRed), L"its header or pixel data is damaged"},
        {Tga({.type = 10}, '\x82' + kBgrRed + '\x01' + kBgrRed + kBgrRed), L"its header or pixel data is damaged"},
        {Tga({.type = 10}, '\x04' + pixels + kBgrRed), L"its header or pixel data is damaged"},
        {Tga({.type = 1, .depth = 16, .map = kBgrRed, .mapDepth = 24}, Le16(0) + Le16(1) + Le16(0) + Le16(0)),
         L"its header or pixel data is damaged"},
    };
    for (const Case& c : cases) {
        try {
            DecodeTga(c.bytes);
            ADD_FAILURE() << "accepted, expected: " << Utf8(c.reason);
        } catch (const common::Error& e) {
            EXPECT_NE(e.message().find(c.reason), std::wstring::npos) << Utf8(e.message()) << " / " << Utf8(c.reason);
        }
    }
}

// The size is known from the header before any pixel is decoded: a short
// file claiming a huge picture is measured, not read.
TEST(MeasurePicture, ReadsTheSizeFromTheHeaderAlone) {
    // Only the 18 header bytes exist, though 8000 x 6000 pixels of 3 bytes would need 144,000,000
    // more.
    const std::string huge = Tga({.width = 8000, .height = 6000}, "");
    // The bytes come from the first argument. The name's ending, here in capitals, tells which
    // format to expect, and the name appears in the error text.
    const PictureSize size = MeasurePicture(huge, L"huge.TGA");
    EXPECT_EQ(size.width, 8000);
    EXPECT_EQ(size.height, 6000);
    const PictureSize png = MeasurePicture(test_pictures::kPngRgba, L"a.png");
    EXPECT_EQ(png.width, 4);
    EXPECT_EQ(png.height, 2);
    try {
        // Ten bytes end before the width, which a TGA header keeps at offset 12.
        MeasurePicture(huge.substr(0, 10), L"C:\\cut.tga");
        ADD_FAILURE() << "a cut header was measured";
    } catch (const common::Error& e) {
        EXPECT_EQ(e.message(), L"Cannot read the picture \"C:\\cut.tga\": the file ends before its pixels do");
    }
}

namespace {

// Goes through a real file because LoadPicture takes a path. The ending of the name matters, and a
// name used again replaces the earlier file, as the bitmap cases do with b.bmp.
Picture Load(const TempFolder& folder, const std::wstring& name, const std::string& bytes) {
    WriteBytes(folder / name, bytes);
    return LoadPicture(folder / name);
}

// Compares each colour channel within the tolerance but alpha exactly. The sizes are asserted
// first because the loop indexes both lists; a failed ASSERT leaves this function only, and the
// calling test goes on.
void ExpectNear(const Picture& picture, const std::vector<Rgba>& expected, int tolerance, const char* what) {
    ASSERT_EQ(picture.pixels.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Rgba p = picture.pixels[i], e = expected[i];
        EXPECT_TRUE(std::abs(p.r - e.r) <= tolerance && std::abs(p.g - e.g) <= tolerance &&
                    std::abs(p.b - e.b) <= tolerance && p.a == e.a)
            << what << " pixel " << i << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a);
    }
}

// The 16 x 16 quarters picture, row by row from the top.
std::vector<Rgba> Quarters16(Rgba bottomRight) {
    // Each quarter is 8 x 8 pixels, and pixel (x, y) lands at index y * 16 + x. The last quarter
    // is a parameter because the GIF case expects it see-through.
    std::vector<Rgba> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : bottomRight));
    return pixels;
}

// The fields in which the bitmap cases differ; the width is fixed at 2 in Bmp.
struct BmpShape {
    // Selects the layout Bmp writes: 12 is the core header, 40 the usual one, 108 V4 and 124 V5.
    std::uint32_t headerSize = 40;
    std::int32_t height = 2;  // negative: stored from the top
    std::uint16_t bits = 24;
    // 0 is uncompressed, 1 is run-length coding for 8 bits, 2 for 4 bits, and 3 means the channels
    // are given by masks.
    std::uint32_t compression = 0;
    // Only a view: the string behind it must live as long as the shape. The cases point to strings
    // declared before them in the same test.
    std::string_view palette;              // BGRX entries
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha (BI_BITFIELDS, V4, V5)
};

// A 2-pixel-wide bitmap with its rows as given (padding included).
std::string Bmp(const BmpShape& s, const std::string& rows) {
    std::string info;
    // The core header keeps width and height in 16 bits each and has no fields for compression,
    // masks or the number of palette entries.
    if (s.headerSize == 12) {
        info = Le32(12) + Le16(2) + Le16(static_cast<unsigned>(s.height)) + Le16(1) + Le16(s.bits);
    } else {
        // These fields make exactly 40 bytes. The cast keeps a negative height as two's
        // complement, so -2 is stored as FE FF FF FF.
        info = Le32(s.headerSize) + Le32(2) + Le32(static_cast<std::uint32_t>(s.height)) + Le16(1) + Le16(s.bits) +
               Le32(s.compression) + Le32(static_cast<std::uint32_t>(rows.size())) + Le32(2835) + Le32(2835) +
               Le32(static_cast<std::uint32_t>(s.palette.size() / 4)) + Le32(0);
        // V4 and V5 headers hold all four masks inside themselves. After a 40-byte header only
        // red, green and blue follow, and only with compression 3.
        if (s.headerSize > 40)
            for (std::uint32_t mask : s.masks)
                info += Le32(mask);
        else if (s.compression == 3)
            for (int i = 0; i < 3; ++i)
                info += Le32(s.masks[i]);
        // A larger header has 40 + 16 = 56 bytes by now and is filled with zeros up to 108 or 124.
        // A 40-byte header with masks already has its 40 + 12 = 52, so nothing is added or cut.
        const size_t headerEnd = s.headerSize + (s.headerSize == 40 && s.compression == 3 ? 12 : 0);
        info.resize(headerEnd, '\0');
    }
    // The pixels start after the 14-byte file header, the info header and the palette: 14 + 40 =
    // 54 for plain 24-bit, 14 + 40 + 16 = 70 with a palette of four.
    const std::uint32_t offset = static_cast<std::uint32_t>(14 + info.size() + s.palette.size());
    return "BM" + Le32(offset + static_cast<std::uint32_t>(rows.size())) + Le32(0) + Le32(offset) + info +
           std::string(s.palette) + rows;
}

}  // namespace

TEST(LoadPicture, ReadsPngJpegAndGifThroughTheSystem) {
    TempFolder folder;
    const Picture png = Load(folder, L"alpha.png", test_pictures::kPngRgba);
    EXPECT_EQ(png.width, 4);
    EXPECT_EQ(png.height, 2);
    // The pixel {1, 2, 3, 4} shows that colours are not multiplied by alpha on the way: 1 x 4 /
    // 255 would round to 0 and could not be restored. The blue with alpha 0 has to keep its 255
    // for the same reason.
    EXPECT_EQ(
        png.pixels,
        (std::vector<Rgba>{
            kRed, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30}, {1, 2, 3, 4}, {200, 100, 50}, {0, 0, 0}, kWhite}));
    EXPECT_TRUE(png.hasAlpha);

    // JPEG blurs colour across block edges: the middles of the blocks count.
    const Picture jpeg = Load(folder, L"photo.JPG", test_pictures::kJpegQuarters);
    // 16 x 16 pixels. Asserted because the next lines index up to 11 * 16 + 11 = 187.
    ASSERT_EQ(jpeg.pixels.size(), 256u);
    // Takes one pixel from inside each 8 x 8 block, at 4 or 11 in each direction, and makes a 2 x
    // 2 picture of them to compare with kQuarters. Index 4 * 16 + 11 = 75, for example, lies in
    // the green block.
    const Picture middles{.width = 2,
                          .height = 2,
                          .pixels = {jpeg.pixels[4 * 16 + 4], jpeg.pixels[4 * 16 + 11], jpeg.pixels[11 * 16 + 4],
                                     jpeg.pixels[11 * 16 + 11]}};
    ExpectNear(middles, kQuarters, 40, "JPEG");
    EXPECT_FALSE(jpeg.hasAlpha);

    // The GIF's transparent colour (white) becomes see-through.
    const Picture gif = Load(folder, L"anim.gif", test_pictures::kGifQuarters);
    ExpectNear(gif, Quarters16({255, 255, 255, 0}), 0, "GIF");
    EXPECT_TRUE(gif.hasAlpha);
}

TEST(LoadPicture, ReadsBitmapsOfEveryDepthAndHeader) {
    // The palettes contain zero bytes and even begin with one, so their lengths are given; without
    // them the strings would end at the first zero.
    const std::string redAndWhite("\x00\x00\xFF\x00\xFF\xFF\xFF\x00", 8);
    const std::string palette("\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\x00", 16);
    // Bitmap rows are filled up to a multiple of 4 bytes. Two 24-bit pixels take 6, so 2 are
    // added; two 16-bit pixels take 4 and need none.
    const std::string pad(2, '\0');
    const std::string bgr = kBgrBlue + kBgrWhite + pad + kBgrRed + kBgrGreen + pad;
    // 16-bit rows, bottom first: 5-5-5 and 5-6-5.
    const std::string rgb555 = Le16(0x001F) + Le16(0x7FFF) + Le16(0x7C00) + Le16(0x03E0);
    // Green has six bits here, which moves red up by one: 0xF800 instead of 0x7C00. Reading one
    // layout as the other would give wrong colours.
    const std::string rgb565 = Le16(0x001F) + Le16(0xFFFF) + Le16(0xF800) + Le16(0x07E0);
    struct Case {
        const char* what;
        BmpShape shape;
        std::string rows;
        std::vector<Rgba> expected = kQuarters;
        // The 16-bit cases allow 8, about one step of a five-bit channel (255 / 31 = 8.2). A full
        // channel widened by a shift alone gives 31 * 8 = 248, which still passes.
        int tolerance = 0;
    };
    // Rows are stored bottom first. The 8-bit bytes 02 03 are palette entries blue and white, and
    // 4-bit packs both into 0x23. In the 1-bit rows the highest bit is the left pixel, so 0x80 is
    // white, red. Run-length data are pairs of count and value, with 00 00 ending a row and 00 01
    // the picture: 01 02 01 03 is one blue and one white pixel, while the 4-bit 02 23 is two
    // pixels, entries 2 and 3.
    const Case cases[] = {
        {"24-bit", {}, bgr},
        {"24-bit from the top",
         {.height = -2},
         kBgrRed + kBgrGreen + std::string("\0\0", 2) + kBgrBlue + kBgrWhite + std::string("\0\0", 2)},
        {"24-bit with the 12-byte core header", {.headerSize = 12}, bgr},
        {"32-bit, the fourth byte no alpha",
         {.bits = 32},
         kBgrBlue + '\0' + kBgrWhite + '\0' + kBgrRed + '\0' + kBgrGreen + '\0'},
        {"32-bit V5 with an alpha mask",
         {.headerSize = 124, .bits = 32, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
         kBgrBlue + '\x00' + kBgrWhite + '\xFF' + kBgrRed + '\xFF' + kBgrGreen + '\x80',
         {kRed, {0, 255, 0, 128}, {0, 0, 255, 0}, kWhite}},
        {"16-bit 5-5-5", {.bits = 16}, rgb555, kQuarters, 8},
        {"16-bit 5-6-5 bit fields, V4 header",
         {.headerSize = 108, .bits = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F, 0}},
         rgb565,
         kQuarters,
         8},
        {"16-bit 5-6-5 bit fields after the 40-byte header",
         {.bits = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F, 0}},
         rgb565,
         kQuarters,
         8},
        {"8-bit", {.bits = 8, .palette = palette}, std::string("\x02\x03\0\0\x00\x01\0\0", 8)},
        {"4-bit", {.bits = 4, .palette = palette}, std::string("\x23\0\0\0\x01\0\0\0", 8)},
        {"1-bit",
         {.bits = 1, .palette = redAndWhite},
         std::string("\x80\0\0\0\x40\0\0\0", 8),
         {kRed, kWhite, kWhite, kRed}},
        {"8-bit run-length coded",
         {.bits = 8, .compression = 1, .palette = palette},
         std::string("\x01\x02\x01\x03\x00\x00\x01\x00\x01\x01\x00\x01", 12)},
        {"4-bit run-length coded",
         {.bits = 4, .compression = 2, .palette = palette},
         std::string("\x02\x23\x00\x00\x02\x01\x00\x01", 8)},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        Picture picture;
        try {
            picture = Load(folder, L"b.bmp", Bmp(c.shape, c.rows));
        } catch (const common::Error& e) {
            ADD_FAILURE() << c.what << ": " << Utf8(e.message());
            continue;
        }
        EXPECT_EQ(picture.width, 2) << c.what;
        EXPECT_EQ(picture.height, 2) << c.what;
        // Alpha is compared exactly here too, so a 32-bit bitmap without an alpha mask fails if
        // its zero fourth bytes are taken for transparency.
        ExpectNear(picture, c.expected, c.tolerance, c.what);
    }
}

TEST(LoadPicture, ReadsTgaItselfWhateverTheLetterCase) {
    TempFolder folder;
    const Picture picture = Load(folder, L"wall.TGA", Tga({}, kBgrBlue + kBgrWhite + kBgrRed + kBgrGreen));
    EXPECT_EQ(picture.pixels, kQuarters);
}

TEST(LoadPicture, RefusesNamingTheFileAndTheFaultInTheUsersLanguage) {
    TempFolder folder;
    // 40 bytes hold the PNG signature (8) and the header chunk (25) whole and break off in what
    // follows, so the file is still known as a PNG and fails in decoding.
    WriteBytes(folder / L"cut.png", test_pictures::kPngRgba.substr(0, 40));
    WriteBytes(folder / L"notes.txt", "text");
    WriteBytes(folder / L"bad.tga", Tga({.type = 32}, ""));
    WriteBytes(folder / L"empty.png", "");
    WriteBytes(folder / L"empty.tga", "");
    // The four bytes are the right amount for 2 x 2 pixels of 8 bits, which leaves the depth as
    // the reason for the refusal.
    WriteBytes(folder / L"deep.tga", Tga({.depth = 8}, std::string(4, '\0')));
    struct Case {
        std::wstring file;
        common::LanguageIndex language;
        std::wstring message;  // the beginning of it
    };
    // Texts are compared from their beginning, so what follows, such as the system's error code
    // after "(code 0x", is left open. The same file in two languages shows that the language
    // argument picks the wording while path and numbers stay.
    const Case cases[] = {
        {L"missing.png", common::kEnglish,
         L"Cannot read the picture \"" + folder / L"missing.png" + L"\": the file does not exist"},
        {L"notes.txt", common::kEnglish, L"Cannot read the picture \"" + folder / L"notes.txt" + L"\": \".txt\" files"},
        {L"cut.png", common::kEnglish,
         L"Cannot read the picture \"" + folder / L"cut.png" + L"\": the system cannot decode it (code 0x"},
        {L"bad.tga", common::kUkrainian,
         L"Не вдається прочитати картинку \"" + folder / L"bad.tga" + L"\": це TGA з типом зображення 32"},
        {L"bad.tga", common::kRussian,
         L"Не удаётся прочитать картинку \"" + folder / L"bad.tga" + L"\": это TGA с типом изображения 32"},
        // 0 bytes: once "damaged or of a kind Windows does not read".
        {L"empty.png", common::kEnglish,
         L"Cannot read the picture \"" + folder / L"empty.png" + L"\": the file is empty (0 bytes)"},
        {L"empty.png", common::kUkrainian,
         L"Не вдається прочитати картинку \"" + folder / L"empty.png" + L"\": файл порожній (0 байтів)"},
        {L"empty.tga", common::kRussian,
         L"Не удаётся прочитать картинку \"" + folder / L"empty.tga" + L"\": файл пуст (0 байт)"},
        {L"deep.tga", common::kUkrainian,
         L"Не вдається прочитати картинку \"" + folder / L"deep.tga" +
             L"\": глибина 8 бітів на піксель у такій картинці не читається"},
        {L"deep.tga", common::kRussian,
         L"Не удаётся прочитать картинку \"" + folder / L"deep.tga" +
             L"\": глубина 8 бит на пиксель в такой картинке не читается"},
    };
    for (const Case& c : cases) {
        try {
            LoadPicture(folder / c.file, c.language);
            ADD_FAILURE() << Utf8(c.file) << " was read";
        } catch (const common::Error& e) {
            // substr cuts the message to the expected length. A shorter message is taken whole and
            // simply compares unequal.
            EXPECT_EQ(e.message().substr(0, c.message.size()), c.message) << Utf8(e.message());
        }
    }
}
