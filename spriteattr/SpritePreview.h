#pragma once
// A sprite's pictures as the game draws them, for the window: each over a
// backdrop, on one canvas that holds every picture at its origin, so the
// animation stands still where the sprite's point does.
#include <cstdint>
#include <vector>

#include "formats/spr/SprFile.h"

namespace spriteattr {

enum class Backdrop { Chequer, Black, Grey, White };

struct PreviewPicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows from the top
};

// Picture `index`, counting every frame of every entry.
PreviewPicture DrawPicture(const spr::Sprite& sprite, size_t index, Backdrop backdrop);

// How long each picture is shown: a single frame at the game's usual 10
// frames a second, a group's frames at their intervals.
inline constexpr int kSingleFrameMs = 100;
std::vector<int> PictureDurationsMs(const spr::Sprite& sprite);

}  // namespace spriteattr
