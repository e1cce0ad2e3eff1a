// Pelsant's WAD update: 300 textures built from nothing, then rebuilt after
// one picture changed, in process (BuildWad) and as the whole command
// (Pelsant.exe /build, its start under Wine included).
//   wad_rebuild.exe <scratch folder> <Pelsant.exe>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "BenchPictures.h"
#include "BuildProcess.h"
#include "BuildCommand.h"
#include "Timing.h"
#include "common/FileIO.h"
#include "WadBuild.h"
#include "imaging/Picture.h"

namespace {

constexpr int kTextures = 300;
// An odd count makes the median a time that was really measured: of 9 sorted values, the fifth.
constexpr int kRuns = 9;

// Gives the milliseconds from just before the start of the command to the end of its process, or
// -1 when it does not start or ends with a code other than 0.
double RunCommandMs(const std::wstring& exe, const std::wstring& folder, const std::wstring& wad) {
    const double start = bench::NowMs();
    PROCESS_INFORMATION process;
    if (!bench::StartBuildCommand(exe, folder, wad, process))
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    // Taken before the exit code is fetched and the handles are closed, so that neither counts.
    const double elapsed = bench::NowMs() - start;
    // Preset to a failure, so that a code that cannot be fetched is not taken for success.
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return code == 0 ? elapsed : -1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wad_rebuild <scratch folder> <Pelsant.exe>\n");
        return 2;
    }
    const std::wstring folder = std::wstring(argv[1]) + L"\\pictures";
    const std::wstring wad = std::wstring(argv[1]) + L"\\textures.wad";
    CreateDirectoryW(folder.c_str(), nullptr);
    // Two in three at 128 x 128, the rest at 256 x 256.
    for (int i = 0; i < kTextures; ++i)
        common::WriteFileReplacing(folder + L"\\tex" + std::to_wstring(1000 + i) + L".tga",
                                   bench::NoisyTga(i % 3 == 2 ? 256 : 128, static_cast<std::uint32_t>(i)));
    const std::vector<wadscript::WadSource> sources = wadscript::PicturesInFolder(folder);
    // Entry 150 of the listing. Later only the contents of this file change, not its path, so the
    // same list of sources serves every build.
    const std::wstring changed = sources[kTextures / 2].picturePath;
    // Two different 256 x 256 pictures, written in turn, so that each rebuild meets contents other
    // than those of the build before it.
    const std::string versions[2] = {bench::NoisyTga(256, 7777), bench::NoisyTga(256, 8888)};

    // The scratch folder may hold the output of an earlier run, which the build from nothing must
    // not find. Where there is no such file the call just fails, and that is ignored.
    DeleteFileW(wad.c_str());
    DeleteFileW(wadscript::WadStatePath(wad).c_str());
    const double start = bench::NowMs();
    wadscript::BuildWad(sources, wad, wad::LumpType::Miptex);
    const double fromNothing = bench::NowMs() - start;

    // Shared with the command runs below so that the alternation carries on: the 9 runs here are
    // rounds 0 to 8 and end on versions[0], and the first command run, round 9, writes
    // versions[1].
    int round = 0;
    int converted = 0;
    // The time includes writing the changed picture; converted keeps the count of the last run.
    const double inProcess = bench::MedianMs(
        [&] {
            common::WriteFileReplacing(changed, versions[round++ % 2]);
            converted = wadscript::BuildWad(sources, wad, wad::LumpType::Miptex).converted;
        },
        kRuns);
    // No picture is written between these runs, so they show what a rebuild costs without a
    // change.
    const double unchanged = bench::MedianMs([&] { wadscript::BuildWad(sources, wad, wad::LumpType::Miptex); }, kRuns);
    // The floor: the WAD's bytes read and written back with the atomic replace.
    const double rawCopy = bench::MedianMs(
        [&] {
            const auto bytes = common::ReadFileBytes(wad);
            common::WriteFileReplacing(wad + L".copy", *bytes);
        },
        kRuns);
    DeleteFileW((wad + L".copy").c_str());
    // The file holds versions[0] at this point. It is loaded once, outside the timing, so that
    // only the conversion is measured.
    const imaging::Picture picture = imaging::LoadPicture(changed);
    const double convertOne = bench::MedianMs(
        [&] { textures::ConvertPicture(picture, textures::TextureKind::Normal, textures::ConvertSettings{}); }, kRuns);
    std::vector<double> command;
    for (int i = 0; i < kRuns; ++i) {
        // Written before RunCommandMs starts its clock, so this figure leaves out the picture's
        // write, which the in-process one includes.
        common::WriteFileReplacing(changed, versions[round++ % 2]);
        command.push_back(RunCommandMs(argv[2], folder, wad));
    }
    const auto size = common::ReadFileBytes(wad)->size();
    std::printf("WAD of %d textures, %.1f MB; built from nothing in %.0f ms\n", kTextures, size / 1048576.0,
                fromNothing);
    std::printf("= Pelsant WAD, rebuild after one picture changed (in process): %.0f ms (goal <= 500 ms)\n", inProcess);
    std::printf("= Pelsant WAD, rebuild after one picture changed (Pelsant.exe /build): %.0f ms (goal <= 500 ms)\n",
                bench::Median(command));
    std::printf(
        "pictures converted per rebuild: %d; of its time: a rebuild with nothing changed %.0f ms, "
        "converting the 256 x 256 picture %.0f ms, reading the WAD and writing it back raw %.0f ms\n",
        converted, unchanged, convertOne, rawCopy);
    return 0;
}
