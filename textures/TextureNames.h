#pragma once
// What the game takes as a texture name, whatever tool writes the WAD: the
// map file stores names as blank-separated words of at most 15 characters.
#include <string>
#include <string_view>
#include <vector>

namespace textures {

inline constexpr size_t kMaxNameLength = 15;

enum class NameFault {
    Empty,
    TooLong,            // detail: the number of characters
    HasBlank,           // a blank or tab, which splits the name in the map file
    HasOtherCharacter,  // detail: the characters, each in double quotes, each once
};

struct NameProblem {
    NameFault fault;
    std::wstring detail;
    bool operator==(const NameProblem&) const = default;
};

// The name on its own: empty, too long, blanks, characters other than A-Z
// (either case), 0-9 and the usual punctuation. Empty when the game takes it.
std::vector<NameProblem> CheckTextureName(std::wstring_view name);

}  // namespace textures
