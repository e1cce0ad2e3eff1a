#include "WadState.h"

#include "common/ContentHash.h"
#include "common/TextFields.h"

namespace wadscript {
namespace {

// The first line; a file of another version is not read. Version 1 also
// held each picture's size and time, which no longer decide anything.
constexpr std::string_view kStateHeader = "Pelsant WAD state 2";

bool IsField(std::string_view text) { return text.find_first_of("\t\n") == std::string_view::npos; }

}  // namespace

std::string WadFingerprint(std::string_view wad) {
    return std::to_string(wad.size()) + "\t" + std::to_string(common::ContentHash(wad));
}

std::optional<WadState> ParseWadState(std::string_view text) {
    const std::vector<std::string_view> lines = common::SplitFields(text, '\n');
    if (lines.size() < 2 || lines[0] != kStateHeader)
        return std::nullopt;
    WadState state{.fingerprint = std::string(lines[1]), .entries = {}};
    for (size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        // The path last: Windows allows no tab or line break in it.
        const std::vector<std::string_view> f = common::SplitFields(lines[i], '\t');
        const auto hash = f.size() == 4 ? common::ParseDecimal(f[2]) : std::nullopt;
        if (!hash)
            return std::nullopt;
        state.entries.push_back({std::string(f[0]), std::string(f[1]), *hash, std::string(f[3])});
    }
    return state;
}

std::string WadStateText(const WadState& state) {
    std::string text = std::string(kStateHeader) + "\n" + state.fingerprint + "\n";
    for (const StateEntry& e : state.entries) {
        if (!IsField(e.name) || !IsField(e.recipe) || !IsField(e.path))
            continue;
        text += e.name + "\t" + e.recipe + "\t" + std::to_string(e.hash) + "\t" + e.path + "\n";
    }
    return text;
}

}  // namespace wadscript
