#pragma once
// UTF-8 and UTF-16, converted the one way the suite does it. Platform
// neutral, for the fuzzers.
#include <optional>
#include <string>
#include <string_view>

namespace common {

// UTF-16 to UTF-8, or nothing at a lone surrogate (no UTF-8 holds it).
std::optional<std::string> ToUtf8(std::wstring_view text);

// The same, each lone surrogate written as U+FFFD: for text only shown or
// compared, never read back as the original (console lines, records).
std::string ToUtf8Replacing(std::wstring_view text);

// UTF-8 to UTF-16; whole is false when a sequence is broken, overlong or a
// surrogate (each such byte reads as U+FFFD).
std::wstring FromUtf8(std::string_view bytes, bool& whole);

}  // namespace common
