#pragma once
// The game's files as bytes, from small tables, for tests that lay out a
// game folder: a map with an entity lump and a texture lump, a WAD of
// textures, a studio model with its sequences and events, a PAK.
#include <string>
#include <utility>
#include <vector>

namespace dorvik_test {

struct MapTextureEntry {
    std::string name;
    bool embedded = false;
};
std::string MapBytes(const std::string& entities, const std::vector<MapTextureEntry>& textures);
std::string WadBytesOf(const std::vector<std::string>& textures);

struct SoundEvent {
    int event = 0;
    std::string options;
};
struct ModelParts {
    int textures = 1;
    int groups = 1;                  // sequence groups, the model's own included
    std::vector<SoundEvent> events;  // all in one sequence
};
std::string ModelBytes(const ModelParts& model);

// Files by their path in the PAK.
std::string PakBytes(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace dorvik_test
