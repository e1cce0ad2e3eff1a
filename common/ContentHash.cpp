#include "common/ContentHash.h"

// Compiled in whole: the suite ships no third-party DLL.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace common {

std::uint64_t ContentHash(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

}  // namespace common
