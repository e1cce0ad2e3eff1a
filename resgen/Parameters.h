#pragma once
// The command line of the RES file generator: every map behind its own "-f"
// in double quotes, then "-o".
#include <string>
#include <vector>

namespace resgen {

// For C:\maps\a.bsp and C:\maps\b.bsp:  -f "C:\maps\a.bsp" -f "C:\maps\b.bsp" -o
// Throws common::Error for a path that could end its quotes early (a double
// quote or a control character, which no Windows file name holds); trailing
// backslashes are doubled so that the closing quote stays a quote.
std::wstring BuildGeneratorParameters(const std::vector<std::wstring>& maps);

}  // namespace resgen
