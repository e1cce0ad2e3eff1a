#pragma once
// A 64-bit hash of a file's bytes (XXH3), to tell whether a file changed
// since it was last seen. Not for adversaries. Platform-neutral.
#include <cstdint>
#include <memory>
#include <string_view>

namespace common {

std::uint64_t ContentHash(std::string_view bytes);

// The same hash of bytes that arrive in pieces, however they are cut: a
// file hashed as it is read or written, without holding it whole.
class ContentHasher {
public:
    ContentHasher();
    ~ContentHasher();
    ContentHasher(const ContentHasher&) = delete;
    ContentHasher& operator=(const ContentHasher&) = delete;

    void add(std::string_view bytes);
    std::uint64_t value() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace common
