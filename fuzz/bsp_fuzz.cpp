// Maps from any bytes: the reader refuses with bsp::BspError or gives lumps
// and textures inside the bytes; a map written without its textures reads
// back with every other lump the same and no texture embedded, and writing
// it again changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/bsp/BspFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    bsp::BspLayout map;
    std::vector<bsp::MapTexture> textures;
    try {
        map = bsp::ParseBsp(bytes);
        textures = bsp::MapTextures(map);
    } catch (const bsp::BspError&) {
        return 0;
    }
    for (const bsp::MapTexture& texture : textures)
        if (texture.bytes.data() < bytes.data() || texture.bytes.data() + texture.bytes.size() > bytes.data() + size ||
            texture.name.size() > 15)
            std::abort();
    std::string stripped;
    try {
        stripped = bsp::StrippedBsp(map);
    } catch (const bsp::BspError&) {
        return 0;  // bytes outside the lumps
    }
    const bsp::BspLayout again = bsp::ParseBsp(stripped);
    for (size_t i = 0; i < bsp::kLumpCount; ++i)
        if (i != bsp::kTextures && again.lump(i) != map.lump(i))
            std::abort();
    const std::vector<bsp::MapTexture> left = bsp::MapTextures(again);
    if (left.size() != textures.size())
        std::abort();
    for (size_t i = 0; i < left.size(); ++i)
        if (left[i].embedded || left[i].name != textures[i].name || left[i].index != textures[i].index ||
            left[i].width != textures[i].width)
            std::abort();
    if (bsp::StrippedBsp(again) != stripped)
        std::abort();
    return 0;
}
