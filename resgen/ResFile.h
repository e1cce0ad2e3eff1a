#pragma once
// The text of a map's RES file and its write beside the map. The first line
// is a comment naming Dorvik and the map; then one file a line, forward
// slashes, CRLF. The lines of an earlier file that Dorvik did not write,
// which the new list lacks, are kept under a comment of their own, and stay
// kept when Dorvik writes the file again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resgen {

inline constexpr std::string_view kOwnMark = "// Written by Dorvik for ";
inline constexpr std::string_view kKeptMark = "// Kept from the earlier file, not found by Dorvik:";

// mapName: the map's file name (bytes); earlier: the file there now, if any.
std::string ResText(std::string_view mapName, const std::vector<std::string>& files,
                    std::optional<std::string_view> earlier);

// <map>.res beside the map, through the atomic replace; throws common::Error
// naming the file when it cannot be written.
void WriteResFile(const std::wstring& mapPath, const std::vector<std::string>& files);

std::wstring ResPathOf(const std::wstring& mapPath);

}  // namespace resgen
