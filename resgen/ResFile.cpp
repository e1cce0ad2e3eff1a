#include "ResFile.h"

#include <algorithm>
#include <unordered_set>

#include "common/Cp1251.h"
#include "common/FileIO.h"
#include "common/PathText.h"
#include "game/GameContent.h"

namespace resgen {
namespace {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (!line.empty())
            lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The lines of the earlier file that are the user's: all of a file Dorvik
// did not write, the kept ones of a file it did.
std::vector<std::string_view> UsersLines(std::string_view earlier) {
    std::vector<std::string_view> lines = Lines(earlier);
    if (lines.empty() || !lines.front().starts_with(kOwnMark))
        return lines;
    const auto kept = std::find(lines.begin(), lines.end(), kKeptMark);
    return kept == lines.end() ? std::vector<std::string_view>() : std::vector<std::string_view>(kept + 1, lines.end());
}

}  // namespace

std::string ResText(std::string_view mapName, const std::vector<std::string>& files,
                    std::optional<std::string_view> earlier) {
    std::string text(kOwnMark);
    text.append(mapName).append("\r\n");
    std::unordered_set<std::string> listed;
    for (const std::string& file : files) {
        text.append(file).append("\r\n");
        listed.insert(game::GamePathKey(file));
    }
    if (!earlier)
        return text;
    bool marked = false;
    for (const std::string_view line : UsersLines(*earlier)) {
        if (listed.contains(game::GamePathKey(line)))
            continue;
        if (!marked)
            text.append(kKeptMark).append("\r\n");
        marked = true;
        text.append(line).append("\r\n");
        listed.insert(game::GamePathKey(line));
    }
    return text;
}

std::wstring ResPathOf(const std::wstring& mapPath) { return common::ChangeExtension(mapPath, L".res"); }

bool WriteResFile(const std::wstring& mapPath, const std::vector<std::string>& files) {
    const std::wstring path = ResPathOf(mapPath);
    const std::optional<std::string> earlier = common::ReadFileBytes(path);
    const std::string text = ResText(common::WideToCp1251(common::NamePart(mapPath)), files,
                                     earlier ? std::optional<std::string_view>(*earlier) : std::nullopt);
    // A run over a folder mostly finds its lists as they were: the flush and
    // replace of each file are most of the run's time.
    if (earlier == text)
        return false;
    common::WriteFileReplacing(path, text);
    return true;
}

}  // namespace resgen
