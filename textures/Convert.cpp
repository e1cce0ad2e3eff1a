/*
 * Turns a picture into an 8-bit texture: a 256-entry palette plus 1 to 4 mip levels of indices.
 * The work has two stages: the first builds the levels, sets aside the palette entries the kind of
 * texture needs and chooses the other colours; the second dithers each level to that choice and
 * leaves it unchanged, so one choice can be mapped again with another dither strength. Decals
 * bypass the colour choice, because their indices are opacities. A picture that is already indexed
 * can keep its indices and palette instead, unless the kind or the settings call for a conversion.
 */
#include "textures/Convert.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "imaging/Dither.h"
#include "imaging/PngFile.h"
#include "imaging/LinearLight.h"
#include "imaging/Quantize.h"
#include "imaging/Resize.h"
#include "common/Error.h"
#include "common/WorkPool.h"
#include "common/PathText.h"

namespace textures {
using namespace imaging;
namespace {

// Plays two parts: the colour stored in entry 255 of a transparent texture, and the one colour a
// decal must not have in that entry.
constexpr Rgb kSeeThroughBlue{0, 0, 255};
constexpr std::uint8_t kSeeThroughIndex = 255;
// Water textures give up these two entries: 3 holds the fog colour, 4 the fog intensity in its red
// channel.
constexpr std::uint8_t kFogColourIndex = 3, kFogIntensityIndex = 4;
constexpr std::uint8_t kDecalColourIndex = 255;

// Drops alpha, so pixels that differ only in opacity count as one colour: {1, 2, 3} gives 0x010203
// whatever its alpha.
std::uint32_t Packed(const Rgba& p) { return (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b; }
Colour ColourOf(const Rgb& c) { return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)}; }

// Folds only A to Z and compares every other character exactly, so the result does not depend on
// the locale.
bool SameLetters(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

// Callers rely on this check before they halve sizes or index pixels.
void CheckSize(const Picture& picture, int mipLevels) {
    const auto size = std::to_wstring(picture.width) + L" x " + std::to_wstring(picture.height);
    // The signs are tested before the product, since a negative size cast to size_t would become a
    // huge number.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
        throw common::Error(L"A picture of " + size + L" pixels holds " + std::to_wstring(picture.pixels.size()) +
                            L" pixels");
    }
    // Must come before the shift below, which is undefined for a negative count.
    if (mipLevels < 1 || mipLevels > 4) {
        throw common::Error(L"A texture has 1 to 4 mip levels, not " + std::to_wstring(mipLevels));
    }
    // Four levels mean three halvings, so both sides must be multiples of 8: 24 x 16 passes, while
    // 20 x 16 fails because 20 % 8 is 4.
    const int divisor = 1 << (mipLevels - 1);
    if (picture.width % divisor != 0 || picture.height % divisor != 0) {
        throw common::Error(L"A picture of " + size + L" pixels cannot be halved " + std::to_wstring(mipLevels - 1) +
                            L" times for its mip levels");
    }
}

// The average colour in linear light, each pixel weighted by `weight`.
Rgb AverageColour(const Picture& picture, const std::vector<float>& weight) {
    double r = 0, g = 0, b = 0, total = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const Rgba& p = picture.pixels[i];
        // An empty weight list counts every pixel once; otherwise the list needs one entry per
        // pixel. The weights need not add up to 1, as the sums are divided by their total.
        const double w = weight.empty() ? 1.0 : weight[i];
        r += w * ToLinear(p.r);
        g += w * ToLinear(p.g);
        b += w * ToLinear(p.b);
        total += w;
    }
    // No pixels, or weights that are all zero, would otherwise divide by zero.
    if (total <= 0) {
        return {};
    }
    return {ToSrgb(static_cast<float>(r / total)), ToSrgb(static_cast<float>(g / total)),
            ToSrgb(static_cast<float>(b / total))};
}

// At most `size` colours for a texture and its mip levels. Level 0, what the
// game shows up close, keeps its colours exactly when they fit, and the
// room left goes to the mips' own colours; otherwise all levels' colours
// are chosen from together, each counted by its pixels.
std::vector<Rgb> LevelsPalette(std::vector<std::uint32_t> level0, std::vector<std::uint32_t> mips, int size) {
    std::vector<ColourCount> counted = CountColours(std::move(level0));
    // Level 0 alone has too many colours, so it loses its priority and competes with the mips by
    // pixel count.
    if (counted.size() > static_cast<size_t>(size)) {
        std::vector<ColourCount> inMips = CountColours(std::move(mips));
        counted.insert(counted.end(), inMips.begin(), inMips.end());
        // Sorting puts a colour found in both lists side by side, so the merge need only look at
        // the last entry: 10 pixels in level 0 and 3 in the mips become one entry of 13.
        std::sort(counted.begin(), counted.end(),
                  [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });
        std::vector<ColourCount> merged;
        for (const ColourCount& c : counted) {
            if (!merged.empty() && merged.back().rgb == c.rgb) {
                merged.back().count += c.count;
            } else {
                merged.push_back(c);
            }
        }
        return ChoosePalette(merged, size);
    }
    std::vector<Rgb> palette = ChoosePalette(counted, size);
    std::vector<ColourCount> mipOnly;
    for (const ColourCount& c : CountColours(std::move(mips))) {
        // The binary search needs counted in ascending rgb order, so CountColours has to return it
        // that way.
        const bool inLevel0 =
            std::binary_search(counted.begin(), counted.end(), c,
                               [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });
        if (!inLevel0) {
            mipOnly.push_back(c);
        }
    }
    // With 255 entries and 200 colours in level 0, the mips get up to 55 of their own. Colours
    // already in level 0 were left out above, so none of that room goes to a duplicate.
    const int room = size - static_cast<int>(palette.size());
    if (room > 0 && !mipOnly.empty()) {
        const std::vector<Rgb> extra = ChoosePalette(mipOnly, room);
        palette.insert(palette.end(), extra.begin(), extra.end());
    }
    return palette;
}

// Level n of the picture, made from the full-size picture (level 0 is the picture itself).
Picture Level(const Picture& picture, int level) {
    // The shifts lose nothing, because CheckSize has made sure that both sides divide evenly: 64
    // at level 3 is 8.
    return level == 0 ? picture : Resized(picture, picture.width >> level, picture.height >> level);
}

// ---- Decals: the index is the opacity, the colour is palette[255] ----

// Opacity from alpha when the picture has it; otherwise a dark shape on a
// light ground, the way decal masks are drawn.
std::uint8_t DecalOpacity(const Picture& picture, const Rgba& p) {
    if (picture.hasAlpha) {
        return p.a;
    }
    // The weights add up to 1 and apply to linear light. Black comes out as opacity 255 and white
    // as 0.
    const float luminance = 0.2126f * ToLinear(p.r) + 0.7152f * ToLinear(p.g) + 0.0722f * ToLinear(p.b);
    return static_cast<std::uint8_t>(255 - ToSrgb(luminance));
}

// Writes opacities as indices and puts the decal's single colour in the last palette entry. No
// dithering or colour search takes part.
Texture8 ConvertDecal(const Picture& picture, int mipLevels) {
    Picture opacity = picture;
    std::vector<float> weight(picture.pixels.size());
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        Rgba& p = opacity.pixels[i];
        // The opacity has to be read while p still holds its original colour, which is overwritten
        // with white below.
        p.a = DecalOpacity(picture, p);
        weight[i] = p.a;
        p.r = p.g = p.b = 255;
    }
    Texture8 texture{.width = picture.width, .height = picture.height, .palette = {}, .levels = {}};
    // Entries 0 to 254 form a grey ramp in which each index equals its grey value; entry 255 is
    // left for the colour.
    for (int i = 0; i < 255; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        texture.palette[static_cast<size_t>(i)] = {v, v, v};
    }
    // Averages the original picture, not the whitened copy. Weighting by opacity keeps the ground
    // around the shape from tinting the result.
    Rgb colour = AverageColour(picture, weight);
    // Pure blue in the last entry tells the game to draw the decal in full
    // colour with index 255 see-through instead.
    if (colour == kSeeThroughBlue) {
        colour.b = 254;
    }
    texture.palette[kDecalColourIndex] = colour;
    for (int level = 0; level < mipLevels; ++level) {
        const Picture scaled = Level(opacity, level);
        std::vector<std::uint8_t>& indices = texture.levels.emplace_back(scaled.pixels.size());
        std::transform(scaled.pixels.begin(), scaled.pixels.end(), indices.begin(), [](const Rgba& p) { return p.a; });
    }
    return texture;
}

// Levels from texture.levels.size() to mipLevels - 1, each made from the
// full-size picture and mapped to the choice.
void AddLevels(Texture8& texture, const Picture& picture, bool transparent, PaletteChoice& choice, float dither,
               int mipLevels) {
    // Starting at the number of levels present keeps those already stored: ExactTexture passes in
    // level 0, so this begins at 1. The levels run one after another because they share one
    // choice.
    for (auto level = static_cast<int>(texture.levels.size()); level < mipLevels; ++level) {
        const Picture scaled = Level(picture, level);
        std::vector<bool> seeThrough;
        if (transparent) {
            seeThrough.resize(scaled.pixels.size());
            // After scaling, alpha is the covered share of a pixel, so one less than about half
            // covered becomes see-through.
            std::transform(scaled.pixels.begin(), scaled.pixels.end(), seeThrough.begin(),
                           [](const Rgba& p) { return p.a < 128; });
        }
        texture.levels.push_back(Dithered(scaled, seeThrough, kSeeThroughIndex, choice, dither));
    }
}

}  // namespace

// The wad's name outranks the texture's prefix: a name starting with "{" in decals.wad is still a
// decal. The wad's folder and letter case do not matter.
TextureKind KindOfTexture(std::wstring_view textureName, std::wstring_view wadPath) {
    if (SameLetters(common::NamePart(wadPath), L"decals.wad")) {
        return TextureKind::Decal;
    }
    if (textureName.starts_with(L'{')) {
        return TextureKind::Transparent;
    }
    if (textureName.starts_with(L'!')) {
        return TextureKind::Water;
    }
    return TextureKind::Normal;
}

// Returns what MapTexture needs. The lists colours and indices run in parallel: colours[k] is the
// colour of palette entry indices[k], and only entries in these lists can be given to pixels by
// the colour search.
PaletteOfTexture ChooseTexturePalette(const Picture& source, TextureKind kind, const ConvertSettings& settings,
                                      int mipLevels) {
    CheckSize(source, mipLevels);
    PaletteOfTexture chosen{.kind = kind, .levels = {}, .palette = {}, .colours = {}, .indices = {}};
    if (kind == TextureKind::Decal) {
        chosen.levels.push_back(source);
        // Only level 0 holds a picture here. The empty ones just carry the level count, and
        // ConvertDecal scales its own levels.
        chosen.levels.resize(static_cast<size_t>(mipLevels));
        return chosen;
    }
    const bool transparent = kind == TextureKind::Transparent;

    // Alpha means something only to a transparent texture, and there only
    // whether a pixel is seen: coverage, so that the mip levels thin out
    // a see-through edge by how much of it is seen.
    Picture picture = source;
    // Cleared first and then set again only if some pixel turns out see-through, whatever the
    // source said.
    picture.hasAlpha = false;
    for (Rgba& p : picture.pixels) {
        const Rgb colour{p.r, p.g, p.b};
        // Any one of the three tests is enough. The key colour and blue must match exactly; a near
        // shade stays visible.
        const bool seeThrough =
            transparent && (p.a < settings.alphaThreshold || (settings.keyColour && colour == *settings.keyColour) ||
                            (settings.blueSeeThrough && colour == kSeeThroughBlue));
        p.a = seeThrough ? 0 : 255;
        picture.hasAlpha = picture.hasAlpha || seeThrough;
    }
    // The mip levels are made side by side, each from the full-size picture.
    std::vector<Picture>& levels = chosen.levels;
    // Sized beforehand so that each parallel task writes only its own element and nothing is
    // reallocated meanwhile.
    levels.resize(static_cast<size_t>(mipLevels));
    common::ParallelFor(levels.size(), [&](size_t level) {
        levels[level] = level == 0 ? picture : Level(picture, static_cast<int>(level));
    });
    // The seen colours of level 0 and, apart, of the mip levels: a mip
    // level's filtered colours (the grey of a black and white checker) must
    // be in the palette too, or the mip is dithered from the extremes.
    std::vector<std::uint32_t> seen, seenInMips;
    seen.reserve(picture.pixels.size());
    for (size_t level = 0; level < levels.size(); ++level) {
        // Uses the same limit of 128 as MapTexture, so colours of pixels that will be see-through
        // take no palette room.
        for (const Rgba& p : levels[level].pixels) {
            if (!transparent || p.a >= 128) {
                (level == 0 ? seen : seenInMips).push_back(Packed(p));
            }
        }
    }

    std::vector<bool> reserved(256);
    // Passing false for pixelsMayUseIt fills the entry but hides it from the colour search.
    // Without that, a visible blue pixel could land on index 255 and vanish.
    const auto reserve = [&](std::uint8_t index, Rgb colour, bool pixelsMayUseIt) {
        chosen.palette[index] = colour;
        reserved[index] = true;
        if (pixelsMayUseIt) {
            chosen.colours.push_back(ColourOf(colour));
            chosen.indices.push_back(index);
        }
    };
    if (transparent) {
        reserve(kSeeThroughIndex, kSeeThroughBlue, false);
    }
    if (kind == TextureKind::Water) {
        const Rgb fog = settings.fogColour ? *settings.fogColour : AverageColour(picture, {});
        // Values outside a byte are clamped, so 300 is stored as 255 and -5 as 0.
        const int intensity = std::clamp(settings.fogIntensity.value_or(kDefaultFogIntensity), 0, 255);
        reserve(kFogColourIndex, fog, true);
        reserve(kFogIntensityIndex, {static_cast<std::uint8_t>(intensity), 0, 0}, true);
    }
    // Leaves 256 entries for a normal texture, 255 for a transparent one and 254 for water.
    const int free = static_cast<int>(std::count(reserved.begin(), reserved.end(), false));
    size_t slot = 0;
    for (const Rgb& c : LevelsPalette(std::move(seen), std::move(seenInMips), free)) {
        // Steps over reserved entries: in a water texture the first colours go to 0, 1 and 2, and
        // the next to 5. The search stays inside the palette as long as LevelsPalette returns no
        // more than free colours.
        while (reserved[slot]) {
            ++slot;
        }
        chosen.palette[slot] = c;
        chosen.colours.push_back(ColourOf(c));
        chosen.indices.push_back(static_cast<std::uint8_t>(slot));
        ++slot;
    }
    // Happens only when every pixel of a transparent texture is see-through. One entry keeps the
    // colour search from starting with an empty list.
    if (chosen.colours.empty()) {  // nothing seen at all
        chosen.colours.push_back({});
        chosen.indices.push_back(0);
    }
    return chosen;
}

Texture8 MapTexture(const PaletteOfTexture& chosen, float dither, int levelsMapped) {
    // Guards both the access to levels[0] and the clamp below, whose upper bound must not be less
    // than 1.
    if (chosen.levels.empty()) {
        throw common::Error(L"A texture has 1 to 4 mip levels, not 0");
    }
    const Picture& picture = chosen.levels[0];
    // A caller may ask for fewer levels than were chosen. With four available, 0 maps one level
    // and 9 maps four.
    const auto count = static_cast<size_t>(std::clamp(levelsMapped, 1, static_cast<int>(chosen.levels.size())));
    if (chosen.kind == TextureKind::Decal) {
        return ConvertDecal(picture, static_cast<int>(count));
    }
    Texture8 texture{.width = picture.width, .height = picture.height, .palette = chosen.palette, .levels = {}};
    // As in the choosing stage, the elements exist before the tasks start, so each one fills its
    // own.
    texture.levels.resize(count);
    // Each level is dithered on its own, with a nearest-colour search of its
    // own (the search fills its cells as it goes), so the levels go side by side.
    common::ParallelFor(count, [&](size_t level) {
        const Picture& scaled = chosen.levels[level];
        std::vector<bool> seeThrough;
        if (chosen.kind == TextureKind::Transparent) {
            seeThrough.resize(scaled.pixels.size());
            std::transform(scaled.pixels.begin(), scaled.pixels.end(), seeThrough.begin(),
                           [](const Rgba& p) { return p.a < 128; });
        }
        PaletteChoice choice{NearestColour(chosen.colours), chosen.indices};
        texture.levels[level] = Dithered(scaled, seeThrough, kSeeThroughIndex, choice, dither);
    });
    return texture;
}

// The palette is chosen with every requested level in view, and all of them are then mapped.
Texture8 ConvertPicture(const Picture& source, TextureKind kind, const ConvertSettings& settings, int mipLevels) {
    return MapTexture(ChooseTexturePalette(source, kind, settings, mipLevels), settings.dither, mipLevels);
}

// Keeps the indices of level 0 untouched and makes only the smaller levels anew. An empty result
// tells the caller to convert instead, whereas a bad size or level count throws.
std::optional<Texture8> ExactTexture(const IndexedPicture& indexed, TextureKind kind, const ConvertSettings& settings,
                                     int mipLevels) {
    const bool transparent = kind == TextureKind::Transparent;
    // Settings that change the palette or what is see-through ask for a conversion.
    if (kind == TextureKind::Decal || (transparent && settings.keyColour) ||
        (kind == TextureKind::Water && (settings.fogColour || settings.fogIntensity))) {
        return std::nullopt;
    }
    Picture picture = Expanded(indexed);
    CheckSize(picture, mipLevels);
    for (size_t i = 0; i < indexed.indices.size(); ++i) {
        const std::uint8_t index = indexed.indices[i];
        const bool seeThrough = indexed.palette[index].a < settings.alphaThreshold;
        // See-through pixels and index 255 must coincide in both directions. A see-through pixel
        // with index 12 fails, and so does a visible one with index 255, since keeping the indices
        // would change what is seen.
        if (transparent && seeThrough != (index == kSeeThroughIndex)) {
            return std::nullopt;
        }
        picture.pixels[i].a = transparent && seeThrough ? 0 : 255;
    }
    Texture8 texture{.width = indexed.width, .height = indexed.height, .palette = {}, .levels = {indexed.indices}};
    std::vector<Colour> colours;
    std::vector<std::uint8_t> indices;
    for (size_t i = 0; i < 256; ++i) {
        const Rgba& c = indexed.palette[i];
        texture.palette[i] = {c.r, c.g, c.b};
        // The whole palette is copied, but a transparent texture's entry 255 stays out of the
        // search so that visible mip pixels cannot be given it.
        if (!transparent || i != kSeeThroughIndex) {
            colours.push_back(ColourOf(texture.palette[i]));
            indices.push_back(static_cast<std::uint8_t>(i));
        }
    }
    PaletteChoice choice{NearestColour(std::move(colours)), std::move(indices)};
    AddLevels(texture, picture, transparent, choice, settings.dither, mipLevels);
    return texture;
}

// Measures level 0 only, in decibels; higher means closer to the picture.
double Psnr(const Picture& picture, const Texture8& texture, TextureKind kind) {
    if (texture.levels.empty() || texture.levels[0].size() != picture.pixels.size()) {
        throw common::Error(L"The texture is not of the picture's size");
    }
    const std::vector<std::uint8_t>& level = texture.levels[0];
    double sum = 0;
    size_t samples = 0;
    for (size_t i = 0; i < level.size(); ++i) {
        // Pixels drawn see-through have no visible colour to compare, so they add neither error
        // nor samples.
        if (kind == TextureKind::Transparent && level[i] == kSeeThroughIndex) {
            continue;
        }
        const Rgba& p = picture.pixels[i];
        const Rgb& q = texture.palette[level[i]];
        if (kind == TextureKind::Decal) {
            const double d = static_cast<double>(DecalOpacity(picture, p)) - level[i];
            // A decal pixel has one opacity to compare. Counting its error three times matches the
            // three samples added below, which keeps the scale the same as for colours.
            sum += 3 * d * d;
        } else {
            const double dr = static_cast<double>(p.r) - q.r, dg = static_cast<double>(p.g) - q.g,
                         db = static_cast<double>(p.b) - q.b;
            sum += dr * dr + dg * dg + db * db;
        }
        samples += 3;
    }
    // Covers an exact match and also a texture with every pixel skipped, where the formula would
    // divide zero by zero.
    if (sum == 0) {
        return std::numeric_limits<double>::infinity();
    }
    // If every channel is off by 1, sum equals samples and the result is 10 * log10(65025), about
    // 48.1.
    return 10 * std::log10(255.0 * 255.0 * static_cast<double>(samples) / sum);
}

}  // namespace textures
