#include "common/ContentHash.h"

// Compiled in whole: the suite ships no third-party DLL.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace common {

std::uint64_t ContentHash(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

struct ContentHasher::State {
    XXH3_state_t xxh;
};

ContentHasher::ContentHasher() : state_(std::make_unique<State>()) { XXH3_64bits_reset(&state_->xxh); }

ContentHasher::~ContentHasher() = default;

void ContentHasher::add(std::string_view bytes) { XXH3_64bits_update(&state_->xxh, bytes.data(), bytes.size()); }

std::uint64_t ContentHasher::value() const { return XXH3_64bits_digest(&state_->xxh); }

}  // namespace common
