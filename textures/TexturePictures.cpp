#include "textures/TexturePictures.h"

namespace textures {

imaging::IndexedPicture PictureOfTexture(int width, int height, const std::vector<std::uint8_t>& indices,
                                         const wad::Palette& palette, TextureKind kind) {
    imaging::IndexedPicture picture{.width = width, .height = height, .indices = indices};
    for (size_t i = 0; i < 256; ++i) {
        const wad::Colour& c = kind == TextureKind::Decal ? palette[255] : palette[i];
        picture.palette[i] = {c.r, c.g, c.b,
                              kind == TextureKind::Decal                     ? static_cast<std::uint8_t>(i)
                              : kind == TextureKind::Transparent && i == 255 ? std::uint8_t{0}
                                                                             : std::uint8_t{255}};
    }
    return picture;
}

imaging::IndexedPicture PictureOfMiptex(const wad::Miptex& miptex, TextureKind kind, int level) {
    const auto at = static_cast<size_t>(level);
    return PictureOfTexture(miptex.width >> level, miptex.height >> level, miptex.levels.at(at), miptex.palette, kind);
}

imaging::IndexedPicture PictureOfQpic(const wad::Qpic& qpic, TextureKind kind) {
    return PictureOfTexture(qpic.width, qpic.height, qpic.pixels, qpic.palette, kind);
}

}  // namespace textures
