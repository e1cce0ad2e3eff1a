// WAD files from any bytes: the reader refuses with wad::WadError or gives
// lumps that the writer writes back into a WAD reading as the same lumps.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/wad/WadFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<wad::WadLump> lumps;
    try {
        lumps = wad::ParseWad(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const wad::WadError&) {
        return 0;
    }
    const std::string written = wad::WadBytes(lumps);
    const std::vector<wad::WadLump> again = wad::ParseWad(written);
    if (again.size() != lumps.size())
        std::abort();
    for (size_t i = 0; i < lumps.size(); ++i)
        if (again[i].name != lumps[i].name || again[i].type != lumps[i].type || again[i].data != lumps[i].data)
            std::abort();
    if (wad::WadBytes(again) != written)
        std::abort();
    return 0;
}
