#pragma once
// An INI file, opened for one group of reads or writes. Names and values are
// UTF-16 here. On disk the file is Windows-1251, or UTF-16 or UTF-8 after a
// byte order mark (IniContents); a write keeps the file's encoding, and a new
// file is Windows-1251. A file larger than IniContents::kMaxBytes is refused
// with an Error naming it, for reads and writes alike.
#include <optional>
#include <span>
#include <string>

#include "IniContents.h"

namespace common {

class IniFile {
public:
    // The file is read at the first read through this object; a missing or
    // unreadable file reads as empty.
    explicit IniFile(std::wstring path);

    const std::wstring& path() const { return path_; }

    // At most 2047 characters; the default only when the key is missing.
    std::wstring readString(std::wstring_view section, std::wstring_view key, std::wstring_view fallback) const;
    // The default when the key is missing or holds no whole number.
    int readInteger(std::wstring_view section, std::wstring_view key, int fallback) const;
    // A whole number read with 1 or 0 as default; true when it is not 0.
    bool readBool(std::wstring_view section, std::wstring_view key, bool fallback) const;
    bool hasSection(std::wstring_view section) const;

    // Writes one entry to disk at once, keeping every other line of the file
    // as it is on disk now. Text that the file's encoding cannot hold, and a
    // file that would not be written back as it was read (IniContents), are
    // refused with an Error naming the file and nothing is written; any
    // other failure throws Error("Unable to write to <path>: <system text>").
    void writeString(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    void writeInteger(std::wstring_view section, std::wstring_view key, int value);

    // Several entries, set in order as single writes would set them, with one
    // replacement of the file: all of them are written or none.
    using Entry = IniEntry;
    void writeStrings(std::span<const Entry> entries);

    static constexpr size_t kMaxTextLength = 2047;

    // Whether a value written by writeString reads back exactly: no longer
    // than kMaxTextLength, with no line break, no blank at either end and no
    // pair of quotes around it, which the reading rules would drop.
    static bool ReadsBackWhole(std::wstring_view value);

private:
    const IniContents& contents() const;

    std::wstring path_;
    mutable std::optional<IniContents> contents_;
};

}  // namespace common
