#pragma once
// The launch of the outside sprite attribute tool on one sprite file: the
// part of Kestov that needs no window.
#include <string>

#include "common/Launch.h"

namespace spriteattr {

inline constexpr wchar_t kSpriteToolName[] = L"spr_attrib.exe";

// The path as exactly one command line argument: in double quotes, with the
// backslashes before the closing quote doubled so that a C runtime's parser
// does not read them as escaping it. Throws common::Error for a path that
// holds a double quote or a control character: no file name can, a quote
// would end the argument early and let the rest of the text become
// arguments of its own, and a zero would cut the command line short.
std::wstring QuotedArgument(const std::wstring& path);

// spr_attrib.exe from the program folder, started there, on the sprite file.
common::LaunchRequest SpriteToolRequest(const std::wstring& programFolder, const std::wstring& spriteFile);

}  // namespace spriteattr
