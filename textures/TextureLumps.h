#pragma once
// A converted texture as the WAD file's lumps hold it.
#include <string>

#include "formats/wad/WadFile.h"
#include "textures/Convert.h"

namespace textures {

// Throws common::Error when the texture has fewer than four levels.
wad::Miptex ToMiptex(const std::string& name, const Texture8& texture);
// Level 0 alone.
wad::Qpic ToQpic(const Texture8& texture);

}  // namespace textures
