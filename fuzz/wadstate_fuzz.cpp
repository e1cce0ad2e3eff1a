// Pelsant's state file beside a WAD: any bytes are read without a crash,
// and a state that is read writes back to text that reads as the same state
// and writes again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "wadscript/WadState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto state = wadscript::ParseWadState(bytes);
    if (!state)
        return 0;
    const std::string text = wadscript::WadStateText(*state);
    const auto again = wadscript::ParseWadState(text);
    if (!again || *again != *state || wadscript::WadStateText(*again) != text)
        std::abort();
    wadscript::WadFingerprint(bytes);
    return 0;
}
