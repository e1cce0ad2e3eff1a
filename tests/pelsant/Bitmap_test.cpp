#include "wadscript/Bitmap.h"

#include <gtest/gtest.h>

#include "BitmapFiles.h"
#include "common/Error.h"
#include "tests/support/TestSupport.h"

using namespace wadscript;
using pelsant_test::BmpShape;
using pelsant_test::MakeBmp;
using pelsant_test::MakeRle;

TEST(BitmapSize, IsReadFromEveryHeaderKind) {
    struct Case {
        BmpShape shape;
        std::int32_t width, height;
    };
    const Case cases[] = {
        {{.width = 64, .height = 32}, 64, 32},
        {{.width = 128, .height = -16}, 128, 16},  // top-down
        {{.width = 3, .height = 5, .bits = 8}, 3, 5},
        {{.width = 7, .height = 1, .bits = 1}, 7, 1},
        {{.width = 5, .height = 3, .bits = 4}, 5, 3},
        {{.width = 20, .height = 10, .bits = 16, .headerSize = 12}, 20, 10},
        {{.width = 256, .height = -256, .bits = 32, .headerSize = 124}, 256, 256},
        {{.width = 9, .height = 9, .bits = 32, .headerSize = 108, .compression = 3}, 9, 9},
    };
    for (const Case& c : cases) {
        const auto size = ParseBitmap(MakeBmp(c.shape));
        ASSERT_TRUE(size) << c.width << "x" << c.height;
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
}

TEST(BitmapSize, TellsHowThePixelsAreStored) {
    struct Case {
        std::string bytes;
        BitmapFormat format;
    };
    const Case cases[] = {
        {MakeBmp({.bits = 8}), {}},
        {MakeBmp({.height = -32, .bits = 24}), {.bitsPerPixel = 24, .topDown = true}},
        {MakeBmp({.bits = 16, .headerSize = 12}), {.headerSize = 12, .bitsPerPixel = 16}},
        {MakeBmp({.bits = 32, .headerSize = 124, .compression = 3}),
         {.headerSize = 124, .bitsPerPixel = 32, .compression = 3}},
        {MakeRle(64, 8, 8), {.compression = 1}},
        {MakeRle(20, 4, 4), {.bitsPerPixel = 4, .compression = 2}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto info = ParseBitmap(cases[i].bytes);
        ASSERT_TRUE(info) << "case " << i;
        const BitmapFormat& f = info->format;
        const BitmapFormat& expected = cases[i].format;
        EXPECT_EQ(f.headerSize, expected.headerSize) << "case " << i;
        EXPECT_EQ(f.bitsPerPixel, expected.bitsPerPixel) << "case " << i;
        EXPECT_EQ(f.compression, expected.compression) << "case " << i;
        EXPECT_EQ(f.topDown, expected.topDown) << "case " << i;
    }
}

// Cut short anywhere in its pixels, a coded bitmap is as damaged as a plain
// one; without only its end-of-bitmap code every row is still there.
TEST(BitmapSize, RefusesRunLengthCodedPixelsCutShort) {
    for (const std::uint16_t bits : {std::uint16_t{8}, std::uint16_t{4}}) {
        const std::string whole = MakeRle(64, 8, bits);
        ASSERT_TRUE(ParseBitmap(whole)) << bits;
        EXPECT_TRUE(ParseBitmap(whole.substr(0, whole.size() - 2))) << bits;
        const size_t pixels = whole.size() - (14 + 40 + (4u << bits));
        for (const size_t cut : {size_t{3}, size_t{5}, pixels / 2, pixels - 1})
            EXPECT_FALSE(ParseBitmap(whole.substr(0, whole.size() - cut))) << bits << " bits, " << cut << " cut";
    }
    // A run-length code for the other depth is no bitmap either.
    std::string wrongDepth = MakeRle(64, 8, 8);
    wrongDepth[14 + 14] = 4;
    EXPECT_FALSE(ParseBitmap(wrongDepth));
}

TEST(BitmapSize, RefusesWhatIsNoReadableBitmap) {
    std::string wrongMagic = MakeBmp({});
    wrongMagic[0] = 'P';
    std::string truncated = MakeBmp({.width = 64, .height = 64});
    truncated.resize(truncated.size() - 1);
    std::string noPlanes = MakeBmp({});
    noPlanes[14 + 12] = 0;
    std::string negativeWidth = MakeBmp({.width = 4, .height = 4});
    negativeWidth.replace(18, 4, "\xFC\xFF\xFF\xFF");  // -4
    std::string pixelsOutside = MakeBmp({});
    pixelsOutside[10] = '\xFF';
    const std::string cases[] = {
        "",
        "BM",
        "hello, this is a text file with enough bytes to look at its headers",
        wrongMagic,
        truncated,
        noPlanes,
        pixelsOutside,
        MakeBmp({.width = 0, .height = 4}),
        negativeWidth,
        MakeBmp({.width = 4, .height = 0}),
        MakeBmp({.bits = 3}),
        MakeBmp({.headerSize = 20}),
        MakeBmp({.compression = 4}),  // a JPEG inside
        MakeBmp({}).substr(0, 30),
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FALSE(ParseBitmap(cases[i])) << "case " << i;
}

TEST(BitmapSize, FileErrorsNameTheFile) {
    testing_support::TempFolder folder(L"Текстури");
    const std::wstring good = folder / L"Цегла.bmp";
    testing_support::WriteBytes(good, MakeBmp({.width = 16, .height = -8}));
    EXPECT_EQ(ReadBitmap(good).height, 8);

    const std::wstring text = folder / L"notes.bmp";
    testing_support::WriteBytes(text, "not a picture at all, only words in a file");
    for (const std::wstring& path : {text, folder / L"missing.bmp"}) {
        try {
            ReadBitmap(path);
            ADD_FAILURE() << "no error";
        } catch (const common::Error& e) {
            EXPECT_NE(e.message().find(L"\"" + path + L"\""), std::wstring::npos) << testing_support::Utf8(e.message());
        }
    }
}
