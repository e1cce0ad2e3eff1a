// GameCfg.wc on disk, in one pass each way through a buffer of a few records:
// an 8.7 MB file is neither held whole on reading nor built whole on
// writing. A write goes through a temporary file, so it never tears the old
// file.
#include <windows.h>

#include <cstring>

#include "GameCfgCodec.h"
#include "GameCfgStream.h"
#include "WCFile.h"
#include "common/Error.h"
#include "common/FileIO.h"

namespace gamecfg {
namespace {

constexpr size_t kChunk = 64 * 1024;  // more than the largest record

// A hash of a byte stream, eight bytes a step, the same however the stream
// is cut into pieces: a change of the file tells by it, and an 8.7 MB file
// costs little next to reading it.
class Hash {
public:
    void add(std::string_view bytes) {
        size_t at = 0;
        while (pendingSize_ > 0 && pendingSize_ < 8 && at < bytes.size())
            pending_[pendingSize_++] = bytes[at++];
        if (pendingSize_ == 8) {
            mix(Word(pending_));
            pendingSize_ = 0;
        }
        for (; at + 8 <= bytes.size(); at += 8)
            mix(Word(bytes.data() + at));
        while (at < bytes.size())
            pending_[pendingSize_++] = bytes[at++];
        length_ += bytes.size();
    }
    uint64_t value() const {
        Hash last = *this;
        last.mix(length_);
        for (size_t i = 0; i < pendingSize_; ++i)
            last.mix(static_cast<unsigned char>(pending_[i]));
        return last.value_;
    }

private:
    static uint64_t Word(const char* bytes) {
        uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    void mix(uint64_t word) {
        value_ = (value_ ^ word) * 0x9E3779B97F4A7C15u;
        value_ ^= value_ >> 29;
    }
    uint64_t value_ = 0xCBF29CE484222325u;
    uint64_t length_ = 0;
    char pending_[8] = {};
    size_t pendingSize_ = 0;
};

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
    Hash hash_;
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
    Hash hash;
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
