#include "formats/bsp/BspFile.h"

#include <gtest/gtest.h>

#include "formats/Bytes.h"
#include "tests/support/TestSupport.h"

using namespace bsp;
using testing_support::Le32;

namespace {

std::uint32_t U32(std::string_view bytes, size_t at) { return formats::Get32(bytes, at); }

// A 16-byte name field: the name, its zero, then what an old tool left there.
std::string NameField(const std::string& name, const std::string& after = "") {
    std::string field = name + '\0' + after;
    return field + std::string(16 - field.size(), '\0');
}

// A miptex as a WAD holds it: header, four levels (level l filled with
// fill + l), 256 colours (entry i = i, 255 - i, fill) and 2 bytes of padding.
std::string Embedded(const std::string& nameField, std::uint32_t width, std::uint32_t height, char fill) {
    std::string bytes = nameField + Le32(width) + Le32(height);
    std::uint32_t at = 40;
    for (std::uint32_t level = 0; level < 4; ++level) {
        bytes += Le32(at);
        at += (width >> level) * (height >> level);
    }
    for (std::uint32_t level = 0; level < 4; ++level)
        bytes += std::string((width >> level) * (height >> level), static_cast<char>(fill + level));
    bytes += std::string("\x00\x01", 2);
    for (int i = 0; i < 256; ++i)
        bytes += {static_cast<char>(i), static_cast<char>(255 - i), fill};
    return bytes + std::string(2, '\0');
}
std::string Referenced(const std::string& nameField, std::uint32_t width, std::uint32_t height) {
    return nameField + Le32(width) + Le32(height) + std::string(16, '\0');
}

// The texture lump: the count, the offsets, the textures one after another;
// an empty entry (-1) where the texture is empty.
std::string TextureLump(const std::vector<std::string>& textures) {
    std::string offsets = Le32(static_cast<std::uint32_t>(textures.size()));
    std::string data;
    const size_t start = 4 + 4 * textures.size();
    for (const std::string& texture : textures) {
        offsets += texture.empty() ? Le32(0xFFFFFFFF) : Le32(static_cast<std::uint32_t>(start + data.size()));
        data += texture;
    }
    return offsets + data;
}

// Every other lump with bytes of its own and a length that needs padding;
// the visibility lump empty, as in a map compiled without vis.
struct Map {
    std::array<std::string, kLumpCount> lumps;
    std::array<std::string_view, kLumpCount> views() const {
        std::array<std::string_view, kLumpCount> v;
        for (size_t i = 0; i < kLumpCount; ++i)
            v[i] = lumps[i];
        return v;
    }
};
Map SampleMap(const std::string& textureLump) {
    Map map;
    for (size_t i = 0; i < kLumpCount; ++i)
        map.lumps[i] = std::string(5 + 3 * i, static_cast<char>('a' + i));
    map.lumps[kVisibility].clear();
    map.lumps[kTextures] = textureLump;
    return map;
}
// The texture lump between others, so that stripping moves the lumps after it.
constexpr std::array<size_t, kLumpCount> kOrder{kPlanes,  kLeaves, kVertexes,  kTextures,     kNodes,
                                                kTexinfo, kFaces,  kClipnodes, kMarksurfaces, kSurfedges,
                                                kEdges,   kModels, kLighting,  kVisibility,   kEntities};

const std::string kBrick = Embedded(NameField("BRICK", "x\x7F"), 32, 16, 1);
const std::string kSky = Referenced(NameField("sky"), 256, 128);
const std::string kFence = Embedded(NameField("{fence"), 16, 16, 9);

}  // namespace

TEST(BspFile, ReadsLumpsAndTexturesOfAMap) {
    const Map map = SampleMap(TextureLump({kBrick, kSky, "", kFence}));
    const std::string bytes = BspBytes(map.views(), kOrder);
    // Byte layout as the game reads it: version 30, lumps after the header,
    // each on a 4-byte boundary.
    EXPECT_EQ(U32(bytes, 0), 30u);
    EXPECT_EQ(U32(bytes, 4 + 8 * kPlanes), kHeaderSize);
    EXPECT_EQ(U32(bytes, 8 + 8 * kPlanes), 8u);
    EXPECT_EQ(U32(bytes, 4 + 8 * kLeaves), kHeaderSize + 8);
    EXPECT_EQ(U32(bytes, 8 + 8 * kLeaves), 35u);
    EXPECT_EQ(U32(bytes, 4 + 8 * kVertexes), kHeaderSize + 8 + 36);

    const BspLayout layout = ParseBsp(bytes);
    for (size_t i = 0; i < kLumpCount; ++i)
        EXPECT_EQ(layout.lump(i), map.lumps[i]) << "lump " << i;
    const std::vector<MapTexture> textures = MapTextures(layout);
    ASSERT_EQ(textures.size(), 3u);
    struct Expected {
        size_t index;
        const char* name;
        std::uint32_t width, height;
        bool embedded;
        const std::string& bytes;
    };
    const Expected expected[] = {
        {0, "BRICK", 32, 16, true, kBrick}, {1, "sky", 256, 128, false, kSky}, {3, "{fence", 16, 16, true, kFence}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(textures[i].index, expected[i].index);
        EXPECT_EQ(textures[i].name, expected[i].name);
        EXPECT_EQ(textures[i].width, expected[i].width);
        EXPECT_EQ(textures[i].height, expected[i].height);
        EXPECT_EQ(textures[i].embedded, expected[i].embedded);
        EXPECT_EQ(textures[i].bytes, expected[i].bytes) << expected[i].name;
    }
    EXPECT_TRUE(MapTextures(ParseBsp(BspBytes(SampleMap("").views(), kOrder))).empty());
}

TEST(BspFile, StrippingKeepsEveryOtherLumpByteForByte) {
    const Map map = SampleMap(TextureLump({kBrick, kSky, "", kFence}));
    const std::string stripped = StrippedBsp(ParseBsp(BspBytes(map.views(), kOrder)));
    const BspLayout layout = ParseBsp(stripped);
    for (size_t i = 0; i < kLumpCount; ++i) {
        if (i != kTextures) {
            EXPECT_EQ(layout.lump(i), map.lumps[i]) << "lump " << i;
        }
        EXPECT_EQ(layout.lumps[i].offset % 4, 0u) << "lump " << i;
    }
    // As the compiler writes textures it takes from a WAD: names and sizes
    // kept, the rest of each header zero; the empty entry stays empty.
    const std::string expected = TextureLump(
        {Referenced(NameField("BRICK", "x\x7F"), 32, 16), kSky, "", Referenced(NameField("{fence"), 16, 16)});
    EXPECT_EQ(layout.lump(kTextures), expected);
    // The file order is kept: the lumps after the texture lump move up.
    EXPECT_EQ(layout.lumps[kNodes].offset, layout.lumps[kTextures].offset + ((expected.size() + 3) & ~size_t{3}));
    EXPECT_EQ(stripped, BspBytes(SampleMap(expected).views(), kOrder));

    // A map that carries none comes out as it was.
    EXPECT_EQ(StrippedBsp(layout), stripped);
    const std::string none = BspBytes(SampleMap(TextureLump({kSky})).views(), kOrder);
    EXPECT_EQ(StrippedBsp(ParseBsp(none)), none);
}

TEST(BspFile, RefusesWhatIsNoVersion30MapSayingWhy) {
    const std::string good = BspBytes(SampleMap(TextureLump({kBrick})).views(), kOrder);
    const auto with = [&](size_t at, const std::string& bytes) {
        return good.substr(0, at) + bytes + good.substr(at + bytes.size());
    };
    const size_t textures = U32(good, 4 + 8 * kTextures);
    const std::uint32_t textureLength = U32(good, 8 + 8 * kTextures);
    struct Case {
        const char* what;
        std::string bytes;
        BspFault fault;
        size_t number;  // the lump's or the texture's
        std::string name;
        std::uint64_t value, second;
    };
    const Case cases[] = {
        {"empty", "", BspFault::TooShort, 0, "", 0, 0},
        {"header cut", good.substr(0, 100), BspFault::TooShort, 0, "", 100, 0},
        {"Quake", with(0, Le32(29)), BspFault::OtherVersion, 0, "29 (Quake)", 0, 0},
        {"Quake II", "IBSP" + Le32(38) + good.substr(8), BspFault::OtherVersion, 0, "IBSP 38 (Quake II)", 0, 0},
        {"Source", "VBSP" + Le32(20) + good.substr(8), BspFault::OtherVersion, 0, "VBSP (Source)", 0, 0},
        {"early Half-Life", with(0, Le32(28)), BspFault::OtherVersion, 0, "28", 0, 0},
        {"no map", "WAD3" + good.substr(4), BspFault::NoMap, 0, "", 0, 0},
        {"lump beyond the end", good.substr(0, good.size() - 4), BspFault::LumpOutside, kEntities, "", 0, 0},
        {"huge lump", with(8 + 8 * kPlanes, Le32(0xFFFFFFF0)), BspFault::LumpOutside, kPlanes, "", 0, 0},
        {"lump in the header", with(4 + 8 * kEdges, Le32(120)), BspFault::LumpInHeader, kEdges, "", 0, 0},
        {"overlap", with(4 + 8 * kEdges, Le32(U32(good, 4 + 8 * kNodes) + 4)), BspFault::LumpsOverlap, kNodes, "",
         kEdges, 0},
        {"huge count", with(textures, Le32(0x40000000)), BspFault::TooManyTextures, 0, "", 0x40000000, textureLength},
        {"short texture lump", with(8 + 8 * kTextures, Le32(3)), BspFault::TextureLumpShort, 0, "", 3, 0},
        {"texture beyond", with(textures + 4, Le32(textureLength - 39)), BspFault::TextureOutside, 0, "", 0, 0},
        {"name without end", with(textures + 8, "BRICKBRICKBRICK!"), BspFault::NameWithoutEnd, 0, "", 0, 0},
        {"level beyond", with(textures + 8 + 28, Le32(textureLength)), BspFault::LevelOutside, 0, "BRICK", 1, 0},
        {"level in header", with(textures + 8 + 36, Le32(39)), BspFault::LevelOutside, 0, "BRICK", 3, 0},
        {"huge size", with(textures + 8 + 16, Le32(0xFFFFFFFF)), BspFault::LevelOutside, 0, "BRICK", 0, 0},
        {"palette beyond", with(textures + 8 + 40 + 680, "\x01\x02"), BspFault::PaletteOutside, 0, "BRICK", 0, 0},
    };
    for (const Case& c : cases) {
        try {
            MapTextures(ParseBsp(c.bytes));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const BspError& e) {
            EXPECT_EQ(e.fault(), c.fault) << c.what;
            EXPECT_EQ(e.number(), c.number) << c.what;
            EXPECT_EQ(e.name(), c.name) << c.what;
            EXPECT_EQ(e.value(), c.value) << c.what;
            EXPECT_EQ(e.second(), c.second) << c.what;
        }
    }
}

// A map written anew keeps what lies in its lumps; bytes that lie outside
// them (another tool's additions) would be lost, so it is not written.
TEST(BspFile, StripRefusesBytesOutsideTheLumps) {
    const Map map = SampleMap(TextureLump({kBrick}));
    const std::string good = BspBytes(map.views(), kOrder);
    const std::string withTail = good + "tail";
    // Room for 8 more bytes after the header: every lump moves down.
    std::string withGap = good.substr(0, kHeaderSize) + std::string(8, 'g') + good.substr(kHeaderSize);
    for (size_t i = 0; i < kLumpCount; ++i)
        if (!map.lumps[i].empty())
            withGap.replace(4 + 8 * i, 4, Le32(U32(good, 4 + 8 * i) + 8));
    const struct {
        const std::string& bytes;
        std::uint64_t count, from;
    } cases[] = {{withTail, 4, good.size()}, {withGap, 8, kHeaderSize}};
    for (const auto& c : cases) {
        const BspLayout layout = ParseBsp(c.bytes);
        EXPECT_EQ(MapTextures(layout).size(), 1u);
        try {
            StrippedBsp(layout);
            ADD_FAILURE() << "written, expected " << c.count << " bytes outside";
        } catch (const BspError& e) {
            EXPECT_EQ(e.fault(), BspFault::BytesOutsideLumps);
            EXPECT_EQ(e.value(), c.count);
            EXPECT_EQ(e.second(), c.from);
        }
    }
}
