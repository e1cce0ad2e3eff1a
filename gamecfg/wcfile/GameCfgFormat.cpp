// The configuration list and the byte form of GameCfg.wc. No file access and
// no Windows headers here: this part also builds natively for fuzzing.
#include <algorithm>
#include <cstring>
#include <utility>

#include "WCFile.h"
#include "common/Cp1251.h"
#include "common/Error.h"

namespace gamecfg {
namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kRecordSize = 1676;  // one configuration without its FGD entries

constexpr unsigned char kHeader[kHeaderSize] = {
    'G', 'a', 'm', 'e', ' ', 'C', 'o', 'n', 'f', 'i', 'g', 'u', 'r', 'a', 't', 'i',
    'o', 'n', 's', ' ', 'F', 'i', 'l', 'e', 0x0D, 0x0A, 0x1A, 0x00, 0x33, 0x33, 0xB3, 0x3F,  // 1.4f
};

// What the level editor leaves behind the zero of an FGD path. It writes
// these bytes itself, so we write them too rather than zeros.
constexpr unsigned char kFgdFillBytes[kTextLength] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x21, 0x19, 0x47, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xCC, 0x80, 0x48, 0x00, 0x48, 0x3D, 0x81, 0x01,
    0xF7, 0x04, 0x48, 0x00, 0x7C, 0x3D, 0x81, 0x01, 0x3D, 0x12, 0x48, 0x00, 0x7C, 0x3D, 0x81, 0x01,
    0x01, 0x00, 0x00, 0x00, 0x09, 0x03, 0x48, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x48, 0x3D, 0x81, 0x01,
    0x91, 0x01, 0x48, 0x00, 0x01, 0x00, 0x00, 0x00, 0x40, 0xB5, 0x4B, 0x00, 0x48, 0x3D, 0x81, 0x01,
    0x3D, 0x13, 0x48, 0x00, 0x47, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x88, 0xF4, 0x12, 0x00,
    0xF7, 0x04, 0x48, 0x00, 0xF7, 0x04, 0x48, 0x00, 0xC8, 0xF4, 0x12, 0x00, 0xA7, 0x09, 0x48, 0x00,
    0xC8, 0xF4, 0x12, 0x00, 0x68, 0xFC, 0x47, 0x00, 0x48, 0xD7, 0x4D, 0x00, 0x71, 0x0A, 0x45, 0x00,
};

// The twelve text fields between the FGD count and the FGD entries, in file order.
constexpr std::wstring GameConfig::*kMiddleFields[] = {
    &GameConfig::GameExe,           &GameConfig::DefaultBrushEntity, &GameConfig::DefaultPointEntity,
    &GameConfig::BspTool,           &GameConfig::RadTool,            &GameConfig::VisTool,
    &GameConfig::GameFolder,        &GameConfig::MapSourceFolder,    &GameConfig::CompiledMapFolder,
    &GameConfig::CsgTool,           &GameConfig::ModFolder,          &GameConfig::BaseGameFolder,
};

// A field's text ends at its first zero; other writers leave bytes behind it.
std::wstring ReadText(const char* field) {
    const void* zero = std::memchr(field, 0, kTextLength);
    const size_t length = zero ? static_cast<size_t>(static_cast<const char*>(zero) - field) : kTextLength;
    return common::Cp1251ToWide(std::string_view(field, length));
}

// The text's bytes, then the tail: zeros, or for FGD entries one zero and the
// fill table. A text of 128 characters fills the field with no zero.
void AppendText(std::string& out, std::wstring_view text, bool fgdEntry) {
    std::string bytes = common::WideToCp1251(text.substr(0, std::min(text.size(), kTextLength)));
    bytes.resize(std::min(bytes.size(), kTextLength));
    out += bytes;
    if (bytes.size() == kTextLength)
        return;
    out += '\0';
    if (fgdEntry)
        out.append(reinterpret_cast<const char*>(kFgdFillBytes) + bytes.size() + 1, kTextLength - bytes.size() - 1);
    else
        out.append(kTextLength - bytes.size() - 1, '\0');
}

void AppendCount(std::string& out, uint8_t count) {
    out += static_cast<char>(count);
    out.append(3, '\0');
}

}  // namespace

std::wstring FitText(std::wstring_view text) { return std::wstring(text.substr(0, std::min(text.size(), kTextLength))); }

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

bool GameCfgFromBytes(std::string_view bytes, ConfigList& list) {
    // The header is not tested: a file with another text or version reads the
    // same. Of every count only the low byte is read.
    if (bytes.size() <= kHeaderSize)
        return false;
    const unsigned count = static_cast<unsigned char>(bytes[kHeaderSize]);
    size_t pos = kHeaderSize + 4;
    for (unsigned n = 0; n < count; ++n) {
        if (pos > bytes.size() || bytes.size() - pos < kRecordSize)
            return false;
        const char* record = bytes.data() + pos;
        const uint8_t fgdCount = static_cast<uint8_t>(record[kTextLength]);
        if (bytes.size() - pos - kRecordSize < size_t{fgdCount} * kTextLength)
            return false;

        GameConfig config;
        config.Name = ReadText(record);
        config.FgdCount = fgdCount;
        // The three bytes behind the count's low byte and the constants 2
        // and 3 are skipped unread: whatever another writer put there.
        const char* field = record + kTextLength + 12;
        for (const auto member : kMiddleFields) {
            config.*member = ReadText(field);
            field += kTextLength;
        }
        for (size_t i = 0; i < fgdCount; ++i, field += kTextLength)
            config.FgdFiles[i] = ReadText(field);

        list.AddConfig(std::move(config));
        pos += kRecordSize + size_t{fgdCount} * kTextLength;
    }
    return true;  // bytes behind the last counted configuration are ignored
}

std::string GameCfgToBytes(const ConfigList& list) {
    const auto& items = list.items();
    if (items.size() > static_cast<size_t>(kMaxConfigs))
        throw common::Error(L"GameCfg.wc holds at most " + std::to_wstring(kMaxConfigs) +
                            L" game configurations; this list has " + std::to_wstring(items.size()) + L".");
    size_t size = kHeaderSize + 4;
    for (const GameConfig& config : items)
        size += kRecordSize + size_t{config.FgdCount} * kTextLength;

    std::string out;
    out.reserve(size);
    out.append(reinterpret_cast<const char*>(kHeader), kHeaderSize);
    AppendCount(out, static_cast<uint8_t>(items.size()));
    for (const GameConfig& config : items) {
        AppendText(out, config.Name, false);
        AppendCount(out, config.FgdCount);
        out.append("\x02\0\0\0\x03\0\0\0", 8);
        for (const auto member : kMiddleFields)
            AppendText(out, config.*member, false);
        for (size_t i = 0; i < config.FgdCount; ++i)
            AppendText(out, config.FgdFiles[i], true);
    }
    return out;
}

}  // namespace gamecfg
