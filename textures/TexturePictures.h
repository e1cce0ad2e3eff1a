#pragma once
// A texture of a WAD or map back to the picture the game draws: 8-bit with
// its palette, so that the indices are kept exactly.
#include <cstdint>
#include <vector>

#include "formats/wad/WadFile.h"
#include "imaging/PngFile.h"
#include "textures/Convert.h"

namespace textures {

// One level's indices as the game draws them: a transparent texture's index
// 255 see-through (alpha 0); a decal in its colour (palette entry 255) with
// the index as its opacity; any other texture, a water texture too, with its
// palette as stored.
imaging::IndexedPicture PictureOfTexture(int width, int height, const std::vector<std::uint8_t>& indices,
                                         const wad::Palette& palette, TextureKind kind);

// Mip level 0 to 3 of a map texture.
imaging::IndexedPicture PictureOfMiptex(const wad::Miptex& miptex, TextureKind kind, int level = 0);
imaging::IndexedPicture PictureOfQpic(const wad::Qpic& qpic, TextureKind kind);

}  // namespace textures
