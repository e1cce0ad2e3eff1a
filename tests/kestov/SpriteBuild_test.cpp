/*
 * Turns small pictures made in memory into sprites and checks the stored indices, palettes,
 * origins and intervals. Where only the look matters, Shown maps the indices through the palette
 * as the format draws it, so a test does not depend on the order of the palette. Other tests go
 * the opposite way, from a sprite to single pictures or a sheet and back again, or check the steps
 * before building: decoding an animation and grouping file names into sprites. Refusals come as
 * common::Error, whose text is compared directly or through ErrorOf.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SpriteBuild.h"
#include "SpriteFixtures.h"
#include "SpriteFolder.h"
#include "common/Error.h"
#include "imaging/Animation.h"
#include "imaging/PngFile.h"
#include "tests/support/TestSupport.h"
#include "textures/SpriteRules.h"

using namespace spriteattr;
using imaging::Picture;
using imaging::Rgba;
using testing_support::Utf8;

namespace {

Picture PictureOf(int width, int height, std::vector<Rgba> pixels) {
    Picture p{.width = width, .height = height, .pixels = std::move(pixels)};
    // The flag is worked out from the pixels, so one pixel below 255 is enough to set it. It reads
    // p.pixels because the parameter has been moved from by now.
    p.hasAlpha = std::any_of(p.pixels.begin(), p.pixels.end(), [](const Rgba& q) { return q.a != 255; });
    return p;
}

// Each picture becomes a source of its own with a single frame. A delay of 0 stands for no timing
// of its own, in which case a group falls back to the interval in the settings.
std::vector<SpriteSource> Sources(const std::vector<Picture>& pictures, int delayMs = 0) {
    std::vector<SpriteSource> sources;
    for (const Picture& p : pictures)
        sources.push_back({L"pic.png", {{p, delayMs}}});
    return sources;
}

// What the game shows of every pixel of every picture.
std::vector<Rgba> Shown(const spr::Sprite& sprite) {
    // The format decides how a palette entry is drawn, including its alpha. The result is one flat
    // list in the order of entries, frames and pixels, so a test can find a picture by counting
    // pixels.
    const auto drawn = textures::DrawnColours(sprite.palette, sprite.format);
    std::vector<Rgba> shown;
    for (const spr::FrameEntry& entry : sprite.entries)
        for (const spr::Frame& frame : entry.frames)
            for (const std::uint8_t index : frame.pixels)
                shown.push_back(drawn[index]);
    return shown;
}

// An empty result means that no common::Error was thrown. Exceptions of other types pass through
// and fail the test.
std::wstring ErrorOf(const std::function<void()>& act) {
    try {
        act();
    } catch (const common::Error& e) {
        return e.message();
    }
    return L"";
}

}  // namespace

TEST(SpriteBuild, EachFormatStoresWhatTheGameDraws) {
    // Two opaque pixels, one of them in the key colour, one at alpha 100, below the limit of 128,
    // and one fully see-through: each tells the formats apart in a different way.
    const Picture picture = PictureOf(2, 2, {{255, 0, 0, 255}, {0, 0, 255, 255}, {10, 200, 30, 100}, {40, 50, 60, 0}});
    struct Case {
        spr::TextureFormat format;
        std::optional<imaging::Rgb> key;
        std::vector<Rgba> shown;
    };
    // Darkened parts are rounded down: for the third pixel 10 × 100 / 255 = 3.9 gives 3, 200 gives
    // 78 and 30 gives 11. In alpha test a see-through pixel comes out as the key blue with alpha
    // 0, whatever its colour was, and without a key colour an opaque blue pixel stays visible.
    const Case cases[] = {
        // Alpha darkens towards black, which additive adds as nothing.
        {spr::TextureFormat::Normal, kKeyBlue, {{255, 0, 0, 255}, {0, 0, 255, 255}, {3, 78, 11, 255}, {0, 0, 0, 255}}},
        {spr::TextureFormat::Additive,
         kKeyBlue,
         {{255, 0, 0, 255}, {0, 0, 255, 255}, {3, 78, 11, 255}, {0, 0, 0, 255}}},
        // The pure blue key and alpha below 128 are see-through.
        {spr::TextureFormat::AlphaTest, kKeyBlue, {{255, 0, 0, 255}, {0, 0, 255, 0}, {0, 0, 255, 0}, {0, 0, 255, 0}}},
        {spr::TextureFormat::AlphaTest,
         std::nullopt,
         {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 0}, {0, 0, 255, 0}}},
    };
    for (const Case& c : cases) {
        SpriteSettings settings;
        settings.format = c.format;
        settings.keyColour = c.key;
        // Four colours fit into the palette, so without dithering each pixel must come out exactly
        // and the lists can be compared for equality.
        settings.dither = false;
        const spr::Sprite sprite = BuildSprite(Sources({picture}), settings, L"s.spr");
        EXPECT_EQ(sprite.format, c.format);
        EXPECT_EQ(Shown(sprite), c.shown) << static_cast<int>(c.format);
    }
}

TEST(SpriteBuild, IndexAlphaTakesOpacityFromAlphaOrBrightness) {
    SpriteSettings settings;
    settings.format = spr::TextureFormat::IndexAlpha;
    const spr::Sprite fromAlpha = BuildSprite(
        Sources({PictureOf(4, 1, {{255, 128, 0, 0}, {255, 128, 0, 64}, {255, 128, 0, 200}, {255, 128, 0, 255}})}),
        settings, L"s.spr");
    // In this format the index is the opacity itself: alpha 64 is stored as index 64. The colour
    // is kept once, in palette entry 255, while entry 100 is simply grey 100.
    EXPECT_EQ(fromAlpha.entries[0].frames[0].pixels, (std::vector<std::uint8_t>{0, 64, 200, 255}));
    EXPECT_EQ(fromAlpha.palette[255], (spr::Colour{255, 128, 0}));
    EXPECT_EQ(fromAlpha.palette[100], (spr::Colour{100, 100, 100}));
    // CheckPalette returns something only when it has an objection to the palette, so a false
    // result is the good one.
    EXPECT_FALSE(textures::CheckPalette(fromAlpha, spr::TextureFormat::IndexAlpha));

    // No alpha: a light mask on black, drawn in white unless a colour is set.
    const Picture mask = PictureOf(3, 1, {{0, 0, 0, 255}, {90, 90, 90, 255}, {255, 255, 255, 255}});
    EXPECT_EQ(BuildSprite(Sources({mask}), settings, L"s.spr").palette[255], (spr::Colour{255, 255, 255}));
    // Setting a colour changes only what entry 255 holds; the indices still come from the
    // brightness, so grey 90 stays index 90.
    settings.colour = imaging::Rgb{1, 2, 3};
    const spr::Sprite coloured = BuildSprite(Sources({mask}), settings, L"s.spr");
    EXPECT_EQ(coloured.entries[0].frames[0].pixels, (std::vector<std::uint8_t>{0, 90, 255}));
    EXPECT_EQ(coloured.palette[255], (spr::Colour{1, 2, 3}));
}

TEST(SpriteBuild, FramesAndHeaderFollowThePictures) {
    const Picture wide = PictureOf(5, 2, std::vector<Rgba>(10, Rgba{1, 2, 3, 255}));
    const Picture tall = PictureOf(2, 6, std::vector<Rgba>(12, Rgba{9, 8, 7, 255}));
    SpriteSettings settings;
    settings.type = spr::Type::Oriented;
    const spr::Sprite centred = BuildSprite(Sources({wide, tall}), settings, L"s.spr");
    EXPECT_EQ(centred.type, spr::Type::Oriented);
    ASSERT_EQ(centred.entries.size(), 2u);
    EXPECT_FALSE(centred.entries[0].group);
    // The default origin is the middle, with the half rounded down and x negated: a width of 5
    // gives -2 and a height of 2 gives 1; the tall picture gives -1 and 3.
    EXPECT_EQ(centred.entries[0].frames[0].originX, -2);
    EXPECT_EQ(centred.entries[0].frames[0].originY, 1);
    EXPECT_EQ(centred.entries[1].frames[0].originX, -1);
    EXPECT_EQ(centred.entries[1].frames[0].originY, 3);
    // Each side has its own maximum, so the two may come from different pictures: the width from
    // the wide one, the height from the tall one.
    EXPECT_EQ(centred.maxWidth, 5);
    EXPECT_EQ(centred.maxHeight, 6);
    // Half the largest sides' diagonal: sqrt(2.5² + 3²) = sqrt(15.25).
    EXPECT_FLOAT_EQ(centred.boundingRadius, 3.9051249f);

    // A given origin counts from the top left of each picture and is stored with x negated, so (4,
    // 1) becomes -4 and 1. It holds for the second picture too, although that is only 2 pixels
    // wide.
    settings.origin = Point{4, 1};
    settings.group = true;
    settings.interval = 0.25f;
    const spr::Sprite grouped = BuildSprite(Sources({wide, tall}), settings, L"s.spr");
    ASSERT_EQ(grouped.entries.size(), 1u);
    EXPECT_TRUE(grouped.entries[0].group);
    // Intervals are stored as running end times and not as lengths: two pictures of 0.25 s give
    // 0.25 and 0.5. The GIF delays of 40 ms below add up in the same way and win over the
    // interval, which is still set.
    EXPECT_EQ(grouped.entries[0].intervals, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(grouped.entries[0].frames[1].originX, -4);
    EXPECT_EQ(grouped.entries[0].frames[1].originY, 1);
    // A GIF's own delays time its group.
    const spr::Sprite gif = BuildSprite(Sources({wide, tall}, 40), settings, L"s.spr");
    EXPECT_EQ(gif.entries[0].intervals, (std::vector<float>{0.04f, 0.08f}));
}

TEST(SpriteBuild, AnAnimationIsNotDitheredUnlessAsked) {
    // A smooth gradient of more colours than a palette holds.
    std::vector<Rgba> pixels;
    // Each of the 4096 pixels has a colour of its own, against 256 palette entries. The largest
    // value is 252, so none of the casts wraps.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            pixels.push_back({static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                              static_cast<std::uint8_t>((x + y) * 2), 255});
    const Picture gradient = PictureOf(64, 64, pixels);
    // Whole files are compared, since dithering may show in the palette or in the indices. An
    // empty option leaves the choice to the builder, which dithers one picture but not two.
    const auto build = [&](size_t pictures, std::optional<bool> dither) {
        SpriteSettings settings;
        settings.dither = dither;
        return spr::SpriteBytes(BuildSprite(Sources(std::vector<Picture>(pictures, gradient)), settings, L"s.spr"));
    };
    EXPECT_TRUE(build(2, std::nullopt) == build(2, false));
    EXPECT_TRUE(build(1, std::nullopt) == build(1, true));
    // Shows that dithering does change this gradient; if it did not, the two checks above would
    // pass whatever the builder chose.
    EXPECT_FALSE(build(1, true) == build(1, false));
}

TEST(SpriteBuild, SheetsAreCutRowByRow) {
    std::vector<Rgba> pixels;
    // The integer divisions give each tile of 3 by 2 one flat colour: red tells its column and
    // green its row.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            pixels.push_back({static_cast<std::uint8_t>(x / 3 * 100), static_cast<std::uint8_t>(y / 2 * 100), 0, 255});
    SpriteSettings settings;
    settings.tile = Size{3, 2};
    const spr::Sprite sprite = BuildSprite(Sources({PictureOf(6, 4, pixels)}), settings, L"s.spr");
    ASSERT_EQ(sprite.entries.size(), 4u);
    const std::vector<Rgba> shown = Shown(sprite);
    // A tile has 6 pixels, so tile * 6 is the first pixel of each. Tile 1 must be the upper right
    // one with red 100, and tile 2 the lower left one with green 100.
    for (size_t tile = 0; tile < 4; ++tile)
        EXPECT_EQ(shown[tile * 6],
                  (Rgba{static_cast<std::uint8_t>(tile % 2 * 100), static_cast<std::uint8_t>(tile / 2 * 100), 0, 255}))
            << tile;

    // The height still divides evenly but 6 is no multiple of 4; the sheet is refused rather than
    // cut with a rest left over.
    settings.tile = Size{4, 2};
    EXPECT_EQ(ErrorOf([&] { BuildSprite(Sources({PictureOf(6, 4, pixels)}), settings, L"s.spr"); }),
              L"\"pic.png\" is 6 × 4 pixels, which tiles of 4×2 do not fill");
}

TEST(SpriteBuild, RefusesWhatTheGameDoesNotDraw) {
    // Both cases lie one past their limit, 513 pixels and 1001 pictures, and are tiny otherwise,
    // so that no other limit is met first. The first message names the picture, the second the
    // sprite.
    EXPECT_EQ(ErrorOf([] { BuildSprite(Sources({PictureOf(513, 1, std::vector<Rgba>(513))}), {}, L"big.spr"); }),
              L"\"pic.png\" is 513 × 1 pixels; the game draws sprites of at most 512 pixels a side");
    EXPECT_EQ(ErrorOf([] { BuildSprite(Sources(std::vector<Picture>(1001, PictureOf(1, 1, {{}}))), {}, L"long.spr"); }),
              L"\"long.spr\" would have 1001 pictures; Kestov makes at most 1000");
}

TEST(SpriteBuild, GifFramesAreLaidOnTheCanvasAndDisposed) {
    using sprite_fixtures::GifFrame;
    // Colours: 0 black, 1 red, 2 green, 3 blue.
    const std::string gif =
        sprite_fixtures::GifFile(3, 2, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF},
                                 {GifFrame{0, 0, 3, 2, {1, 1, 1, 1, 1, 1}, 5, 1, -1},
                                  // Green over the middle top, blue see-through: it keeps the red; then
                                  // cleared back to see-through.
                                  GifFrame{1, 0, 2, 1, {2, 3}, 20, 2, 3}, GifFrame{0, 1, 1, 1, {3}, 0, 1, -1}});
    const auto frames = imaging::DecodeAnimation(gif, L"anim.gif");
    ASSERT_EQ(frames.size(), 3u);
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, clear{0, 0, 0, 0};
    // Each decoded frame is the whole canvas as it looks at that moment, not just the rectangle
    // that the file stores, so each list has 3 × 2 pixels.
    EXPECT_EQ(frames[0].picture.pixels, (std::vector<Rgba>{red, red, red, red, red, red}));
    EXPECT_EQ(frames[1].picture.pixels, (std::vector<Rgba>{red, green, red, red, red, red}));
    // The second frame's disposal clears its whole rectangle, the two right pixels of the top row,
    // including the one where red had shown through. The blue pixel is then laid on the lower
    // left, and the rest of the first frame remains.
    EXPECT_EQ(frames[2].picture.pixels, (std::vector<Rgba>{red, clear, clear, blue, red, red}));
    EXPECT_TRUE(frames[2].picture.hasAlpha);
    // Browsers show delays below 2 hundredths at 100 ms.
    EXPECT_EQ(frames[0].delayMs, 50);
    // Hundredths of a second become milliseconds, 20 giving 200. The third frame asks for 0 and is
    // raised to 100.
    EXPECT_EQ(frames[1].delayMs, 200);
    EXPECT_EQ(frames[2].delayMs, 100);
    // Any other picture is one frame.
    EXPECT_EQ(imaging::DecodeAnimation(imaging::EncodePng(frames[1].picture), L"still.png").size(), 1u);
}

TEST(SpriteBuild, PicturesOfASpriteMakeTheSameSpriteAgain) {
    std::vector<Rgba> pixels;
    // Alpha rises from 3 to 255 and passes 128 between the pixels 31 and 32, so each format gets
    // pixels on both sides of the alpha-test limit.
    for (int i = 0; i < 64; ++i)
        pixels.push_back({static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(255 - i * 3),
                          static_cast<std::uint8_t>(i * i % 256), static_cast<std::uint8_t>(i * 4 + 3)});
    const Picture picture = PictureOf(8, 8, pixels);
    for (std::uint32_t f = 0; f < spr::kTextureFormatCount; ++f) {
        SpriteSettings settings;
        settings.format = static_cast<spr::TextureFormat>(f);
        const spr::Sprite first = BuildSprite(Sources({picture, picture}), settings, L"s.spr");
        std::vector<SpriteSource> again;
        // Going through PNG bytes tests that palette and transparency survive a real save and
        // load, not just a copy in memory.
        for (const imaging::IndexedPicture& p : SpritePictures(first))
            again.push_back(
                {L"back.png", {{imaging::DecodeAnimation(imaging::EncodePng(p), L"back.png")[0].picture, 0}}});
        const spr::Sprite second = BuildSprite(again, settings, L"s.spr");
        // The drawn colours are compared and not the indices, as a rebuilt palette may hold the
        // same colours in another order.
        EXPECT_EQ(Shown(second), Shown(first)) << f;

        // The sheet, cut again, too.
        settings.tile = Size{8, 8};
        const imaging::IndexedPicture sheet = SpriteSheet(first, L"s.spr");
        // Two pictures of 8 pixels side by side. The tile size set above cuts them apart again.
        EXPECT_EQ(sheet.width, 16);
        const spr::Sprite fromSheet = BuildSprite(
            {{L"sheet.png", {{imaging::DecodeAnimation(imaging::EncodePng(sheet), L"sheet.png")[0].picture, 0}}}},
            settings, L"s.spr");
        EXPECT_EQ(Shown(fromSheet), Shown(first)) << f;
    }
}

// A sprite the reader takes: one wide frame and 8192 of one pixel, whose
// sheet is 2^32 + 2^19 pixels wide, a width that wraps in 32 bits.
TEST(SpriteBuild, ASheetTooLargeForAPictureIsRefused) {
    spr::Sprite sprite;
    sprite.entries.push_back({.group = false, .intervals = {}, .frames = {{.width = 1 << 19, .height = 1}}});
    // The pixel count is made to agree with the frame's size, so that the width of the sheet is
    // the only thing to refuse.
    sprite.entries[0].frames[0].pixels.resize(1 << 19);
    for (int n = 0; n < 8192; ++n)
        sprite.entries.push_back(
            {.group = false, .intervals = {}, .frames = {{.width = 1, .height = 1, .pixels = {7}}}});
    try {
        SpriteSheet(sprite, L"C:\\wide.spr");
        FAIL() << "a sheet wider than a picture can be was made";
    } catch (const common::Error& e) {
        EXPECT_NE(e.message().find(L"C:\\wide.spr"), std::wstring::npos) << Utf8(e.message());
        // There are 8193 cells, each as wide as the widest picture: 8193 × 524288 = 4295491584.
        // Seeing this number in the message shows that the width did not wrap to 524288.
        EXPECT_NE(e.message().find(L"4295491584"), std::wstring::npos) << Utf8(e.message());
    }
    // Pictures of different sizes each sit at the top left of their cell.
    spr::Sprite fits;
    fits.entries.push_back({.group = false, .intervals = {}, .frames = {{.width = 2, .height = 1, .pixels = {1, 2}}}});
    fits.entries.push_back({.group = false, .intervals = {}, .frames = {{.width = 1, .height = 2, .pixels = {3, 4}}}});
    const imaging::IndexedPicture sheet = SpriteSheet(fits, L"fits.spr");
    EXPECT_EQ(sheet.width, 4);
    EXPECT_EQ(sheet.height, 2);
    // The cell is the largest width by the largest height, here 2 × 2, and index 0 fills what a
    // picture leaves free. The rows are therefore 1 2 3 0 and 0 0 4 0.
    EXPECT_EQ(sheet.indices, (std::vector<std::uint8_t>{1, 2, 3, 0, 0, 0, 4, 0}));
}

TEST(SpriteBuild, NumberedPicturesMakeOneSprite) {
    struct Case {
        std::vector<std::wstring> files;
        std::vector<SpritePlan> plans;
    };
    // Pictures are ordered by number and not as text, which would put fire10 before fire2. A "_"
    // or "-" before the number is dropped from the name, names are matched without regard to case,
    // and the plans come sorted by name. Names that are nothing but a number have no common part
    // and stay separate.
    const Case cases[] = {
        {{L"fire10.png", L"fire2.png", L"fire1.png"}, {{L"fire", {L"fire1.png", L"fire2.png", L"fire10.png"}}}},
        {{L"smoke_01.tga", L"smoke_02.tga", L"logo.png"},
         {{L"logo", {L"logo.png"}}, {L"smoke", {L"smoke_01.tga", L"smoke_02.tga"}}}},
        // A single numbered picture keeps its whole name.
        {{L"gun1.png", L"Flash-1.gif", L"flash-2.gif"},
         {{L"Flash", {L"Flash-1.gif", L"flash-2.gif"}}, {L"gun1", {L"gun1.png"}}}},
        {{L"123.png", L"456.png"}, {{L"123", {L"123.png"}}, {L"456", {L"456.png"}}}},
    };
    for (const Case& c : cases) {
        const std::vector<SpritePlan> plans = PlanSprites(c.files);
        // The loop below indexes both lists by the same number, so a difference in size has to end
        // the test here.
        ASSERT_EQ(plans.size(), c.plans.size()) << Utf8(c.files[0]);
        for (size_t i = 0; i < plans.size(); ++i) {
            EXPECT_EQ(plans[i].name, c.plans[i].name) << Utf8(c.files[0]);
            EXPECT_EQ(plans[i].pictures, c.plans[i].pictures) << Utf8(c.files[0]);
        }
    }
}
