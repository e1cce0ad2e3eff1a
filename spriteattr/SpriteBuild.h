#pragma once
// Pictures to a sprite and a sprite back to pictures: one palette for all
// frames (the game has one per sprite), chosen and dithered as Pelsant does
// it for textures, and the pixels each texture format stores.
#include <optional>
#include <string>
#include <vector>

#include "formats/spr/SprFile.h"
#include "imaging/Animation.h"
#include "imaging/PngFile.h"
#include "imaging/Rgb.h"

namespace spriteattr {

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr imaging::Rgb kKeyBlue{0, 0, 255};
inline constexpr float kDitherStrength = 0.75f;

struct SpriteSettings {
    spr::Type type = spr::Type::Parallel;
    spr::TextureFormat format = spr::TextureFormat::Normal;
    // Nothing: dithered when the sprite has one picture; an animation is
    // not, as the dots would crawl from frame to frame.
    std::optional<bool> dither;
    // Alpha-test: alpha below it, and the key colour, become see-through.
    int alphaThreshold = 128;
    std::optional<imaging::Rgb> keyColour = kKeyBlue;
    // Index-alpha: the one colour; nothing: the pictures' average, weighted
    // by opacity (white for pictures without alpha).
    std::optional<imaging::Rgb> colour;
    // The sprite's point in every picture, from its top left corner;
    // nothing: the middle.
    std::optional<Point> origin;
    // Each picture is a sheet cut into tiles of this size, row by row.
    std::optional<Size> tile;
    // The pictures as one group frame that the game times itself (a GIF's
    // delays, else `interval` seconds each), rather than single frames that
    // the entity's frame rate steps through.
    bool group = false;
    float interval = 0.1f;
    friend bool operator==(const SpriteSettings&, const SpriteSettings&) = default;
};

struct SpriteSource {
    std::wstring file;  // names it in messages
    std::vector<imaging::AnimationFrame> frames;
};

// The sprite the pictures make. name names it in messages. Throws
// common::Error in the message language for a sheet that tiles do not fill, a
// picture larger than the game draws, or more pictures than Kestov makes.
spr::Sprite BuildSprite(const std::vector<SpriteSource>& sources, const SpriteSettings& settings,
                        const std::wstring& name);

// Every picture of the sprite as the texture format means it: its palette
// with the opacity each index is drawn with (see textures::DrawnColours).
std::vector<imaging::IndexedPicture> SpritePictures(const spr::Sprite& sprite);
// The pictures side by side in one row, each in a cell of the largest size
// (a smaller one at the cell's top left, the rest index 0), so a sheet cut
// into tiles of that size gives them back. Throws common::Error naming the
// sheet (name) when it would hold more than imaging::kMaxPicturePixels.
imaging::IndexedPicture SpriteSheet(const spr::Sprite& sprite, const std::wstring& name);

}  // namespace spriteattr
