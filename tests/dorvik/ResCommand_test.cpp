/*
 * Runs the writing of RES files from outside in three ways: through RunCommand with an argument
 * list, through GenerateRes with a progress callback and a cancel flag, and as a started copy of
 * Dorvik.exe whose output goes to a file. The tests lay maps out under mymod\maps in a temporary
 * folder, run, and compare the outcome, the reported lines and the RES bytes on disk. Apart from
 * one damaged map they share the same map bytes, so a difference comes from the arguments, the
 * folder or the cancel flag.
 */
#include "resgen/ResCommand.h"

#include <gtest/gtest.h>

#include <atomic>

#include "GameFiles.h"
#include "resgen/ResRun.h"
#include "tests/support/TestSupport.h"

namespace resgen {
namespace {

using namespace testing_support;
using dorvik_test::MapBytes;

// No test here puts models/gone.mdl on disk, so a good map gives one missing line and a RES file
// with 0 files, which is its header line alone.
const std::string kGood =
    MapBytes("{ \"classname\" \"worldspawn\" }\n{ \"classname\" \"cycler\" \"model\" \"models/gone.mdl\" }", {});

// Arguments, a folder of maps, problems that are reported and those that stop a map.
TEST(ResCommand, WritesEachMapAndSaysWhatIsWrong) {
    TempFolder root;
    const std::wstring maps = root / L"mymod\\maps\\";
    WriteBytes(maps + L"a.bsp", kGood);
    WriteBytes(maps + L"b.bsp", kGood);
    // Makes the folder exist without a map in it, which must be told apart from the folder "none"
    // that does not exist.
    WriteBytes(root / L"mymod\\sounds\\none.txt", "");
    const struct {
        std::vector<std::wstring> arguments;
        int exitCode;
        std::vector<std::wstring> lines;
    } cases[] = {
        {{L"/res"},
         ui::kCommandUsage,
         {L"Usage: Dorvik.exe /res \"<map.bsp or folder>\" ... | /package \"<map.bsp>\" \"<file.zip>\""}},
        {{L"/res", root / L"none"},
         ui::kCommandUsage,
         {L"There is no map or folder \"" + root / L"none" + L"\"; nothing was written",
          L"Usage: Dorvik.exe /res \"<map.bsp or folder>\" ... | /package \"<map.bsp>\" \"<file.zip>\""}},
        {{L"/res", root / L"mymod\\sounds"},
         ui::kCommandUsage,
         {L"\"" + root / L"mymod\\sounds" + L"\" holds no map (*.bsp); nothing was written"}},
        {{L"/RES", maps + L"a.bsp"},
         ui::kCommandDone,
         {L"a: missing models/gone.mdl (cycler model)", L"a: wrote \"" + maps + L"a.res\" with 0 files"}},
        {{L"/res", maps},
         ui::kCommandDone,
         {L"a: missing models/gone.mdl (cycler model)", L"a: wrote \"" + maps + L"a.res\" with 0 files",
          L"b: missing models/gone.mdl (cycler model)", L"b: wrote \"" + maps + L"b.res\" with 0 files"}},
    };
    for (const auto& c : cases) {
        const ui::CommandRun run = RunCommand(c.arguments, common::kEnglish);
        EXPECT_EQ(run.exitCode, c.exitCode) << Utf8(c.arguments.back());
        EXPECT_EQ(run.lines, c.lines) << Utf8(c.arguments.back());
    }
    // Of the cases above only the last, given the whole folder, writes b.res.
    EXPECT_EQ(ReadBytes(maps + L"b.res"), "// Written by Dorvik for b.bsp\r\n");

    // A damaged map stops only itself, and nothing is written for it.
    WriteBytes(maps + L"c.bsp", MapBytes("{ \"classname\" \"worldspawn\" ", {}));
    const ui::CommandRun run = RunCommand({L"/res", maps}, common::kUkrainian);
    // One refused map decides the exit code, though a and b are written in the same run. A missing
    // model alone still ends in kCommandDone.
    EXPECT_EQ(run.exitCode, ui::kCommandRefused);
    EXPECT_FALSE(Exists(maps + L"c.res"));
    EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), L"c: нічого не записано"), run.lines.end());
    EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), L"a: записано \"" + maps + L"a.res\", у ньому 0 файлів"),
              run.lines.end());
}

// A run cancelled part way writes nothing: every RES file stays as it was.
TEST(ResRun, ACancelledRunLeavesEveryResAsItWas) {
    TempFolder root;
    const std::wstring maps = root / L"mymod\\maps\\";
    for (const wchar_t* name : {L"a.bsp", L"b.bsp", L"c.bsp"})
        WriteBytes(maps + name, kGood);
    WriteBytes(maps + L"a.res", "old\r\n");
    std::atomic<bool> cancel = false;
    std::vector<int> seen;
    const ResRun run = GenerateRes({maps + L"a.bsp", maps + L"b.bsp", maps + L"c.bsp"}, common::kEnglish,
                                   {.progress =
                                        [&](int done, int total) {
                                            seen.push_back(done * 10 + total);
                                            // False after map 1 and true after map 2, so the third
                                            // map is never reported: 1 of 3 gives 13, 2 of 3 gives
                                            // 23.
                                            cancel = done == 2;
                                        },
                                    .cancel = &cancel});
    EXPECT_TRUE(run.cancelled);
    EXPECT_EQ(seen, (std::vector<int>{13, 23}));
    // Map a was done before the cancel, so its result has to be held back until the run can no
    // longer be cancelled.
    EXPECT_EQ(ReadBytes(maps + L"a.res"), "old\r\n");
    EXPECT_FALSE(Exists(maps + L"b.res"));
    EXPECT_FALSE(Exists(maps + L"c.res"));
}

// The real program: no window, its lines on the redirected output in UTF-8.
TEST(ResCommand, TheProgramPrintsToItsRedirectedOutput) {
    TempFolder program, root;
    WriteBytes(program / L"Dorvik.ini", "[General]\r\nLanguage=2\r\n");
    const std::wstring map = root / L"mymod\\maps\\a.bsp";
    WriteBytes(map, kGood);
    const std::wstring output = program / L"output.txt";
    const DWORD exitCode = RunProgramCopy(L"Dorvik.exe", program / L"Dorvik.exe", L"/res \"" + map + L"\"",
                                          {.workingFolder = program.path(), .outputPath = output});
    EXPECT_EQ(exitCode, 0u);
    // The comparison is byte for byte: CRLF line ends and no byte order mark before the first
    // line.
    EXPECT_EQ(ReadBytes(output), Utf8(L"a: не хватает models/gone.mdl (cycler model)\r\na: записан \"" +
                                      root / L"mymod\\maps\\a.res" + L"\", в нём 0 файлов\r\n"));
    EXPECT_EQ(ReadBytes(root / L"mymod\\maps\\a.res"), "// Written by Dorvik for a.bsp\r\n");
}

}  // namespace
}  // namespace resgen
