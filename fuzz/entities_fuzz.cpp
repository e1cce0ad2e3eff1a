// Entity text from any bytes: the reader refuses with bsp::BspError or gives
// entities whose keys and values are pieces of the text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/bsp/Entities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        size_t bytes = 0;
        for (const bsp::Entity& entity : bsp::ParseEntities(text))
            for (const auto& [key, value] : entity.keys)
                bytes += key.size() + value.size();
        if (bytes > size)
            std::abort();
    } catch (const bsp::BspError&) {
    }
    return 0;
}
