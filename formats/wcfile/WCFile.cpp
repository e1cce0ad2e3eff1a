// GameCfg.wc on disk, in one pass each way through a buffer of a few records:
// an 8.7 MB file is neither held whole on reading nor built whole on
// writing. A write goes through a temporary file, so it never tears the old
// file.
#include <windows.h>

#include "GameCfgCodec.h"
#include "GameCfgStream.h"
#include "WCFile.h"
#include "common/ContentHash.h"
#include "common/Error.h"
#include "common/FileIO.h"

namespace gamecfg {
namespace {

constexpr size_t kChunk = 64 * 1024;  // more than the largest record

// The file reader that hashes what passes through it.
class HashingReader {
public:
    explicit HashingReader(common::FileReader& file) : file_(file) {}
    size_t read(char* out, size_t size) {
        const size_t got = file_.read(out, size);
        hash_.add({out, got});
        return got;
    }
    // Reads the rest of the file, which the decoder may leave unread.
    uint64_t finish() {
        std::string rest(kChunk, '\0');
        while (read(rest.data(), rest.size()) > 0) {
        }
        return hash_.value();
    }

private:
    common::FileReader& file_;
    common::ContentHasher hash_;
};

}  // namespace

GameCfgStamp ReadGameCfg(ConfigList& list, const std::wstring& path, GameCfgRead& read) {
    auto file = common::FileReader::open(path);
    if (!file)
        throw common::FileNotFound(path);
    GameCfgStamp stamp{true, file->state()};
    HashingReader reader(*file);
    read = codec::DecodeStream(reader, list, kChunk);
    stamp.hash = reader.finish();
    return stamp;
}

bool GameCfgChangedSince(const GameCfgStamp& stamp, const std::wstring& path) {
    auto file = common::FileReader::open(path);
    if (!file || !stamp.present)
        return file.has_value() != stamp.present;
    if (file->state() != stamp.state)
        return true;
    return HashingReader(*file).finish() != stamp.hash;
}

GameCfgStamp WriteGameCfg(const ConfigList& list, const std::wstring& path) {
    codec::RefuseTooManyConfigs(list);
    common::ReplacingFileWriter file(path);
    common::ContentHasher hash;
    std::string chunk(codec::kCountedHeaderSize, '\0');
    chunk.reserve(kChunk + codec::kLargestRecord);
    codec::EncodeHeader(chunk.data(), static_cast<uint8_t>(list.ConfigCount()));
    for (const GameConfig& config : list.items()) {
        const size_t at = chunk.size();
        chunk.resize(at + codec::EncodedSize(config));  // zeros: the encoder relies on them
        codec::EncodeConfig(config, chunk.data() + at, path);
        if (chunk.size() >= kChunk) {
            file.write(chunk);
            hash.add(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    hash.add(chunk);
    file.commit();
    // The hash is of the bytes written: should another program write the
    // file before its size and time are taken here, its bytes no longer hash
    // to it, and the next look at the file notices.
    GameCfgStamp stamp{true, {}, hash.value()};
    try {
        if (auto written = common::FileReader::open(path))
            stamp.state = written->state();
    } catch (const common::Error&) {
        // Written, but not to be opened now: the next look tells more.
    }
    return stamp;
}

}  // namespace gamecfg
