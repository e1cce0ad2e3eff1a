// Detail texture lists and sentence files from any bytes: every line is read
// or passed over, nothing refused, and a sentence's sounds are named by the text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/text/GameText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const gametext::DetailFile detail = gametext::ParseDetailFile(text);
    for (const std::string& picture : detail.pictures)
        if (picture.empty() || picture.size() > size)
            std::abort();
    const std::string_view name = text.substr(0, text.find_first_of(" \t\r\n"));
    for (const std::string& sound : gametext::SentenceSounds(text, name))
        if (!sound.ends_with(".wav"))
            std::abort();
    return 0;
}
