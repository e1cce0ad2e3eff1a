#include "ZipFile.h"

#include <zlib.h>

#include <limits>
#include <new>

#include "formats/Bytes.h"

namespace resgen {
namespace {

using formats::Append16;
using formats::Append32;

constexpr std::uint32_t kLocalHeader = 0x04034B50;
constexpr std::uint32_t kCentralHeader = 0x02014B50;
constexpr std::uint32_t kEndRecord = 0x06054B50;
constexpr std::uint16_t kVersion = 20;  // 2.0: deflate
constexpr std::uint16_t kUtf8Name = 1 << 11;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) > 127)
            return false;
    return true;
}

// Raw deflate (no zlib header), fastest level: a map's files are mostly
// pictures and sounds, and the archive's time goes to the disk.
std::string Deflated(std::string_view data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();  // zlib's only failure here: no memory
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::bad_alloc();  // the bound was too small: cannot happen with deflateBound
    return out;
}

}  // namespace

std::uint32_t Crc32(std::string_view data) {
    uLong crc = crc32(0, nullptr, 0);
    // zlib takes its length as 32 bits: a large file in pieces.
    for (size_t at = 0; at < data.size(); at += 1u << 30) {
        const std::string_view piece = data.substr(at, 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.data()), static_cast<uInt>(piece.size()));
    }
    return static_cast<std::uint32_t>(crc);
}

ZipWriter::ZipWriter(std::function<void(std::string_view)> sink, std::uint16_t dosTime, std::uint16_t dosDate,
                     bool deflate)
    : sink_(std::move(sink)), time_(dosTime), date_(dosDate), deflate_(deflate) {}

void ZipWriter::put(std::string_view bytes) {
    sink_(bytes);
    offset_ += bytes.size();
}

void ZipWriter::add(std::string_view name, std::string_view data) {
    if (data.size() >= kMax32 || offset_ >= kMax32 || count_ == 0xFFFF || name.size() > 0xFFFF)
        throw ZipTooLarge();
    // A file whose first 64 KB deflate by less than an eighth (sounds, most
    // often) is stored: deflating it all would cost time for next to nothing.
    constexpr size_t kSample = 64 * 1024;
    const bool worth = deflate_ && !data.empty() &&
                       (data.size() <= kSample || Deflated(data.substr(0, kSample)).size() < kSample / 8 * 7);
    std::string deflated = worth ? Deflated(data) : std::string();
    const bool store = !worth || deflated.size() >= data.size();
    const std::string_view body = store ? data : std::string_view(deflated);
    const std::uint16_t flags = IsAscii(name) ? 0 : kUtf8Name;
    const std::uint32_t crc = Crc32(data);
    // The fields a local header and a central entry share, from the version needed on.
    std::string common;
    Append16(common, kVersion);
    Append16(common, flags);
    Append16(common, store ? kStored : kDeflated);
    Append16(common, time_);
    Append16(common, date_);
    Append32(common, crc);
    Append32(common, static_cast<std::uint32_t>(body.size()));
    Append32(common, static_cast<std::uint32_t>(data.size()));
    Append16(common, static_cast<std::uint16_t>(name.size()));
    Append16(common, 0);  // extra field

    Append32(directory_, kCentralHeader);
    Append16(directory_, kVersion);  // made by: MS-DOS, 2.0
    directory_ += common;
    Append16(directory_, 0);  // comment
    Append16(directory_, 0);  // disk
    Append16(directory_, 0);  // internal attributes
    Append32(directory_, 0);  // external attributes
    Append32(directory_, static_cast<std::uint32_t>(offset_));
    directory_ += name;

    std::string local;
    Append32(local, kLocalHeader);
    local += common;
    local += name;
    put(local);
    put(body);
    ++count_;
}

void ZipWriter::finish() {
    if (offset_ + directory_.size() >= kMax32)
        throw ZipTooLarge();
    const std::uint64_t start = offset_;
    put(directory_);
    std::string end;
    Append32(end, kEndRecord);
    Append16(end, 0);  // this disk
    Append16(end, 0);  // the directory's disk
    Append16(end, static_cast<std::uint16_t>(count_));
    Append16(end, static_cast<std::uint16_t>(count_));
    Append32(end, static_cast<std::uint32_t>(directory_.size()));
    Append32(end, static_cast<std::uint32_t>(start));
    Append16(end, 0);  // comment
    put(end);
}

}  // namespace resgen
