/*
 * Checks how a map's list of files is worked out and how it is put into a RES file. The list tests
 * write a small game folder and a map, open the folder as GameContent, and compare the listed
 * files and the reported problems as plain text. Damaged maps must instead end in a common::Error
 * that names the map and the fault. The RES tests go on from a ready list: ResText merges it with
 * the text of an earlier file, and WriteResFile does the same on disk, writing only when the text
 * changes.
 */
#include "resgen/ResList.h"

#include <gtest/gtest.h>

#include "GameFiles.h"
#include "common/Error.h"
#include "resgen/ResFile.h"
#include "tests/support/TestSupport.h"

namespace resgen {
namespace {

using namespace testing_support;
using dorvik_test::MapBytes;
using dorvik_test::MapTextureEntry;
using dorvik_test::ModelBytes;
using dorvik_test::ModelParts;
using dorvik_test::PakBytes;
using dorvik_test::SoundEvent;
using dorvik_test::WadBytesOf;

using Files = std::vector<std::pair<std::wstring, std::string>>;

// A game with its own folder and a mod that falls back on another game's
// folder: what they hold is the game's, and never listed.
Files GameFiles() {
    // The cases lean on what lies where: the texture grass is in the game's WAD, player.mdl only
    // inside a PAK, wind.wav loose, and otis.mdl is reached only through the fallback_dir line of
    // liblist.gam.
    return {
        {L"valve\\halflife.wad", WadBytesOf({"grass"})},
        {L"valve\\pak0.pak", PakBytes({{"models/player.mdl", ModelBytes({})}, {"sound/common/null.wav", "RIFF"}})},
        {L"valve\\sound\\ambience\\wind.wav", "RIFF"},
        {L"gearbox\\models\\otis.mdl", ModelBytes({})},
        {L"mymod\\liblist.gam", "game \"My Mod\"\r\nfallback_dir \"gearbox\"\r\n"},
    };
}

// One name per line in the order of the list, so a comparison with the expected text checks the
// order and duplicates too.
std::string Listed(const MapResources& res) {
    std::string text;
    for (const std::string& file : res.files)
        text += file + "\n";
    return text;
}

std::string Reported(const MapResources& res) {
    // Indexed by the number of the problem's kind, so the words must stand in the order of the
    // enum; a new kind needs its word at the same place.
    static const char* const kinds[] = {"missing", "texture", "ascii", "damaged"};
    std::string text;
    for (const Problem& problem : res.problems) {
        text += std::string(kinds[static_cast<int>(problem.kind)]) + " " + problem.file;
        // A problem without a source stays bare, as in "texture brick"; otherwise the source
        // follows, as in "missing gone.wad (worldspawn wad)".
        if (!problem.who.empty())
            text += " (" + problem.who + ")";
        text += "\n";
    }
    return text;
}

// Each rule of a map's list, over a game folder written for it.
TEST(ResList, EachRuleOverAGameFolder) {
    // The folders in these paths do not exist in the test folder. Custom.wad is still found under
    // mymod, because only the file name counts.
    const std::string wads = "\"wad\" \"\\sierra\\half-life\\mymod\\Custom.wad;\\sierra\\valve\\halflife.wad\"";
    // Three origins in one set: brick has to come from a WAD of the mod, grass lies in the game's
    // halflife.wad, and inside is embedded in the map and needs no WAD.
    const std::vector<MapTextureEntry> used = {{"brick"}, {"grass"}, {"inside", true}};
    const struct {
        const char* rule;
        // Placed inside the braces of the first entity, so it holds bare key and value pairs,
        // while the entities below bring their own braces.
        std::string world;     // worldspawn's keys
        // In the sentence case "scientist/hello(p 110) world." gives scientist/hello.wav and
        // scientist/world.wav: the folder of the first word carries on, and the bracketed part and
        // the full stop fall away. A sentence that the mod's own file lacks, !HG_GREN0, is neither
        // listed nor reported.
        std::string entities;  // the entities behind it
        std::vector<MapTextureEntry> textures;
        // Written on top of the game's files. In the model case, no textures of its own leads to
        // guardT.mdl and two sequence groups lead to guard01.mdl. Events 1004 and 5004 give
        // sounds, the latter without its leading star, event 5005 gives a sprite, and event 5001
        // with "11" gives nothing.
        Files files;
        std::string listed;
        // A file may be both listed and reported: the damaged models and the name outside ASCII
        // stay in the list. A missing file is only reported.
        std::string reported;
    } cases[] = {
        {"a WAD holding a used texture, by file name; the game's WAD and embedded textures not",
         wads,
         "",
         used,
         {{L"mymod\\Custom.wad", WadBytesOf({"BRICK"})}},
         "Custom.wad\n",
         ""},
        {"a WAD named but unused is left out; a texture comes from the first WAD holding it",
         "\"wad\" \"unused.wad;a.wad;b.wad;halflife.wad\"",
         "",
         used,
         {{L"mymod\\unused.wad", WadBytesOf({"other"})},
          {L"mymod\\a.wad", WadBytesOf({"brick"})},
          {L"mymod\\b.wad", WadBytesOf({"brick"})}},
         "a.wad\n",
         ""},
        {"a texture in no WAD and not embedded is reported, not listed; an unfound WAD then too",
         "\"wad\" \"gone.wad;halflife.wad\"",
         "",
         used,
         {},
         "",
         "texture brick\nmissing gone.wad (worldspawn wad)\n"},
        {"the six sky pictures",
         "\"skyname\" \"night\"",
         "",
         {},
         {{L"mymod\\gfx\\env\\nightup.tga", "t"},
          {L"mymod\\gfx\\env\\nightdn.tga", "t"},
          {L"mymod\\gfx\\env\\nightlf.tga", "t"},
          {L"mymod\\gfx\\env\\nightrt.tga", "t"},
          {L"mymod\\gfx\\env\\NIGHTFT.TGA", "t"}},
         "gfx/env/nightup.tga\ngfx/env/nightdn.tga\ngfx/env/nightlf.tga\ngfx/env/nightrt.tga\ngfx/env/NIGHTFT.TGA\n",
         "missing gfx/env/nightbk.tga (worldspawn skyname)\n"},
        {"the detail file and every picture it names",
         "",
         "",
         {},
         {{L"mymod\\maps\\test_detail.txt", "// textures\r\nbrick detail/brick1 1.0 1.0\r\n"},
          {L"mymod\\gfx\\detail\\brick1.tga", "t"}},
         "maps/test_detail.txt\ngfx/detail/brick1.tga\n",
         ""},
        {"the overview picture and text",
         "",
         "",
         {},
         {{L"mymod\\overviews\\test.bmp", "b"}, {L"mymod\\overviews\\test.txt", "t"}},
         "overviews/test.bmp\noverviews/test.txt\n",
         ""},
        {"every file a key names, by its value, with the letter case on disk",
         "",
         "{ \"classname\" \"env_sprite\" \"model\" \"sprites/glow01.spr\" \"targetname\" \"glow\" }\n"
         "{ \"classname\" \"ambient_generic\" \"message\" \"ambience\\mine.wav\" }\n"
         "{ \"classname\" \"info_target\" \"netname\" \"gfx/logo.tga\" }",
         {},
         {{L"mymod\\Sprites\\Glow01.SPR", "s"},
          {L"mymod\\sound\\ambience\\mine.wav", "w"},
          {L"mymod\\gfx\\logo.tga", "t"}},
         "Sprites/Glow01.SPR\nsound/ambience/mine.wav\ngfx/logo.tga\n",
         ""},
        {"a sentence gives the sounds of the mod's own sentences file",
         "",
         "{ \"classname\" \"ambient_generic\" \"message\" \"!MINE_TALK\" }\n"
         "{ \"classname\" \"ambient_generic\" \"message\" \"!HG_GREN0\" }",
         {},
         {{L"mymod\\sound\\sentences.txt", "// mine\r\nMINE_TALK scientist/hello(p 110) world.\r\n"},
          {L"mymod\\sound\\scientist\\hello.wav", "w"},
          {L"mymod\\sound\\scientist\\world.wav", "w"}},
         "sound/scientist/hello.wav\nsound/scientist/world.wav\n",
         ""},
        {"a model: its texture file, its sequence groups, the sounds and sprites of its events",
         "",
         "{ \"classname\" \"monster_generic\" \"model\" \"models/guard.mdl\" }",
         {},
         {{L"mymod\\models\\guard.mdl", ModelBytes({.textures = 0,
                                                    .groups = 2,
                                                    .events = {{1004, "guard/step.wav"},
                                                               {5004, "*guard/shout.wav"},
                                                               {5001, "11"},
                                                               {1008, "guard/voice.wav"},
                                                               {5005, "sprites/spark.spr"}}})},
          {L"mymod\\models\\guardT.mdl", ModelBytes({})},
          {L"mymod\\models\\guard01.mdl", std::string("IDSQ\x0A\0\0\0", 8)},
          {L"mymod\\sound\\guard\\step.wav", "w"},
          {L"mymod\\sound\\guard\\shout.wav", "w"},
          {L"mymod\\sprites\\spark.spr", "s"}},
         "models/guard.mdl\nmodels/guardT.mdl\nmodels/guard01.mdl\nsound/guard/step.wav\nsound/guard/shout.wav\n"
         "sprites/spark.spr\n",
         "missing sound/guard/voice.wav (models/guard.mdl event 1008)\n"},
        {"never a file the game installs (valve, loose or in a PAK, or the fallback), nor the map itself",
         "",
         "{ \"classname\" \"cycler\" \"model\" \"models/player.mdl\" }\n"
         "{ \"classname\" \"cycler\" \"model\" \"models/otis.mdl\" }\n"
         "{ \"classname\" \"ambient_generic\" \"message\" \"ambience/wind.wav\" }\n"
         "{ \"classname\" \"trigger_changelevel\" \"model\" \"maps/test.bsp\" }\n"
         "{ \"classname\" \"func_wall\" \"model\" \"*1\" }",
         {},
         {},
         "",
         ""},
        {"a file that exists nowhere is reported with who names it",
         "",
         "{ \"classname\" \"cycler\" \"model\" \"models/none.mdl\" }",
         {},
         {},
         "",
         "missing models/none.mdl (cycler model)\n"},
        {"the mod's addon and downloads folders and its PAKs are the mod's",
         "",
         "{ \"classname\" \"ambient_generic\" \"message\" \"dl.wav\" }\n"
         "{ \"classname\" \"ambient_generic\" \"message\" \"addon.wav\" }\n"
         "{ \"classname\" \"cycler\" \"model\" \"models/InPak.mdl\" }",
         {},
         {{L"mymod_downloads\\sound\\dl.wav", "w"},
          {L"mymod_addon\\sound\\addon.wav", "w"},
          {L"mymod\\pak0.pak", PakBytes({{"models/inpak.mdl", ModelBytes({})}})}},
         "sound/dl.wav\nsound/addon.wav\nmodels/inpak.mdl\n",
         ""},
        {"a name outside ASCII is reported and listed as found",
         "",
         "{ \"classname\" \"ambient_generic\" \"message\" \"\xE9.wav\" }",
         {},
         {{L"mymod\\sound\\\x0439.wav", "w"}},
         "sound/\xE9.wav\n",
         "ascii sound/\xE9.wav\n"},
        {"a damaged model is reported, the rest still listed",
         "",
         "{ \"classname\" \"cycler\" \"model\" \"models/bad.mdl\" }\n"
         "{ \"classname\" \"cycler\" \"model\" \"models/cut.mdl\" }",
         {},
         {{L"mymod\\models\\bad.mdl", std::string("IDST\x0A\0\0\0 short", 14)}, {L"mymod\\models\\cut.mdl", "nothing"}},
         "models/bad.mdl\nmodels/cut.mdl\n",
         "damaged models/bad.mdl (mdl)\ndamaged models/cut.mdl (mdl)\n"},
    };
    for (const auto& c : cases) {
        // A new folder per case, so that no file of one case can satisfy a name in the next.
        TempFolder root;
        for (const auto& [path, bytes] : GameFiles())
            WriteBytes(root / path, bytes);
        for (const auto& [path, bytes] : c.files)
            WriteBytes(root / path, bytes);
        // The base name matters: the cases expect test_detail.txt, overviews/test.bmp and
        // overviews/test.txt to be found from it, and maps/test.bsp to be left out as the map
        // itself.
        const std::wstring map = root / L"mymod\\maps\\test.bsp";
        WriteBytes(map, MapBytes("{ \"classname\" \"worldspawn\" " + c.world + " }\n" + c.entities, c.textures));
        // Opened after the files are written, so the content sees the complete folder whenever it
        // looks at the disk.
        game::GameContent content(ModFolderOf(map));
        const MapResources res = ListResources(map, content, common::kEnglish);
        // The rule text marks the failing case. EXPECT lets the report be compared as well and the
        // remaining cases run.
        EXPECT_EQ(Listed(res), c.listed) << c.rule;
        EXPECT_EQ(Reported(res), c.reported) << c.rule;
    }
}

// A map that cannot be read is refused naming it and its fault.
TEST(ResList, RefusesADamagedMapNamingItsFault) {
    TempFolder root;
    const std::wstring map = root / L"mymod\\maps\\bad.bsp";
    // The first two cases break the entity text, by a missing end and by a brace where a key
    // should stand. The third overwrites the 4 bytes behind the version number, the offset of lump
    // 0, with 0x7FFFFFFF, far beyond the end of the file. The last is only the four letters of
    // another format.
    const struct {
        std::string bytes;
        const wchar_t* words;
    } cases[] = {
        {MapBytes("{ \"classname\" \"worldspawn\" ", {}), L"the text of entity 0 has no end"},
        {MapBytes("{ \"classname\" \"worldspawn\" }\n{ \"a\" \"b\" { }", {}), L"entity 1: a word stands"},
        {MapBytes("{ }", {}).replace(4, 4, Le32(0x7FFFFFFF)), L"lump 0 lies beyond the end of the file"},
        {"VBSP", L"Source"},
    };
    for (const auto& c : cases) {
        WriteBytes(map, c.bytes);
        game::GameContent content(ModFolderOf(map));
        try {
            ListResources(map, content, common::kEnglish);
            // Reached only when the map was accepted without an error.
            ADD_FAILURE() << Utf8(c.words);
        } catch (const common::Error& e) {
            // The message must hold the full path as well as the fault, since in a run over
            // several maps the fault alone would not say which one is meant.
            EXPECT_NE(e.message().find(map), std::wstring::npos) << Utf8(e.message());
            EXPECT_NE(e.message().find(c.words), std::wstring::npos) << Utf8(e.message());
        }
    }
}

// An earlier RES file's own lines are never lost.
TEST(ResFile, KeepsTheLinesOfAnEarlierFileThatTheListLacks) {
    const std::vector<std::string> files = {"sound/a.wav", "models/b.mdl"};
    // No earlier file is passed as nullopt, and then no heading for kept lines appears.
    EXPECT_EQ(ResText("x.bsp", files, std::nullopt),
              "// Written by Dorvik for x.bsp\r\nsound/a.wav\r\nmodels/b.mdl\r\n");
    // Compared with the list, SOUND\A.WAV equals sound/a.wav, since letter case and the kind of
    // slash do not count, and models/b.mdl is there already. The blank line is dropped and
    // extra.txt loses its spaces, so only "// by hand" and extra.txt are left to keep. The LF line
    // ends come out as CRLF.
    const std::string foreign = "// by hand\nSOUND\\A.WAV\n  extra.txt \n\nmodels/b.mdl\n";
    const std::string kept =
        "// Written by Dorvik for x.bsp\r\nsound/a.wav\r\nmodels/b.mdl\r\n"
        "// Kept from the earlier file, not found by Dorvik:\r\n// by hand\r\nextra.txt\r\n";
    EXPECT_EQ(ResText("x.bsp", files, foreign), kept);
    // The header and the heading must be known as Dorvik's own lines; taken for foreign ones, they
    // would be added again at each run.
    EXPECT_EQ(ResText("x.bsp", files, kept), kept) << "kept again when Dorvik writes its own file anew";
    // Now that extra.txt is in the list it moves up and leaves the kept part. The two names that
    // stood above the heading were Dorvik's own entries, so they go when the list no longer has
    // them.
    EXPECT_EQ(ResText("x.bsp", {"extra.txt"}, kept),
              "// Written by Dorvik for x.bsp\r\nextra.txt\r\n"
              "// Kept from the earlier file, not found by Dorvik:\r\n"
              "// by hand\r\n");

    TempFolder folder;
    const std::wstring map = folder / L"x.bsp";
    WriteBytes(folder / L"x.res", foreign);
    // The path of the map only tells where x.res lies; x.bsp itself is never created here.
    WriteResFile(map, files);
    EXPECT_EQ(ReadBytes(folder / L"x.res"), kept);
}

FILETIME LastWrite(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // EXPECT rather than ASSERT, because ASSERT cannot leave a function that returns a value. On
    // failure the zeroed time is returned and the test is already marked as failed.
    EXPECT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
    return data.ftLastWriteTime;
}

// A RES file that already holds the list is not written again: its time
// stays, so tools that watch it see no change. A changed list is written.
TEST(ResFile, LeavesAFileThatAlreadyHoldsTheListUntouched) {
    TempFolder folder;
    const std::wstring map = folder / L"x.bsp", res = folder / L"x.res";
    const std::vector<std::string> files = {"sound/a.wav", "models/b.mdl"};
    EXPECT_TRUE(WriteResFile(map, files));
    // A time far in the past makes any new write visible without waiting for the clock to move on.
    const FILETIME old{.dwLowDateTime = 0, .dwHighDateTime = 0x01C00000};  // 1996
    {
        // Opened with share mode 0, so the handle has to be closed before WriteResFile opens the
        // file again. The right to write attributes is enough for SetFileTime.
        const HANDLE file = CreateFileW(res.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        // The two null pointers leave the creation and last access times alone; only the last
        // write time is set.
        EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &old));
        CloseHandle(file);
    }
    // The result tells whether the file was written: false here because the text on disk is
    // already the same.
    EXPECT_FALSE(WriteResFile(map, files));
    const FILETIME kept = LastWrite(res);
    EXPECT_EQ(CompareFileTime(&old, &kept), 0) << "untouched";

    // models/b.mdl stands under Dorvik's own header, so it is dropped and not kept as a foreign
    // line.
    EXPECT_TRUE(WriteResFile(map, {"sound/a.wav"}));
    const FILETIME anew = LastWrite(res);
    // -1 means that the first time is the earlier one.
    EXPECT_EQ(CompareFileTime(&old, &anew), -1) << "written anew";
    EXPECT_EQ(ReadBytes(res), "// Written by Dorvik for x.bsp\r\nsound/a.wav\r\n");
}

}  // namespace
}  // namespace resgen
