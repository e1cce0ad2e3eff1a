// UTF-16 units (as Windows holds text) to UTF-8 and back: what is encoded
// whole decodes to the same units, the replacing form always decodes whole,
// and any bytes decode without a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::wstring units;
    for (size_t i = 0; i + 1 < size; i += 2)
        units += static_cast<wchar_t>(data[i] | data[i + 1] << 8);
    bool whole = false;
    if (const auto bytes = common::ToUtf8(units)) {
        if (common::FromUtf8(*bytes, whole) != units || !whole)
            std::abort();
    }
    const std::string replaced = common::ToUtf8Replacing(units);
    common::FromUtf8(replaced, whole);
    if (!whole)
        std::abort();
    common::FromUtf8(std::string(reinterpret_cast<const char*>(data), size), whole);
    return 0;
}
