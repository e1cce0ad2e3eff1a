#pragma once
// A 64-bit hash of a file's bytes (XXH3), to tell whether a file changed
// since it was last seen. Not for adversaries. Platform-neutral.
#include <cstdint>
#include <string_view>

namespace common {

std::uint64_t ContentHash(std::string_view bytes);

}  // namespace common
