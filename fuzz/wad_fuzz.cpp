// WAD files from any bytes: the reader refuses with wad::WadError or gives
// lumps that the writer writes back into a WAD reading as the same lumps;
// each lump's picture is read or refused the same way.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/wad/WadFile.h"
#include "formats/wad/WadRead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<wad::WadLump> lumps;
    try {
        lumps = wad::ParseWad(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const wad::WadError&) {
        return 0;
    }
    for (const wad::WadLump& lump : lumps) {
        const std::string_view bytes(reinterpret_cast<const char*>(lump.data.data()), lump.data.size());
        try {
            switch (lump.type) {
            case wad::LumpType::Miptex: wad::ReadMiptex(bytes); break;
            case wad::LumpType::Qpic: wad::ReadQpic(bytes); break;
            case wad::LumpType::Font: wad::ReadFont(bytes); break;
            }
        } catch (const wad::WadError&) {
        }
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
