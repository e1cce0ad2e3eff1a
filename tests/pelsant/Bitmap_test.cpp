#include "wadscript/Bitmap.h"

#include <gtest/gtest.h>

#include "BitmapFiles.h"
#include "common/Error.h"
#include "tests/support/TestSupport.h"

using namespace wadscript;
using pelsant_test::BmpShape;
using pelsant_test::MakeBmp;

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
        const auto size = ParseBitmapSize(MakeBmp(c.shape));
        ASSERT_TRUE(size) << c.width << "x" << c.height;
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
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
        EXPECT_FALSE(ParseBitmapSize(cases[i])) << "case " << i;
}

TEST(BitmapSize, FileErrorsNameTheFile) {
    testing_support::TempFolder folder(L"Текстури");
    const std::wstring good = folder / L"Цегла.bmp";
    testing_support::WriteBytes(good, MakeBmp({.width = 16, .height = -8}));
    EXPECT_EQ(ReadBitmapSize(good).height, 8);

    const std::wstring text = folder / L"notes.bmp";
    testing_support::WriteBytes(text, "not a picture at all, only words in a file");
    for (const std::wstring& path : {text, folder / L"missing.bmp"}) {
        try {
            ReadBitmapSize(path);
            ADD_FAILURE() << "no error";
        } catch (const common::Error& e) {
            EXPECT_NE(e.message().find(L"\"" + path + L"\""), std::wstring::npos) << testing_support::Utf8(e.message());
        }
    }
}
