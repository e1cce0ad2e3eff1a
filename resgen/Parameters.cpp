#include "Parameters.h"

#include <algorithm>

#include "common/Error.h"

namespace resgen {
namespace {

// One argument in double quotes as the C runtime splits command lines:
// backslashes count only right before a quote, so only a trailing run needs
// doubling. Paths of files never end in one; the rule keeps it safe anyway.
std::wstring QuotedArgument(const std::wstring& path) {
    const bool unsafe = std::any_of(path.begin(), path.end(), [](wchar_t c) { return c == L'"' || c < L' '; });
    if (unsafe)
        throw common::Error(L"\"" + path + L"\" is no valid map path for the command line");
    const size_t trailing = path.size() - (path.find_last_not_of(L'\\') + 1);
    return L"\"" + path + std::wstring(trailing, L'\\') + L"\"";
}

}  // namespace

std::wstring BuildGeneratorParameters(const std::vector<std::wstring>& maps) {
    std::wstring parameters;
    for (const std::wstring& map : maps)
        parameters += L"-f " + QuotedArgument(map) + L" ";
    parameters += L"-o";
    return parameters;
}

}  // namespace resgen
