/*
 * Checks the incremental WAD build against real files in temporary folders. A small project of
 * pictures is built once, which leaves a WAD and a state file beside it; a test then changes
 * pictures, settings, names or those two files, builds again, and looks at the counts of converted
 * and reused lumps. Where the result must be right to the byte, it is compared with the same list
 * built in an empty folder. Further tests cover the refusal messages, the name check, the lump
 * kind read from the ini file, worker counts and cancelling.
 */
#include "wadscript/WadBuild.h"
#include "wadscript/LumpKind.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "tests/support/PictureFiles.h"
#include "common/Error.h"
#include "common/WorkPool.h"
#include "tests/support/TestSupport.h"

using namespace wadscript;
using namespace imaging;
using namespace textures;
using namespace wad;
using test_pictures::TgaFile;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::Utf8;
using testing_support::WriteBytes;

namespace {

// A picture of stripes in a colour of its own (seed), so every picture
// converts to other bytes.
std::string Stripes(int width, int height, int seed) {
    // The channels wrap modulo 256 through the casts, which is harmless here: seed 9 gives blue
    // 255 - 270 = -15, stored as 241. What matters is that two seeds give different bytes at the
    // same size.
    return TgaFile(width, height, [seed](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(seed * 40 + x * 7), static_cast<std::uint8_t>(y * 11),
                    static_cast<std::uint8_t>(255 - seed * 30), 255};
    });
}

// A fence: the left half see-through.
std::string Fence() {
    return TgaFile(16, 16, [](int x, int) { return x < 8 ? Rgba{0, 0, 0, 0} : Rgba{120, 90, 60, 255}; });
}

// Three pictures in a folder of their own, and the sources naming them.
struct Project {
    // The folder must stay declared before the WAD path, whose initializer uses it. Members are
    // destroyed in reverse order, so the folder also goes last.
    TempFolder folder;
    std::vector<WadSource> sources;
    std::wstring wad = folder / L"textures.wad";

    Project() {
        add(L"brick.tga", L"Brick", Stripes(32, 16, 1));
        add(L"{fence.tga", L"{fence", Fence());
        add(L"floor.tga", L"floor_01", Stripes(16, 16, 2));
    }
    // Tests address the sources by position, so a new one goes at the end: 0 is the brick, 1 the
    // fence, 2 the floor, and the first one added by a test is 3.
    void add(const std::wstring& file, const std::wstring& name, const std::string& bytes) {
        WriteBytes(folder / file, bytes);
        sources.push_back({.picturePath = folder / file, .textureName = name});
    }
};

// Turns a refusal into text that can be compared. Other exception types pass through and fail the
// test, and an action that does not throw gives a text that matches no expected message.
std::string Message(const std::function<void()>& act) {
    try {
        act();
    } catch (const common::Error& e) {
        return Utf8(e.message());
    }
    return "(no error)";
}

// The same WAD built from nothing at another place, for comparison.
std::string FreshBuild(const std::vector<WadSource>& sources, LumpType type = LumpType::Miptex) {
    // The new folder holds neither a WAD nor a state file, so nothing can be reused. The sources
    // still point at the caller's pictures, so this shows what those files and settings give at
    // this moment.
    TempFolder other;
    BuildWad(sources, other / L"textures.wad", type);
    return ReadBytes(other / L"textures.wad");
}

// How many files (not folders) a folder ending in a backslash holds.
size_t FileCount(const std::wstring& folder) {
    size_t count = 0;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do {
        // The search also returns subfolders and the entries "." and "..", all of which carry the
        // directory attribute and so add nothing.
        count += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? 1 : 0;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
}

}  // namespace

TEST(WadBuild, WritesEveryPictureAsALumpInListOrder) {
    Project project;
    const WadBuildResult result = BuildWad(project.sources, project.wad, LumpType::Miptex);
    EXPECT_EQ(result.converted, 3);
    EXPECT_EQ(result.reused, 0);
    // The file is read back from disk and parsed, so the checks below cover what was written and
    // not just what the build reported.
    const std::vector<WadLump> lumps = ParseWad(ReadBytes(project.wad));
    ASSERT_EQ(lumps.size(), 3u);
    const char* names[] = {"Brick", "{fence", "floor_01"};
    // A map texture is a 40-byte header, four levels each a quarter of the one before, a 2-byte
    // colour count, 768 palette bytes and 2 bytes that bring the total to a multiple of 4. For the
    // 32 x 16 brick that is 40 + 680 + 2 + 768 + 2 = 1492; for a 16 x 16 picture, 1152.
    const size_t sizes[] = {40 + 512 + 128 + 32 + 8 + 2 + 768 + 2, 40 + 340 + 2 + 768 + 2, 40 + 340 + 2 + 768 + 2};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lumps[i].name, names[i]);
        EXPECT_EQ(lumps[i].type, LumpType::Miptex);
        EXPECT_EQ(lumps[i].data.size(), sizes[i]) << names[i];
        // The lump repeats its name in its first 16 bytes, filled up with zeros: "Brick" is 5
        // letters and 11 zeros. The letter case is kept.
        EXPECT_EQ(std::string(lumps[i].data.begin(), lumps[i].data.begin() + 16),
                  std::string(names[i]) + std::string(16 - std::strlen(names[i]), '\0'));
    }
    // The fence's see-through half is index 255, and index 255 is pure blue.
    const std::vector<std::uint8_t>& fence = lumps[1].data;
    // 382 for a 16 x 16 picture. Entry 255 starts 255 * 3 = 765 bytes further on, at 1147.
    const size_t palette = 40 + 340 + 2;
    EXPECT_EQ(fence[palette + 765], 0);
    EXPECT_EQ(fence[palette + 766], 0);
    EXPECT_EQ(fence[palette + 767], 255);
    EXPECT_EQ(fence[40], 255);       // top left, see-through
    EXPECT_NE(fence[40 + 15], 255);  // top right, solid
    EXPECT_TRUE(testing_support::Exists(WadStatePath(project.wad)));

    const std::vector<WadLump> pictures = ParseWad(FreshBuild(project.sources, LumpType::Qpic));
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].type, LumpType::Qpic);
    // A picture lump has an 8-byte header and a single level, so the same 32 x 16 brick takes 1292
    // bytes instead of 1492.
    EXPECT_EQ(pictures[0].data.size(), 8 + 512 + 2 + 768 + 2u);
}

// Only what changed is converted again, and the WAD comes out as a build
// from nothing would make it.
TEST(WadBuild, UpdatesOnlyTheLumpsWhosePictureOrSettingsChanged) {
    Project project;
    // The first build leaves the WAD and the state that the first step is measured against.
    BuildWad(project.sources, project.wad, LumpType::Miptex);
    struct Step {
        const char* what;
        std::function<void(Project&)> change;
        int converted;
    };
    // The steps add up: they share one project, and each is compared with the build of the step
    // before. Their order therefore matters, because the indexes rely on it; source 2 must still
    // be the floor when it is renamed.
    const Step steps[] = {
        {"nothing", [](Project&) {}, 0},
        {"the same bytes written again", [](Project& p) { WriteBytes(p.folder / L"floor.tga", Stripes(16, 16, 2)); },
         0},
        {"one picture's bytes", [](Project& p) { WriteBytes(p.folder / L"floor.tga", Stripes(16, 16, 5)); }, 1},
        {"one picture's settings", [](Project& p) { p.sources[0].settings.dither = 0.5f; }, 1},
        {"a texture's name", [](Project& p) { p.sources[2].textureName = L"floor_02"; }, 1},
        {"the picture a texture is made from",
         [](Project& p) {
             // The wall is added as source 3, trades pictures with source 0 and is dropped again.
             // What remains is the old list with "Brick" now made from wall.tga, its name and its
             // dither of 0.5 unchanged, so one lump is converted.
             p.add(L"wall.tga", L"wall", Stripes(16, 32, 3));
             std::swap(p.sources[0].picturePath, p.sources[3].picturePath);
             p.sources.pop_back();
         },
         1},
        {"a new texture", [](Project& p) { p.add(L"roof.tga", L"roof", Stripes(16, 16, 4)); }, 1},
        {"a texture left out", [](Project& p) { p.sources.erase(p.sources.begin()); }, 0},
    };
    for (const Step& step : steps) {
        step.change(project);
        const WadBuildResult result = BuildWad(project.sources, project.wad, LumpType::Miptex);
        EXPECT_EQ(result.converted, step.converted) << step.what;
        // Each source is counted exactly once, as converted or as reused. After the roof is added
        // there are 4 sources: 1 converted and 3 reused.
        EXPECT_EQ(result.converted + result.reused, static_cast<int>(project.sources.size())) << step.what;
        // The counts alone would not show a stale lump or one in the wrong place; comparing with a
        // full build does.
        EXPECT_EQ(ReadBytes(project.wad), FreshBuild(project.sources)) << step.what;
    }
    // No picture or setting has changed since the last step, yet all three remaining sources are
    // converted, since a lump of one type cannot stand in for the other.
    EXPECT_EQ(BuildWad(project.sources, project.wad, LumpType::Qpic).converted, 3) << "another lump type";
}

// The picture's bytes decide, never its size and time: a picture replaced
// by another of the same size with its time kept (a copy that keeps it, an
// unpacked archive, two saves within one tick) is converted again.
TEST(WadBuild, ConvertsAPictureReplacedWithTheSameSizeAndTime) {
    Project project;
    BuildWad(project.sources, project.wad, LumpType::Miptex);
    const std::wstring floor = project.folder / L"floor.tga";
    FILETIME written{};
    HANDLE file =
        CreateFileW(floor.c_str(), GENERIC_READ | FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    GetFileTime(file, nullptr, nullptr, &written);
    // The handle was opened with share mode 0, which shuts out other opens, so it must be closed
    // before the picture can be written again.
    CloseHandle(file);
    WriteBytes(floor, Stripes(16, 16, 7));
    file = CreateFileW(floor.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // Puts back the last write time taken before the change. The null arguments leave the creation
    // and access times alone.
    SetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);

    EXPECT_EQ(BuildWad(project.sources, project.wad, LumpType::Miptex).converted, 1);
    EXPECT_EQ(ReadBytes(project.wad), FreshBuild(project.sources));
}

// Paths of any characters are kept in the state file (UTF-8) and match
// again at the next build.
TEST(WadBuild, TheStateFileKeepsPathsOfAnyCharacters) {
    TempFolder folder(L"Текстури 漢字 ü");
    // The brick sign lies outside the 16-bit range: it is a surrogate pair in the wide string and
    // four bytes in UTF-8, so a conversion that takes one unit at a time would spoil it.
    const std::wstring picture = folder / L"Цегла 🧱.tga";
    WriteBytes(picture, Stripes(16, 16, 1));
    const std::vector<WadSource> sources{{.picturePath = picture, .textureName = L"brick"}};
    const std::wstring wad = folder / L"Мапа.wad";
    EXPECT_EQ(BuildWad(sources, wad, LumpType::Miptex).converted, 1);
    // The path is looked for as plain UTF-8 bytes, so the state file has to hold it unescaped.
    EXPECT_NE(ReadBytes(WadStatePath(wad)).find(Utf8(picture)), std::string::npos);
    const WadBuildResult again = BuildWad(sources, wad, LumpType::Miptex);
    EXPECT_EQ(again.converted, 0);
    EXPECT_EQ(again.reused, 1);
}

// What the game reads from a decal's and a water's palette comes out of the
// WAD build: a decal's grey ramp with its colour last, the fog in 3 and 4.
TEST(WadBuild, DecalAndWaterLumpsCarryTheirPalettes) {
    TempFolder folder;
    // One colour throughout, with only the alpha changing at x = 8. The colour can then be checked
    // in the palette and the alpha in the pixels.
    WriteBytes(folder / L"splat.tga", TgaFile(16, 16, [](int x, int) {
                   return Rgba{200, 10, 10, static_cast<std::uint8_t>(x < 8 ? 255 : 0)};
               }));
    WriteBytes(folder / L"water.tga", Stripes(16, 16, 3));
    // A 16 x 16 map texture's palette follows its header, its levels and the count.
    constexpr size_t kPalette = 40 + 256 + 64 + 16 + 4 + 2;

    // The source keeps its default settings, so the decal palette has to come out without a
    // setting that asks for it.
    BuildWad({{.picturePath = folder / L"splat.tga", .textureName = L"splat"}}, folder / L"DECALS.WAD",
             LumpType::Miptex);
    // The data is copied out on purpose: a reference into the parsed list would dangle, as that
    // list is a temporary that ends with this statement.
    const std::vector<std::uint8_t> decal = ParseWad(ReadBytes(folder / L"DECALS.WAD"))[0].data;
    // Entry i must be the grey (i, i, i): entry 100 is three bytes of 100 at 382 + 300 = 682. The
    // assertion stops at the first wrong entry instead of reporting up to 255 of them.
    for (size_t i = 0; i < 255; ++i)
        ASSERT_EQ(std::vector<std::uint8_t>(decal.begin() + kPalette + 3 * i, decal.begin() + kPalette + 3 * i + 3),
                  std::vector<std::uint8_t>(3, static_cast<std::uint8_t>(i)))
            << i;
    EXPECT_EQ(std::vector<std::uint8_t>(decal.begin() + kPalette + 765, decal.begin() + kPalette + 768),
              (std::vector<std::uint8_t>{200, 10, 10}));
    // In a decal the index rises with opacity, so 255 is solid and 0 see-through. This is the
    // reverse of the fence, where 255 marks the see-through pixels.
    EXPECT_EQ(decal[40], 255);  // opaque
    EXPECT_EQ(decal[40 + 15], 0);

    WadSource water{.picturePath = folder / L"water.tga", .textureName = L"!water"};
    water.settings.fogColour = Rgb{10, 20, 30};
    water.settings.fogIntensity = 200;
    BuildWad({water}, folder / L"liquids.wad", LumpType::Miptex);
    const std::vector<std::uint8_t> lump = ParseWad(ReadBytes(folder / L"liquids.wad"))[0].data;
    // Entry 3 takes palette bytes 9 to 11 and holds the fog colour; byte 12, the first of entry 4,
    // holds the intensity.
    EXPECT_EQ(std::vector<std::uint8_t>(lump.begin() + kPalette + 9, lump.begin() + kPalette + 13),
              (std::vector<std::uint8_t>{10, 20, 30, 200}));
}

// A state file that does not describe the WAD beside it costs a full build,
// never a wrong WAD.
TEST(WadBuild, RebuildsAllWhenTheStateDoesNotMatchItsWad) {
    // Each case damages just the files on disk, never the list of sources, so the build that
    // follows gets the same request as the first. The four zeros added to the WAD leave all its
    // earlier bytes in place, which makes that change easy to miss.
    const struct {
        const char* what;
        std::function<void(const Project&)> spoil;
    } cases[] = {
        {"the WAD changed by another program",
         [](const Project& p) { WriteBytes(p.wad, ReadBytes(p.wad) + std::string(4, '\0')); }},
        {"the WAD gone", [](const Project& p) { DeleteFileW(p.wad.c_str()); }},
        {"the state cut short",
         [](const Project& p) {
             const std::string state = ReadBytes(WadStatePath(p.wad));
             WriteBytes(WadStatePath(p.wad), state.substr(0, state.size() / 2));
         }},
        {"the state of another version",
         [](const Project& p) {
             const std::string state = ReadBytes(WadStatePath(p.wad));
             // Only the first line is replaced. The text from the first line break on stays
             // intact, so the version line alone must be enough to reject the state.
             WriteBytes(WadStatePath(p.wad), "Pelsant WAD state 0" + state.substr(state.find('\n')));
         }},
        {"the state of another WAD",
         [](const Project& p) {
             Project other;
             // The other WAD is valid and has the same lump names and sizes, since a lump's size
             // depends on its picture's dimensions and not on the dither. Comparing names and
             // sizes would not tell the two apart.
             other.sources[2].settings.dither = 0.0f;
             BuildWad(other.sources, other.wad, LumpType::Miptex);
             WriteBytes(p.wad, ReadBytes(other.wad));
         }},
    };
    for (const auto& c : cases) {
        // A new project for each case keeps one kind of damage from hiding another.
        Project project;
        BuildWad(project.sources, project.wad, LumpType::Miptex);
        c.spoil(project);
        const WadBuildResult result = BuildWad(project.sources, project.wad, LumpType::Miptex);
        EXPECT_EQ(result.converted, 3) << c.what;
        EXPECT_EQ(ReadBytes(project.wad), FreshBuild(project.sources)) << c.what;
    }
}

// Every problem is named, one line each, and neither file is touched.
TEST(WadBuild, WritesNothingWhenAnyPictureOrNameIsWrong) {
    Project project;
    BuildWad(project.sources, project.wad, LumpType::Miptex);
    // Taken after a good build, so that the checks below can tell an untouched file from one
    // rewritten with new content.
    const std::string wad = ReadBytes(project.wad), state = ReadBytes(WadStatePath(project.wad));
    WriteBytes(project.folder / L"floor.tga", Stripes(16, 16, 9));  // a change that would be converted
    project.add(L"odd.tga", L"odd", Stripes(24, 16, 1));
    // 1024 is a multiple of 16, so this picture passes the rule that stops the one before it and
    // fails on the longest side alone.
    project.add(L"huge.tga", L"huge", Stripes(1024, 16, 1));
    // The first 100 bytes keep the picture's header but not all its pixels, which gives another
    // message than a file that is missing.
    project.add(L"broken.tga", L"broken", Stripes(16, 16, 1).substr(0, 100));
    project.sources.push_back({.picturePath = project.folder / L"gone.png", .textureName = L"gone"});
    const std::wstring f = project.folder.path();
    // The whole text is compared, so the order of the list, the single line break between problems
    // and the absence of one at the end all count. The folder's path ends in a backslash, so the
    // file names follow it directly.
    EXPECT_EQ(Message([&] { BuildWad(project.sources, project.wad, LumpType::Miptex); }),
              Utf8(L"\"" + f +
                   L"odd.tga\": 24 × 16: a map texture needs a width and a height that are multiples of 16\n"
                   L"\"" +
                   f +
                   L"huge.tga\": 1024 × 16: the game draws no texture with a side longer than 512\n"
                   L"Cannot read the picture \"" +
                   f +
                   L"broken.tga\": the file ends before its pixels do\n"
                   L"Cannot read the picture \"" +
                   f + L"gone.png\": the file does not exist"));
    // The changed floor picture was fine by itself, but one bad source holds back the entire
    // build.
    EXPECT_EQ(ReadBytes(project.wad), wad);
    EXPECT_EQ(ReadBytes(WadStatePath(project.wad)), state);

    // The names are checked before any picture is read.
    Project named;
    named.sources[0].textureName = L"a_name_of_16_chr";
    named.sources[1].textureName = L"FLOOR_01";
    // This missing picture would give a message of its own if it were read. The expected text has
    // none, which shows that the name check ended the build first.
    named.sources[2].picturePath = named.folder / L"gone.png";
    EXPECT_EQ(Message([&] { BuildWad(named.sources, named.wad, LumpType::Miptex); }),
              Utf8(L"\"" + named.folder / L"brick.tga" +
                   L"\": the texture name \"a_name_of_16_chr\" has 16 characters; the game takes at most 15\n\"" +
                   named.folder / L"{fence.tga" + L"\" and \"" + named.folder / L"gone.png" +
                   L"\": the texture names \"FLOOR_01\" and \"floor_01\" differ only in letter case, which the game "
                   L"ignores"));
    EXPECT_FALSE(testing_support::Exists(named.wad));
    EXPECT_FALSE(testing_support::Exists(WadStatePath(named.wad)));
}

TEST(WadBuild, ChecksTextureNamesAsTheGameReadsThem) {
    struct Case {
        const wchar_t* name;
        const wchar_t* problem;  // nullptr: fine
    };
    // The limit is tested from both sides: "fifteen_letters" has 15 characters and leaves one zero
    // in the 16-byte name field, while "sixteen_letters_" would fill it.
    const Case cases[] = {
        {L"{fence", nullptr},
        {L"!water1", nullptr},
        {L"+0button", nullptr},
        {L"+Aswitch", nullptr},
        {L"scroll_river", nullptr},
        {L"~light5", nullptr},
        {L"fifteen_letters", nullptr},
        // The qlumpy script's own rules are not the game's.
        {L"#lava", nullptr},
        {L"//note", nullptr},
        {L"$load", nullptr},
        {L"", L"\"p.png\": the texture name is empty"},
        {L"sixteen_letters_", L"\"p.png\": the texture name \"sixteen_letters_\" has 16 characters"},
        {L"two words", L"\"p.png\": the texture name \"two words\" holds a blank"},
        {L"say\"no", L"\"p.png\": the texture name \"say\"no\" holds \"\"\""},
        {L"кирпич", L"holds \"к\""},
    };
    for (const Case& c : cases) {
        // No file p.png is created: the check works on the names, and the path just serves to say
        // which picture is meant.
        const std::vector<std::wstring> problems =
            CheckTextureNames({{.picturePath = L"p.png", .textureName = c.name}});
        if (!c.problem) {
            EXPECT_TRUE(problems.empty()) << Utf8(c.name);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << Utf8(c.name);
        // A part of the message is enough, so the table can leave out the wording that the cases
        // share.
        EXPECT_NE(problems[0].find(c.problem), std::wstring::npos) << Utf8(problems[0]);
    }
    const std::vector<std::wstring> russian = CheckTextureNames(
        {{.picturePath = L"a.png", .textureName = L"Wall"}, {.picturePath = L"b.png", .textureName = L"wall"}},
        common::kRussian);
    // A clash between two names is one problem that names both pictures, not one problem for each
    // of them.
    ASSERT_EQ(russian.size(), 1u);
    EXPECT_EQ(russian[0],
              L"\"a.png\" и \"b.png\": имена текстур \"Wall\" и \"wall\" отличаются только регистром букв, "
              L"который игра не различает");
}

// One key for Launch and Build WAD: each has its own default, but a value
// means the same to both, and one that is neither kind is refused, naming
// the file, the key and the value.
TEST(LumpKind, OneValueForBothUsesAndAWrongOneRefused) {
    struct Case {
        std::string value;                      // empty: no key
        std::optional<LumpType> launch, build;  // nothing: refused
    };
    const Case cases[] = {
        {"", LumpType::Qpic, LumpType::Miptex},   {"qpic", LumpType::Qpic, LumpType::Qpic},
        {"QPic", LumpType::Qpic, LumpType::Qpic}, {"MipTex", LumpType::Miptex, LumpType::Miptex},
        {"foo", std::nullopt, std::nullopt},      {"miptex2", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        WriteBytes(folder / L"Pelsant.ini", "[General]\r\nLumpKind=" + c.value + "\r\n");
        // The same file is read with both defaults. They show through only in the first row, where
        // no kind is given; in the others both reads must agree or both be refused.
        for (const auto& [fallback, expected] : {std::pair{LumpType::Qpic, c.launch}, {LumpType::Miptex, c.build}}) {
            if (expected) {
                EXPECT_EQ(ReadLumpKind(folder.path(), fallback), *expected) << c.value;
                continue;
            }
            // Before C++20 a lambda cannot capture a structured binding, so the value is copied
            // into a plain variable first.
            const LumpType otherwise = fallback;
            EXPECT_EQ(Message([&] { ReadLumpKind(folder.path(), otherwise); }),
                      Utf8(L"\"" + folder / L"Pelsant.ini") + "\": [General] LumpKind is \"" + c.value +
                          "\"; it takes qpic or miptex")
                << c.value;
        }
    }
    // With no ini file at all the caller's default is returned and nothing is thrown.
    TempFolder none;
    EXPECT_EQ(ReadLumpKind(none.path(), LumpType::Qpic), LumpType::Qpic);
}

// Restores the processor count after a test that set another.
struct Workers {
    // The count is shared by the whole process, so the destructor resets it even when a test
    // leaves its scope early. The object needs a name: an unnamed temporary would reset the count
    // at the end of its own statement.
    explicit Workers(int count) { common::SetWorkerCount(count); }
    ~Workers() { common::SetWorkerCount(0); }
};

TEST(WadBuild, TheSameBytesFromOneWorkerAsFromMany) {
    Project project;
    // Twelve more pictures, seeds 3 to 14, make 15 with the project's own three. That gives
    // several workers something to share.
    for (int seed = 3; seed < 15; ++seed)
        project.add(L"p" + std::to_wstring(seed) + L".tga", L"p" + std::to_wstring(seed), Stripes(48, 32, seed));
    std::string one, many;
    {
        const Workers set(1);
        one = FreshBuild(project.sources);
    }
    {
        const Workers set(4);  // more than this machine may have: the loop still splits
        std::vector<int> seen;
        // The progress function may be called from several workers at once, so the lock guards the
        // list of counts.
        std::mutex mutex;
        const BuildControl control{.progress = [&](int done, int total) {
            const std::lock_guard lock(mutex);
            EXPECT_EQ(total, 15);
            seen.push_back(done);
        }};
        // This folder holds no earlier WAD, so all 15 pictures are converted here as well, and the
        // two results can be compared.
        BuildWad(project.sources, project.wad, LumpType::Miptex, common::kEnglish, control);
        many = ReadBytes(project.wad);
        // Calls from different workers may arrive out of order, so the counts are sorted before
        // the first and last are checked.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen.front(), 1);
        EXPECT_EQ(seen.back(), 15);
        EXPECT_EQ(seen.size(), 15u);
    }
    // Makes sure that the comparison below is between two full WADs and not two empty strings.
    EXPECT_EQ(ParseWad(one).size(), 15u);
    // Comparing inside the macro keeps a failure from printing both WADs in full.
    EXPECT_TRUE(one == many);
}

// Cancelled at any point before the write: the WAD and its state stay as
// they were, and no temporary file is left beside them.
TEST(WadBuild, CancelledWritesNothing) {
    Project project;
    BuildWad(project.sources, project.wad, LumpType::Miptex);
    const std::string wadBefore = ReadBytes(project.wad), stateBefore = ReadBytes(WadStatePath(project.wad));
    project.sources[0].settings.dither = 0.25f;  // every lump would change
    project.sources[1].settings.dither = 0.25f;
    project.sources[2].settings.dither = 0.25f;
    // 0 cancels before the build starts, 1 once a picture is done, and 3 when all are converted
    // but nothing is written yet. A cancelled round leaves the old state in place, so the next one
    // again has three lumps to convert.
    for (const int after : {0, 1, 3}) {
        std::atomic<bool> cancel = after == 0;
        const BuildControl control{.progress =
                                       [&](int done, int) {
                                           // The flag is raised at the given count or any later
                                           // one, so it does not depend on the order in which the
                                           // workers report. It is atomic because the build may
                                           // read it on another thread.
                                           if (done >= after)
                                               cancel = true;
                                       },
                                   .cancel = &cancel};
        const WadBuildResult result =
            BuildWad(project.sources, project.wad, LumpType::Miptex, common::kEnglish, control);
        EXPECT_TRUE(result.cancelled) << after;
        EXPECT_TRUE(ReadBytes(project.wad) == wadBefore) << after;
        EXPECT_EQ(ReadBytes(WadStatePath(project.wad)), stateBefore) << after;
        // A temporary file left behind would be a sixth.
        EXPECT_EQ(FileCount(project.folder.path()), 5u) << after;  // 3 pictures, the WAD, its state
    }
}
