#pragma once
// What the preview shows: the source picture and the 8-bit texture as
// 0x00RRGGBB pixels, and the picture resized to sides a map texture takes.
#include <cstdint>
#include <string>
#include <vector>

#include "formats/wad/WadFile.h"
#include "imaging/Picture.h"
#include "textures/Convert.h"

namespace wadscript {

// The picture over a grey checkerboard where it is see-through.
std::vector<std::uint32_t> ShownPixels(const imaging::Picture& picture);
// Level 0 of the texture through its palette, as the game gets it.
std::vector<std::uint32_t> ShownPixels(const textures::Texture8& texture);

// The multiple of 16 nearest to size, at least 16 (halves go up).
int NearestMultipleOf16(int size);

// The size a picture of width x height is offered to be resized to: within
// kMaxTextureSide on each side with its proportions kept and, for a map
// texture, both sides the nearest multiples of 16. The same size when it
// already fits.
imaging::PictureSize FittedSize(int width, int height, wad::LumpType type);

// The resized copy's path in folder: the original file's name, a short hash
// of its full path and the new size, so that the same picture resized again
// lands on the same file.
std::wstring ResizedCopyPath(const imaging::Picture& picture, const std::wstring& originalPath,
                             const std::wstring& folder);
// Writes the picture as a 32-bit TGA to ResizedCopyPath (folder made when
// missing). Returns the copy's path; throws common::Error when it cannot be
// written.
std::wstring WriteResizedCopy(const imaging::Picture& picture, const std::wstring& originalPath,
                              const std::wstring& folder);

}  // namespace wadscript
