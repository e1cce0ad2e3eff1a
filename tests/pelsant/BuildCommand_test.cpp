#include "wadscript/BuildCommand.h"

#include <gtest/gtest.h>

#include "common/Error.h"
#include "tests/support/PictureFiles.h"
#include "common/Error.h"
#include "tests/support/TestSupport.h"

using namespace wadscript;
using namespace imaging;
using namespace textures;
using namespace wad;
using test_pictures::TgaFile;
using testing_support::Exists;
using testing_support::MakeFolders;
using testing_support::ReadBytes;
using testing_support::RunProgramCopy;
using testing_support::TempFolder;
using testing_support::Utf8;
using testing_support::WriteBytes;

namespace {

std::string Plain(int width, int height) {
    return TgaFile(width, height, [](int x, int y) {
        return imaging::Rgba{static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 5), 90, 255};
    });
}

}  // namespace

TEST(BuildCommand, TakesEveryPictureOfTheFolderByItsFileName) {
    TempFolder folder;
    for (const wchar_t* name :
         {L"b.PNG", L"a.tga", L"C.jpeg", L"d.bmp", L"e.gif", L"f.jpg", L"notes.txt", L"noext", L".png"})
        WriteBytes(folder / name, "x");
    MakeFolders(folder / L"sub.png");
    std::vector<std::wstring> names, paths;
    for (const WadSource& source : PicturesInFolder(folder.path())) {
        names.push_back(source.textureName);
        paths.push_back(source.picturePath);
    }
    // A file named ".png" is a PNG without a name: the build refuses it by
    // name, as a dropped folder does.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"", L"a", L"b", L"C", L"d", L"e", L"f"}));
    EXPECT_EQ(paths[1], folder / L"a.tga");
    // Without the closing backslash too.
    EXPECT_EQ(PicturesInFolder(folder.path().substr(0, folder.path().size() - 1)).size(), 7u);
}

TEST(BuildCommand, BuildsOrSaysWhyNotOneLineEach) {
    TempFolder program, pictures;
    const std::wstring wad = pictures / L"my.wad";
    WriteBytes(pictures / L"wall.tga", Plain(16, 16));
    WriteBytes(pictures / L"{grate.tga", Plain(32, 16));
    const std::wstring& folder = pictures.path();

    CommandRun run = RunBuildCommand({L"/BUILD", folder, wad}, program.path(), common::kEnglish);
    EXPECT_EQ(run.exitCode, ui::kCommandDone);
    EXPECT_EQ(run.lines, (std::vector<std::wstring>{L"Wrote \"" + wad + L"\": 2 textures, 2 converted, 0 unchanged"}));
    const std::vector<WadLump> lumps = ParseWad(ReadBytes(pictures / L"my.wad"));
    ASSERT_EQ(lumps.size(), 2u);
    EXPECT_EQ(lumps[0].name, "wall");  // by file name: "{" sorts after the letters
    EXPECT_EQ(lumps[0].type, LumpType::Miptex);

    // The same again: nothing to convert.
    run = RunBuildCommand({L"/build", folder, wad}, program.path(), common::kEnglish);
    EXPECT_EQ(run.lines.back(), L"Wrote \"" + wad + L"\": 2 textures, 0 converted, 2 unchanged");

    // Problems: one line each, then the last line; the WAD stays as it was.
    const std::string before = ReadBytes(pictures / L"my.wad");
    WriteBytes(pictures / L"Wall.png", "not a png");
    WriteBytes(pictures / L"a_very_long_name.bmp", "x");
    run = RunBuildCommand({L"/build", folder, wad}, program.path(), common::kEnglish);
    EXPECT_EQ(run.exitCode, ui::kCommandRefused);
    EXPECT_EQ(run.lines,
              (std::vector<std::wstring>{
                  L"\"" + folder +
                      L"a_very_long_name.bmp\": the texture name \"a_very_long_name\" has 16 characters; "
                      L"the game takes at most 15",
                  L"\"" + folder + L"Wall.png\" and \"" + folder +
                      L"wall.tga\": the texture names \"Wall\" and \"wall\" differ only in letter case, which the "
                      L"game ignores",
                  L"Nothing was written."}));
    EXPECT_EQ(ReadBytes(pictures / L"my.wad"), before);
}

// The names the game takes are the only rule: the qlumpy script's own ('#'
// and '//' start a comment there, "$load" is a command) are not the WAD's.
// A '{' texture keyed with pure blue is see-through without a setting.
TEST(BuildCommand, NamesAsTheGameReadsThemAndBlueIsSeeThrough) {
    TempFolder program, pictures;
    for (const wchar_t* name : {L"#lava.tga", L"$load.tga", L"+0~light.tga", L"!water.tga"})
        WriteBytes(pictures / name, Plain(16, 16));
    WriteBytes(pictures / L"{grate.tga", TgaFile(16, 16, [](int x, int) {
                   return x % 2 ? Rgba{0, 0, 255, 255} : Rgba{90, 80, 70, 255};
               }));
    const CommandRun run =
        RunBuildCommand({L"/build", pictures.path(), pictures / L"a.wad"}, program.path(), common::kEnglish);
    ASSERT_EQ(run.exitCode, ui::kCommandDone) << Utf8(run.lines[0]);
    const std::vector<WadLump> lumps = ParseWad(ReadBytes(pictures / L"a.wad"));
    std::vector<std::string> names;
    for (const WadLump& lump : lumps)
        names.push_back(lump.name);
    EXPECT_EQ(names, (std::vector<std::string>{"!water", "#lava", "$load", "+0~light", "{grate"}));
    // Level 0 follows the 40-byte header; the blue columns are index 255.
    for (size_t x = 0; x < 16; ++x)
        EXPECT_EQ(lumps[4].data[40 + x] == 255, x % 2 == 1) << x;
}

TEST(BuildCommand, RefusesWrongArgumentsAndFolders) {
    TempFolder program, empty;
    WriteBytes(empty / L"readme.txt", "no pictures here");
    struct Case {
        std::vector<std::wstring> arguments;
        int exitCode;
        std::wstring firstLine;
    };
    const Case cases[] = {
        {{L"/build"}, ui::kCommandUsage, L"Usage: Pelsant.exe /build \"<picture folder>\" \"<file.wad>\""},
        {{L"/build", empty.path()},
         ui::kCommandUsage,
         L"Usage: Pelsant.exe /build \"<picture folder>\" \"<file.wad>\""},
        {{L"/build", empty.path(), L"a.wad", L"b.wad"},
         ui::kCommandUsage,
         L"Usage: Pelsant.exe /build \"<picture folder>\" \"<file.wad>\""},
        {{L"/build", empty / L"none", empty / L"a.wad"},
         ui::kCommandUsage,
         L"The folder \"" + empty / L"none" + L"\" does not exist"},
        {{L"/build", empty.path(), empty / L"a.wad"},
         ui::kCommandRefused,
         L"The folder \"" + empty.path() + L"\" holds no pictures (PNG, JPEG, GIF, BMP, TGA)"},
        // Once "does not exist", of a file that does.
        {{L"/build", empty / L"readme.txt", empty / L"a.wad"},
         ui::kCommandUsage,
         L"\"" + empty / L"readme.txt" + L"\" is a file, not a folder"},
        // "C:\pics\" "a.wad" as a batch file hands it over: one argument.
        {{L"/build", L"C:\\pics\" a.wad"},
         ui::kCommandUsage,
         L"The folder's closing quote was taken as part of it: \"C:\\pics\\\" ends in a backslash before the "
         L"quote. Leave that backslash out or double it"},
    };
    for (const Case& c : cases) {
        const CommandRun run = RunBuildCommand(c.arguments, program.path(), common::kEnglish);
        EXPECT_EQ(run.exitCode, c.exitCode) << Utf8(c.firstLine);
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(run.lines[0], c.firstLine);
    }
    EXPECT_FALSE(Exists(empty / L"a.wad"));
    EXPECT_FALSE(IsBuildCommand({}));
    EXPECT_FALSE(IsBuildCommand({L"build"}));
    EXPECT_TRUE(IsBuildCommand({L"/Build"}));
}

namespace {

struct ProgramRun {
    DWORD exitCode = ~0u;
    std::string output;
    bool window = false;
};

// Runs a copy of Pelsant.exe in folder with its standard output sent to a file.
ProgramRun RunPelsant(const TempFolder& folder, const std::wstring& parameters) {
    ProgramRun run;
    const std::wstring outputPath = folder / L"output.txt";
    run.exitCode = RunProgramCopy(L"Pelsant.exe", folder / L"Pelsant.exe", parameters,
                                  {.workingFolder = folder.path(), .outputPath = outputPath, .watch = [&] {
                                       if (FindWindowW(nullptr, L"Pelsant"))
                                           run.window = true;
                                   }});
    run.output = ReadBytes(outputPath);
    return run;
}

}  // namespace

// The real program: no window, its lines on the redirected output in
// UTF-8, in the language of its settings file, and the exit code.
TEST(BuildCommand, TheProgramPrintsToItsRedirectedOutput) {
    TempFolder program, pictures;
    WriteBytes(program / L"Pelsant.ini", "[General]\r\nLanguage=2\r\nLumpKind=qpic\r\n");
    WriteBytes(pictures / L"tile.tga", Plain(20, 12));  // no multiple of 16: fine for a picture lump
    const std::wstring wad = pictures / L"ui.wad";
    // Without its last backslash, which would hide the closing quote.
    const std::wstring folder = pictures.path().substr(0, pictures.path().size() - 1);

    ProgramRun run = RunPelsant(program, L"/build \"" + folder + L"\" \"" + wad + L"\"");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_FALSE(run.window);
    EXPECT_EQ(run.output, Utf8(L"Записан \"" + wad + L"\": 1 текстура, преобразовано 1, без изменений 0\r\n"));
    const std::vector<WadLump> lumps = ParseWad(ReadBytes(wad));
    ASSERT_EQ(lumps.size(), 1u);
    EXPECT_EQ(lumps[0].type, LumpType::Qpic);

    WriteBytes(program / L"Pelsant.ini", "[General]\r\nLanguage=0\r\n");
    run = RunPelsant(program, L"/build \"" + folder + L"\" \"" + wad + L"\"");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_EQ(run.output, Utf8(L"\"" + pictures / L"tile.tga" +
                               L"\": 20 × 12: a map texture needs a width and a height that are multiples of 16\r\n"
                               L"Nothing was written.\r\n"));
    EXPECT_EQ(ParseWad(ReadBytes(wad))[0].type, LumpType::Qpic);

    run = RunPelsant(program, L"/build");
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(run.output, "Usage: Pelsant.exe /build \"<picture folder>\" \"<file.wad>\"\r\n");
}

// A WAD that cannot be written was refused half in English before the
// Ukrainian "Nothing was written".
TEST(BuildCommand, AWriteFailureIsSaidWholeInTheLanguage) {
    TempFolder program, pictures;
    WriteBytes(program / L"Pelsant.ini", "[General]\r\nLanguage=1\r\nLumpKind=qpic\r\n");
    WriteBytes(pictures / L"tile.tga", Plain(20, 12));
    const std::wstring wad = pictures / L"ui.wad";
    WriteBytes(wad, "kept");
    SetFileAttributesW(wad.c_str(), FILE_ATTRIBUTE_READONLY);
    const std::wstring folder = pictures.path().substr(0, pictures.path().size() - 1);
    const ProgramRun run = RunPelsant(program, L"/build \"" + folder + L"\" \"" + wad + L"\"");
    SetFileAttributesW(wad.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(run.exitCode, 1u);
    // The reason too, not the system's English "Access is denied."
    EXPECT_EQ(run.output,
              Utf8(L"Не вдається записати \"" + wad + L"\": Доступ заборонено.\r\nНічого не записано.\r\n"));
    EXPECT_EQ(ReadBytes(wad), "kept");
}
