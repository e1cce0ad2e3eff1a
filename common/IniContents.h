#pragma once
// The text of one INI file in the encoding it is stored in: Windows-1251
// (8-bit text, the default and the form of every new file), UTF-16 after a
// byte order mark (Notepad's "Unicode" and "Unicode big endian"), or UTF-8
// after a byte order mark (Notepad's "UTF-8 with BOM") or without one
// (Notepad's default: bytes beyond ASCII that are all whole UTF-8 sequences,
// which the Windows profile functions would read as 8-bit text). A write
// keeps the encoding, the mark or its absence and any odd last byte of a
// UTF-16 file. Text with zero bytes and no mark that looks like UTF-16 reads
// as such, but is never written into. Platform-neutral: file access lives in
// IniFile, so that the decoding also builds natively for fuzzing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "IniText.h"

namespace common {

struct IniEntry {
    std::wstring_view section;
    std::wstring_view key;
    std::wstring_view value;
};

class IniContents {
public:
    enum class Encoding { Windows1251, Utf8, Utf16LittleEndian, Utf16BigEndian };

    // The offsets of the text are 32 bits: a larger file is no settings file,
    // and IniFile refuses it before it is read.
    static constexpr uint64_t kMaxBytes = 0xFFFFFFFEu;

    explicit IniContents(std::string bytes);
    Encoding encoding() const { return encoding_; }

    std::optional<std::wstring> find(std::wstring_view section, std::wstring_view key, size_t maxLength) const;
    bool hasSection(std::wstring_view section) const;
    // Refuses (Error naming the file) text that the file's encoding cannot
    // hold exactly, before anything changes.
    void set(const IniEntry& entry, std::wstring_view file);
    // Hands the bytes to write back to write, once (the 8-bit form without a
    // copy: settings files can be large). Refuses (Error naming the file) a file whose
    // bytes would not come back as they were read: one that is not 8-bit
    // text (zero bytes: UTF-16 without a byte order mark, or no text at
    // all) or whose UTF-8 is broken.
    void encode(const std::function<void(std::string_view)>& write, std::wstring_view file) const;

private:
    Encoding encoding_ = Encoding::Windows1251;
    bool writable_ = true;
    IniText narrow_;
    WideIniText wide_;
    std::string oddByte_;
    bool utf8Mark_ = true;  // UTF-8 came with its mark
};

}  // namespace common
