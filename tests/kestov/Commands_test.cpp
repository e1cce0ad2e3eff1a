/*
 * Runs the /build, /extract and /attributes commands in-process through RunCommand and checks the
 * exit code, the printed lines and the bytes left on disk. Tests make their inputs in TempFolder
 * directories, from generated TGA pictures or grey sprites, and read the results back as raw bytes
 * or through spr::ParseSprite. Several tests chain commands, so the output folder of one run is
 * the input of the next and the order of the steps matters. Refusals are checked from both sides:
 * the message, and the absence of any changed or new file.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "Commands.h"
#include "SpriteFixtures.h"
#include "common/SharedTexts.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TestSupport.h"

using namespace spriteattr;
using namespace testing_support;

namespace {

// Shades the colour by position, red by 10 per column and green by 10 per row, so neighbouring
// pixels differ. The sums wrap at 256: a start of 100 gives red 100, 110, 120, 130 over four
// columns, while a 600 pixel wide picture wraps many times.
std::string Tga(int width, int height, imaging::Rgba colour) {
    return test_pictures::TgaFile(width, height, [&](int x, int y) {
        imaging::Rgba p = colour;
        p.r = static_cast<std::uint8_t>(p.r + x * 10);
        p.g = static_cast<std::uint8_t>(p.g + y * 10);
        return p;
    });
}

// A file's write time set to 1 January 2001, long before any build.
constexpr FILETIME kLongAgo{0xC89DC000u, 0x01C07385u};

// Must return void, because ASSERT_NE leaves the function with a plain return. A failed open
// therefore ends this helper but not the calling test, which goes on after recording the failure.
void SetWriteTime(const std::wstring& file, const FILETIME& time) {
    HANDLE handle =
        CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    // The two null pointers leave the creation and last access times as they are.
    SetFileTime(handle, nullptr, nullptr, &time);
    CloseHandle(handle);
}

// Joins the two 32-bit halves into one number, so kLongAgo reads as 0x01C07385C89DC000. The zeroed
// struct makes a failed query come back as 0, which cannot be mistaken for kLongAgo.
unsigned long long WriteTime(const std::wstring& file) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data);
    return (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
           data.ftLastWriteTime.dwLowDateTime;
}

// One frame of 2 x 2 pixels whose last colour number the caller picks: 255 gives the sprite a
// see-through pixel under alpha-test, 4 leaves it without one. The four bytes of "tail" follow the
// sprite data, so a command that rewrote the file from its parsed form and lost them would fail a
// byte comparison.
std::string SpriteFile(spr::TextureFormat format, std::uint8_t pixel) {
    return spr::SpriteBytes(sprite_fixtures::GreySprite(format, {{-1, 1, 2, 2, {1, 2, 3, pixel}}})) + "tail";
}

}  // namespace

TEST(KestovCommands, WrongArgumentsExitWithTwoAndTheUsage) {
    TempFolder folder;
    const std::wstring missing = folder / L"none";
    // In order: no folder, one folder missing, one folder too many, no setting, an unknown key, a
    // key given twice, and a source folder that does not exist. The last one must stay last, since
    // its message is checked through cases.back() below.
    const std::vector<std::vector<std::wstring>> cases = {
        {L"/build"},
        {L"/build", folder.path()},
        {L"/extract", folder.path(), folder.path(), L"more"},
        {L"/attributes", L"a.spr"},
        {L"/attributes", L"a.spr", L"colour=red"},
        {L"/attributes", L"a.spr", L"type=upright", L"type=parallel"},
        {L"/build", missing, folder.path()},
    };
    for (const auto& arguments : cases) {
        // IsCommand holds even for calls that RunCommand then rejects: "/build" without folders is
        // a command, whereas "/window" further down is none.
        EXPECT_TRUE(IsCommand(arguments));
        const CommandRun run = RunCommand(arguments);
        EXPECT_EQ(run.exitCode, kCommandUsage) << Utf8(arguments.back());
        ASSERT_FALSE(run.lines.empty());
        // The usage comes last and the specific complaint first, which is why later checks look at
        // lines[0]. rfind with position 0 tests for a prefix.
        EXPECT_EQ(run.lines.back().rfind(L"Kestov.exe /build ", 0), 0u) << Utf8(run.lines.back());
    }
    EXPECT_EQ(RunCommand(cases.back()).lines[0], L"There is no folder \"" + missing + L"\"");
    // Kestov.exe /build "C:\pics\" "C:\sprites": the backslash hid the quote.
    for (const wchar_t* command : {L"/build", L"/extract"})
        EXPECT_EQ(RunCommand({command, L"C:\\pics\" C:\\sprites"}).lines[0],
                  L"The folder's closing quote was taken as part of it: \"C:\\pics\\\" ends in a backslash before "
                  L"the quote. Leave that backslash out or double it");
    // Keys are matched without regard to case, so "type" and "TYPE" collide, yet the message
    // repeats both arguments as they were typed.
    EXPECT_EQ(RunCommand({L"/attributes", L"a.spr", L"type=upright", L"TYPE=parallel"}).lines[0],
              L"type= is given twice: \"type=upright\" and \"TYPE=parallel\"");
    EXPECT_FALSE(IsCommand({L"/window"}));
    EXPECT_TRUE(IsCommand({L"/ATTRIBUTES"}));
}

TEST(KestovCommands, AttributesChangeOnlyTheirOwnBytes) {
    TempFolder folder;
    const std::wstring sprite = folder / L"glow.spr";
    // Pixel 255 is needed for the second command below: format=alpha-test is refused for a sprite
    // that does not use colour 255.
    const std::string before = SpriteFile(spr::TextureFormat::AlphaTest, 255);
    WriteBytes(sprite, before);
    const CommandRun run = RunCommand({L"/attributes", sprite, L"type=Upright", L"format=ADDITIVE"});
    EXPECT_EQ(run.exitCode, kCommandDone);
    EXPECT_EQ(run.lines, std::vector<std::wstring>{L"\"" + sprite + L"\" is now upright, additive"});
    std::string expected = before;
    // Type and format are neighbouring little-endian 32-bit numbers, here 1 for upright and 1 for
    // additive. The length 8 must be given, as a string built from the bare literal would end at
    // the first zero byte, after one character.
    expected.replace(spr::kTypeOffset, 8, std::string("\x01\0\0\0\x01\0\0\0", 8));
    EXPECT_EQ(ReadBytes(sprite), expected);
    // Either key alone.
    EXPECT_EQ(RunCommand({L"/attributes", sprite, L"format=alpha-test"}).exitCode, kCommandDone);
    // The format becomes 3 while the type is still the 1 set by the first command, so a key that
    // is left out keeps its stored value.
    EXPECT_EQ(ReadBytes(sprite).substr(spr::kTypeOffset, 8), std::string("\x01\0\0\0\x03\0\0\0", 8));
}

TEST(KestovCommands, RefusedAttributesWriteNothing) {
    TempFolder folder;
    const std::wstring opaque = folder / L"opaque.spr";
    const std::wstring damaged = folder / L"damaged.spr";
    const std::wstring quake = folder / L"quake.spr";
    // Colours 1, 2, 3 and 4 are used and 255 is not, which is what makes alpha-test pointless for
    // this file.
    WriteBytes(opaque, SpriteFile(spr::TextureFormat::Normal, 4));
    const std::string whole = SpriteFile(spr::TextureFormat::Normal, 4);
    // Six bytes off the end take the four of "tail" and two of the frame's four pixels. Cutting
    // four or fewer would leave the sprite itself whole.
    WriteBytes(damaged, whole.substr(0, whole.size() - 6));
    // The identifier, version 1 as a little-endian number and 60 zero bytes. The explicit length
    // keeps the three zeros of the version in the string.
    WriteBytes(quake, "IDSP" + std::string("\x01\0\0\0", 4) + std::string(60, '\0'));
    // A palette out of brightness order cannot be read as opacities.
    spr::Sprite shuffled = sprite_fixtures::GreySprite(spr::TextureFormat::Normal, {{0, 0, 1, 1, {7}}});
    // Colour 10 now holds the brighter grey of colour 200, so the ramp first falls between 10 and
    // 11, the pair the message names. The frame uses just colour 7, so the refusal rests on the
    // palette as a whole and not on the colours in use.
    std::swap(shuffled.palette[10], shuffled.palette[200]);
    const std::wstring unordered = folder / L"unordered.spr";
    WriteBytes(unordered, spr::SpriteBytes(shuffled));
    // The second argument has to be the sprite's path, because the loop reads arguments[1] before
    // and after the run to compare the bytes.
    struct Case {
        std::vector<std::wstring> arguments;
        std::wstring line;
    };
    const Case cases[] = {
        {{L"/attributes", opaque, L"type=sideways"},
         L"\"sideways\" is no sprite type; the types are parallel-upright, upright, parallel, oriented, "
         L"parallel-oriented"},
        {{L"/attributes", opaque, L"format=glow"},
         L"\"glow\" is no texture format; the formats are normal, additive, index-alpha, alpha-test"},
        {{L"/attributes", opaque, L"format=alpha-test"},
         L"\"" + opaque +
             L"\" uses no colour 255, which alpha-test makes see-through: nothing of it would be see-through"},
        {{L"/attributes", unordered, L"format=index-alpha"},
         L"\"" + unordered +
             L"\": index alpha takes each pixel's colour number as its opacity, but colour 10 is brighter than "
             L"colour 11: the palette is no ramp from dark to bright"},
        {{L"/attributes", damaged, L"type=oriented"},
         L"Cannot read \"" + damaged + L"\": frame 1 lies past the end of the file"},
        {{L"/attributes", quake, L"type=oriented"},
         L"Cannot read \"" + quake + L"\": it is a Quake sprite (version 1), which Half-Life does not load"},
    };
    for (const Case& c : cases) {
        const std::string before = ReadBytes(c.arguments[1]);
        const CommandRun run = RunCommand(c.arguments);
        EXPECT_EQ(run.exitCode, kCommandRefused) << Utf8(c.line);
        EXPECT_EQ(run.lines, (std::vector<std::wstring>{c.line, L"Nothing was written."}));
        EXPECT_EQ(ReadBytes(c.arguments[1]), before) << Utf8(c.line);
    }
    // Bad input in the window's language.
    common::SetMessageLanguage(2);
    const CommandRun russian = RunCommand({L"/attributes", quake, L"type=oriented"});
    // The language outlives the command, so it is set back before anything else runs; other tests
    // here compare English text.
    common::SetMessageLanguage(0);
    EXPECT_EQ(russian.lines[0],
              L"Не удаётся прочитать \"" + quake + L"\": это спрайт Quake (версия 1), который Half-Life не загружает");
    EXPECT_EQ(russian.lines[1], L"Ничего не записано.");
}

TEST(KestovCommands, BuildMakesEachSpriteOnceAndRebuildsOnlyWhatChanged) {
    TempFolder pictures, output;
    const std::wstring sprites = output / L"sprites";
    WriteBytes(pictures / L"fire1.tga", Tga(4, 4, {100, 0, 0, 255}));
    WriteBytes(pictures / L"fire2.tga", Tga(4, 4, {0, 100, 0, 255}));
    WriteBytes(pictures / L"logo.tga", Tga(6, 2, {0, 0, 255, 255}));
    // The section [*] applies to all sprites, and [logo] adds its own settings for logo.spr alone.
    // The checks below read the upright type from fire.spr, and the alpha-test format and the
    // origin from logo.spr.
    WriteBytes(pictures / L"sprites.ini", "[*]\r\ntype=upright\r\n[logo]\r\nformat=alpha-test\r\norigin=0,0\r\n");
    const CommandRun first = RunCommand({L"/build", pictures.path(), sprites});
    EXPECT_EQ(first.exitCode, kCommandDone);
    EXPECT_EQ(first.lines, std::vector<std::wstring>{L"2 sprites: 2 written, 0 unchanged"});
    const spr::ReadResult fire = spr::ParseSprite(ReadBytes(sprites + L"\\fire.spr"));
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire.sprite.type, spr::Type::FacingUpright);
    // The digits at the end of fire1 and fire2 make them two frames of one sprite, fire.spr, which
    // is why three pictures count as two sprites.
    EXPECT_EQ(fire.sprite.entries.size(), 2u);
    const spr::ReadResult logo = spr::ParseSprite(ReadBytes(sprites + L"\\logo.spr"));
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo.sprite.format, spr::TextureFormat::AlphaTest);
    EXPECT_EQ(logo.sprite.entries[0].frames[0].originX, 0);
    // The pure blue corner of the logo is see-through.
    EXPECT_EQ(logo.sprite.entries[0].frames[0].pixels[0], 255);

    // Nothing changed: nothing written, not even the state.
    const std::wstring files[] = {sprites + L"\\fire.spr", sprites + L"\\logo.spr", sprites + L"\\sprites.kestov"};
    // Back-dating the outputs makes any rewrite visible: a file written again, even with equal
    // bytes, would carry the present time instead of 2001. The state file sprites.kestov is held
    // to the same rule.
    for (const std::wstring& file : files)
        SetWriteTime(file, kLongAgo);
    EXPECT_EQ(RunCommand({L"/build", pictures.path(), sprites}).lines,
              std::vector<std::wstring>{L"2 sprites: 0 written, 2 unchanged"});
    for (const std::wstring& file : files)
        EXPECT_EQ(WriteTime(file), (std::uint64_t{kLongAgo.dwHighDateTime} << 32) | kLongAgo.dwLowDateTime)
            << Utf8(file);

    // A picture replaced by another of an older time is new all the same.
    const std::string fireBefore = ReadBytes(sprites + L"\\fire.spr");
    WriteBytes(pictures / L"fire2.tga", Tga(4, 4, {0, 0, 100, 255}));
    // The new picture is older than the one it replaces and older than the sprite, so a build that
    // looked just for newer inputs would miss it.
    SetWriteTime(pictures / L"fire2.tga", kLongAgo);
    EXPECT_EQ(RunCommand({L"/build", pictures.path(), sprites}).lines,
              std::vector<std::wstring>{L"2 sprites: 1 written, 1 unchanged"});
    EXPECT_NE(ReadBytes(sprites + L"\\fire.spr"), fireBefore);
    // Changed settings rebuild only the sprite they change.
    WriteBytes(pictures / L"sprites.ini", "[*]\r\ntype=upright\r\n[logo]\r\nformat=alpha-test\r\norigin=0,1\r\n");
    // The text has the same length as before, with origin 0,1 in place of 0,0, and an older time,
    // so neither size nor a newer date gives the change away. The [*] section is the same, hence
    // fire.spr stays unchanged.
    SetWriteTime(pictures / L"sprites.ini", kLongAgo);
    EXPECT_EQ(RunCommand({L"/build", pictures.path(), sprites}).lines,
              std::vector<std::wstring>{L"2 sprites: 1 written, 1 unchanged"});
    EXPECT_EQ(spr::ParseSprite(ReadBytes(sprites + L"\\logo.spr")).sprite.entries[0].frames[0].originY, 1);
    // A sprite changed by hand since the build is made again; a damaged
    // state file costs a full build that writes only what differs.
    const std::string logoBytes = ReadBytes(sprites + L"\\logo.spr");
    WriteBytes(sprites + L"\\logo.spr", "edited");
    WriteBytes(sprites + L"\\sprites.kestov", "Kestov sprite state 1\nbroken\n");
    EXPECT_EQ(RunCommand({L"/build", pictures.path(), sprites}).lines,
              std::vector<std::wstring>{L"2 sprites: 1 written, 1 unchanged"});
    // The edited logo is the one file written; fire.spr already holds the right bytes and counts
    // as unchanged although the state was unreadable.
    EXPECT_EQ(ReadBytes(sprites + L"\\logo.spr"), logoBytes);
}

TEST(KestovCommands, ABuildProblemWritesNoSpriteAtAll) {
    TempFolder pictures, sprites;
    WriteBytes(pictures / L"good.tga", Tga(2, 2, {1, 2, 3, 255}));
    // A bad file to put beside good.tga and the first line expected in answer. An empty line means
    // that the wording is not checked, just the refusal.
    struct Case {
        const wchar_t* file;
        std::string bytes;
        std::wstring line;
    };
    const Case cases[] = {
        {L"wide.tga", Tga(600, 1, {0, 0, 0, 255}),
         L"\"" + pictures / L"wide.tga" + L"\" is 600 × 1 pixels; the game draws sprites of at most 512 pixels a side"},
        {L"sprites.ini", "[good]\r\ntile=big\r\n",
         pictures / L"sprites.ini" + L", [good] tile: \"big\" cannot be read"},
        {L"good.png", "not a picture", L""},
    };
    // All cases share one pictures folder, so each bad file is deleted at the end of its round;
    // left behind, it would make the next case fail for the wrong reason. The sound good.tga stays
    // throughout and must still yield no good.spr.
    for (const Case& c : cases) {
        WriteBytes(pictures / c.file, c.bytes);
        const CommandRun run = RunCommand({L"/build", pictures.path(), sprites.path()});
        EXPECT_EQ(run.exitCode, kCommandRefused) << Utf8(c.file);
        ASSERT_GE(run.lines.size(), 2u);
        if (!c.line.empty()) {
            EXPECT_EQ(run.lines[0], c.line);
        }
        EXPECT_EQ(run.lines.back(), L"Nothing was written.");
        EXPECT_FALSE(Exists(sprites / L"good.spr")) << Utf8(c.file);
        DeleteFileW((pictures / c.file).c_str());
    }
    TempFolder empty;
    EXPECT_EQ(RunCommand({L"/build", empty.path(), sprites.path()}).lines[0],
              L"There are no pictures in \"" + empty.path() + L"\"");
}

TEST(KestovCommands, ExtractedPicturesBuildTheSameSprites) {
    TempFolder sprites, pictures, again;
    // Two frames become pulse_1.png and pulse_2.png, while the single frame of dot.spr becomes
    // dot.png without a number: three pictures from two sprites. The target folder "made" does not
    // exist beforehand, so the command has to create it.
    const spr::Sprite two = sprite_fixtures::GreySprite(spr::TextureFormat::Normal,
                                                        {{-1, 1, 2, 2, {1, 2, 3, 4}}, {-1, 1, 2, 2, {4, 3, 2, 1}}});
    const spr::Sprite one = sprite_fixtures::GreySprite(spr::TextureFormat::Additive, {{-2, 1, 3, 1, {9, 8, 7}}});
    WriteBytes(sprites / L"pulse.spr", spr::SpriteBytes(two));
    WriteBytes(sprites / L"dot.spr", spr::SpriteBytes(one));
    const std::wstring out = pictures / L"made";
    const CommandRun run = RunCommand({L"/extract", sprites.path(), out});
    EXPECT_EQ(run.exitCode, kCommandDone);
    EXPECT_EQ(run.lines, std::vector<std::wstring>{L"Wrote 3 pictures to \"" + out + L"\""});
    for (const wchar_t* name : {L"\\dot.png", L"\\pulse_1.png", L"\\pulse_2.png"})
        EXPECT_TRUE(Exists(out + name)) << Utf8(name);

    EXPECT_EQ(RunCommand({L"/build", out, again.path()}).exitCode, kCommandDone);
    const spr::ReadResult pulse = spr::ParseSprite(ReadBytes(again / L"pulse.spr"));
    ASSERT_TRUE(pulse);
    // Must stop the test on failure, since the loops below index both entries. They compare
    // palette colours and not colour numbers, because a rebuilt sprite may number the same colours
    // differently.
    ASSERT_EQ(pulse.sprite.entries.size(), 2u);
    for (size_t n = 0; n < 2; ++n)
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(pulse.sprite.palette[pulse.sprite.entries[n].frames[0].pixels[i]],
                      two.palette[two.entries[n].frames[0].pixels[i]]);
    // One sprite file alone, and a folder without sprites.
    const CommandRun single = RunCommand({L"/extract", sprites / L"dot.spr", again.path()});
    EXPECT_EQ(single.exitCode, kCommandDone);
    EXPECT_EQ(single.lines, std::vector<std::wstring>{L"Wrote 1 picture to \"" + again.path() + L"\""});
    EXPECT_TRUE(Exists(again / L"dot.png"));
    TempFolder built;
    // The folder "again" now holds dot.png next to the sprites of the earlier build. One sprite in
    // the count shows that the .spr files there are not taken for pictures.
    EXPECT_EQ(RunCommand({L"/build", again.path(), built.path()}).lines,
              std::vector<std::wstring>{L"1 sprite: 1 written, 0 unchanged"});
    // The folder exists but has no sprites in it, so this is a refusal and not a usage error as
    // for a missing folder.
    EXPECT_EQ(RunCommand({L"/extract", pictures.path(), again.path()}).exitCode, kCommandRefused);
}

// a.spr of two pictures writes a_1.png and a_2.png; a_1.spr of one writes
// a_1.png too: the command names the clash and writes nothing.
TEST(KestovCommands, ExtractRefusesTwoSpritesWritingOnePicture) {
    TempFolder sprites, pictures;
    WriteBytes(sprites / L"a.spr", spr::SpriteBytes(sprite_fixtures::GreySprite(
                                       spr::TextureFormat::Normal, {{-1, 1, 1, 1, {1}}, {-1, 1, 1, 1, {2}}})));
    // The capital A makes the clash one of case alone: a_1.png and A_1.png are the same file on
    // Windows, so the names must be compared without regard to case.
    WriteBytes(sprites / L"A_1.spr", SpriteFile(spr::TextureFormat::Normal, 4));
    const CommandRun run = RunCommand({L"/extract", sprites.path(), pictures.path()});
    EXPECT_EQ(run.exitCode, kCommandRefused);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[1], L"Nothing was written.");
    for (const std::wstring& named : {sprites / L"a.spr", sprites / L"A_1.spr", pictures / L"A_1.png"})
        EXPECT_NE(run.lines[0].find(L"\"" + named + L"\""), std::wstring::npos) << Utf8(run.lines[0]);
    // Nothing else claims a_2.png, yet it must be missing too: clashes have to be found before the
    // first picture is written.
    EXPECT_FALSE(Exists(pictures / L"a_2.png"));
    EXPECT_FALSE(Exists(pictures / L"a_1.png"));
}

// Builds, extracts and builds again, then compares whole files, a stricter test than comparing
// colours: palette order, origins and frame data must all survive the trip through PNG.
TEST(KestovCommands, ExtractedPicturesOfABuiltSpriteBuildTheSameBytes) {
    const auto picture = [](int width, int height, const std::function<imaging::Rgba(int, int)>& pixel) {
        return test_pictures::TgaFile(width, height, pixel);
    };
    // More colours than a palette holds, with every opacity; a sequence of
    // two opaque frames; one opaque colour (index-alpha: drawn opaque).
    const std::pair<const wchar_t*, std::string> pictures[] = {
        {L"glow.tga", picture(24, 24,
                              [](int x, int y) {
                                  // Red and green alone tell all 24 x 24 = 576 pixels apart, since
                                  // 23 * 10 = 230 does not wrap, so a palette of 256 cannot hold
                                  // them. Alpha grows by column from 0 to 23 * 11 = 253; blue does
                                  // wrap, as 23 * 23 = 529.
                                  return imaging::Rgba{
                                      static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10),
                                      static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x * 11)};
                              })},
        {L"flash1.tga", Tga(8, 8, {100, 0, 0, 255})},
        {L"flash2.tga", Tga(8, 8, {0, 100, 30, 255})},
        {L"solid.tga", picture(3, 2,
                               [](int, int) {
                                   return imaging::Rgba{200, 40, 10, 255};
                               })},
    };
    // Each format gets fresh folders, so no sprite or state file of an earlier round can stand in
    // for a result.
    for (const char* format : {"normal", "additive", "index-alpha", "alpha-test"}) {
        TempFolder source, built, extracted, again;
        const std::string settings = std::string("[*]\r\nformat=") + format + "\r\ntype=oriented\r\n";
        for (const auto& [name, bytes] : pictures)
            WriteBytes(source / name, bytes);
        WriteBytes(source / L"sprites.ini", settings);
        ASSERT_EQ(RunCommand({L"/build", source.path(), built.path()}).exitCode, kCommandDone) << format;
        ASSERT_EQ(RunCommand({L"/extract", built.path(), extracted.path()}).exitCode, kCommandDone) << format;
        // The second build needs the same settings beside the extracted pictures; with another
        // format or type the bytes could not match.
        WriteBytes(extracted / L"sprites.ini", settings);
        ASSERT_EQ(RunCommand({L"/build", extracted.path(), again.path()}).exitCode, kCommandDone) << format;
        for (const wchar_t* sprite : {L"\\glow.spr", L"\\flash.spr", L"\\solid.spr"}) {
            const std::string first = ReadBytes(built / sprite);
            // Two empty reads would compare equal below, so the first build's sprite must be shown
            // to have content.
            EXPECT_FALSE(first.empty()) << format << Utf8(sprite);
            EXPECT_EQ(ReadBytes(again / sprite), first) << format << Utf8(sprite);
        }
    }
}
