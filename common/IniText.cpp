#include "IniText.h"

#include <algorithm>

#include "Cp1251.h"

namespace common {
namespace {

template <typename Char>
bool IsBlank(Char c) {
    return c == Char(' ') || c == Char('\t');
}

template <typename Char>
bool IsLineEnd(Char c) {
    return c == Char('\r') || c == Char('\n');
}

template <typename Char>
std::basic_string_view<Char> Trim(std::basic_string_view<Char> text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

template <typename Char>
std::basic_string_view<Char> Unquote(std::basic_string_view<Char> value) {
    if (value.size() >= 2 && (value.front() == Char('"') || value.front() == Char('\'')) &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The name between "[" and "]" (or the line's end when "]" is missing).
template <typename Char>
std::basic_string_view<Char> HeaderName(std::basic_string_view<Char> trimmedLine) {
    const auto inside = trimmedLine.substr(1);
    return Trim(inside.substr(0, inside.find(Char(']'))));
}

template <typename Char>
bool FoldEqual(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && FoldIniChar(a[i]) != FoldIniChar(b[i]))
            return false;
    return true;
}

// FNV-1a over the folded characters of both names.
template <typename Char>
uint64_t NameHash(std::basic_string_view<Char> section, std::basic_string_view<Char> key) {
    uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    for (Char c : section)
        add(static_cast<uint64_t>(FoldIniChar(c)));
    add(0x1000000ull);  // no character has this value: "ab"+"c" differs from "a"+"bc"
    for (Char c : key)
        add(static_cast<uint64_t>(FoldIniChar(c)));
    // FNV's low bits mix poorly and the table uses them: fold the high ones in.
    return hash ^ (hash >> 29) ^ (hash >> 47);
}

// Line ends inside a value would split it into several lines of the file.
template <typename Char>
std::basic_string<Char> OneLine(std::basic_string_view<Char> text) {
    std::basic_string<Char> line(text);
    for (Char& c : line)
        if (IsLineEnd(c))
            c = Char(' ');
    return line;
}

struct Line {
    size_t begin;  // first character of the line
    size_t end;    // one past its last character, line end excluded
    size_t next;   // first character of the next line
};

template <typename Char>
Line LineAt(std::basic_string_view<Char> text, size_t begin) {
    size_t end = begin;
    const Char* chars = text.data();
    while (end < text.size() && chars[end] != Char('\n') && chars[end] != Char('\r'))
        ++end;
    size_t next = end;
    if (next < text.size()) {
        ++next;
        if (text[end] == Char('\r') && next < text.size() && text[next] == Char('\n'))
            ++next;
    }
    return {begin, end, next};
}

// Where the lines begin: behind a UTF-8 byte order mark in the 8-bit form.
template <typename Char>
size_t FirstLine(std::basic_string_view<Char> text) {
    if constexpr (sizeof(Char) == 1) {
        if (text.substr(0, 3) == "\xEF\xBB\xBF")
            return 3;
    }
    return 0;
}

template <typename Char>
std::basic_string<Char> LineEnd() {
    return {Char('\r'), Char('\n')};
}

template <typename Char>
std::optional<int32_t> ParseIntegerOf(std::basic_string_view<Char> text) {
    bool negative = false;
    if (!text.empty() && (text.front() == Char('+') || text.front() == Char('-'))) {
        negative = text.front() == Char('-');
        text.remove_prefix(1);
    }
    unsigned base = 10;
    if (!text.empty() && text.front() == Char('$')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == Char('0') && (text[1] == Char('x') || text[1] == Char('X'))) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;

    uint64_t magnitude = 0;
    for (Char c : text) {
        unsigned digit;
        if (c >= Char('0') && c <= Char('9'))
            digit = static_cast<unsigned>(c - Char('0'));
        else if (base == 16 && c >= Char('a') && c <= Char('f'))
            digit = static_cast<unsigned>(c - Char('a') + 10);
        else if (base == 16 && c >= Char('A') && c <= Char('F'))
            digit = static_cast<unsigned>(c - Char('A') + 10);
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

}  // namespace

unsigned char FoldIniChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
        return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + 32) : byte;
    return Cp1251Lower(byte);
}

wchar_t FoldIniChar(wchar_t c) {
    if (c >= L'A' && c <= L'Z')
        return static_cast<wchar_t>(c + 32);
    if (c >= 0x0400 && c <= 0x040F)  // Ё, Ђ, Є, І, Ї, Ў ...
        return static_cast<wchar_t>(c + 0x50);
    if (c >= 0x0410 && c <= 0x042F)  // А .. Я
        return static_cast<wchar_t>(c + 0x20);
    if (c == 0x0490)  // Ґ
        return 0x0491;
    return c;
}

template <typename Char>
BasicIniText<Char>::BasicIniText(String text) : text_(std::move(text)) {}

template <typename Char>
std::pair<typename BasicIniText<Char>::View, typename BasicIniText<Char>::View> BasicIniText<Char>::entryAt(
    uint32_t line) const {
    const View all(text_);
    const Line bounds = LineAt(all, line - 1);
    const View trimmed = Trim(all.substr(bounds.begin, bounds.end - bounds.begin));
    const size_t equals = trimmed.find(Char('='));
    return {Trim(trimmed.substr(0, equals)), Unquote(Trim(trimmed.substr(equals + 1)))};
}

template <typename Char>
typename BasicIniText<Char>::View BasicIniText<Char>::sectionOf(uint32_t line) const {
    // Headers are in file order, and an entry line is indexed only below one.
    const auto after = std::upper_bound(sections_.begin(), sections_.end(), line - 1,
                                        [](uint32_t offset, const Span& name) { return offset < name.begin; });
    return view(*(after - 1));
}

template <typename Char>
void BasicIniText<Char>::index() const {
    sections_.clear();
    const View all(text_);
    // At most one entry per line: the table is sized once, never regrown
    // (regrowing large blocks costs more than the parse itself).
    // Two counts rather than one test of both characters: each vectorises.
    const size_t lineEnds = 1 + static_cast<size_t>(std::count(all.begin(), all.end(), Char('\n'))) +
                            static_cast<size_t>(std::count(all.begin(), all.end(), Char('\r')));
    size_t capacity = 16;
    while (capacity < lineEnds + lineEnds / 3)
        capacity *= 2;
    const size_t mask = capacity - 1;
    slots_.assign(capacity, Slot{0, 0});

    for (size_t pos = FirstLine(all); pos < all.size();) {
        const Line line = LineAt(all, pos);
        pos = line.next;
        const View trimmed = Trim(all.substr(line.begin, line.end - line.begin));
        if (trimmed.empty())
            continue;
        if (trimmed.front() == Char('[')) {
            const View name = HeaderName(trimmed);
            sections_.push_back({static_cast<uint32_t>(name.data() - all.data()), static_cast<uint32_t>(name.size())});
            continue;
        }
        if (sections_.empty() || trimmed.front() == Char(';'))
            continue;
        const size_t equals = trimmed.find(Char('='));
        if (equals == View::npos)
            continue;
        const View section = view(sections_.back());
        const View key = Trim(trimmed.substr(0, equals));
        const auto hash = static_cast<uint32_t>(NameHash(section, key));
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            Slot& s = slots_[slot];
            if (s.line == 0) {
                s = {hash, static_cast<uint32_t>(trimmed.data() - all.data() + 1)};
                break;
            }
            if (s.hash == hash && FoldEqual(sectionOf(s.line), section) && FoldEqual(entryAt(s.line).first, key))
                break;  // the first of duplicate keys wins
        }
    }
    indexed_ = true;
}

template <typename Char>
std::optional<typename BasicIniText<Char>::View> BasicIniText<Char>::find(View section, View key) const {
    if (!indexed_)
        index();
    section = Trim(section);
    key = Trim(key);
    const auto hash = static_cast<uint32_t>(NameHash(section, key));
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask; slots_[slot].line != 0; slot = (slot + 1) & mask) {
        const Slot& s = slots_[slot];
        if (s.hash != hash || !FoldEqual(sectionOf(s.line), section))
            continue;
        const auto [foundKey, value] = entryAt(s.line);
        if (FoldEqual(foundKey, key))
            return value;
    }
    return std::nullopt;
}

template <typename Char>
bool BasicIniText<Char>::hasSection(View section) const {
    if (!indexed_)
        index();
    section = Trim(section);
    for (const Span& name : sections_)
        if (FoldEqual(view(name), section))
            return true;
    return false;
}

template <typename Char>
void BasicIniText<Char>::set(View section, View key, View value) {
    section = Trim(section);
    key = Trim(key);
    const String entry = OneLine(key) + Char('=') + OneLine(value);
    const String lineEnd = LineEnd<Char>();
    indexed_ = false;

    // One pass: the entry's line if it is there, else the last non-blank line
    // of the first header of its section (new entries go there), and the
    // file's last line.
    const View all(text_);
    bool inSection = false, inTarget = false, targetSeen = false, inFirstTarget = false;
    Line lastOfTarget{}, last{};
    bool anyLine = false;
    for (size_t pos = FirstLine(all); pos < all.size();) {
        const Line line = LineAt(all, pos);
        pos = line.next;
        last = line;
        anyLine = true;
        const View trimmed = Trim(all.substr(line.begin, line.end - line.begin));
        if (trimmed.empty())
            continue;
        if (trimmed.front() == Char('[')) {
            inSection = true;
            inTarget = FoldEqual(HeaderName(trimmed), section);
            inFirstTarget = inTarget && !targetSeen;
            if (inFirstTarget)
                lastOfTarget = line;
            targetSeen = targetSeen || inTarget;
            continue;
        }
        if (inFirstTarget)
            lastOfTarget = line;
        if (!inSection || !inTarget || trimmed.front() == Char(';'))
            continue;
        const size_t equals = trimmed.find(Char('='));
        if (equals != View::npos && FoldEqual(Trim(trimmed.substr(0, equals)), key)) {
            text_.replace(line.begin, line.end - line.begin, entry);
            return;
        }
    }

    if (targetSeen) {
        if (lastOfTarget.next == lastOfTarget.end)  // the file's last line has no line end yet
            text_.insert(lastOfTarget.end, lineEnd + entry + lineEnd);
        else
            text_.insert(lastOfTarget.next, entry + lineEnd);
        return;
    }
    String tail;
    if (anyLine) {
        if (last.next == last.end)
            tail += lineEnd;
        if (last.begin != last.end)
            tail += lineEnd;  // a blank line between sections
    }
    tail += Char('[') + OneLine(section) + Char(']') + lineEnd + entry + lineEnd;
    text_ += tail;
}

template class BasicIniText<char>;
template class BasicIniText<wchar_t>;

std::optional<int32_t> ParseInteger(std::string_view text) { return ParseIntegerOf(text); }
std::optional<int32_t> ParseInteger(std::wstring_view text) { return ParseIntegerOf(text); }

}  // namespace common
