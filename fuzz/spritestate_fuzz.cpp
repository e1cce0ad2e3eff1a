// Kestov's state file in a sprites folder: any bytes are read without a
// crash, and a state that is read writes back to text that reads as the
// same state and writes again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "spriteattr/SpriteState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto state = spriteattr::ParseSpriteState(bytes);
    if (!state)
        return 0;
    const std::string text = spriteattr::SpriteStateText(*state);
    const auto again = spriteattr::ParseSpriteState(text);
    if (!again || *again != *state || spriteattr::SpriteStateText(*again) != text)
        std::abort();
    spriteattr::InputsHash(bytes, {{std::string(bytes), size}});
    return 0;
}
