// GameCfg.wc on disk, in one pass each way through a buffer of a few records:
// an 8.7 MB file is neither held whole on reading nor built whole on
// writing. A write goes through a temporary file, so it never tears the old
// file.
#include "GameCfgCodec.h"
#include "GameCfgStream.h"
#include "WCFile.h"
#include "common/Error.h"
#include "common/FileIO.h"

namespace gamecfg {
namespace {

constexpr size_t kChunk = 64 * 1024;  // more than the largest record

}  // namespace

GameCfgRead ReadGameCfg(ConfigList& list, const std::wstring& path) {
    auto file = common::FileReader::open(path);
    if (!file)
        throw common::FileNotFound(path);
    return codec::DecodeStream(*file, list, kChunk);
}

void WriteGameCfg(const ConfigList& list, const std::wstring& path) {
    codec::RefuseTooManyConfigs(list);
    common::ReplacingFileWriter file(path);
    std::string chunk(codec::kCountedHeaderSize, '\0');
    chunk.reserve(kChunk + codec::kLargestRecord);
    codec::EncodeHeader(chunk.data(), static_cast<uint8_t>(list.ConfigCount()));
    for (const GameConfig& config : list.items()) {
        const size_t at = chunk.size();
        chunk.resize(at + codec::EncodedSize(config));  // zeros: the encoder relies on them
        codec::EncodeConfig(config, chunk.data() + at, path);
        if (chunk.size() >= kChunk) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    file.commit();
}

}  // namespace gamecfg
