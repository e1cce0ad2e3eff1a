#pragma once
// The entity lump of a map: text of the form { "key" "value" ... } for each
// entity, as the compiler writes it and the game reads it (bare words are
// taken as the game takes them; a zero byte ends the text). Bytes in, no
// Windows header: built natively for the fuzzer.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/bsp/BspFile.h"

namespace bsp {

inline constexpr size_t kMaxEntities = 65536;

struct Entity {
    // Key and value bytes in the order of the text; a key may repeat.
    std::vector<std::pair<std::string, std::string>> keys;

    // The first value of key (letter case as written), or empty.
    std::string_view value(std::string_view key) const;
    std::string_view classname() const { return value("classname"); }
};

// Throws BspError: EntityWithoutEnd (number: the entity, from 0) when the
// text ends inside an entity or a quoted word, EntityText (number: the
// entity, value: the byte offset) for a word where a brace belongs,
// TooManyEntities beyond kMaxEntities (more than any engine spawns).
std::vector<Entity> ParseEntities(std::string_view lump);

}  // namespace bsp
