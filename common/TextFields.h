#pragma once
// Texts cut into lines and fields: messages that become one console line
// each, and the tab-separated lines of the programs' state files.
// Platform-neutral, for the fuzzers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The parts between line feeds ("\n"), all of them: a text without one is
// one line, and a line feed at the end leaves an empty last line.
std::vector<std::wstring> SplitLines(std::wstring_view text);

// The parts between the separators, all of them, as SplitLines cuts.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// A decimal number of 1 to 20 digits and nothing else that fits in 64 bits.
std::optional<std::uint64_t> ParseDecimal(std::string_view text);

}  // namespace common
