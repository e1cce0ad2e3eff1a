#include "formats/bsp/BspFile.h"

#include <gtest/gtest.h>

#include "common/Error.h"
#include "tests/support/TestSupport.h"

using namespace bsp;
using testing_support::Utf8;

namespace {

std::string Le32(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}
std::uint32_t U32(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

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
        const wchar_t* reason;
    };
    const Case cases[] = {
        {"empty", "", L"too short to be a map (0 bytes)"},
        {"header cut", good.substr(0, 100), L"too short to be a map (100 bytes)"},
        {"Quake", with(0, Le32(29)), L"BSP version 29 (Quake);"},
        {"Quake II", "IBSP" + Le32(38) + good.substr(8), L"BSP version IBSP 38 (Quake II);"},
        {"Source", "VBSP" + Le32(20) + good.substr(8), L"BSP version VBSP (Source);"},
        {"no map", "WAD3" + good.substr(4), L"no map"},
        {"lump beyond the end", good.substr(0, good.size() - 4), L"lump 0 lies beyond the end of the file"},
        {"huge lump", with(8 + 8 * kPlanes, Le32(0xFFFFFFF0)), L"lump 1 lies beyond the end of the file"},
        {"lump in the header", with(4 + 8 * kEdges, Le32(120)), L"lump 12 lies inside the header"},
        {"overlap", with(4 + 8 * kEdges, Le32(U32(good, 4 + 8 * kNodes) + 4)), L"lumps 5 and 12 overlap"},
        {"huge count", with(textures, Le32(0x40000000)), L"gives 1073741824 textures, more than its"},
        {"short texture lump", with(8 + 8 * kTextures, Le32(3)), L"texture lump of 3 bytes is too short"},
        {"texture beyond", with(textures + 4, Le32(textureLength - 39)),
         L"texture 0 lies beyond the end of the texture lump"},
        {"name without end", with(textures + 8, "BRICKBRICKBRICK!"), L"the name of texture 0 has no end"},
        {"level beyond", with(textures + 8 + 28, Le32(textureLength)), L"texture 0 (\"BRICK\"): its level 1 lies"},
        {"level in header", with(textures + 8 + 36, Le32(39)), L"texture 0 (\"BRICK\"): its level 3 lies"},
        {"huge size", with(textures + 8 + 16, Le32(0xFFFFFFFF)), L"its level 0 lies outside"},
        {"palette beyond", with(textures + 8 + 40 + 680, "\x01\x02"), L"texture 0 (\"BRICK\"): its palette lies"},
    };
    for (const Case& c : cases) {
        try {
            MapTextures(ParseBsp(c.bytes));
            ADD_FAILURE() << c.what << ": accepted, expected: " << Utf8(c.reason);
        } catch (const common::Error& e) {
            EXPECT_NE(e.message().find(c.reason), std::wstring::npos) << c.what << ": " << Utf8(e.message());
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
        const wchar_t* reason;
    } cases[] = {{withTail, L"4 bytes outside its lumps, from byte"},
                 {withGap, L"8 bytes outside its lumps, from byte 124"}};
    for (const auto& c : cases) {
        const BspLayout layout = ParseBsp(c.bytes);
        EXPECT_EQ(MapTextures(layout).size(), 1u);
        try {
            StrippedBsp(layout);
            ADD_FAILURE() << "written, expected: " << Utf8(c.reason);
        } catch (const common::Error& e) {
            EXPECT_NE(e.message().find(c.reason), std::wstring::npos) << Utf8(e.message());
        }
    }
}
