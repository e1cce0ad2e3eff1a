#pragma once
// The one walk over the byte form of GameCfg.wc, shared by the reader of
// bytes in memory and the reader that streams a file, and the encoder of one
// configuration that both writers use. Internal to wcfile.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "WCFile.h"

namespace gamecfg::codec {

constexpr size_t kHeaderSize = 32;
constexpr size_t kCountedHeaderSize = kHeaderSize + 4;
constexpr size_t kRecordSize = 1676;  // one configuration without its FGD entries
constexpr uint32_t kMaxFgdRead = kMaxFgdCount;
constexpr size_t kLargestRecord = kRecordSize + kMaxFgdRead * kTextLength;

// Counts are 32-bit little-endian; bytes missing at the very end read as 0.
uint32_t ReadCount(std::string_view bytes);
// One configuration from its record: the fixed part and fgdCount FGD entries.
GameConfig DecodeConfig(std::string_view record, uint8_t fgdCount);

// Callers refuse a configuration beyond kMaxConfigs before it is added (the
// programs word that); a longer list reaching a writer is a fault of the
// program and throws std::length_error.
void RefuseTooManyConfigs(const ConfigList& list);
// The header and configuration count; count is at most kMaxConfigs.
void EncodeHeader(char* out, uint8_t count);
// The bytes of one configuration; out holds EncodedSize(config) zero bytes.
// Throws common::Error naming the text and file for a text Windows-1251
// cannot hold.
size_t EncodedSize(const GameConfig& config);
void EncodeConfig(const GameConfig& config, char* out, std::wstring_view file);

// Source: a reader of records front to back.
//   next()    starts a new record;
//   take(n)   adds up to n bytes to the record (fewer only at the end of the
//             data) and returns the whole record so far;
//   skip(n)   passes over up to n bytes and returns how many it passed.
template <typename Source>
GameCfgRead Decode(Source& source, ConfigList& list) {
    // The header is not tested: a file with another text or version reads the
    // same.
    const std::string_view header = source.take(kCountedHeaderSize);
    if (header.size() <= kHeaderSize)
        return {GameCfgRead::CutShort};
    GameCfgRead result;
    const uint32_t count = ReadCount(header.substr(kHeaderSize));
    if (count > static_cast<uint32_t>(kMaxConfigs))
        result = {GameCfgRead::TooManyConfigs, count};
    const int kept = static_cast<int>(std::min<uint32_t>(count, kMaxConfigs));
    list.reserve(kept);
    for (int n = 0; n < kept; ++n) {
        source.next();
        std::string_view record = source.take(kRecordSize);
        if (record.size() < kRecordSize)
            return {GameCfgRead::CutShort};
        const uint32_t fgdCount = ReadCount(record.substr(kTextLength, 4));
        const uint32_t fgdKept = std::min(fgdCount, kMaxFgdRead);
        record = source.take(fgdKept * kTextLength);
        if (record.size() < kRecordSize + fgdKept * kTextLength)
            return {GameCfgRead::CutShort};
        // Decoded before skipping on: the skip may reuse the record's bytes.
        GameConfig config = DecodeConfig(record, static_cast<uint8_t>(fgdKept));
        // 64-bit: a count of 2^32 - 1 FGD files must not wrap around.
        const uint64_t rest = uint64_t{fgdCount - fgdKept} * kTextLength;
        if (source.skip(rest) < rest)
            return {GameCfgRead::CutShort};
        if (fgdCount > kMaxFgdRead && result)
            result = {GameCfgRead::TooManyFgdFiles, fgdCount, n};
        list.AddConfig(std::move(config));
    }
    return result;  // bytes behind the last counted configuration are ignored
}

}  // namespace gamecfg::codec
