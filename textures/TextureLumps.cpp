#include "textures/TextureLumps.h"

#include "common/Error.h"

namespace textures {
namespace {

wad::Palette WadPalette(const Palette& palette) {
    wad::Palette out;
    for (size_t i = 0; i < palette.size(); ++i)
        out[i] = {palette[i].r, palette[i].g, palette[i].b};
    return out;
}

}  // namespace

wad::Miptex ToMiptex(const std::string& name, const Texture8& texture) {
    if (texture.levels.size() != 4)
        throw common::Error(L"A map texture has 4 mip levels, not " + std::to_wstring(texture.levels.size()));
    wad::Miptex miptex{.name = name, .width = texture.width, .height = texture.height, .levels = {}, .palette = {}};
    for (size_t level = 0; level < 4; ++level)
        miptex.levels[level] = texture.levels[level];
    miptex.palette = WadPalette(texture.palette);
    return miptex;
}

wad::Qpic ToQpic(const Texture8& texture) {
    if (texture.levels.empty())
        throw common::Error(L"The texture has no pixels");
    return {.width = texture.width,
            .height = texture.height,
            .pixels = texture.levels[0],
            .palette = WadPalette(texture.palette)};
}

}  // namespace textures
