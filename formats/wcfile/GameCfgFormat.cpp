// The configuration list and the byte form of GameCfg.wc. No file access and
// no Windows headers here: this part also builds natively for fuzzing.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <stdexcept>
#include <utility>

#include "GameCfgCodec.h"
#include "WCFile.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "formats/Bytes.h"

namespace gamecfg {
using namespace codec;
namespace {

constexpr unsigned char kHeader[kHeaderSize] = {
    'G', 'a', 'm', 'e', ' ', 'C', 'o', 'n', 'f',  'i',  'g',  'u',  'r',  'a',  't',  'i',
    'o', 'n', 's', ' ', 'F', 'i', 'l', 'e', 0x0D, 0x0A, 0x1A, 0x00, 0x33, 0x33, 0xB3, 0x3F,  // 1.4f
};

// What the level editor leaves behind the zero of an FGD path. It writes
// these bytes itself, so we write them too rather than zeros.
constexpr unsigned char kFgdFillBytes[kTextLength] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x21, 0x19, 0x47, 0x00, 0x00, 0x02, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0xCC, 0x80, 0x48, 0x00, 0x48, 0x3D, 0x81, 0x01, 0xF7, 0x04, 0x48, 0x00, 0x7C, 0x3D,
    0x81, 0x01, 0x3D, 0x12, 0x48, 0x00, 0x7C, 0x3D, 0x81, 0x01, 0x01, 0x00, 0x00, 0x00, 0x09, 0x03, 0x48, 0x00, 0xFF,
    0xFF, 0xFF, 0xFF, 0x48, 0x3D, 0x81, 0x01, 0x91, 0x01, 0x48, 0x00, 0x01, 0x00, 0x00, 0x00, 0x40, 0xB5, 0x4B, 0x00,
    0x48, 0x3D, 0x81, 0x01, 0x3D, 0x13, 0x48, 0x00, 0x47, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x88, 0xF4, 0x12,
    0x00, 0xF7, 0x04, 0x48, 0x00, 0xF7, 0x04, 0x48, 0x00, 0xC8, 0xF4, 0x12, 0x00, 0xA7, 0x09, 0x48, 0x00, 0xC8, 0xF4,
    0x12, 0x00, 0x68, 0xFC, 0x47, 0x00, 0x48, 0xD7, 0x4D, 0x00, 0x71, 0x0A, 0x45, 0x00,
};

// The twelve text fields between the FGD count and the FGD entries.
const std::span kMiddleFields = std::span(kTextFields).subspan(1);

// Whole-table codecs: the file is read and written in one go, field by
// field, so a table lookup per character keeps this near the speed of the disk.
// toByte is 0 for every character but U+0000 that Windows-1251 cannot hold.
struct Codec {
    std::array<wchar_t, 256> toWide{};
    std::array<unsigned char, 0x10000> toByte{};
    Codec() {
        for (int b = 0; b < 256; ++b) {
            toWide[static_cast<size_t>(b)] = common::Cp1251Char(static_cast<unsigned char>(b));
            toByte[static_cast<size_t>(toWide[static_cast<size_t>(b)])] = static_cast<unsigned char>(b);
        }
    }
};

const Codec& TheCodec() {
    static const Codec codec;
    return codec;
}

// A field's text ends at its first zero; other writers leave bytes behind it.
std::wstring ReadText(const char* field, const Codec& codec) {
    const void* zero = std::memchr(field, 0, kTextLength);
    const size_t length = zero ? static_cast<size_t>(static_cast<const char*>(zero) - field) : kTextLength;
    std::wstring text(length, L'\0');
    for (size_t i = 0; i < length; ++i)
        text[i] = codec.toWide[static_cast<unsigned char>(field[i])];
    return text;
}

// The text's bytes, then the tail: zeros, or for FGD entries one zero and the
// fill table. A text of 128 characters fills the field with no zero. The
// field's 128 bytes at out are already zero. A character that Windows-1251
// cannot hold is refused, never stored as something else.
void WriteText(char* out, std::wstring_view text, bool fgdEntry, const Codec& codec, std::wstring_view file) {
    const size_t length = std::min(text.size(), kTextLength);
    for (size_t i = 0; i < length; ++i) {
        const auto ch = static_cast<uint32_t>(text[i]);
        const unsigned char byte = ch < 0x10000 ? codec.toByte[ch] : 0;
        if (byte == 0 && ch != 0)
            common::Cp1251Exact(text, file);  // throws, naming the text and the character
        out[i] = static_cast<char>(byte);
    }
    if (fgdEntry && length + 1 < kTextLength)
        std::memcpy(out + length + 1, kFgdFillBytes + length + 1, kTextLength - length - 1);
}

char* WriteCount(char* out, uint8_t count) {
    formats::Put32(out, 0, count);
    return out + 4;
}

}  // namespace

std::wstring FitText(std::wstring_view text) {
    return std::wstring(text.substr(0, std::min(text.size(), kTextLength)));
}

const std::wstring& FgdFileList::Empty() {
    static const std::wstring empty;
    return empty;
}

bool operator==(const FgdFileList& a, const FgdFileList& b) {
    const size_t stored = std::max(a.stored_.size(), b.stored_.size());
    for (size_t i = 0; i < stored; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

int TextFieldCount(const GameConfig& config) { return kSingleTextFields + config.FgdCount; }

const std::wstring& TextField(const GameConfig& config, int field) {
    return field < kSingleTextFields ? config.*kTextFields[field]
                                     : config.FgdFiles[static_cast<size_t>(field - kSingleTextFields)];
}

namespace {
// The name last: a built name comes from a folder's name, so a path that
// holds the same text says better where it comes from.
int NameLast(int n, const GameConfig& config) { return (n + 1) % TextFieldCount(config); }
}  // namespace

std::optional<int> FirstFieldTooLong(const GameConfig& config) {
    for (int n = 0; n < TextFieldCount(config); ++n)
        if (const int field = NameLast(n, config); TextField(config, field).size() > kTextLength)
            return field;
    return std::nullopt;
}

std::optional<UnstorableField> FirstFieldNotCp1251(const GameConfig& config) {
    for (int n = 0; n < TextFieldCount(config); ++n)
        if (const int field = NameLast(n, config); auto character = common::FirstNonCp1251(TextField(config, field)))
            return UnstorableField{field, std::move(*character)};
    return std::nullopt;
}

void ConfigList::ClearConfigs() { items_.clear(); }

int ConfigList::AddConfig(const GameConfig& config) {
    items_.push_back(config);
    return ConfigCount();
}

int ConfigList::AddConfig(GameConfig&& config) {
    items_.push_back(std::move(config));
    return ConfigCount();
}

int ConfigList::DeleteConfig(int index) {
    items_.erase(items_.begin() + index);
    return ConfigCount();
}

GameConfig ConfigList::GetConfig(int index) const { return items_[static_cast<size_t>(index)]; }

void ConfigList::PutConfig(const GameConfig& config, int index) { items_[static_cast<size_t>(index)] = config; }

int ConfigList::ConfigCount() const { return static_cast<int>(items_.size()); }

namespace codec {

// A count cut short reads its missing bytes as zeros.
uint32_t ReadCount(std::string_view bytes) { return formats::ByteReader(bytes).u32(); }

GameConfig DecodeConfig(std::string_view record, uint8_t fgdCount) {
    const Codec& codec = TheCodec();
    GameConfig config;
    config.Name = ReadText(record.data(), codec);
    config.FgdCount = fgdCount;
    // The constants 2 and 3 are skipped unread: whatever another writer put
    // there.
    const char* field = record.data() + kTextLength + 12;
    for (const auto member : kMiddleFields) {
        config.*member = ReadText(field, codec);
        field += kTextLength;
    }
    for (size_t i = 0; i < fgdCount; ++i, field += kTextLength)
        config.FgdFiles[i] = ReadText(field, codec);
    return config;
}

void RefuseTooManyConfigs(const ConfigList& list) {
    if (list.ConfigCount() > kMaxConfigs)
        throw std::length_error("a GameCfg.wc list longer than the file can count");
}

void EncodeHeader(char* out, uint8_t count) {
    std::memcpy(out, kHeader, kHeaderSize);
    WriteCount(out + kHeaderSize, count);
}

size_t EncodedSize(const GameConfig& config) { return kRecordSize + size_t{config.FgdCount} * kTextLength; }

void EncodeConfig(const GameConfig& config, char* out, std::wstring_view file) {
    const Codec& codec = TheCodec();
    WriteText(out, config.Name, false, codec, file);
    out = WriteCount(out + kTextLength, config.FgdCount);
    out = WriteCount(out, 2);
    out = WriteCount(out, 3);
    for (const auto member : kMiddleFields) {
        WriteText(out, config.*member, false, codec, file);
        out += kTextLength;
    }
    for (size_t i = 0; i < config.FgdCount; ++i) {
        WriteText(out, config.FgdFiles[i], true, codec, file);
        out += kTextLength;
    }
}

}  // namespace codec

namespace {
// Bytes already in memory: a record is a window onto them.
class MemorySource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    void next() { start_ = end_; }
    std::string_view take(size_t n) {
        end_ += std::min(n, bytes_.size() - end_);
        return bytes_.substr(start_, end_ - start_);
    }
    uint64_t skip(uint64_t n) {
        const size_t passed = static_cast<size_t>(std::min<uint64_t>(n, bytes_.size() - end_));
        end_ += passed;
        return passed;
    }

private:
    std::string_view bytes_;
    size_t start_ = 0;
    size_t end_ = 0;
};
}  // namespace

GameCfgRead GameCfgFromBytes(std::string_view bytes, ConfigList& list) {
    MemorySource source(bytes);
    return Decode(source, list);
}

std::string GameCfgToBytes(const ConfigList& list, std::wstring_view file) {
    RefuseTooManyConfigs(list);
    const auto& items = list.items();
    size_t size = kCountedHeaderSize;
    for (const GameConfig& config : items)
        size += EncodedSize(config);
    std::string bytes(size, '\0');
    EncodeHeader(bytes.data(), static_cast<uint8_t>(items.size()));
    size_t pos = kCountedHeaderSize;
    for (const GameConfig& config : items) {
        EncodeConfig(config, bytes.data() + pos, file);
        pos += EncodedSize(config);
    }
    return bytes;
}

std::string GameCfgWithChangedTexts(std::string_view bytes, const ConfigList& read, const ConfigList& changed,
                                    std::wstring_view file) {
    const Codec& codec = TheCodec();
    std::string out(bytes);
    size_t pos = kCountedHeaderSize;
    for (int n = 0; n < read.ConfigCount(); ++n) {
        const GameConfig& before = read.items()[static_cast<size_t>(n)];
        const GameConfig& after = changed.items()[static_cast<size_t>(n)];
        const auto rewrite = [&](size_t offset, const std::wstring& old, const std::wstring& now, bool fgdEntry) {
            if (now == old)
                return;
            char* field = out.data() + pos + offset;
            std::memset(field, 0, kTextLength);
            WriteText(field, now, fgdEntry, codec, file);
        };
        rewrite(0, before.Name, after.Name, false);
        size_t offset = kTextLength + 12;
        for (const auto member : kMiddleFields) {
            rewrite(offset, before.*member, after.*member, false);
            offset += kTextLength;
        }
        for (size_t i = 0; i < before.FgdCount; ++i, offset += kTextLength)
            rewrite(offset, before.FgdFiles[i], after.FgdFiles[i], true);
        pos += offset;
    }
    return out;
}

}  // namespace gamecfg
