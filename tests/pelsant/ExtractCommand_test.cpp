#include "wadscript/ExtractCommand.h"

#include <gtest/gtest.h>

#include "formats/bsp/BspFile.h"
#include "formats/wad/WadRead.h"
#include "imaging/PngFile.h"
#include "tests/support/TestSupport.h"

using namespace wadscript;
using testing_support::Exists;
using testing_support::Le32;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::Utf8;
using testing_support::WriteBytes;

namespace {

// Every index used, each level its own pattern; palette entry i is (i, 255 - i, seed).
wad::Miptex Texture(const std::string& name, int width, int height, std::uint8_t seed) {
    wad::Miptex miptex{.name = name, .width = width, .height = height};
    for (size_t level = 0; level < 4; ++level) {
        const size_t pixels = static_cast<size_t>(width >> level) * static_cast<size_t>(height >> level);
        for (size_t i = 0; i < pixels; ++i)
            miptex.levels[level].push_back(static_cast<std::uint8_t>(i * 7 + seed + level));
    }
    for (size_t i = 0; i < 256; ++i)
        miptex.palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), seed};
    return miptex;
}

struct ForeignLump {
    std::string nameField;  // all 16 bytes: the name, its zero, what another tool left after it
    std::uint8_t type;
    std::string data;
};

// A WAD as another tool may write it: the directory right after the header,
// the lumps after it in no order of name.
std::string ForeignWad(const std::vector<ForeignLump>& lumps) {
    std::string data;
    std::string directory;
    const size_t start = 12 + 32 * lumps.size();
    for (const ForeignLump& lump : lumps) {
        const auto size = static_cast<std::uint32_t>(lump.data.size());
        directory += Le32(static_cast<std::uint32_t>(start + data.size())) + Le32(size) + Le32(size);
        directory += std::string{static_cast<char>(lump.type), 0, 0, 0} + lump.nameField;
        data += lump.data;
    }
    return "WAD3" + Le32(static_cast<std::uint32_t>(lumps.size())) + Le32(12) + directory + data;
}

std::string Bytes(const std::vector<std::uint8_t>& data) { return {data.begin(), data.end()}; }

// A map with the texture lump given and a few bytes in each other lump.
std::string MapBytes(const std::string& textureLump) {
    std::array<std::string, bsp::kLumpCount> lumps;
    std::array<std::string_view, bsp::kLumpCount> views;
    for (size_t i = 0; i < bsp::kLumpCount; ++i) {
        lumps[i] = i == bsp::kTextures ? textureLump : std::string(4 + i, static_cast<char>('a' + i));
        views[i] = lumps[i];
    }
    return bsp::BspBytes(views, bsp::kHeaderOrder);
}
std::string Field(const std::string& name, const std::string& after) {
    const std::string field = name + '\0' + after;
    return field + std::string(16 - field.size(), '\0');
}

}  // namespace

// Every lump of another tool's WAD out as a picture with its indices and
// palette, and back through /build to the same level 0 and palette.
TEST(ExtractCommand, PicturesOfAForeignWadBuildBackToTheSamePixels) {
    TempFolder work, program;
    const std::vector<wad::Miptex> textures{Texture("BRICK", 32, 16, 3), Texture("{GRATE", 16, 16, 9),
                                            Texture("!Water", 16, 32, 5), Texture("*LAVA", 16, 16, 1)};
    std::vector<ForeignLump> lumps;
    for (const wad::Miptex& texture : textures)
        lumps.push_back({Field(texture.name, "junk"), 0x43, Bytes(wad::MiptexLump(texture))});
    lumps.push_back({Field("palette", ""), 0x40, std::string(768, 'p')});
    const std::wstring wadPath = work / L"foreign.wad";
    WriteBytes(wadPath, ForeignWad(lumps));

    const std::wstring folder = work / L"out";
    const auto in = [&](const wchar_t* name) { return folder + L"\\" + name; };
    CommandRun run = RunExtractCommand({L"/EXTRACT", wadPath, folder}, common::kEnglish);
    EXPECT_EQ(run.exitCode, ui::kCommandDone);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_NE(run.lines[0].find(L"\"palette\" is of type 0x40"), std::wstring::npos) << Utf8(run.lines[0]);
    EXPECT_EQ(run.lines[1], L"Wrote 4 pictures to \"" + folder + L"\"");
    for (const wchar_t* file : {L"BRICK.png", L"{GRATE.png", L"!Water.png", L"%2ALAVA.png"})
        EXPECT_TRUE(Exists(in(file))) << Utf8(file);
    // As the game draws it: the grate's index 255 see-through, the rest opaque.
    const auto grate = imaging::DecodeIndexed(ReadBytes(in(L"{GRATE.png")));
    ASSERT_TRUE(grate);
    EXPECT_EQ(grate->indices, textures[1].levels[0]);
    EXPECT_EQ(grate->palette[255].a, 0);
    EXPECT_EQ(grate->palette[254].a, 255);

    const std::wstring rebuilt = work / L"rebuilt.wad";
    run = RunBuildCommand({L"/build", folder, rebuilt}, program.path(), common::kEnglish);
    ASSERT_EQ(run.exitCode, ui::kCommandDone) << Utf8(run.lines.front());
    const std::vector<wad::WadLump> built = wad::ParseWad(ReadBytes(rebuilt));
    ASSERT_EQ(built.size(), 4u);
    for (const wad::WadLump& lump : built) {
        const wad::Miptex miptex = wad::ReadMiptex(Bytes(lump.data));
        const auto original =
            std::find_if(textures.begin(), textures.end(), [&](const wad::Miptex& t) { return t.name == lump.name; });
        ASSERT_NE(original, textures.end()) << lump.name;
        EXPECT_EQ(miptex.levels[0], original->levels[0]) << lump.name;
        EXPECT_EQ(miptex.palette, original->palette) << lump.name;
    }
}

TEST(ExtractCommand, TakesAMapsOwnTexturesIntoAWadAndStripsThem) {
    TempFolder work;
    const std::string brick = Bytes(wad::MiptexLump(Texture("brick", 16, 16, 2)));
    const std::string sky =
        Texture("sky", 16, 16, 0).name + std::string(13, '\0') + Le32(64) + Le32(64) + std::string(16, '\0');
    const std::string textureLump =
        Le32(2) + Le32(12) + Le32(static_cast<std::uint32_t>(12 + brick.size())) + brick + sky;
    const std::wstring map = work / L"m.bsp";
    WriteBytes(map, MapBytes(textureLump));

    CommandRun run = RunExtractCommand({L"/extract", map, work / L"m.wad"}, common::kEnglish);
    EXPECT_EQ(run.exitCode, ui::kCommandDone) << Utf8(run.lines.front());
    const std::vector<wad::WadLump> wadLumps = wad::ParseWad(ReadBytes(work / L"m.wad"));
    ASSERT_EQ(wadLumps.size(), 1u);
    EXPECT_EQ(wadLumps[0].name, "brick");
    EXPECT_EQ(Bytes(wadLumps[0].data), brick);

    run = RunExtractCommand({L"/strip", map, work / L"s.bsp"}, common::kEnglish);
    EXPECT_EQ(run.exitCode, ui::kCommandDone);
    const std::string stripped = ReadBytes(work / L"s.bsp");
    const bsp::BspLayout layout = bsp::ParseBsp(stripped);
    for (const bsp::MapTexture& texture : bsp::MapTextures(layout))
        EXPECT_FALSE(texture.embedded) << texture.name;
    EXPECT_EQ(run.lines, (std::vector<std::wstring>{L"Wrote \"" + work / L"s.bsp" + L"\": 1 texture taken out, " +
                                                    std::to_wstring(ReadBytes(map).size() - stripped.size()) +
                                                    L" bytes smaller"}));

    // The stripped map carries none; a WAD is no map.
    run = RunExtractCommand({L"/extract", work / L"s.bsp", work / L"again.wad"}, common::kEnglish);
    EXPECT_EQ(run.exitCode, ui::kCommandRefused);
    EXPECT_FALSE(Exists(work / L"again.wad"));
    run = RunExtractCommand({L"/strip", work / L"m.wad", work / L"x.bsp"}, common::kEnglish);
    EXPECT_EQ(run.exitCode, ui::kCommandRefused);
    EXPECT_FALSE(Exists(work / L"x.bsp"));
}

TEST(ExtractCommand, RefusesWritingNothing) {
    TempFolder work;
    WriteBytes(work / L"cut.wad", "WAD3" + Le32(5) + Le32(12));
    WriteBytes(work / L"quake.bsp", Le32(29) + std::string(120, '\0'));
    // Named .wad: an empty file and a text are no WAD (not "no map").
    WriteBytes(work / L"empty.wad", "");
    WriteBytes(work / L"notes.wad", "just some text, long enough to be read as a map's header");
    // A WAD whose only lump holds no picture: no picture would be written.
    WriteBytes(work / L"palettes.wad", wad::WadBytes({{"pal", static_cast<wad::LumpType>(0x40), {1, 2, 3}}}));
    WriteBytes(work / L"good.wad",
               wad::WadBytes({{"brick", wad::LumpType::Miptex, wad::MiptexLump(Texture("brick", 16, 16, 1))}}));
    const struct {
        std::vector<std::wstring> arguments;
        int exitCode;
        const wchar_t* line;
    } cases[] = {
        {{L"/extract", work / L"cut.wad"}, ui::kCommandUsage, L"Usage: Pelsant.exe /extract"},
        {{L"/extract", work / L"none.wad", work / L"out"}, ui::kCommandUsage, L"does not exist"},
        {{L"/extract", work / L"cut.wad", work / L"out"},
         ui::kCommandRefused,
         L"is damaged: its directory lies beyond"},
        {{L"/extract", work / L"quake.bsp", work / L"out"}, ui::kCommandRefused, L"BSP version 29 (Quake)"},
        {{L"/strip", work / L"quake.bsp", work / L"out"}, ui::kCommandRefused, L"BSP version 29 (Quake)"},
        {{L"/extract", work / L"empty.wad", work / L"out"}, ui::kCommandRefused, L"empty.wad\" is no WAD"},
        {{L"/extract", work / L"notes.wad", work / L"out"}, ui::kCommandRefused, L"notes.wad\" is no WAD"},
        {{L"/extract", work / L"palettes.wad", work / L"out"},
         ui::kCommandRefused,
         L"of type 0x40, which holds no picture"},
        // A WAD's pictures go to a folder: a target named .wad is for a map's textures.
        {{L"/extract", work / L"good.wad", work / L"out.wad"},
         ui::kCommandRefused,
         L"out.wad\" is for a map's textures"},
    };
    for (const auto& c : cases) {
        const CommandRun run = RunExtractCommand(c.arguments, common::kEnglish);
        EXPECT_EQ(run.exitCode, c.exitCode);
        ASSERT_FALSE(run.lines.empty());
        EXPECT_NE(run.lines.front().find(c.line), std::wstring::npos) << Utf8(run.lines.front());
        EXPECT_FALSE(Exists(work / L"out"));
        EXPECT_FALSE(Exists(work / L"out.wad"));
        if (c.exitCode == ui::kCommandRefused) {
            EXPECT_EQ(run.lines.back(), L"Nothing was written.") << Utf8(run.lines.front());
        }
    }
    // In Ukrainian too, naming the file.
    const CommandRun run = RunExtractCommand({L"/extract", work / L"cut.wad", work / L"out"}, common::kUkrainian);
    EXPECT_NE(run.lines.front().find(L"\"" + work / L"cut.wad" + L"\" пошкоджено: його каталог лежить за кінцем"),
              std::wstring::npos)
        << Utf8(run.lines.front());
}

// The map reader's faults come out whole in the language asked for, naming
// the file, the texture at fault and the bytes in their counted form.
TEST(ExtractCommand, SaysWhatIsWrongWithAMapInTheLanguage) {
    TempFolder work;
    const std::string brick = Bytes(wad::MiptexLump(Texture("brick", 16, 16, 2)));
    const std::string lump = Le32(1) + Le32(8) + brick;
    std::string badPalette = lump;
    badPalette.replace(8 + 40 + 256 + 64 + 16 + 4, 2, "\x01\x02");  // 513 colours
    const std::string good = MapBytes(lump);
    const struct {
        const wchar_t* file;
        std::string bytes;
        const wchar_t* command;
        common::LanguageIndex language;
        std::wstring line;  // after the quoted file
    } cases[] = {
        {L"q.bsp", Le32(29) + good.substr(4), L"/extract", common::kRussian,
         L" — карта BSP версии 29 (Quake); читаются только карты Half-Life, BSP версии 30"},
        {L"q.bsp", Le32(29) + good.substr(4), L"/strip", common::kEnglish,
         L" is a map of BSP version 29 (Quake); only Half-Life maps, BSP version 30, are read"},
        {L"cut.bsp", std::string(3, '\x1E'), L"/extract", common::kRussian, L" слишком короткий для карты (3 байта)"},
        {L"cut.bsp", std::string(3, '\x1E'), L"/extract", common::kEnglish, L" is too short to be a map (3 bytes)"},
        {L"palette.bsp", MapBytes(badPalette), L"/extract", common::kUkrainian,
         L" пошкоджено: текстура 0 (\"brick\"): її палітра лежить поза блоком текстур"},
        {L"palette.bsp", MapBytes(badPalette), L"/strip", common::kEnglish,
         L" is damaged: texture 0 (\"brick\"): its palette lies outside the texture lump"},
        {L"tail.bsp", good + "t", L"/strip", common::kUkrainian,
         L" містить 1 байт поза своїми блоками, починаючи з байта " + std::to_wstring(good.size()) +
             L"; карта, записана наново, втратила б їх"},
        {L"tail.bsp", good + "t", L"/strip", common::kEnglish,
         L" holds 1 byte outside its lumps, from byte " + std::to_wstring(good.size()) +
             L" on; a map written anew would lose them"},
        {L"tails.bsp", good + "tails", L"/strip", common::kRussian,
         L" содержит 5 байт вне своих блоков, начиная с байта " + std::to_wstring(good.size()) +
             L"; карта, записанная заново, потеряла бы их"},
    };
    for (const auto& c : cases) {
        const std::wstring file = work / c.file;
        WriteBytes(file, c.bytes);
        const CommandRun run = RunExtractCommand({c.command, file, work / L"out"}, c.language);
        EXPECT_EQ(run.exitCode, ui::kCommandRefused);
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(run.lines.front(), L"\"" + file + L"\"" + c.line);
        EXPECT_FALSE(Exists(work / L"out"));
    }
}
