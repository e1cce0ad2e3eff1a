#pragma once
// The state file in a sprites folder that /build wrote ("sprites.kestov"):
// what each sprite was made from and what was written, so that a later
// build remakes only the sprites whose pictures or settings changed. Text
// in UTF-8: a header line, then one line per sprite. Platform-neutral, for
// the fuzzer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spriteattr {

inline constexpr wchar_t kStateFileName[] = L"sprites.kestov";

struct SpriteStateEntry {
    std::string name;              // the sprite's file name, UTF-8
    std::uint64_t inputs = 0;      // InputsHash of what it was made from
    std::uint64_t spriteSize = 0;  // the sprite file written
    std::uint64_t spriteHash = 0;  // its ContentHash
    bool operator==(const SpriteStateEntry&) const = default;
};

using SpriteState = std::vector<SpriteStateEntry>;

// Nothing when the text is of another version or damaged, or a name holds a
// tab or line break (which a state written here never does).
std::optional<SpriteState> ParseSpriteState(std::string_view text);
// One line per entry, in the order given.
std::string SpriteStateText(const SpriteState& state);

// One hash of a sprite's settings (as text) and of each picture's file name
// and bytes, in order: a picture replaced by one of an older time, or
// saved twice within one tick, still counts as changed.
struct PictureInput {
    std::string name;        // the file name, UTF-8 (a GIF is read otherwise than a PNG)
    std::uint64_t hash = 0;  // ContentHash of its bytes
};
std::uint64_t InputsHash(std::string_view settings, const std::vector<PictureInput>& pictures);

}  // namespace spriteattr
