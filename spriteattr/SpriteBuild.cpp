/*
 * Builds a sprite from pictures and turns a sprite back into indexed pictures or one sheet.
 * Building cuts sheets into tiles, checks the limits, then makes one palette for all pictures
 * together with a list of indices per picture, and last wraps these as frames. The texture format
 * decides the middle step: index-alpha stores opacities over a grey ramp, the other formats choose
 * colours and map pixels to them. Pictures, index lists and GIF delays are matched by position, so
 * their order must stay the same from the first step to the last.
 */
#include "SpriteBuild.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Texts.h"
#include "common/Error.h"
#include "common/FillText.h"
#include "common/SharedTexts.h"
#include "imaging/Dither.h"
#include "imaging/Quantize.h"
#include "textures/SpriteRules.h"

namespace spriteattr {
namespace {

using imaging::Picture;
using imaging::Rgb;
using imaging::Rgba;

// Red in the high byte, so that sorting these values orders by red, then green, then blue: 1, 2, 3
// gives 0x010203. Alpha is left out, and two pixels that differ only in opacity count as the same
// colour.
std::uint32_t Packed(const Rgba& p) { return (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b; }

// The pictures in order, sheets cut into their tiles.
std::vector<Picture> Pictures(const std::vector<SpriteSource>& sources, const SpriteSettings& settings,
                              const LanguageTexts& texts) {
    std::vector<Picture> pictures;
    for (const SpriteSource& source : sources) {
        for (const imaging::AnimationFrame& frame : source.frames) {
            const Picture& sheet = frame.picture;
            if (!settings.tile) {
                pictures.push_back(sheet);
                continue;
            }
            const Size tile = *settings.tile;
            // The sizes are tested for zero and below first, since the remainder by zero that
            // follows would be undefined. A sheet must divide evenly: 64×32 with 32×32 tiles gives
            // two pictures, while 70×32 is refused.
            if (tile.width <= 0 || tile.height <= 0 || sheet.width % tile.width != 0 || sheet.height % tile.height != 0)
                throw common::Error(common::FillText(
                    texts.tileMisfit, {source.file, std::to_wstring(sheet.width), std::to_wstring(sheet.height),
                                       std::to_wstring(tile.width) + L"×" + std::to_wstring(tile.height)}));
            // Tiles go left to right, then down, and this becomes the frame order.
            for (int top = 0; top < sheet.height; top += tile.height)
                for (int left = 0; left < sheet.width; left += tile.width) {
                    Picture& piece = pictures.emplace_back(Picture{.width = tile.width, .height = tile.height});
                    piece.pixels.reserve(static_cast<size_t>(tile.width) * static_cast<size_t>(tile.height));
                    for (int y = top; y < top + tile.height; ++y) {
                        const auto row = sheet.pixels.begin() + static_cast<std::ptrdiff_t>(y) * sheet.width + left;
                        piece.pixels.insert(piece.pixels.end(), row, row + tile.width);
                    }
                    // Worked out anew for the tile: a sheet with see-through parts can hold tiles
                    // that are fully opaque, and Opacities reads this flag.
                    piece.hasAlpha =
                        std::any_of(piece.pixels.begin(), piece.pixels.end(), [](const Rgba& p) { return p.a != 255; });
                }
        }
    }
    return pictures;
}

// Runs after the cutting, so the limits apply to tiles and not to the sheets they came from. A
// count or side equal to the limit still passes.
void CheckLimits(const std::vector<SpriteSource>& sources, const std::vector<Picture>& pictures,
                 const std::wstring& name, const LanguageTexts& texts) {
    if (pictures.size() > static_cast<size_t>(textures::kMaxSpritePictures))
        throw common::Error(common::FillText(texts.tooManyFrames, {name, std::to_wstring(pictures.size()),
                                                                   std::to_wstring(textures::kMaxSpritePictures)}));
    for (const Picture& p : pictures)
        if (p.width > textures::kMaxSpriteSide || p.height > textures::kMaxSpriteSide) {
            // The file the picture came from, or the sprite for a tile.
            const std::wstring& file = sources.size() == 1 ? sources[0].file : name;
            throw common::Error(
                common::FillText(texts.tooWide, {file, std::to_wstring(p.width), std::to_wstring(p.height),
                                                 std::to_wstring(textures::kMaxSpriteSide)}));
        }
}

// The colours the pixels use, each once, in the order of their values, and
// black after them. The sprite's pictures, built again, then give the same
// palette and indices: they hold no more colours than the palette, which
// the quantizer takes exactly and this puts in the same order.
void InOrder(std::vector<std::vector<std::uint8_t>>& indices, spr::Palette& palette, bool alphaTest) {
    // Collected from the pixels and not from the palette, so that entries no pixel uses drop out.
    // With alpha-test the last index marks see-through pixels, and its colour must not be mixed in
    // with the seen ones.
    std::vector<std::uint32_t> used;
    for (const std::vector<std::uint8_t>& picture : indices)
        for (const std::uint8_t index : picture)
            if (!alphaTest || index != textures::kLastIndex)
                used.push_back((std::uint32_t{palette[index].r} << 16) | (std::uint32_t{palette[index].g} << 8) |
                               palette[index].b);
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    // Old index to new index. With red at 0 and blue at 1, both used, the sorted values are
    // 0x0000FF and 0xFF0000, so 0 becomes 1 and 1 becomes 0. Palette entries of equal colour land
    // on the same new index. An unused entry gets a position that means nothing, but no pixel
    // looks it up.
    std::array<std::uint8_t, 256> to{};
    for (size_t i = 0; i < palette.size(); ++i) {
        const std::uint32_t rgb =
            (std::uint32_t{palette[i].r} << 16) | (std::uint32_t{palette[i].g} << 8) | palette[i].b;
        to[i] = static_cast<std::uint8_t>(std::lower_bound(used.begin(), used.end(), rgb) - used.begin());
    }
    for (std::vector<std::uint8_t>& picture : indices)
        for (std::uint8_t& index : picture)
            if (!alphaTest || index != textures::kLastIndex)
                index = to[index];
    // Kept aside because the palette is cleared next. At most 255 seen colours exist with
    // alpha-test, so the sorted ones never reach the last slot and the key can go back there.
    const spr::Colour key = palette[textures::kLastIndex];
    palette = {};
    for (size_t i = 0; i < used.size(); ++i)
        palette[i] = {static_cast<std::uint8_t>(used[i] >> 16), static_cast<std::uint8_t>(used[i] >> 8),
                      static_cast<std::uint8_t>(used[i])};
    if (alphaTest)
        palette[textures::kLastIndex] = key;
}

// Alpha-test: a colour for each seen pixel, index 255 for the others.
// Normal and additive: every pixel over black, which additive adds as
// nothing.
std::vector<std::vector<std::uint8_t>> Quantized(std::vector<Picture> pictures, const SpriteSettings& settings,
                                                 spr::Palette& palette) {
    const bool alphaTest = settings.format == spr::TextureFormat::AlphaTest;
    // Filled for alpha-test only; for the other formats each picture's list stays empty.
    std::vector<std::vector<bool>> seeThrough(pictures.size());
    std::vector<std::uint32_t> seen;
    for (size_t n = 0; n < pictures.size(); ++n) {
        Picture& picture = pictures[n];
        if (alphaTest)
            seeThrough[n].resize(picture.pixels.size());
        for (size_t i = 0; i < picture.pixels.size(); ++i) {
            Rgba& p = picture.pixels[i];
            if (alphaTest) {
                // Either test is enough: too little opacity, or an exact match with the key
                // colour. Such a pixel is skipped below, so its colour takes no place in the
                // palette.
                seeThrough[n][i] =
                    p.a < settings.alphaThreshold || (settings.keyColour && Rgb{p.r, p.g, p.b} == *settings.keyColour);
                if (seeThrough[n][i])
                    continue;
            } else {
                // Whole-number division rounds down: a red of 200 at opacity 128 becomes 25600 /
                // 255 = 100.
                p = {static_cast<std::uint8_t>(p.r * p.a / 255), static_cast<std::uint8_t>(p.g * p.a / 255),
                     static_cast<std::uint8_t>(p.b * p.a / 255), 255};
            }
            p.a = 255;
            seen.push_back(Packed(p));
        }
        picture.hasAlpha = false;
    }
    // Alpha-test keeps the last of the 256 entries for see-through pixels, so one colour fewer can
    // be chosen.
    const int size = alphaTest ? 255 : 256;
    std::vector<Rgb> chosen = imaging::ChoosePalette(imaging::CountColours(std::move(seen)), size);
    // Happens when each pixel is see-through, or there are none. One black entry keeps the
    // nearest-colour search from being built on an empty list.
    if (chosen.empty())  // nothing seen at all
        chosen.push_back({});
    std::vector<imaging::Colour> colours;
    std::vector<std::uint8_t> indices;
    for (size_t i = 0; i < chosen.size(); ++i) {
        palette[i] = {chosen[i].r, chosen[i].g, chosen[i].b};
        colours.push_back(
            {static_cast<float>(chosen[i].r), static_cast<float>(chosen[i].g), static_cast<float>(chosen[i].b)});
        indices.push_back(static_cast<std::uint8_t>(i));
    }
    // The key colour is written to the palette but not to the list that pixels are matched
    // against, so a seen pixel cannot be given the see-through index by being close to it.
    if (alphaTest) {
        const Rgb key = settings.keyColour.value_or(kKeyBlue);
        palette[textures::kLastIndex] = {key.r, key.g, key.b};
    }
    // Unless the settings say otherwise, a single picture is dithered and a sprite of several is
    // not. The choice is made once for the whole sprite.
    const float strength = settings.dither.value_or(pictures.size() == 1) ? kDitherStrength : 0.0f;
    imaging::PaletteChoice choice{imaging::NearestColour(std::move(colours)), std::move(indices)};
    std::vector<std::vector<std::uint8_t>> result;
    for (size_t n = 0; n < pictures.size(); ++n)
        result.push_back(imaging::Dithered(pictures[n], seeThrough[n], textures::kLastIndex, choice, strength));
    InOrder(result, palette, alphaTest);
    return result;
}

// Compares colour without opacity, across all pictures together. Without a single pixel the answer
// is no.
bool OneColour(const std::vector<Picture>& pictures) {
    const Rgba* first = nullptr;
    for (const Picture& picture : pictures)
        for (const Rgba& p : picture.pixels) {
            if (!first)
                first = &p;
            if (Packed(p) != Packed(*first))
                return false;
        }
    return first != nullptr;
}

// Index-alpha: each pixel's opacity is its index, over a grey ramp, and the
// one colour drawn is the last.
std::vector<std::vector<std::uint8_t>> Opacities(const std::vector<Picture>& pictures, const SpriteSettings& settings,
                                                 spr::Palette& palette) {
    // Pictures of one colour, every pixel opaque, are that colour drawn
    // opaque (as the pictures of such a sprite come back), not a mask of
    // one brightness.
    const bool fromAlpha = std::any_of(pictures.begin(), pictures.end(), [](const Picture& p) { return p.hasAlpha; }) ||
                           OneColour(pictures);
    // Sums of the colours weighted by opacity, so that faint pixels pull the one drawn colour
    // less. Opaque red with blue at opacity 85 gives a red of 65025 / 340 = 191 and a blue of
    // 21675 / 340 = 64.
    double r = 0, g = 0, b = 0, total = 0, count = 0;
    std::vector<std::vector<std::uint8_t>> result;
    for (const Picture& picture : pictures) {
        std::vector<std::uint8_t>& opacity = result.emplace_back(picture.pixels.size());
        for (size_t i = 0; i < picture.pixels.size(); ++i) {
            // One picture with alpha makes opacity the source for all of them; brightness is used
            // only when none has it. The three weights add up to 1, so white gives 255, and 200,
            // 100, 50 gives 118.
            const Rgba& p = picture.pixels[i];
            // Without alpha a picture is a mask drawn light on black.
            opacity[i] =
                fromAlpha ? p.a : static_cast<std::uint8_t>(std::lround(0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b));
            r += p.a * double(p.r);
            g += p.a * double(p.g);
            b += p.a * double(p.b);
            total += p.a;
            ++count;
        }
    }
    // Nothing seen: the colour the pixels hold all the same, so that a
    // sprite of see-through frames keeps its colour through its pictures.
    if (total == 0) {
        // The weighted sums are all zero here, so plain sums can be added to them, and dividing by
        // the pixel count then gives the plain average. With no pixels the total stays 0, which
        // the test below catches before any division.
        for (const Picture& picture : pictures)
            for (const Rgba& p : picture.pixels) {
                r += p.r;
                g += p.g;
                b += p.b;
            }
        total = count;
    }
    for (int i = 0; i < 255; ++i)
        palette[static_cast<size_t>(i)] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i),
                                           static_cast<std::uint8_t>(i)};
    // White stays for a mask read by brightness, whose pixels tell opacity and not colour. A
    // colour in the settings wins over both cases.
    Rgb colour{255, 255, 255};
    if (settings.colour)
        colour = *settings.colour;
    else if (fromAlpha && total > 0)
        colour = {static_cast<std::uint8_t>(std::lround(r / total)), static_cast<std::uint8_t>(std::lround(g / total)),
                  static_cast<std::uint8_t>(std::lround(b / total))};
    palette[textures::kLastIndex] = {colour.r, colour.g, colour.b};
    return result;
}

}  // namespace

spr::Sprite BuildSprite(const std::vector<SpriteSource>& sources, const SpriteSettings& settings,
                        const std::wstring& name) {
    const LanguageTexts& texts = common::InMessageLanguage(kTexts);
    std::vector<Picture> pictures = Pictures(sources, settings, texts);
    // Must come before the colour work, which would otherwise run over pictures that are refused
    // anyway.
    CheckLimits(sources, pictures, name, texts);

    spr::Sprite sprite;
    sprite.type = settings.type;
    sprite.format = settings.format;
    const std::vector<std::vector<std::uint8_t>> indices = settings.format == spr::TextureFormat::IndexAlpha
                                                               ? Opacities(pictures, settings, sprite.palette)
                                                               : Quantized(pictures, settings, sprite.palette);
    // Uncut pictures match the source frames one to one, so the same position finds the right
    // delay. After cutting, one frame can give many pictures and that match is lost, so the list
    // stays empty.
    std::vector<int> delays;  // a GIF's, one per picture; none once sheets are cut
    if (!settings.tile)
        for (const SpriteSource& source : sources)
            for (const imaging::AnimationFrame& frame : source.frames)
                delays.push_back(frame.delayMs);
    float time = 0;
    for (size_t n = 0; n < pictures.size(); ++n) {
        const Picture& p = pictures[n];
        // The origin in the settings counts from the picture's left and top, and the frame stores
        // the left edge relative to it, hence the minus sign. By default it is the middle, rounded
        // down: a width of 33 gives -16.
        spr::Frame frame{.originX = -(settings.origin ? settings.origin->x : p.width / 2),
                         .originY = settings.origin ? settings.origin->y : p.height / 2,
                         .width = p.width,
                         .height = p.height,
                         .pixels = indices[n]};
        // A group puts every frame in one entry, made with the first picture; otherwise each
        // picture gets an entry of its own.
        if (settings.group) {
            if (sprite.entries.empty())
                sprite.entries.push_back({.group = true, .intervals = {}, .frames = {}});
            const bool fromGif = n < delays.size() && delays[n] > 0;
            // Intervals are running totals, not lengths: two frames of 100 ms store 0.1 and 0.2. A
            // delay of 0 falls back to the interval in the settings.
            time += fromGif ? static_cast<float>(delays[n]) / 1000.0f : settings.interval;
            sprite.entries[0].intervals.push_back(time);
            sprite.entries[0].frames.push_back(std::move(frame));
        } else {
            sprite.entries.push_back({.group = false, .intervals = {}, .frames = {std::move(frame)}});
        }
        sprite.maxWidth = std::max(sprite.maxWidth, p.width);
        sprite.maxHeight = std::max(sprite.maxHeight, p.height);
    }
    // Half the diagonal of the largest width and height, which may come from different frames: 64
    // and 48 give 40.
    sprite.boundingRadius = static_cast<float>(std::hypot(sprite.maxWidth / 2.0, sprite.maxHeight / 2.0));
    return sprite;
}

// Groups and single frames are flattened into one list in file order, and all pictures share the
// colours worked out once for the sprite.
std::vector<imaging::IndexedPicture> SpritePictures(const spr::Sprite& sprite) {
    const auto drawn = textures::DrawnColours(sprite.palette, sprite.format);
    std::vector<imaging::IndexedPicture> pictures;
    for (const spr::FrameEntry& entry : sprite.entries)
        for (const spr::Frame& frame : entry.frames)
            pictures.push_back(
                {.width = frame.width, .height = frame.height, .indices = frame.pixels, .palette = drawn});
    return pictures;
}

imaging::IndexedPicture SpriteSheet(const spr::Sprite& sprite, const std::wstring& name) {
    const std::vector<imaging::IndexedPicture> pictures = SpritePictures(sprite);
    // Each cell has the largest width and height found, so three pictures at most 32 wide and 48
    // high make a sheet of 96×48.
    int cellWidth = 0, cellHeight = 0;
    for (const imaging::IndexedPicture& p : pictures) {
        cellWidth = std::max(cellWidth, p.width);
        cellHeight = std::max(cellHeight, p.height);
    }
    // The sides come from the file: their product is taken in 64 bits, and a
    // sheet no picture reader would take back is not made.
    const std::int64_t width = std::int64_t{cellWidth} * static_cast<std::int64_t>(pictures.size());
    if (width * cellHeight > imaging::kMaxPicturePixels)
        throw common::Error(common::FillText(
            common::InMessageLanguage(kTexts).sheetTooLarge,
            {name, std::to_wstring(width), std::to_wstring(cellHeight), std::to_wstring(imaging::kMaxPicturePixels)}));
    // Fills what smaller pictures leave free in their cells: the see-through index for alpha-test,
    // and 0 otherwise, which for index-alpha is no opacity.
    const std::uint8_t empty = sprite.format == spr::TextureFormat::AlphaTest ? textures::kLastIndex : 0;
    imaging::IndexedPicture sheet{.width = static_cast<int>(width),
                                  .height = cellHeight,
                                  .indices = {},
                                  .palette = textures::DrawnColours(sprite.palette, sprite.format)};
    sheet.indices.assign(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height), empty);
    // Copied row by row to the top left of its cell, since a row of the sheet is longer than a row
    // of the picture. Indices need no change because the sheet has the same palette.
    for (size_t n = 0; n < pictures.size(); ++n) {
        const imaging::IndexedPicture& p = pictures[n];
        for (int y = 0; y < p.height; ++y)
            std::copy_n(p.indices.begin() + static_cast<std::ptrdiff_t>(y) * p.width, p.width,
                        sheet.indices.begin() + static_cast<std::ptrdiff_t>(y) * sheet.width +
                            static_cast<std::ptrdiff_t>(n) * cellWidth);
    }
    return sheet;
}

}  // namespace spriteattr
