#include "IniText.h"

#include "Cp1251.h"

namespace common {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Line ends inside a value would split it into several lines of the file.
std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return line;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

IniText::IniText(std::string bytes) : bytes_(std::move(bytes)) { index(); }

std::string IniText::Fold(std::string_view name) {
    std::string folded(Trim(name));
    for (char& c : folded)
        c = static_cast<char>(Cp1251Lower(static_cast<unsigned char>(c)));
    return folded;
}

void IniText::index() {
    lines_.clear();
    sections_.clear();
    values_.clear();

    size_t pos = bytes_.compare(0, kBom.size(), kBom) == 0 ? kBom.size() : 0;
    while (pos < bytes_.size()) {
        size_t end = bytes_.find_first_of("\r\n", pos);
        size_t next;
        if (end == std::string::npos) {
            end = next = bytes_.size();
        } else {
            next = end + 1;
            if (bytes_[end] == '\r' && next < bytes_.size() && bytes_[next] == '\n')
                ++next;
        }
        lines_.push_back({pos, end, next});
        pos = next;
    }

    std::string section;
    SectionInfo* current = nullptr;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view raw(bytes_.data() + lines_[i].begin, lines_[i].end - lines_[i].begin);
        const std::string_view line = Trim(raw);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            section = Fold(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            auto [it, added] = sections_.try_emplace(section, SectionInfo{i, i});
            // Entries of a repeated section are read but new ones go to the first.
            current = added ? &it->second : nullptr;
            continue;
        }
        if (current)
            current->lastContentLine = i;
        if (line.front() == ';')
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || sections_.empty())
            continue;
        const size_t valueOffset = static_cast<size_t>(line.data() - raw.data()) + equals + 1;
        values_.try_emplace(section + '\n' + Fold(line.substr(0, equals)), std::pair{i, valueOffset});
    }
}

std::optional<std::string_view> IniText::find(std::string_view section, std::string_view key) const {
    const auto it = values_.find(Fold(section) + '\n' + Fold(key));
    if (it == values_.end())
        return std::nullopt;
    const Line& line = lines_[it->second.first];
    const std::string_view value(bytes_.data() + line.begin + it->second.second,
                                 line.end - line.begin - it->second.second);
    return Unquote(Trim(value));
}

bool IniText::hasSection(std::string_view section) const { return sections_.count(Fold(section)) != 0; }

void IniText::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string entry = OneLine(Trim(key)) + '=' + OneLine(value);
    const auto existing = values_.find(Fold(section) + '\n' + Fold(key));
    if (existing != values_.end()) {
        const Line& line = lines_[existing->second.first];
        bytes_.replace(line.begin, line.end - line.begin, entry);
    } else if (const auto found = sections_.find(Fold(section)); found != sections_.end()) {
        const Line& last = lines_[found->second.lastContentLine];
        if (last.next == last.end)  // the file's last line has no line end yet
            bytes_.insert(last.end, std::string(kLineEnd) + entry + std::string(kLineEnd));
        else
            bytes_.insert(last.next, entry + std::string(kLineEnd));
    } else {
        std::string tail;
        if (!lines_.empty()) {
            if (lines_.back().next == lines_.back().end)
                tail += kLineEnd;
            if (lines_.back().begin != lines_.back().end)
                tail += kLineEnd;  // a blank line between sections
        }
        tail += '[' + OneLine(Trim(section)) + ']' + std::string(kLineEnd) + entry + std::string(kLineEnd);
        bytes_ += tail;
    }
    index();
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    unsigned base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;

    uint64_t magnitude = 0;
    for (char c : text) {
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (base == 16) {
        // Hexadecimal fills all 32 bits: $FFFFFFFF is -1.
        const auto bits = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
        return negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(bits)) : bits;
    }
    if (negative ? magnitude > 0x80000000ull : magnitude > 0x7FFFFFFFull)
        return std::nullopt;
    return negative ? static_cast<int32_t>(0 - static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

}  // namespace common
