#include "resgen/Package.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <map>

#include "GameFiles.h"
#include "formats/Bytes.h"
#include "resgen/ResCommand.h"
#include "resgen/ZipFile.h"
#include "tests/support/TestSupport.h"

namespace resgen {
namespace {

using namespace testing_support;
using dorvik_test::MapBytes;
using dorvik_test::ModelBytes;
using dorvik_test::PakBytes;

struct ZipEntry {
    std::string data;
    bool utf8 = false;
    bool deflated = false;
};

std::string Inflated(std::string_view body, size_t size) {
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, -15), Z_OK);
    std::string out(size, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    inflateEnd(&stream);
    return out;
}

// The archive read back as the format's description lays it out: the end
// record, the central directory, each local header agreeing with its entry,
// the bytes inflated and their CRC checked.
std::map<std::string, ZipEntry> ReadZip(const std::string& zip) {
    using formats::Get16;
    using formats::Get32;
    std::map<std::string, ZipEntry> entries;
    const size_t end = zip.size() - 22;
    EXPECT_EQ(Get32(zip, end), 0x06054B50u);
    const size_t count = Get16(zip, end + 10);
    size_t at = Get32(zip, end + 16);
    EXPECT_EQ(at + Get32(zip, end + 12), end);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(Get32(zip, at), 0x02014B50u);
        const std::uint16_t flags = Get16(zip, at + 8), method = Get16(zip, at + 10);
        const std::uint32_t crc = Get32(zip, at + 16), packed = Get32(zip, at + 20), size = Get32(zip, at + 24);
        const size_t nameLength = Get16(zip, at + 28), local = Get32(zip, at + 42);
        const std::string name = zip.substr(at + 46, nameLength);
        EXPECT_EQ(Get32(zip, local), 0x04034B50u);
        EXPECT_EQ(zip.substr(local + 6, 24), zip.substr(at + 8, 24)) << name << ": local header and directory differ";
        EXPECT_EQ(zip.substr(local + 30, nameLength), name);
        const std::string_view body = std::string_view(zip).substr(local + 30 + nameLength, packed);
        ZipEntry entry{method == 8 ? Inflated(body, size) : std::string(body), (flags & 0x800) != 0, method == 8};
        EXPECT_EQ(Crc32(entry.data), crc) << name;
        entries[name] = std::move(entry);
        at += 46 + nameLength;
    }
    return entries;
}

TEST(Package, HoldsTheMapItsResAndEveryFileByteForByte) {
    TempFolder root;
    const std::string model = ModelBytes({.events = {{5004, "guard/\xE9.wav"}}});
    const std::string sound(100000, 'a');  // deflates well
    WriteBytes(root / L"valve\\models\\player.mdl", ModelBytes({}));
    WriteBytes(root / L"mymod\\models\\Guard.mdl", model);
    WriteBytes(root / L"mymod\\pak0.pak", PakBytes({{"sound/guard/\xE9.wav", sound}}));
    const std::wstring map = root / L"mymod\\maps\\box.bsp";
    const std::string mapBytes = MapBytes(
        "{ \"classname\" \"worldspawn\" }\n"
        "{ \"classname\" \"cycler\" \"model\" \"models/guard.mdl\" }\n"
        "{ \"classname\" \"cycler\" \"model\" \"models/player.mdl\" }",
        {});
    WriteBytes(map, mapBytes);
    const std::wstring zip = root / L"box.zip";
    const ui::CommandRun run = RunCommand({L"/package", map, zip}, common::kEnglish);
    EXPECT_EQ(run.exitCode, ui::kCommandDone);
    EXPECT_EQ(run.lines, (std::vector<std::wstring>{L"box: sound/guard/\x0439.wav has a name outside ASCII, which "
                                                    L"players' downloads may not carry; it is listed",
                                                    L"box: wrote \"" + zip + L"\" with 4 files"}));
    const auto entries = ReadZip(ReadBytes(zip));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.at("maps/box.bsp").data, mapBytes);
    EXPECT_EQ(entries.at("maps/box.res").data,
              "// Written by Dorvik for box.bsp\r\nmodels/Guard.mdl\r\nsound/guard/\xE9.wav\r\n");
    EXPECT_EQ(entries.at("models/Guard.mdl").data, model);
    const ZipEntry& inPak = entries.at("sound/guard/\xD0\xB9.wav");  // the name in UTF-8, flagged
    EXPECT_EQ(inPak.data, sound);
    EXPECT_TRUE(inPak.utf8);
    EXPECT_TRUE(inPak.deflated);
    EXPECT_FALSE(entries.at("maps/box.bsp").utf8);
    EXPECT_FALSE(Exists(root / L"mymod\\maps\\box.res")) << "the package writes nothing beside the map";
}

// While a file the map needs is missing, nothing is written, and the line
// names the file; wrong arguments are refused before anything is read.
TEST(Package, RefusesWhileAFileIsMissing) {
    TempFolder root;
    const std::wstring map = root / L"mymod\\maps\\box.bsp";
    WriteBytes(map, MapBytes("{ \"classname\" \"worldspawn\" }\n"
                             "{ \"classname\" \"ambient_generic\" \"message\" \"gone.wav\" }",
                             {}));
    const std::wstring zip = root / L"box.zip";
    WriteBytes(zip, "earlier");
    const struct {
        std::vector<std::wstring> arguments;
        int exitCode;
        std::vector<std::wstring> lines;
    } cases[] = {
        {{L"/package", map, zip},
         ui::kCommandRefused,
         {L"box: missing sound/gone.wav (ambient_generic message)",
          L"box: the package \"" + zip + L"\" was not written: a file the map needs is missing"}},
        {{L"/package", map}, ui::kCommandUsage, {}},
        {{L"/package", root / L"none.bsp", zip}, ui::kCommandUsage, {}},
    };
    for (const auto& c : cases) {
        const ui::CommandRun run = RunCommand(c.arguments, common::kEnglish);
        EXPECT_EQ(run.exitCode, c.exitCode) << Utf8(c.arguments.back());
        if (!c.lines.empty()) {
            EXPECT_EQ(run.lines, c.lines);
        }
        EXPECT_EQ(ReadBytes(zip), "earlier");
    }
}

}  // namespace
}  // namespace resgen
