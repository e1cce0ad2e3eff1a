#pragma once
// The game's rules for sprites: how it draws each texture format, what a
// format asks of the palette, and the largest sprite it draws.
#include <array>
#include <optional>

#include "formats/spr/SprFile.h"
#include "imaging/Picture.h"
#include "imaging/Rgb.h"

namespace textures {

// The OpenGL renderer draws sprite frames up to 512 pixels a side (the
// software renderer up to 256).
inline constexpr int kMaxSpriteSide = 512;
// A bound of Kestov's own: each picture becomes a texture of the renderer,
// and a sprite is a single effect, not a film.
inline constexpr int kMaxSpritePictures = 1000;
// The palette index alpha-test leaves out, and the colour index-alpha draws.
inline constexpr std::uint8_t kLastIndex = 255;

// What each of the 256 indices shows in the game, with the opacity it is
// drawn with: index-alpha draws the last colour at the index's opacity,
// alpha-test leaves index 255 out, the others are opaque.
std::array<imaging::Rgba, 256> DrawnColours(const spr::Palette& palette, spr::TextureFormat format);

// One drawn pixel over the background: additive adds its colour (so black
// adds nothing), the others blend by opacity.
imaging::Rgb OverBackground(spr::TextureFormat format, const imaging::Rgba& drawn, const imaging::Rgb& background);

// Why a sprite's pixels and palette do not suit a texture format.
struct PaletteFault {
    enum Kind {
        NoSeeThrough,  // alpha-test, and no pixel uses index 255
        NotARamp,      // index-alpha, and colour `brighter` outshines the later colour `darker`
    } kind = NoSeeThrough;
    int brighter = 0, darker = 0;
};
std::optional<PaletteFault> CheckPalette(const spr::Sprite& sprite, spr::TextureFormat format);

}  // namespace textures
