#include "IniContents.h"

#include "Cp1251.h"
#include "Error.h"
#include "FillText.h"
#include "SharedTexts.h"
#include "Utf8.h"

namespace common {
namespace {

using Encoding = IniContents::Encoding;

constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

wchar_t Unit(unsigned char first, unsigned char second, Encoding encoding) {
    return static_cast<wchar_t>(encoding == Encoding::Utf16LittleEndian ? first | second << 8 : first << 8 | second);
}

std::wstring FromUtf16(std::string_view units, Encoding encoding) {
    std::wstring text(units.size() / 2, L'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] =
            Unit(static_cast<unsigned char>(units[2 * i]), static_cast<unsigned char>(units[2 * i + 1]), encoding);
    return text;
}

std::string ToUtf16(std::wstring_view text, Encoding encoding) {
    std::string bytes;
    bytes.reserve(2 * text.size());
    for (wchar_t c : text) {
        const auto low = static_cast<char>(c & 0xFF), high = static_cast<char>((c >> 8) & 0xFF);
        if (encoding == Encoding::Utf16LittleEndian)
            bytes += {low, high};
        else
            bytes += {high, low};
    }
    return bytes;
}

// The byte order of UTF-16 text without a mark: the high bytes of the Latin
// letters, digits and signs of a settings file are zero, so at least every
// fourth character has a zero byte on one side and more than on the other.
// Nothing for other bytes with zeros, which stay 8-bit text.
std::optional<Encoding> MarklessUtf16(std::string_view bytes) {
    size_t odd = 0, even = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0')
            ++(i % 2 ? odd : even);
    const size_t characters = bytes.size() / 2;
    if (odd * 4 >= characters && odd > even)
        return Encoding::Utf16LittleEndian;
    if (even * 4 >= characters && even > odd)
        return Encoding::Utf16BigEndian;
    return std::nullopt;
}

// Notepad's default: bytes beyond ASCII that are all whole UTF-8 sequences.
// Windows-1251 text reads so only by chance (a letter in 0xC0-0xDF before
// one in 0x80-0xBF, for every letter); text of ASCII alone stays 8-bit.
bool MarklessUtf8(std::string_view bytes) {
    bool beyondAscii = false;
    for (const char c : bytes)
        beyondAscii = beyondAscii || static_cast<unsigned char>(c) >= 0x80;
    bool whole = false;
    return beyondAscii && (FromUtf8(bytes, whole), whole);
}

}  // namespace

IniContents::IniContents(std::string bytes) {
    const std::string_view all(bytes);
    if (all.starts_with(kLittleEndianMark))
        encoding_ = Encoding::Utf16LittleEndian;
    else if (all.starts_with(kBigEndianMark))
        encoding_ = Encoding::Utf16BigEndian;
    else if (all.starts_with(kUtf8Mark))
        encoding_ = Encoding::Utf8;
    else if (all.find('\0') == std::string_view::npos && MarklessUtf8(all)) {
        encoding_ = Encoding::Utf8;
        utf8Mark_ = false;
    }
    size_t markSize = 2;
    if (encoding_ == Encoding::Windows1251 && all.find('\0') != std::string_view::npos) {
        // Zero bytes are no 8-bit text: most likely UTF-16 without a mark
        // (Latin letters have a zero high byte), read as such so that its
        // settings count. A write is refused with what to do: the profile
        // functions would add 8-bit lines to it.
        writable_ = false;
        if (const auto order = MarklessUtf16(all)) {
            encoding_ = *order;
            markSize = 0;
        }
    }
    switch (encoding_) {
    case Encoding::Windows1251: narrow_ = IniText(std::move(bytes)); return;
    case Encoding::Utf8: wide_ = WideIniText(FromUtf8(all.substr(utf8Mark_ ? kUtf8Mark.size() : 0), writable_)); return;
    default: {
        const std::string_view units = all.substr(markSize, (all.size() - markSize) / 2 * 2);
        oddByte_ = all.substr(markSize + units.size());
        wide_ = WideIniText(FromUtf16(units, encoding_));
    }
    }
}

std::optional<std::wstring> IniContents::find(std::wstring_view section, std::wstring_view key,
                                              size_t maxLength) const {
    if (encoding_ != Encoding::Windows1251) {
        const auto value = wide_.find(section, key);
        return value ? std::optional<std::wstring>(value->substr(0, maxLength)) : std::nullopt;
    }
    const auto value = narrow_.find(WideToCp1251(section), WideToCp1251(key));
    return value ? std::optional<std::wstring>(Cp1251ToWide(value->substr(0, maxLength))) : std::nullopt;
}

bool IniContents::hasSection(std::wstring_view section) const {
    return encoding_ != Encoding::Windows1251 ? wide_.hasSection(section) : narrow_.hasSection(WideToCp1251(section));
}

void IniContents::set(const IniEntry& entry, std::wstring_view file) {
    if (encoding_ == Encoding::Windows1251) {
        // A '?' in place of a letter would silently change a path or a name.
        narrow_.set(Cp1251Exact(entry.section, file), Cp1251Exact(entry.key, file), Cp1251Exact(entry.value, file));
        return;
    }
    if (encoding_ == Encoding::Utf8)
        for (const std::wstring_view text : {entry.section, entry.key, entry.value})
            if (!ToUtf8(text))
                throw Error(FillText(Shared().halfCharacter, {std::wstring(text), std::wstring(file)}));
    wide_.set(entry.section, entry.key, entry.value);
}

void IniContents::encode(const std::function<void(std::string_view)>& write, std::wstring_view file) const {
    if (!writable_)
        throw Error(FillText(encoding_ == Encoding::Utf8 ? Shared().brokenUtf8 : Shared().notEightBitText,
                             {std::wstring(file)}));
    switch (encoding_) {
    case Encoding::Windows1251: write(narrow_.text()); return;
    case Encoding::Utf8:
        write(std::string(utf8Mark_ ? kUtf8Mark : "") + ToUtf8(wide_.text()).value_or(std::string()));
        return;
    default:
        write(std::string(encoding_ == Encoding::Utf16LittleEndian ? kLittleEndianMark : kBigEndianMark) +
              ToUtf16(wide_.text(), encoding_) + oddByte_);
    }
}

}  // namespace common
