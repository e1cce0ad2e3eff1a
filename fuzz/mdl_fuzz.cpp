// Models from any bytes: the reader refuses with mdl::MdlError or gives
// tables no larger than the bytes could hold.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/mdl/MdlFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const mdl::Model model = mdl::ParseModel(bytes);
        size_t events = 0;
        for (const mdl::Sequence& sequence : model.sequences)
            events += sequence.events.size();
        if (model.sequences.size() * mdl::kSequenceSize > size || events * mdl::kEventSize > size ||
            model.textureCount * mdl::kTextureSize > size || model.groupCount * mdl::kGroupSize > size)
            std::abort();
    } catch (const mdl::MdlError&) {
    }
    return 0;
}
