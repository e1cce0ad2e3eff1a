#pragma once
// The bytes of one INI file (Windows-1251) with the lookups and the single
// entry edit of the Windows profile functions. Platform-neutral: the file
// access lives in IniFile, so that the parser also builds natively for fuzzing.
//
// Rules: CR LF, lone CR and lone LF all end a line; blanks (space, tab)
// around section names, keys and values are trimmed; a value wrapped in a
// pair of double or single quotes loses them; names match without regard to
// letter case (Latin and Cyrillic); the first of duplicate keys wins; lines
// starting with ';' are comments. A UTF-8 byte order mark at the very start
// is skipped when reading and kept when writing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace common {

class IniText {
public:
    explicit IniText(std::string bytes = {});

    // The value of [section] key, or nothing when the section or key is missing.
    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;
    // Whether a [section] header of that name is in the file.
    bool hasSection(std::string_view section) const;

    // Replaces the entry's line, or adds the entry at the end of its section,
    // or adds the section at the end; every other byte stays as it was.
    void set(std::string_view section, std::string_view key, std::string_view value);

    const std::string& bytes() const { return bytes_; }

private:
    struct Line {
        size_t begin;  // first byte of the line
        size_t end;    // one past its last byte, line end excluded
        size_t next;   // first byte of the next line
    };
    struct SectionInfo {
        size_t headerLine;
        size_t lastContentLine;  // last non-blank line of the section
    };

    void index();
    static std::string Fold(std::string_view name);

    std::string bytes_;
    std::vector<Line> lines_;
    std::unordered_map<std::string, SectionInfo> sections_;             // first of each name
    std::unordered_map<std::string, std::pair<size_t, size_t>> values_;  // "section\nkey" -> line, value offset
};

// Whole-number reading: decimal with an optional sign, or hexadecimal after
// "$", or after "0x"/"0X" when the text is longer than two characters. A text
// that is no such number, or that does not fit in 32 bits, gives nothing.
std::optional<int32_t> ParseInteger(std::string_view text);

}  // namespace common
