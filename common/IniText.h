#pragma once
// The text of one INI file with the lookups and the single entry edit of the
// Windows profile functions. Two forms: 8-bit (Windows-1251) and UTF-16, the
// two encodings that those functions read. Platform-neutral: the file access
// and the choice of encoding live in IniFile, so that the parser also builds
// natively for fuzzing.
//
// Rules: CR LF, lone CR and lone LF all end a line; blanks (space, tab)
// around section names, keys and values are trimmed; a value wrapped in a
// pair of double or single quotes loses them; names match without regard to
// letter case (Latin and Cyrillic); the first of duplicate keys wins; lines
// starting with ';' are comments. In the 8-bit form a UTF-8 byte order mark
// at the very start is skipped when reading and kept when writing.
//
// Cost: a lookup table is built by one pass over the text at the first
// lookup; an edit is one pass of its own and builds no table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

template <typename Char>
class BasicIniText {
public:
    using String = std::basic_string<Char>;
    using View = std::basic_string_view<Char>;

    explicit BasicIniText(String text = {});

    // The value of [section] key, or nothing when the section or key is missing.
    std::optional<View> find(View section, View key) const;
    // Whether a [section] header of that name is in the file.
    bool hasSection(View section) const;

    // Replaces the entry's line, or adds the entry at the end of its section,
    // or adds the section at the end; every other character stays as it was.
    void set(View section, View key, View value);

    const String& text() const { return text_; }

private:
    // Offsets into the text: 32 bits keep the table small (an INI file of
    // 4 GB is no settings file).
    struct Span {
        uint32_t begin = 0;
        uint32_t length = 0;
    };
    // One slot of the open addressing table; line 0 marks an empty slot, so
    // lines are counted from 1 (the offset of the trimmed line plus one).
    // The entry's section is the last header before its line: looked up only
    // when the hash matches, it keeps the table at 8 bytes a slot (its first
    // filling is most of the cost of indexing a large file).
    struct Slot {
        uint32_t hash;
        uint32_t line;
    };

    void index() const;
    // The name of the section that holds the entry line at this offset.
    View sectionOf(uint32_t line) const;
    View view(Span span) const { return View(text_).substr(span.begin, span.length); }
    // Key and value of the entry line that starts at this offset.
    std::pair<View, View> entryAt(uint32_t line) const;

    String text_;
    // Built at the first lookup, dropped by an edit.
    mutable bool indexed_ = false;
    mutable std::vector<Slot> slots_;     // first of each name
    mutable std::vector<Span> sections_;  // every header's name, in file order
};

using IniText = BasicIniText<char>;
using WideIniText = BasicIniText<wchar_t>;

// Case folding of one name character: Latin and Cyrillic capitals to small,
// the same letters for both forms (a wide character folds as its
// Windows-1251 byte does).
unsigned char FoldIniChar(char c);
wchar_t FoldIniChar(wchar_t c);

// Whole-number reading: decimal with an optional sign, or hexadecimal after
// "$", or after "0x"/"0X" when the text is longer than two characters. A text
// that is no such number, or that does not fit in 32 bits, gives nothing.
std::optional<int32_t> ParseInteger(std::string_view text);
std::optional<int32_t> ParseInteger(std::wstring_view text);

}  // namespace common
