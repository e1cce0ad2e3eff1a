/*
 * Composes one picture of a sprite over a backdrop and works out how long each picture is shown.
 * DrawPicture finds the frame by its running number, takes a canvas spanning all frames, and
 * blends the frame in at its own offset. PictureDurationsMs walks entries and frames in the same
 * order, so one index serves both.
 */
#include "SpritePreview.h"

#include <algorithm>
#include <cmath>

#include "textures/SpriteRules.h"

namespace spriteattr {
namespace {

// Beyond this a canvas of all origins would be mostly empty: the picture is
// then drawn alone.
constexpr long long kLargestCanvasSide = 2048;
constexpr int kChequerCell = 8;

imaging::Rgb BackdropAt(Backdrop backdrop, int x, int y) {
    switch (backdrop) {
    case Backdrop::Black: return {0, 0, 0};
    case Backdrop::Grey: return {0x80, 0x80, 0x80};
    case Backdrop::White: return {0xFF, 0xFF, 0xFF};
    // The chequer is worked out after the switch.
    case Backdrop::Chequer: break;
    }
    // Cells with an even sum are light: pixel (0,0) is light, (8,0) gives 1 and is dark, (8,8)
    // gives 2 and is light again.
    const bool light = ((x / kChequerCell) + (y / kChequerCell)) % 2 == 0;
    const std::uint8_t v = light ? 0xCC : 0x99;
    return {v, v, v};
}

// Skips whole entries by taking their frame counts off the index: with entries of 1 and 3 frames,
// index 2 becomes 1, the second frame of the second entry. The pointer is into the sprite, so it
// lasts no longer than the sprite's frames do.
const spr::Frame* FrameAt(const spr::Sprite& sprite, size_t index) {
    for (const spr::FrameEntry& entry : sprite.entries) {
        if (index < entry.frames.size())
            return &entry.frames[index];
        index -= entry.frames.size();
    }
    return nullptr;
}

struct Canvas {
    long long left = 0, top = 0, right = 0, bottom = 0;  // in the sprite's units, y upwards
};

Canvas CanvasOf(const spr::Sprite& sprite) {
    Canvas c{0, 0, 0, 0};
    bool first = true;
    for (const spr::FrameEntry& entry : sprite.entries)
        for (const spr::Frame& f : entry.frames) {
            // The origin is the frame's top left corner, with y upwards: origin (-8, 8) and size
            // 16 by 16 span -8 to 8 both ways. The sums are made in long long so that large
            // origins cannot overflow.
            const Canvas own{f.originX, f.originY, static_cast<long long>(f.originX) + f.width,
                             static_cast<long long>(f.originY) - f.height};
            // The first frame replaces the zero canvas; merging with it would stretch the canvas
            // to the sprite's point even where no frame reaches it.
            c = first ? own
                      : Canvas{std::min(c.left, own.left), std::max(c.top, own.top), std::max(c.right, own.right),
                               std::min(c.bottom, own.bottom)};
            first = false;
        }
    return c;
}

}  // namespace

PreviewPicture DrawPicture(const spr::Sprite& sprite, size_t index, Backdrop backdrop) {
    const spr::Frame* frame = FrameAt(sprite, index);
    if (!frame)
        return {};
    Canvas canvas = CanvasOf(sprite);
    // With the canvas cut down to this frame, both offsets below become 0.
    if (canvas.right - canvas.left > kLargestCanvasSide || canvas.top - canvas.bottom > kLargestCanvasSide)
        canvas = {frame->originX, frame->originY, static_cast<long long>(frame->originX) + frame->width,
                  static_cast<long long>(frame->originY) - frame->height};
    PreviewPicture picture{
        static_cast<int>(canvas.right - canvas.left), static_cast<int>(canvas.top - canvas.bottom), {}};
    picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    const auto drawn = textures::DrawnColours(sprite.palette, sprite.format);
    const int offsetX = static_cast<int>(frame->originX - canvas.left);
    // Turns y upwards into rows downwards: with the canvas top at 16 and the frame's at 8, the
    // frame starts 8 rows down.
    const int offsetY = static_cast<int>(canvas.top - frame->originY);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // The backdrop follows canvas positions, not the frame's, so it stays still while
            // pictures change.
            imaging::Rgb colour = BackdropAt(backdrop, x, y);
            const int fx = x - offsetX, fy = y - offsetY;
            if (fx >= 0 && fy >= 0 && fx < frame->width && fy < frame->height)
                colour = textures::OverBackground(
                    sprite.format,
                    drawn[frame->pixels[static_cast<size_t>(fy) * static_cast<size_t>(frame->width) + fx]], colour);
            picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + x] =
                (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
        }
    return picture;
}

std::vector<int> PictureDurationsMs(const spr::Sprite& sprite) {
    std::vector<int> durations;
    for (const spr::FrameEntry& entry : sprite.entries) {
        if (!entry.group) {
            durations.push_back(kSingleFrameMs);
            continue;
        }
        // Intervals are end times counted from the start of the group, so each duration is a
        // difference: 0.1 and 0.25 give 100 and 150 ms.
        float before = 0;
        for (const float interval : entry.intervals) {
            // Intervals fall while rising in damaged files; a step is shown 10 ms to a minute.
            durations.push_back(
                static_cast<int>(std::lround(std::clamp((interval - before) * 1000.0f, 10.0f, 60000.0f))));
            before = interval;
        }
    }
    return durations;
}

}  // namespace spriteattr
