#pragma once
// Pictures the benches write for themselves: nothing taken from a game.
#include <cstdint>
#include <string>

namespace bench {

// A 32-bit TGA: smooth colour with noise, different for every seed.
inline std::string NoisyTga(int size, std::uint32_t seed) {
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(size & 0xFF);
    bytes[13] = static_cast<char>(size >> 8);
    bytes[14] = bytes[12];
    bytes[15] = bytes[13];
    bytes[16] = 32;
    bytes[17] = 0x28;
    bytes.reserve(18 + static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    std::uint32_t noise = seed * 2654435761u + 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int n = static_cast<int>(noise >> 27);
            bytes += static_cast<char>((x * 255 / size + n + seed * 13) & 0xFF);
            bytes += static_cast<char>((y * 255 / size + n + seed * 7) & 0xFF);
            bytes += static_cast<char>(((x + y) * 127 / size + n) & 0xFF);
            bytes += '\xFF';
        }
    return bytes;
}

}  // namespace bench
