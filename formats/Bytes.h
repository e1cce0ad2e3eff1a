#pragma once
// The one way the formats read and write the little-endian numbers of the
// game's and the tools' files. Platform-neutral, for the fuzzers.
//
// Get16/Get32/Put32 work at a place the caller has checked; ByteReader is
// the bounded cursor for a reader that walks a file: it never reads outside
// its bytes (a missing byte reads as 0 and marks the reader short), so a
// reader that checks has() first and one that checks short() afterwards are
// both safe.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace formats {

inline std::uint16_t Get16(std::string_view bytes, size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1])
                                                                                 << 8);
}

inline std::uint32_t Get32(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// Over four bytes already there: a std::string, or a char* into a buffer.
template <typename Out>
void Put32(Out&& out, size_t at, std::uint32_t value) {
    for (size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Appended to any byte container.
template <typename Bytes>
void Append16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<typename Bytes::value_type>(value & 0xFF));
    out.push_back(static_cast<typename Bytes::value_type>(value >> 8));
}

template <typename Bytes>
void Append32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<typename Bytes::value_type>((value >> (8 * i)) & 0xFF));
}

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, size_t at = 0) : bytes_(bytes), at_(at) {}

    size_t at() const { return at_; }
    size_t left() const { return at_ < bytes_.size() ? bytes_.size() - at_ : 0; }
    bool has(size_t count) const { return count <= left(); }
    // Whether a read ran past the end.
    bool isShort() const { return short_; }

    std::uint8_t u8() { return static_cast<std::uint8_t>(next(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(next(2)); }
    std::uint32_t u32() { return next(4); }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    float f32() {
        const std::uint32_t bits = u32();
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Up to count bytes; fewer (and short) at the end.
    std::string_view take(size_t count) {
        if (count > left())
            short_ = true;
        const std::string_view piece = bytes_.substr(std::min(at_, bytes_.size()), count);
        at_ += piece.size();
        return piece;
    }
    void skip(size_t count) { take(count); }

private:
    std::uint32_t next(size_t width) {
        std::uint32_t value = 0;
        for (size_t i = 0; i < width; ++i) {
            if (at_ >= bytes_.size()) {
                short_ = true;
                return value;
            }
            value |= std::uint32_t{static_cast<std::uint8_t>(bytes_[at_++])} << (8 * i);
        }
        return value;
    }

    std::string_view bytes_;
    size_t at_;
    bool short_ = false;
};

// A file's bytes built front to back.
class ByteWriter {
public:
    void u8(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
    void u16(std::uint16_t value) { Append16(out_, value); }
    void u32(std::uint32_t value) { Append32(out_, value); }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void f32(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        u32(bits);
    }
    void bytes(std::string_view piece) { out_.append(piece); }
    size_t size() const { return out_.size(); }
    std::string& text() { return out_; }
    std::string done() { return std::move(out_); }

private:
    std::string out_;
};

}  // namespace formats
