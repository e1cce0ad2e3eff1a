#pragma once
// 32-bit little-endian fields, as the game's files (WAD, BSP) store them.
// Platform-neutral, for the fuzzers. The callers check the bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace formats {

inline std::uint32_t Get32(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// Over four bytes already there.
inline void Put32(std::string& out, size_t at, std::uint32_t value) {
    for (size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Appended to any byte container.
template <typename Bytes>
void Append32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<typename Bytes::value_type>((value >> (8 * i)) & 0xFF));
}

}  // namespace formats
