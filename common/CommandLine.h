#pragma once
// One argument of a command line that a started program splits by the C
// runtime's rules.
#include <optional>
#include <string>
#include <string_view>

#include "LanguageIndex.h"

namespace common {

// The text as exactly one argument: in double quotes, with the backslashes
// before the closing quote doubled so that they do not escape it (elsewhere
// backslashes count as they are). Nothing when the text holds a double quote
// or a control character: no file name can, a quote would end the argument
// early and let the rest become arguments of its own, and a zero would cut
// the command line short. Each caller refuses in its own words.
std::optional<std::wstring> QuotedArgument(std::wstring_view text);

// "C:\pics\" "x.wad": by the same rules the backslash makes the closing
// quote part of the argument, and the two arguments run into one. For an
// argument holding a quote, the message that says so in the language; else
// nothing.
std::optional<std::wstring> HiddenQuote(std::wstring_view argument, LanguageIndex language);

}  // namespace common
