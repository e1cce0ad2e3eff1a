// TGA: no codec of Windows reads it, so the suite decodes it itself. Builds
// without Windows, for the fuzzer.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "imaging/Tga.h"
#include "imaging/PictureTexts.h"
#include "common/Error.h"

namespace imaging {
namespace {

enum ImageType : std::uint8_t {
    kColourMapped = 1,
    kTrueColour = 2,
    kGrey = 3,
    kRunLength = 8,  // added to the three above
};

struct Header {
    std::uint8_t idLength, mapType, imageType;
    std::uint16_t mapFirst, mapLength;
    std::uint8_t mapDepth;
    std::uint16_t width, height;
    std::uint8_t depth, descriptor;
};

std::uint16_t Word(std::string_view bytes, size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

class TgaDecoder {
public:
    TgaDecoder(std::string_view bytes, common::LanguageIndex language) : bytes_(bytes), language_(language) {}

    Picture decode() {
        if (bytes_.size() < 18)
            fail(PictureFault::CutShort);
        const auto byte = [&](size_t at) { return static_cast<std::uint8_t>(bytes_[at]); };
        const Header h{byte(0), byte(1),          byte(2),          Word(bytes_, 3), Word(bytes_, 5),
                       byte(7), Word(bytes_, 12), Word(bytes_, 14), byte(16),        byte(17)};
        const int baseType = h.imageType & ~kRunLength;
        if (h.imageType < 1 || h.imageType > 11 || baseType < kColourMapped || baseType > kGrey)
            fail(PictureFault::TgaType, {std::to_wstring(h.imageType)});
        if (h.mapType > 1 || (baseType == kColourMapped && h.mapType != 1))
            fail(PictureFault::Damaged);
        if (h.width == 0 || h.height == 0)
            fail(PictureFault::NoPixels);
        const long long pixels = static_cast<long long>(h.width) * h.height;
        if (pixels > kMaxPicturePixels)
            fail(PictureFault::TooLarge, {std::to_wstring(h.width), std::to_wstring(h.height)});
        // The low four bits count the alpha bits; a 16-bit pixel has alpha
        // in its top bit only when they say one.
        alphaBit_ = (h.descriptor & 0x0F) == 1;

        pos_ = 18 + h.idLength;
        if (h.mapType == 1) {
            if (h.mapDepth != 15 && h.mapDepth != 16 && h.mapDepth != 24 && h.mapDepth != 32)
                fail(PictureFault::Depth, {common::CountText(PictureTextsFor(language_).bits, h.mapDepth, language_)});
            const size_t entryBytes = (h.mapDepth + 7) / 8;
            need(size_t{h.mapLength} * entryBytes);
            if (baseType == kColourMapped) {
                map_.resize(h.mapLength);
                for (Rgba& colour : map_)
                    colour = Colour(h.mapDepth, entryBytes);
                mapFirst_ = h.mapFirst;
            } else {
                pos_ += size_t{h.mapLength} * entryBytes;  // a map the pixels do not use
            }
        } else {
            need(0);
        }

        const bool depthRead = baseType == kColourMapped ? (h.depth == 8 || h.depth == 16)
                               : baseType == kGrey       ? (h.depth == 8 || h.depth == 16)
                                                   : (h.depth == 15 || h.depth == 16 || h.depth == 24 || h.depth == 32);
        if (!depthRead)
            fail(PictureFault::Depth, {common::CountText(PictureTextsFor(language_).bits, h.depth, language_)});
        type_ = baseType;
        depth_ = h.depth;
        pixelBytes_ = (h.depth + 7) / 8;

        std::vector<Rgba> stream =
            (h.imageType & kRunLength) ? runLength(static_cast<size_t>(pixels)) : plain(static_cast<size_t>(pixels));
        return arrange(std::move(stream), h);
    }

private:
    [[noreturn]] void fail(PictureFault fault, std::initializer_list<std::wstring_view> details = {}) {
        throw common::Error(PictureFaultText(fault, details, language_));
    }

    void need(size_t count) {
        if (pos_ > bytes_.size() || bytes_.size() - pos_ < count)
            fail(PictureFault::CutShort);
    }

    std::uint8_t at(size_t offset) const { return static_cast<std::uint8_t>(bytes_[pos_ + offset]); }

    // One colour of depth bits (15, 16, 24 or 32) at pos_, which it passes.
    Rgba Colour(int depth, size_t size) {
        Rgba c;
        if (depth <= 16) {
            const unsigned v = at(0) | (at(1) << 8);
            const auto five = [](unsigned x) { return static_cast<std::uint8_t>((x << 3) | (x >> 2)); };
            c = {five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31), 255};
            if (depth == 16 && alphaBit_ && !(v & 0x8000))
                c.a = 0;
        } else {
            c = {at(2), at(1), at(0), depth == 32 ? at(3) : std::uint8_t{255}};
        }
        pos_ += size;
        return c;
    }

    Rgba pixel() {
        switch (type_) {
        case kColourMapped: {
            const unsigned index = depth_ == 8 ? at(0) : (at(0) | (at(1) << 8));
            pos_ += pixelBytes_;
            if (index < mapFirst_ || index - mapFirst_ >= map_.size())
                fail(PictureFault::Damaged);
            return map_[index - mapFirst_];
        }
        case kGrey: {
            const std::uint8_t grey = at(0);
            const std::uint8_t alpha = depth_ == 16 ? at(1) : 255;
            pos_ += pixelBytes_;
            return {grey, grey, grey, alpha};
        }
        default: return Colour(depth_, pixelBytes_);
        }
    }

    std::vector<Rgba> plain(size_t count) {
        need(count * pixelBytes_);
        std::vector<Rgba> stream(count);
        for (Rgba& p : stream)
            p = pixel();
        return stream;
    }

    // Packets of up to 128 pixels: a repeated one or as many plain ones.
    // Writers let packets run across rows (not past the picture), so the
    // stream is decoded whole.
    std::vector<Rgba> runLength(size_t count) {
        // Every packet holds at least a count byte and one pixel for at most
        // 128 pixels: a short file cannot ask for a huge picture.
        need((count + 127) / 128 * (1 + pixelBytes_));
        std::vector<Rgba> stream;
        stream.reserve(count);
        while (stream.size() < count) {
            need(1);
            const std::uint8_t packet = at(0);
            ++pos_;
            // A packet running past the last pixel is no picture's: the file
            // is damaged, and what it holds beyond is not known to be pixels.
            const size_t length = (packet & 0x7Fu) + 1u;
            if (length > count - stream.size())
                fail(PictureFault::Damaged);
            if (packet & 0x80) {
                need(pixelBytes_);
                stream.insert(stream.end(), length, pixel());
            } else {
                need(length * pixelBytes_);
                for (size_t i = 0; i < length; ++i)
                    stream.push_back(pixel());
            }
        }
        return stream;
    }

    Picture arrange(std::vector<Rgba> stream, const Header& h) const {
        Picture picture{.width = h.width, .height = h.height};
        // Many writers leave the alpha byte of 32-bit pixels at zero: a
        // picture that would be wholly see-through is read as opaque.
        if (depth_ == 32 && type_ == kTrueColour &&
            std::all_of(stream.begin(), stream.end(), [](const Rgba& p) { return p.a == 0; }))
            for (Rgba& p : stream)
                p.a = 255;
        const bool fromTop = h.descriptor & 0x20;
        const bool fromRight = h.descriptor & 0x10;
        if (fromTop && !fromRight) {
            picture.pixels = std::move(stream);
        } else {
            picture.pixels.resize(stream.size());
            const size_t w = h.width, rows = h.height;
            for (size_t y = 0; y < rows; ++y) {
                const Rgba* source = &stream[y * w];
                Rgba* target = &picture.pixels[(fromTop ? y : rows - 1 - y) * w];
                if (fromRight)
                    std::reverse_copy(source, source + w, target);
                else
                    std::copy(source, source + w, target);
            }
        }
        picture.hasAlpha =
            std::any_of(picture.pixels.begin(), picture.pixels.end(), [](const Rgba& p) { return p.a != 255; });
        return picture;
    }

    std::string_view bytes_;
    common::LanguageIndex language_;
    size_t pos_ = 0;
    std::vector<Rgba> map_;
    unsigned mapFirst_ = 0;
    bool alphaBit_ = false;
    int type_ = 0;
    int depth_ = 0;
    size_t pixelBytes_ = 0;
};

}  // namespace

Picture DecodeTga(std::string_view bytes, common::LanguageIndex language) {
    return TgaDecoder(bytes, language).decode();
}

PictureSize MeasureTga(std::string_view bytes, common::LanguageIndex language) {
    if (bytes.size() < 18)
        throw common::Error(PictureFaultText(PictureFault::CutShort, {}, language));
    const PictureSize size{Word(bytes, 12), Word(bytes, 14)};
    if (size.width == 0 || size.height == 0)
        throw common::Error(PictureFaultText(PictureFault::NoPixels, {}, language));
    return size;
}

std::string EncodeTga(const Picture& picture) {
    const auto put16 = [](std::string& bytes, int value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>((value >> 8) & 0xFF);
    };
    std::string bytes(12, '\0');
    bytes[2] = kTrueColour;
    put16(bytes, picture.width);
    put16(bytes, picture.height);
    bytes += static_cast<char>(32);
    bytes += static_cast<char>(0x28);  // 8 alpha bits, rows from the top
    bytes.reserve(bytes.size() + picture.pixels.size() * 4);
    for (const Rgba& p : picture.pixels) {
        bytes += static_cast<char>(p.b);
        bytes += static_cast<char>(p.g);
        bytes += static_cast<char>(p.r);
        bytes += static_cast<char>(p.a);
    }
    return bytes;
}

}  // namespace imaging
