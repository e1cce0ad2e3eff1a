// PAK files from any bytes: the header and directory readers refuse with
// pak::PakError or give entries that lie inside the file.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/pak/PakFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const pak::DirectoryPlace place = pak::ParsePakHeader(bytes.substr(0, pak::kHeaderSize), size);
        for (const pak::PakEntry& entry : pak::ParsePakDirectory(bytes.substr(place.offset, place.length), size))
            if (std::uint64_t{entry.offset} + entry.size > size || entry.name.size() >= pak::kNameSize)
                std::abort();
    } catch (const pak::PakError&) {
    }
    return 0;
}
