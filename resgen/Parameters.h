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

// The most characters that Windows hands to a new process as its command
// line, the terminating zero included.
inline constexpr size_t kMaxCommandLine = 32767;

// What the new process gets when the shell starts program with parameters:
// the program path in double quotes, a blank, the parameters.
std::wstring GeneratorCommandLine(const std::wstring& program, const std::wstring& parameters);

// How many maps, counted from the first, fit on the generator's command line.
size_t MapsThatFit(const std::wstring& program, const std::vector<std::wstring>& maps);

}  // namespace resgen
