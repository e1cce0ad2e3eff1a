#pragma once
#include <string>

namespace common {

// Full path of the running program's file, of any length.
std::wstring ProgramPath();
// Its folder, ending in a backslash. Relative names are joined to it by
// plain concatenation.
std::wstring ProgramFolder();

}  // namespace common
