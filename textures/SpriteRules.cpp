#include "textures/SpriteRules.h"

#include <algorithm>

namespace textures {
namespace {

// Brightness as the eye weighs the channels, in 8-bit sums: enough to tell
// a ramp from a palette in no order.
int Brightness(const spr::Colour& c) { return 2126 * c.r + 7152 * c.g + 722 * c.b; }

std::uint8_t Blend(std::uint8_t over, std::uint8_t under, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
}

}  // namespace

std::array<imaging::Rgba, 256> DrawnColours(const spr::Palette& palette, spr::TextureFormat format) {
    std::array<imaging::Rgba, 256> drawn;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const spr::Colour& c = format == spr::TextureFormat::IndexAlpha ? palette[kLastIndex] : palette[i];
        std::uint8_t alpha = 255;
        if (format == spr::TextureFormat::IndexAlpha)
            alpha = static_cast<std::uint8_t>(i);
        else if (format == spr::TextureFormat::AlphaTest && i == kLastIndex)
            alpha = 0;
        drawn[i] = {c.r, c.g, c.b, alpha};
    }
    return drawn;
}

imaging::Rgb OverBackground(spr::TextureFormat format, const imaging::Rgba& drawn, const imaging::Rgb& background) {
    if (format == spr::TextureFormat::Additive) {
        const auto add = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::min(a + b, 255)); };
        return {add(drawn.r, background.r), add(drawn.g, background.g), add(drawn.b, background.b)};
    }
    return {Blend(drawn.r, background.r, drawn.a), Blend(drawn.g, background.g, drawn.a),
            Blend(drawn.b, background.b, drawn.a)};
}

std::optional<PaletteFault> CheckPalette(const spr::Sprite& sprite, spr::TextureFormat format) {
    if (format == spr::TextureFormat::AlphaTest) {
        for (const spr::FrameEntry& entry : sprite.entries)
            for (const spr::Frame& frame : entry.frames)
                if (std::find(frame.pixels.begin(), frame.pixels.end(), kLastIndex) != frame.pixels.end())
                    return std::nullopt;
        return PaletteFault{PaletteFault::NoSeeThrough};
    }
    if (format == spr::TextureFormat::IndexAlpha) {
        // Index-alpha ignores colours 0-254 and takes the index as opacity:
        // only a palette that rises in brightness shows the pixels as they
        // were meant. A colour may repeat the one before (a ramp of fewer
        // steps).
        for (int i = 1; i < kLastIndex; ++i)
            if (Brightness(sprite.palette[static_cast<size_t>(i - 1)]) >
                Brightness(sprite.palette[static_cast<size_t>(i)]))
                return PaletteFault{PaletteFault::NotARamp, i - 1, i};
    }
    return std::nullopt;
}

}  // namespace textures
