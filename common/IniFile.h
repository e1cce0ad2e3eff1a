#pragma once
// An INI file in the Windows-1251 code page, opened for one group of reads or
// writes. Names and values are UTF-16 here and Windows-1251 on disk.
#include <string>

#include "IniText.h"

namespace common {

class IniFile {
public:
    // Reads the file now; a missing or unreadable file reads as empty.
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
    // as it is on disk now. Throws Error("Unable to write to <path>").
    void writeString(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    void writeInteger(std::wstring_view section, std::wstring_view key, int value);

    static constexpr size_t kMaxTextLength = 2047;

private:
    std::wstring path_;
    IniText text_;
};

}  // namespace common
