// TGA files from any bytes: the decoder refuses with common::Error or gives
// a picture whose pixels fill its size; it never crashes, reads outside the
// bytes, or asks for more memory than the bytes can describe.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/Error.h"
#include "imaging/Tga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const imaging::Picture picture =
            imaging::DecodeTga(std::string_view(reinterpret_cast<const char*>(data), size));
        if (picture.width <= 0 || picture.height <= 0 ||
            picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
            std::abort();
        bool seeThrough = false;
        for (const imaging::Rgba& p : picture.pixels)
            seeThrough = seeThrough || p.a != 255;
        if (seeThrough != picture.hasAlpha)
            std::abort();
    } catch (const common::Error&) {
    }
    return 0;
}
