#include "textures/Convert.h"
#include "imaging/Dither.h"
#include "imaging/Resize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>

#include "common/Error.h"
#include "common/WorkPool.h"

using namespace imaging;
using namespace textures;

namespace {

Picture Make(int width, int height, const std::function<Rgba(int x, int y)>& pixel) {
    Picture p{.width = width, .height = height, .pixels = {}, .hasAlpha = false};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.pixels.push_back(pixel(x, y));
            p.hasAlpha = p.hasAlpha || p.pixels.back().a != 255;
        }
    }
    return p;
}

std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v & 255); }

// Far more than 256 colours: every red and green level, blue in waves.
Picture Gradient(int width, int height) {
    return Make(width, height, [&](int x, int y) {
        return Rgba{Byte(x * 255 / (width - 1)), Byte(y * 255 / (height - 1)), Byte(128 + (x ^ y) % 64), 255};
    });
}

Picture Noise(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    return Make(width, height, [&](int, int) {
        return Rgba{Byte(static_cast<int>(random())), Byte(static_cast<int>(random())),
                    Byte(static_cast<int>(random())), 255};
    });
}

size_t At(int x, int y, int width) {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

int Distance(const Rgba& p, const Rgb& q) {
    return (p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) + (p.b - q.b) * (p.b - q.b);
}

}  // namespace

TEST(TextureKinds, FollowTheNameAndTheWad) {
    struct Case {
        const wchar_t* name;
        const wchar_t* wad;
        TextureKind kind;
    };
    const Case cases[] = {
        {L"{fence", L"C:\\maps\\my.wad", TextureKind::Transparent},
        {L"!water1", L"C:\\maps\\my.wad", TextureKind::Water},
        {L"brick", L"C:\\maps\\my.wad", TextureKind::Normal},
        {L"+0lamp", L"C:\\maps\\my.wad", TextureKind::Normal},
        {L"+Alamp", L"C:\\maps\\my.wad", TextureKind::Normal},
        {L"scroll", L"C:\\maps\\my.wad", TextureKind::Normal},
        {L"~light", L"C:\\maps\\my.wad", TextureKind::Normal},
        {L"-0rand", L"C:\\maps\\my.wad", TextureKind::Normal},
        {L"bullet", L"C:\\valve\\decals.wad", TextureKind::Decal},
        {L"{blood", L"D:\\mod\\DECALS.WAD", TextureKind::Decal},
        {L"blood", L"D:decals.wad", TextureKind::Decal},
        // A slash is part of a name in Windows' own path splitting.
        {L"{blood", L"D:\\mod/decals.wad", TextureKind::Transparent},
        {L"blood", L"decals.wad", TextureKind::Decal},
        {L"blood", L"C:\\decals.wad\\other.wad", TextureKind::Normal},
        {L"blood", L"C:\\maps\\mydecals.wad", TextureKind::Normal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KindOfTexture(c.name, c.wad), c.kind) << c.name << L" in " << c.wad;
    }
}

TEST(Conversion, MipLevelsHaveHalvedSides) {
    const Texture8 texture = ConvertPicture(Gradient(64, 32), TextureKind::Normal, {});
    ASSERT_EQ(texture.levels.size(), 4u);
    EXPECT_EQ(texture.width, 64);
    EXPECT_EQ(texture.height, 32);
    for (size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(texture.levels[n].size(), static_cast<size_t>((64 >> n) * (32 >> n))) << "level " << n;
    }
    // A picture lump has level 0 alone, of any size.
    const Texture8 picture = ConvertPicture(Gradient(37, 5), TextureKind::Normal, {}, 1);
    ASSERT_EQ(picture.levels.size(), 1u);
    EXPECT_EQ(picture.levels[0].size(), 37u * 5u);
}

TEST(Conversion, RefusesWhatItCannotConvert) {
    EXPECT_THROW(ConvertPicture(Gradient(36, 32), TextureKind::Normal, {}), common::Error);  // 36 / 8 is not whole
    EXPECT_THROW(ConvertPicture(Gradient(32, 32), TextureKind::Normal, {}, 0), common::Error);
    EXPECT_THROW(ConvertPicture(Gradient(32, 32), TextureKind::Normal, {}, 5), common::Error);
    Picture shortOfPixels = Gradient(16, 16);
    shortOfPixels.pixels.pop_back();
    EXPECT_THROW(ConvertPicture(shortOfPixels, TextureKind::Normal, {}), common::Error);
    EXPECT_THROW(Resized(Gradient(16, 16), 0, 8), common::Error);
}

TEST(Conversion, PictureOfAtMost256ColoursComesOutExact) {
    // 256 colours spread over the cube, each in a 2 x 2 block, at full dithering.
    const Picture picture = Make(32, 32, [](int x, int y) {
        const int i = (y / 2) * 16 + x / 2;
        return Rgba{Byte(i * 37), Byte(i * 101 + 13), Byte(i), 255};
    });
    for (const float dither : {0.0f, 0.75f, 1.0f}) {
        ConvertSettings settings;
        settings.dither = dither;
        const Texture8 texture = ConvertPicture(picture, TextureKind::Normal, settings);
        EXPECT_TRUE(std::isinf(Psnr(picture, texture, TextureKind::Normal))) << "dither " << dither;
    }
}

TEST(Conversion, WithoutDitheringEveryPixelTakesItsNearestColour) {
    ConvertSettings settings;
    settings.dither = 0;
    const Picture picture = Noise(64, 64, 7);
    const Texture8 texture = ConvertPicture(picture, TextureKind::Normal, settings, 1);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        int nearest = INT32_MAX;
        for (const Rgb& c : texture.palette) {
            nearest = std::min(nearest, Distance(picture.pixels[i], c));
        }
        ASSERT_EQ(Distance(picture.pixels[i], texture.palette[texture.levels[0][i]]), nearest) << "pixel " << i;
    }
}

TEST(Conversion, SmoothPictureKeepsItsQuality) {
    // A faulty quantizer (empty boxes, centres off their colours) falls far below these.
    const Picture gradient = Gradient(128, 128);
    const Texture8 texture = ConvertPicture(gradient, TextureKind::Normal, {});
    EXPECT_GT(Psnr(gradient, texture, TextureKind::Normal), 33.0);
    std::set<Rgb, bool (*)(const Rgb&, const Rgb&)> distinct(
        [](const Rgb& a, const Rgb& b) { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); });
    distinct.insert(texture.palette.begin(), texture.palette.end());
    EXPECT_GT(distinct.size(), 250u);
}

TEST(Conversion, DitheringKeepsTheAverageOfAnArea) {
    // Nine greys for a smooth ramp: undithered, whole bands take one grey;
    // dithered, each small block still averages to the ramp.
    const Picture ramp = Make(256, 16, [](int x, int) { return Rgba{Byte(x), Byte(x), Byte(x), 255}; });
    const auto blockError = [&](float dither) {
        std::vector<Colour> greys;
        std::vector<std::uint8_t> indices;
        for (int i = 0; i <= 8; ++i) {
            const float v = std::min(255.0f, static_cast<float>(i * 32));
            greys.push_back({v, v, v});
            indices.push_back(static_cast<std::uint8_t>(i));
        }
        PaletteChoice choice{NearestColour(greys), indices};
        const std::vector<std::uint8_t> out = Dithered(ramp, {}, 255, choice, dither);
        double total = 0;
        for (int bx = 0; bx < 256; bx += 8) {
            double want = 0, got = 0;
            for (int y = 4; y < 12; ++y) {
                for (int x = bx; x < bx + 8; ++x) {
                    want += ramp.pixels[At(x, y, 256)].r;
                    got += greys[out[At(x, y, 256)]].r;
                }
            }
            total += std::abs(want - got) / 64;
        }
        return total / 32;
    };
    EXPECT_LT(blockError(1.0f), blockError(0.0f) / 2);
}

TEST(Conversion, MipLevelsComeFromTheTrueColourPicture) {
    // Left: a one-pixel black and white check, which halves to the grey of
    // half the light (188), not the 128 of averaged numbers. Right: every
    // grey, so the palette has that grey.
    const Picture picture = Make(64, 64, [](int x, int y) {
        if (x < 32) {
            const std::uint8_t v = (x + y) % 2 ? 255 : 0;
            return Rgba{v, v, v, 255};
        }
        const auto v = Byte((y * 32 + x - 32) / 4);
        return Rgba{v, v, static_cast<std::uint8_t>(v ^ 1), 255};
    });
    const Texture8 texture = ConvertPicture(picture, TextureKind::Normal, {});
    double sum = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 16; ++x) {
            sum += texture.palette[texture.levels[1][At(x, y, 32)]].g;
        }
    }
    EXPECT_NEAR(sum / (32 * 16), 188, 4);
}

// The preview maps level 0 alone to the palette chosen once; it must show
// what the whole conversion writes, for any dithering, and the conversion
// must give the same bytes on one worker as on several.
TEST(Conversion, PreviewAndEveryWorkerCountGiveTheSameTexture) {
    const Picture picture = Make(64, 48, [noise = Noise(64, 48, 7)](int x, int y) {
        const Rgba& n = noise.pixels[At(x, y, 64)];
        return Rgba{Byte(x * 4 + n.r % 9), Byte(y * 5 + n.g % 9), Byte((x + y) * 2 + n.b % 9),
                    static_cast<std::uint8_t>(x < 3 && y < 3 ? 0 : 255)};
    });
    for (const TextureKind kind : {TextureKind::Normal, TextureKind::Transparent, TextureKind::Water}) {
        common::SetWorkerCount(1);
        const Texture8 one = ConvertPicture(picture, kind, {});
        common::SetWorkerCount(4);
        const Texture8 many = ConvertPicture(picture, kind, {});
        common::SetWorkerCount(0);
        EXPECT_EQ(one.levels, many.levels);
        EXPECT_EQ(one.palette, many.palette);

        const PaletteOfTexture chosen = ChooseTexturePalette(picture, kind, {});
        for (const float dither : {0.0f, 0.4f, 0.75f}) {
            const Texture8 whole = ConvertPicture(picture, kind, {.dither = dither});
            const Texture8 shown = MapTexture(chosen, dither, 1);
            ASSERT_EQ(shown.levels.size(), 1u);
            EXPECT_EQ(shown.levels[0], whole.levels[0]);
            EXPECT_EQ(shown.palette, whole.palette);
        }
    }
}

// A mip level is never further from its filtered picture than the palette
// allows: a black and white checker's levels 1-3 are its flat grey, not a
// shimmer of black and white dots.
TEST(Conversion, MipLevelsOfFewColoursAreTheirFilteredColours) {
    const auto checker = [](int size) {
        return [size](int x, int y) {
            const std::uint8_t v = (x / size + y / size) % 2 ? 255 : 0;
            return Rgba{v, v, v, 255};
        };
    };
    for (const int size : {1, 2}) {
        const Picture picture = Make(64, 64, checker(size));
        for (const TextureKind kind : {TextureKind::Normal, TextureKind::Transparent}) {
            const Texture8 texture = ConvertPicture(picture, kind, {});
            for (int level = 1; level < 4; ++level) {
                const Picture filtered = Resized(picture, 64 >> level, 64 >> level);
                const std::vector<std::uint8_t>& indices = texture.levels[static_cast<size_t>(level)];
                for (size_t i = 0; i < indices.size(); ++i) {
                    const Rgba& f = filtered.pixels[i];
                    ASSERT_EQ(texture.palette[indices[i]], (Rgb{f.r, f.g, f.b}))
                        << "checker of " << size << ", level " << level << ", pixel " << i;
                }
            }
        }
    }
}

TEST(Transparent, SeeThroughPixelsTakeIndex255AndNoOtherPixelDoes) {
    const Rgb key{255, 0, 255};
    const Picture picture = Make(64, 64, [](int x, int y) {
        if ((x / 8 + y / 8) % 3 == 0) {
            return Rgba{Byte(x * 4), 0, 0, Byte(x)};  // alpha below 128 on the left
        }
        if ((x / 8 + y / 8) % 3 == 1 && y >= 32) {
            return Rgba{255, 0, 255, 255};  // the key colour
        }
        if (x == 3 && y == 1) {
            return Rgba{0, 0, 255, 255};  // blue, but seen: pure blue is not see-through here
        }
        return Rgba{Byte(x * 4), Byte(y * 4), Byte(x * y), 255};
    });
    ConvertSettings settings;
    settings.keyColour = key;
    settings.blueSeeThrough = false;
    const Texture8 texture = ConvertPicture(picture, TextureKind::Transparent, settings);
    EXPECT_EQ(texture.palette[255], (Rgb{0, 0, 255}));
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const Rgba& p = picture.pixels[i];
        const bool seeThrough = p.a < 128 || Rgb{p.r, p.g, p.b} == key;
        ASSERT_EQ(texture.levels[0][i] == 255, seeThrough) << "pixel " << i;
    }
    // The seen blue pixel has a blue of its own among the 255 others.
    EXPECT_EQ(texture.palette[texture.levels[0][1 * 64 + 3]], (Rgb{0, 0, 255}));
    // Mip levels keep holes where their area is mostly see-through.
    EXPECT_EQ(texture.levels[3][0], 255);  // the top left 8 x 8 block is see-through
    EXPECT_NE(texture.levels[3][1], 255);  // the next is seen
    EXPECT_GT(Psnr(picture, texture, TextureKind::Transparent), 28.0);
}

// Pure blue is what every '{' texture made from an 8-bit picture marks its
// holes with: see-through by default, a colour like any other when turned off.
TEST(Transparent, PureBlueIsSeeThroughUnlessTurnedOff) {
    const Picture fence = Make(16, 16, [](int x, int y) {
        if (x == 0)
            return Rgba{0, 0, 254, 255};  // nearly blue: seen
        return (x + y) % 3 == 0 ? Rgba{0, 0, 255, 255} : Rgba{120, 90, 60, 255};
    });
    for (const bool blue : {true, false}) {
        ConvertSettings settings;
        settings.blueSeeThrough = blue;
        const Texture8 texture = ConvertPicture(fence, TextureKind::Transparent, settings);
        for (size_t i = 0; i < fence.pixels.size(); ++i) {
            const Rgba& p = fence.pixels[i];
            ASSERT_EQ(texture.levels[0][i] == 255, blue && p.b == 255) << blue << " pixel " << i;
        }
    }
}

TEST(Transparent, SeenColoursOfAtMost255ComeOutExact) {
    const Picture picture = Make(32, 32, [](int x, int y) {
        const int i = y * 32 + x;
        return i % 4 == 0 ? Rgba{9, 9, 9, 0} : Rgba{Byte(i / 4 % 255 * 3), Byte(i / 4 % 255), 7, 255};
    });
    const Texture8 texture = ConvertPicture(picture, TextureKind::Transparent, {});
    EXPECT_TRUE(std::isinf(Psnr(picture, texture, TextureKind::Transparent)));
}

TEST(Water, FogColourIsTheAverageInIndex3AndIntensityIn4) {
    // Half black, half white: the average light is the grey 188.
    const Picture picture = Make(32, 32, [](int x, int) {
        const std::uint8_t v = x < 16 ? 0 : 255;
        return Rgba{v, v, v, 255};
    });
    Texture8 texture = ConvertPicture(picture, TextureKind::Water, {});
    EXPECT_EQ(texture.palette[3], (Rgb{188, 188, 188}));
    EXPECT_EQ(texture.palette[4].r, kDefaultFogIntensity);
    EXPECT_TRUE(std::isinf(Psnr(picture, texture, TextureKind::Water)));

    ConvertSettings settings;
    settings.fogColour = Rgb{10, 20, 30};
    settings.fogIntensity = 40;
    texture = ConvertPicture(Gradient(32, 32), TextureKind::Water, settings);
    EXPECT_EQ(texture.palette[3], (Rgb{10, 20, 30}));
    EXPECT_EQ(texture.palette[4].r, 40);
}

TEST(Decal, IndexIsOpacityAndTheLastEntryTheColour) {
    // A red splat whose opacity falls off to the right.
    const Picture splat = Make(32, 16, [](int x, int) { return Rgba{200, 10, 10, Byte(x * 8)}; });
    Texture8 texture = ConvertPicture(splat, TextureKind::Decal, {});
    for (int i = 0; i < 255; ++i) {
        ASSERT_EQ(texture.palette[static_cast<size_t>(i)], (Rgb{Byte(i), Byte(i), Byte(i)})) << i;
    }
    EXPECT_EQ(texture.palette[255], (Rgb{200, 10, 10}));
    for (size_t i = 0; i < splat.pixels.size(); ++i) {
        ASSERT_EQ(texture.levels[0][i], splat.pixels[i].a);
    }
    ASSERT_EQ(texture.levels.size(), 4u);
    EXPECT_EQ(texture.levels[1][0], (0 + 8) / 2);  // opacity averages, it is no light

    // Without alpha a dark mask on white: black is opaque, white is clear.
    const Picture mask = Make(16, 16, [](int x, int) { return x < 8 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255}; });
    texture = ConvertPicture(mask, TextureKind::Decal, {});
    EXPECT_EQ(texture.levels[0][0], 255);
    EXPECT_EQ(texture.levels[0][15], 0);

    // Pure blue would make the game draw it as a see-through texture instead.
    const Picture blue = Make(16, 16, [](int, int) { return Rgba{0, 0, 255, 255}; });
    EXPECT_EQ(ConvertPicture(blue, TextureKind::Decal, {}).palette[255], (Rgb{0, 0, 254}));
}

TEST(Resize, KeepsAFlatColourFlat) {
    for (int v = 0; v < 256; v += 5) {
        const Rgba colour{Byte(v), Byte(255 - v), Byte(v / 2), 255};
        const Picture flat = Make(48, 20, [&](int, int) { return colour; });
        for (const auto& [w, h] : {std::pair{24, 10}, {7, 3}, {100, 41}, {1, 1}}) {
            const Picture resized = Resized(flat, w, h);
            ASSERT_EQ(resized.pixels.size(), static_cast<size_t>(w * h));
            for (const Rgba& p : resized.pixels) {
                ASSERT_EQ(p, colour) << v << " to " << w << " x " << h;
            }
        }
    }
}

TEST(Resize, AveragesLightAndLeavesSeeThroughColourOut) {
    const Picture blackWhite = Make(2, 1, [](int x, int) {
        const std::uint8_t v = x ? 255 : 0;
        return Rgba{v, v, v, 255};
    });
    EXPECT_EQ(Resized(blackWhite, 1, 1).pixels[0], (Rgba{188, 188, 188, 255}));

    // A see-through black pixel beside a seen green one: green, half covered.
    const Picture edge = Make(2, 1, [](int x, int) { return x ? Rgba{0, 200, 0, 255} : Rgba{0, 0, 0, 0}; });
    const Picture half = Resized(edge, 1, 1);
    EXPECT_EQ(half.pixels[0], (Rgba{0, 200, 0, 128}));
    EXPECT_TRUE(half.hasAlpha);
}
