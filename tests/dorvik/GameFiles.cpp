#include "GameFiles.h"

#include <array>

#include "formats/Bytes.h"
#include "formats/bsp/BspFile.h"
#include "formats/mdl/MdlFile.h"
#include "formats/pak/PakFile.h"
#include "formats/wad/WadFile.h"

namespace dorvik_test {
namespace {

std::string Padded(const std::string& text, size_t size) {
    std::string field = text.substr(0, size - 1);
    field.resize(size, '\0');
    return field;
}

wad::Miptex Texture(const std::string& name) {
    wad::Miptex texture{.name = name, .width = 16, .height = 16};
    for (size_t level = 0; level < 4; ++level)
        texture.levels[level].assign((16u >> level) * (16u >> level), 1);
    return texture;
}

}  // namespace

std::string MapBytes(const std::string& entities, const std::vector<MapTextureEntry>& textures) {
    std::string lump;
    formats::Append32(lump, static_cast<std::uint32_t>(textures.size()));
    std::string entries;
    for (const MapTextureEntry& texture : textures) {
        formats::Append32(lump, static_cast<std::uint32_t>(4 + 4 * textures.size() + entries.size()));
        if (texture.embedded) {
            const std::vector<std::uint8_t> miptex = wad::MiptexLump(Texture(texture.name));
            entries.append(miptex.begin(), miptex.end());
        } else {
            entries += Padded(texture.name, 16);
            formats::Append32(entries, 16);
            formats::Append32(entries, 16);
            entries.append(16, '\0');
        }
    }
    lump += entries;
    const std::string text = entities + '\0';
    std::array<std::string_view, bsp::kLumpCount> lumps{};
    lumps[bsp::kEntities] = text;
    lumps[bsp::kTextures] = lump;
    return bsp::BspBytes(lumps, bsp::kHeaderOrder);
}

std::string WadBytesOf(const std::vector<std::string>& textures) {
    std::vector<wad::WadLump> lumps;
    for (const std::string& name : textures)
        lumps.push_back({name, wad::LumpType::Miptex, wad::MiptexLump(Texture(name))});
    return wad::WadBytes(lumps);
}

std::string ModelBytes(const ModelParts& model) {
    std::string bytes(mdl::kHeaderSize, '\0');
    bytes.replace(0, 4, "IDST");
    formats::Put32(bytes, 4, mdl::kVersion);
    const auto table = [&](size_t countAt, size_t count, const std::string& entries) {
        formats::Put32(bytes, countAt, static_cast<std::uint32_t>(count));
        formats::Put32(bytes, countAt + 4, static_cast<std::uint32_t>(bytes.size()));
        bytes += entries;
    };
    std::string events;
    for (const SoundEvent& event : model.events) {
        formats::Append32(events, 0);
        formats::Append32(events, static_cast<std::uint32_t>(event.event));
        formats::Append32(events, 0);
        events += Padded(event.options, 64);
    }
    const size_t eventsAt = bytes.size();
    bytes += events;
    std::string sequence = Padded("idle", 32);
    sequence.resize(mdl::kSequenceSize, '\0');
    formats::Put32(sequence, 48, static_cast<std::uint32_t>(model.events.size()));
    formats::Put32(sequence, 52, static_cast<std::uint32_t>(eventsAt));
    table(164, 1, sequence);
    table(172, static_cast<size_t>(model.groups),
          std::string(mdl::kGroupSize * static_cast<size_t>(model.groups), '\0'));
    table(180, static_cast<size_t>(model.textures),
          std::string(mdl::kTextureSize * static_cast<size_t>(model.textures), '\0'));
    return bytes;
}

std::string PakBytes(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string bytes = "PACK" + std::string(8, '\0');
    std::string directory;
    for (const auto& [name, data] : files) {
        directory += Padded(name, pak::kNameSize);
        formats::Append32(directory, static_cast<std::uint32_t>(bytes.size()));
        formats::Append32(directory, static_cast<std::uint32_t>(data.size()));
        bytes += data;
    }
    formats::Put32(bytes, 4, static_cast<std::uint32_t>(bytes.size()));
    formats::Put32(bytes, 8, static_cast<std::uint32_t>(directory.size()));
    return bytes + directory;
}

}  // namespace dorvik_test
