#include "SpriteState.h"

#include "common/ContentHash.h"
#include "common/TextFields.h"

namespace spriteattr {
namespace {

// The first line; a file of another version is not read (a full build then
// writes only the sprites whose bytes differ).
constexpr std::string_view kStateHeader = "Kestov sprite state 1";

bool IsName(std::string_view text) { return !text.empty() && text.find_first_of("\t\n") == std::string_view::npos; }

}  // namespace

std::optional<SpriteState> ParseSpriteState(std::string_view text) {
    const std::vector<std::string_view> lines = common::SplitFields(text, '\n');
    if (lines[0] != kStateHeader)
        return std::nullopt;
    SpriteState state;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        // The name last: Windows allows no tab or line break in it.
        const std::vector<std::string_view> f = common::SplitFields(lines[i], '\t');
        if (f.size() != 4 || !IsName(f[3]))
            return std::nullopt;
        const auto inputs = common::ParseDecimal(f[0]), size = common::ParseDecimal(f[1]),
                   hash = common::ParseDecimal(f[2]);
        if (!inputs || !size || !hash)
            return std::nullopt;
        state.push_back({std::string(f[3]), *inputs, *size, *hash});
    }
    return state;
}

std::string SpriteStateText(const SpriteState& state) {
    std::string text = std::string(kStateHeader) + "\n";
    for (const SpriteStateEntry& e : state) {
        if (!IsName(e.name))
            continue;
        text += std::to_string(e.inputs) + "\t" + std::to_string(e.spriteSize) + "\t" + std::to_string(e.spriteHash) +
                "\t" + e.name + "\n";
    }
    return text;
}

std::uint64_t InputsHash(std::string_view settings, const std::vector<PictureInput>& pictures) {
    std::string all(settings);
    for (const PictureInput& picture : pictures)
        all += "\n" + picture.name + "\t" + std::to_string(picture.hash);
    return common::ContentHash(all);
}

}  // namespace spriteattr
