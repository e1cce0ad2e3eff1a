#pragma once
// A text cut into its lines, for messages that become one console line
// each. Platform-neutral.
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The parts between line feeds ("\n"), all of them: a text without one is
// one line, and a line feed at the end leaves an empty last line.
std::vector<std::wstring> SplitLines(std::wstring_view text);

}  // namespace common
