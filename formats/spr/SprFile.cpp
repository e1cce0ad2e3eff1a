/*
 * Converts between the bytes of a sprite file and a Sprite record. Reading moves forward through
 * one cursor shared by the header, the palette and the frames, so the order of the reads is the
 * layout of the file. A failure ends the reading at once with a result that holds the fault and no
 * partly read sprite. Writing puts out the same fields in the same order and ends with the bytes
 * kept from behind the last frame.
 */
#include "SprFile.h"

#include "formats/Bytes.h"
#include <algorithm>
#include <cstring>

namespace spr {
namespace {

constexpr size_t kFrameHeaderSize = 16;
// The least bytes one entry can take: its kind, a frame header and a pixel.
constexpr size_t kLeastEntrySize = 4 + kFrameHeaderSize + 1;
constexpr std::uint32_t kSingle = 0;
constexpr std::uint32_t kGroup = 1;

using Reader = formats::ByteReader;
using Writer = formats::ByteWriter;

// Starts from a new result, so whatever was parsed before the fault is dropped and the sprite has
// its default values. An entry of -1 means that the fault belongs to no single entry.
ReadResult Refused(Fault fault, std::int64_t value = 0, int entry = -1) {
    ReadResult result;
    result.fault = fault;
    result.value = value;
    result.entry = entry;
    return result;
}

// One frame header and its pixels; fault is set when they do not fit.
Fault ReadFrame(Reader& in, Frame& frame) {
    if (!in.has(kFrameHeaderSize))
        return Fault::FrameOutside;
    frame.originX = in.i32();
    frame.originY = in.i32();
    frame.width = in.i32();
    frame.height = in.i32();
    // Must come before the casts to unsigned below, where a side of -1 would turn into 4294967295.
    if (frame.width <= 0 || frame.height <= 0)
        return Fault::BadFrameSize;
    // 64-bit: two sides below 2^31 cannot overflow their product.
    const std::uint64_t size = std::uint64_t(std::uint32_t(frame.width)) * std::uint32_t(frame.height);
    // Compared while still 64 bits wide; once the size is known to fit into the bytes left, the
    // cast to size_t cannot lose anything.
    if (size > in.left())
        return Fault::FrameOutside;
    const std::string_view pixels = in.take(static_cast<size_t>(size));
    frame.pixels.assign(pixels.begin(), pixels.end());
    return Fault::None;
}

// The pixels must number width times height, since a reader finds the next frame from the two
// sides alone.
void WriteFrame(Writer& out, const Frame& frame) {
    out.i32(frame.originX);
    out.i32(frame.originY);
    out.i32(frame.width);
    out.i32(frame.height);
    out.bytes(std::string_view(reinterpret_cast<const char*>(frame.pixels.data()), frame.pixels.size()));
}

}  // namespace

ReadResult ParseSprite(std::string_view bytes) {
    Reader in(bytes);
    if (!in.has(8)) {
        // A file that breaks off inside the version may still be a sprite.
        const std::string_view magic = "IDSP";
        const std::string_view start = bytes.substr(0, magic.size());
        // "IDS" is reported as cut short and "IDX" as no sprite. Empty input matches the empty
        // beginning of the magic and so counts as cut short.
        return Refused(magic.substr(0, start.size()) == start ? Fault::CutShort : Fault::NotASprite);
    }
    if (in.take(4) != "IDSP")
        return Refused(Fault::NotASprite);
    const std::uint32_t version = in.u32();
    if (version == kQuakeVersion)
        return Refused(Fault::QuakeSprite);
    if (version != kVersion)
        return Refused(Fault::UnknownVersion, version);
    // The magic and version are already taken, so 42 - 8 = 34 bytes must remain: eight 4-byte
    // fields and the 2-byte colour count. This one check covers all the reads down to the colour
    // count.
    if (!in.has(kPaletteOffset - 8))
        return Refused(Fault::CutShort);
    ReadResult result;
    Sprite& sprite = result.sprite;
    // Type, format and sync stay plain numbers until their ranges are checked; only then are they
    // cast to their enums.
    const std::uint32_t type = in.u32();
    const std::uint32_t format = in.u32();
    sprite.boundingRadius = in.f32();
    sprite.maxWidth = in.i32();
    sprite.maxHeight = in.i32();
    const std::uint32_t count = in.u32();
    sprite.beamLength = in.f32();
    const std::uint32_t sync = in.u32();
    const std::uint32_t colours = static_cast<std::uint32_t>(in.u8()) | (static_cast<std::uint32_t>(in.u8()) << 8);
    if (type >= kTypeCount)
        return Refused(Fault::UnknownType, type);
    if (format >= kTextureFormatCount)
        return Refused(Fault::UnknownFormat, format);
    if (sync > static_cast<std::uint32_t>(Sync::Random))
        return Refused(Fault::UnknownSync, sync);
    if (colours != kColours)
        return Refused(Fault::PaletteCount, colours);
    // The smaller side is the one to report: -5 and 64 give -5. Zero is accepted here, unlike in a
    // frame.
    if (sprite.maxWidth < 0 || sprite.maxHeight < 0)
        return Refused(Fault::BadSize, std::min(sprite.maxWidth, sprite.maxHeight));
    if (!in.has(kColours * 3))
        return Refused(Fault::CutShort);
    sprite.type = static_cast<Type>(type);
    sprite.format = static_cast<TextureFormat>(format);
    sprite.sync = static_cast<Sync>(sync);
    for (Colour& c : sprite.palette) {
        c.r = in.u8();
        c.g = in.u8();
        c.b = in.u8();
    }
    if (count == 0)
        return Refused(Fault::NoFrames);
    // An entry takes at least 4 + 16 + 1 = 21 bytes, so with 2100 bytes left a count of 101 is
    // refused before reserve asks for any memory.
    if (count > in.left() / kLeastEntrySize)
        return Refused(Fault::TooManyFrames, count);
    sprite.entries.reserve(count);
    for (std::uint32_t n = 0; n < count; ++n) {
        const int entryIndex = static_cast<int>(n);
        if (!in.has(4))
            return Refused(Fault::FrameOutside, 0, entryIndex);
        FrameEntry& entry = sprite.entries.emplace_back();
        const std::uint32_t kind = in.u32();
        if (kind != kSingle && kind != kGroup)
            return Refused(Fault::UnknownFrameKind, kind, entryIndex);
        std::uint32_t frames = 1;
        if (kind == kGroup) {
            entry.group = true;
            if (!in.has(4))
                return Refused(Fault::FrameOutside, 0, entryIndex);
            frames = in.u32();
            if (frames == 0)
                return Refused(Fault::NoFrames, 0, entryIndex);
            // Each frame of a group needs a 4-byte interval, a header and at least one pixel. This
            // also guarantees that the interval loop below has enough bytes, as it makes no check
            // of its own.
            if (frames > in.left() / (4 + kFrameHeaderSize + 1))
                return Refused(Fault::TooManyFrames, frames, entryIndex);
            entry.intervals.reserve(frames);
            for (std::uint32_t i = 0; i < frames; ++i) {
                const float interval = in.f32();
                // Written as a negation so that NaN, for which every comparison is false, is
                // refused along with zero and negative numbers.
                if (!(interval > 0))
                    return Refused(Fault::BadInterval, 0, entryIndex);
                entry.intervals.push_back(interval);
            }
        }
        // A single entry still has frames at 1 here, so both kinds go through the same loop.
        entry.frames.resize(frames);
        for (Frame& frame : entry.frames)
            if (const Fault fault = ReadFrame(in, frame); fault != Fault::None)
                return Refused(fault, 0, entryIndex);
    }
    const std::string_view rest = in.take(in.left());
    sprite.trailing.assign(rest.begin(), rest.end());
    return result;
}

std::string SpriteBytes(const Sprite& sprite) {
    Writer out;
    out.bytes("IDSP");
    out.u32(kVersion);
    out.u32(static_cast<std::uint32_t>(sprite.type));
    out.u32(static_cast<std::uint32_t>(sprite.format));
    out.f32(sprite.boundingRadius);
    out.i32(sprite.maxWidth);
    out.i32(sprite.maxHeight);
    // Counts entries, not pictures: a group of three adds one here and writes its own count of 3
    // behind its kind.
    out.u32(static_cast<std::uint32_t>(sprite.entries.size()));
    out.f32(sprite.beamLength);
    out.u32(static_cast<std::uint32_t>(sprite.sync));
    // Low byte first: 256 is written as 0 and then 1.
    out.u8(kColours & 0xFF);
    out.u8(kColours >> 8);
    for (const Colour& c : sprite.palette) {
        out.u8(c.r);
        out.u8(c.g);
        out.u8(c.b);
    }
    for (const FrameEntry& entry : sprite.entries) {
        out.u32(entry.group ? kGroup : kSingle);
        if (entry.group) {
            out.u32(static_cast<std::uint32_t>(entry.frames.size()));
            // All the intervals come before the first frame. A reader expects as many as there are
            // frames, so the two vectors must have the same length.
            for (const float interval : entry.intervals)
                out.f32(interval);
        }
        for (const Frame& frame : entry.frames)
            WriteFrame(out, frame);
    }
    out.bytes(sprite.trailing);
    return out.done();
}

// Two single frames and a group of three give 5, where the header's count would be 3.
size_t PictureCount(const Sprite& sprite) {
    size_t count = 0;
    for (const FrameEntry& entry : sprite.entries)
        count += entry.frames.size();
    return count;
}

}  // namespace spr
