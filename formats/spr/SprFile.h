#pragma once
// The Half-Life sprite file (version 2): a 40-byte header, the palette count
// and a 256-colour palette, then the frames, each a single picture or a
// group of pictures with their intervals. All numbers little-endian.
// Bytes in, a plain record out: no Windows header, built natively for the
// fuzzers.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spr {

// How the game turns the sprite towards the viewer; the header's numbers.
enum class Type : std::uint32_t {
    ParallelUpright = 0,
    FacingUpright = 1,
    Parallel = 2,
    Oriented = 3,
    ParallelOriented = 4,
};
inline constexpr std::uint32_t kTypeCount = 5;

// How the game blends the pixels with what lies behind them.
enum class TextureFormat : std::uint32_t {
    Normal = 0,      // opaque
    Additive = 1,    // added to the background
    IndexAlpha = 2,  // one colour (the last of the palette), the index its opacity
    AlphaTest = 3,   // opaque, except index 255, which is see-through
};
inline constexpr std::uint32_t kTextureFormatCount = 4;

enum class Sync : std::uint32_t { Synchronized = 0, Random = 1 };

inline constexpr std::uint32_t kVersion = 2;
inline constexpr std::uint32_t kQuakeVersion = 1;
inline constexpr size_t kHeaderSize = 40;
inline constexpr size_t kPaletteOffset = kHeaderSize + 2;  // behind the 16-bit colour count
inline constexpr size_t kColours = 256;
inline constexpr size_t kTypeOffset = 8;
inline constexpr size_t kFormatOffset = 12;

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};
using Palette = std::array<Colour, kColours>;

// One picture: its origin (the offset of its top left corner from the
// sprite's point, x to the right and y upwards, so a centred frame has
// (-width / 2, height / 2)) and width * height palette indices, row by row.
struct Frame {
    std::int32_t originX = 0, originY = 0;
    std::int32_t width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    bool operator==(const Frame&) const = default;
};

// One entry of the frame list: a single frame (group false, one frame, no
// intervals) or a group whose frames each have an interval, in seconds
// since the group began (rising).
struct FrameEntry {
    bool group = false;
    std::vector<float> intervals;
    std::vector<Frame> frames;
    bool operator==(const FrameEntry&) const = default;
};

struct Sprite {
    Type type = Type::Parallel;
    TextureFormat format = TextureFormat::Normal;
    float boundingRadius = 0;
    std::int32_t maxWidth = 0, maxHeight = 0;
    float beamLength = 0;
    Sync sync = Sync::Synchronized;
    Palette palette{};
    std::vector<FrameEntry> entries;
    // Bytes behind the last frame: the game ignores them; they are kept so a
    // sprite read and written back is the same file.
    std::string trailing;
    bool operator==(const Sprite&) const = default;
};

// Why bytes are no sprite the game loads. Each program words these itself.
enum class Fault {
    None,
    NotASprite,        // the first four bytes are not "IDSP"
    QuakeSprite,       // version 1: Quake's sprite, which Half-Life does not load
    UnknownVersion,    // value: the version
    UnknownType,       // value: the type number
    UnknownFormat,     // value: the texture format number
    UnknownSync,       // value: the sync number
    PaletteCount,      // value: the colour count, which is not 256
    CutShort,          // the bytes end inside the header or the palette
    NoFrames,          // the frame count is 0
    TooManyFrames,     // value: a frame count the file cannot hold; entry: the group or -1
    UnknownFrameKind,  // value: the kind number; entry: the entry
    FrameOutside,      // entry: the entry whose frame runs past the end
    BadFrameSize,      // entry: the entry whose frame has no pixels or a negative side
    BadInterval,       // entry: the group with an interval that is not above 0
    BadSize,           // value: the header's width or height, which is below 0
};

struct ReadResult {
    Fault fault = Fault::None;
    std::int64_t value = 0;
    int entry = -1;
    Sprite sprite;  // whole only when fault is None
    explicit operator bool() const { return fault == Fault::None; }
};

// Reads a sprite from bytes. Never allocates more than the bytes can
// describe: every count is checked against the bytes that remain.
ReadResult ParseSprite(std::string_view bytes);
// The file bytes of a sprite; the header's frame count is entries.size().
std::string SpriteBytes(const Sprite& sprite);

// The number of pictures: every frame of every entry.
size_t PictureCount(const Sprite& sprite);

}  // namespace spr
