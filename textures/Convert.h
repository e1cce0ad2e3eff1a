#pragma once
// True colour to the 8-bit textures the game draws: one 256-colour palette
// per texture, dithered pixels, and the mip levels a map texture carries.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/Picture.h"
#include "imaging/PngFile.h"
#include "imaging/NearestColour.h"
#include "imaging/Rgb.h"

namespace textures {

using imaging::Palette;
using imaging::Picture;
using imaging::Rgb;

// What a texture's name (and the WAD it goes into) asks of its palette.
enum class TextureKind {
    Normal,
    Transparent,  // name begins with '{': index 255 is 0,0,255 and marks see-through pixels
    Water,        // name begins with '!': fog colour in index 3, its intensity in index 4's red
    Decal,        // any texture of a WAD named decals.wad: a ramp to the decal colour
};

TextureKind KindOfTexture(std::wstring_view textureName, std::wstring_view wadPath);

inline constexpr int kDefaultFogIntensity = 128;

// Per-texture settings; kept per entry in Pelsant's project file.
struct ConvertSettings {
    float dither = 0.75f;          // error diffusion strength, 0 (none) to 1 (full)
    int alphaThreshold = 128;      // transparent textures: alpha below it is see-through
    std::optional<Rgb> keyColour;  // transparent textures: this colour is see-through too
    // Transparent textures: pure blue 0,0,255 is see-through, as in every
    // '{' texture made before from an 8-bit picture.
    bool blueSeeThrough = true;
    std::optional<Rgb> fogColour;     // water: instead of the picture's average
    std::optional<int> fogIntensity;  // water: instead of kDefaultFogIntensity, 0 (clear) to 255 (thick)
    friend bool operator==(const ConvertSettings&, const ConvertSettings&) = default;
};

struct Texture8 {
    int width = 0;
    int height = 0;
    Palette palette{};
    // Level 0 is width x height, level n is (width >> n) x (height >> n).
    // A picture lump (qpic) uses level 0 alone.
    std::vector<std::vector<std::uint8_t>> levels;
};

// Converts a picture whose sides are multiples of 16 (miptex) or any size
// (qpic, mipLevels 1). Mip levels are made from the true-colour picture and
// mapped to the same palette, which is chosen with their colours in view: a
// mip level is as close to its filtered picture as the palette allows. A decal's pixels are its opacity (alpha, or
// for a picture without alpha its darkness: masks are drawn dark on white)
// over a grey ramp, its colour (the picture's average) in the last entry. Throws common::Error when
// the pixels do not fill the picture, mipLevels is not 1 to 4, or a side
// cannot be halved mipLevels - 1 times.
Texture8 ConvertPicture(const Picture& picture, TextureKind kind, const ConvertSettings& settings, int mipLevels = 4);

// The two halves of ConvertPicture, for a caller that maps the same picture
// again with another dithering strength (the palette does not depend on it)
// or shows level 0 alone: the palette, chosen with every mip level's colours
// in view, and the levels made from the picture.
struct PaletteOfTexture {
    TextureKind kind = TextureKind::Normal;
    std::vector<Picture> levels;  // level n of the picture, see-through marked by alpha 0
    Palette palette{};
    std::vector<imaging::Colour> colours;  // the colours a pixel may take
    std::vector<std::uint8_t> indices;     // and their places in the palette
};
PaletteOfTexture ChooseTexturePalette(const Picture& picture, TextureKind kind, const ConvertSettings& settings,
                                      int mipLevels = 4);
// Levels 0 to levelsMapped - 1 (at most those chosen) mapped to the palette:
// the same palette and indices as ConvertPicture gives for them.
Texture8 MapTexture(const PaletteOfTexture& chosen, float dither, int levelsMapped);

// An 8-bit picture taken as it is: its indices are level 0 and its palette
// the texture's, the other levels made from it and mapped to that palette,
// so that a texture taken out with its palette comes back the same. Nothing
// when the picture does not keep the kind's rules (a transparent texture's
// see-through pixels are exactly those of index 255) or the settings ask
// for another palette (a key colour, a fog colour or intensity, a decal).
std::optional<Texture8> ExactTexture(const imaging::IndexedPicture& picture, TextureKind kind,
                                     const ConvertSettings& settings, int mipLevels = 4);

// Peak signal-to-noise ratio in dB of level 0 against the picture, over
// RGB (see-through pixels of a transparent texture left out); for a decal,
// of the stored opacity against the opacity the picture asks for.
double Psnr(const Picture& picture, const Texture8& texture, TextureKind kind);

}  // namespace textures
