// Sprite files from any bytes: the reader refuses with a reason or gives a
// sprite that the writer writes back as the very same bytes, and it never
// reads outside the bytes or asks for more memory than they can describe.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/spr/SprFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const spr::ReadResult read = spr::ParseSprite(bytes);
    if (!read) {
        if (!read.sprite.entries.empty())
            std::abort();
        return 0;
    }
    for (const spr::FrameEntry& entry : read.sprite.entries) {
        if (entry.frames.empty() || entry.intervals.size() != (entry.group ? entry.frames.size() : 0))
            std::abort();
        for (const spr::Frame& frame : entry.frames)
            if (frame.pixels.size() != static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height))
                std::abort();
    }
    if (spr::SpriteBytes(read.sprite) != bytes)
        std::abort();
    return 0;
}
