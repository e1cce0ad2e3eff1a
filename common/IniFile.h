#pragma once
// An INI file, opened for one group of reads or writes. Names and values are
// UTF-16 here. On disk the file is Windows-1251, or UTF-16 when it begins
// with a byte order mark (Notepad's "Unicode" and "Unicode big endian"), as
// the Windows profile functions read it; a write keeps the file's encoding,
// and a new file is Windows-1251.
#include <optional>
#include <span>
#include <string>

#include "IniText.h"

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
    // as it is on disk now. Text that a Windows-1251 file cannot hold is
    // refused (Error naming the text and the file) and nothing is written;
    // any other failure throws Error("Unable to write to <path>").
    void writeString(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    void writeInteger(std::wstring_view section, std::wstring_view key, int value);

    // Several entries, set in order as single writes would set them, with one
    // replacement of the file: all of them are written or none.
    struct Entry {
        std::wstring_view section;
        std::wstring_view key;
        std::wstring_view value;
    };
    void writeStrings(std::span<const Entry> entries);

    static constexpr size_t kMaxTextLength = 2047;

    // The file's text in either encoding, with the byte order mark and any
    // odd last byte of a UTF-16 file kept aside so that they are written back.
    class Contents {
    public:
        enum class Encoding { Windows1251, Utf16LittleEndian, Utf16BigEndian };
        explicit Contents(std::string bytes);
        Encoding encoding() const { return encoding_; }
        std::optional<std::wstring> find(std::wstring_view section, std::wstring_view key) const;
        bool hasSection(std::wstring_view section) const;
        // file names the file in a refusal.
        void set(const Entry& entry, std::wstring_view file);
        // Replaces the file with the contents in their encoding.
        void write(const std::wstring& path) const;

    private:
        Encoding encoding_ = Encoding::Windows1251;
        IniText narrow_;
        WideIniText wide_;
        std::string oddByte_;
    };

private:
    const Contents& contents() const;

    std::wstring path_;
    mutable std::optional<Contents> contents_;
};

}  // namespace common
