#pragma once
// The state file beside a WAD that Pelsant built ("<file.wad>.pelsant"): what
// each lump was made from, so that a later build converts only what changed.
// Text in UTF-8: a header line, the WAD's fingerprint, then one line per lump.
// Platform-neutral, for the fuzzer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wadscript {

// What one lump was made from.
struct StateEntry {
    std::string name;        // the lump's name
    std::string recipe;      // its type, kind and settings (WadBuild.cpp)
    std::uint64_t hash = 0;  // of the picture file's bytes
    std::string path;        // the picture's path, UTF-8
    bool operator==(const StateEntry&) const = default;
};

struct WadState {
    std::string fingerprint;  // WadFingerprint of the WAD the lumps are in
    std::vector<StateEntry> entries;
    bool operator==(const WadState&) const = default;
};

// The WAD's size and content hash, as one field of the state file.
std::string WadFingerprint(std::string_view wad);

// The state file's bytes; nothing when they are of another version or
// damaged, or a name or recipe holds a tab or line break (which a state
// file written here never does).
std::optional<WadState> ParseWadState(std::string_view text);
std::string WadStateText(const WadState& state);

}  // namespace wadscript
