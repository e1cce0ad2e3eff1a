#include "imaging/PngFile.h"

#include <gtest/gtest.h>

#include "common/Error.h"

using namespace imaging;

namespace {

// 5 x 3, every index its own colour and alpha; entry 255 fully see-through.
IndexedPicture Sample() {
    IndexedPicture picture{.width = 5, .height = 3, .indices = {}, .palette = {}};
    for (size_t i = 0; i < 256; ++i)
        picture.palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                              static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i == 255 ? 0 : 255 - i % 4)};
    for (int i = 0; i < 15; ++i)
        picture.indices.push_back(static_cast<std::uint8_t>(i == 14 ? 255 : i * 17));
    return picture;
}

}  // namespace

// What is written is read back to the same pixels, alpha included, both
// as true colour and through a palette.
TEST(PngFile, WrittenPicturesReadBackToTheSamePixels) {
    const IndexedPicture indexed = Sample();
    const Picture expected = Expanded(indexed);
    for (const std::string& bytes : {EncodePng(indexed), EncodePng(expected)}) {
        ASSERT_EQ(bytes.substr(1, 3), "PNG");
        const Picture read = DecodePicture(bytes, L"C:\\out\\sample.png");
        EXPECT_EQ(read.width, 5);
        EXPECT_EQ(read.height, 3);
        EXPECT_EQ(read.pixels, expected.pixels);
        EXPECT_TRUE(read.hasAlpha);
    }
}

TEST(PngFile, PixelsThatDoNotFillThePictureAreRefused) {
    IndexedPicture indexed = Sample();
    indexed.indices.pop_back();
    EXPECT_THROW(EncodePng(indexed), common::Error);
    Picture picture{.width = 2, .height = 2, .pixels = {{}, {}, {}}, .hasAlpha = false};
    EXPECT_THROW(EncodePng(picture), common::Error);
}
